#pragma once

#include "game/world/hazards/HazardDefinition.h"

namespace Engine {
class SphereCollider;
} // namespace Engine

namespace Pelanor {

class PlayerHazardController;

/// Lowers the crab's exposure while it is registered with the crab's controller.
class HazardReliefSourceBase : public Component {
    ENGINE_TYPE(HazardReliefSourceBase, Component)

public:
    virtual bool CanRelieve(Ref<HazardDefinitionBase> hazard) const = 0;
    virtual float GetReliefPerSecond(const HazardDefinitionBase& hazard) const = 0;
    /// The controller has dropped it.
    virtual void ClearRegistration(Ref<PlayerHazardController> controller) = 0;

protected:
    /// Without an assigned hazard, any of its kind matches.
    template<class Kind>
    static bool MatchesHazard(Ref<Kind> assigned, Ref<HazardDefinitionBase> active)
    {
        const Ref<Kind> ofKind = active.As<Kind>();
        return ofKind && (!assigned || assigned == ofKind);
    }
};

/// Relief inside the sphere on its object.
class TriggerHazardReliefSource : public HazardReliefSourceBase {
    ENGINE_TYPE(TriggerHazardReliefSource, HazardReliefSourceBase)

public:
    float Radius() const { return std::max(0.0f, m_Radius); }
    void ClearRegistration(Ref<PlayerHazardController> controller) override;

protected:
    void OnCreate() override;
    void OnDisable() override { Unregister(); }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Unregister();

    float m_Radius = 1;
    std::vector<Ref<Collider>> _registeredPlayerColliders;
    Ref<PlayerHazardController> _registeredController;
};

/// Shade.
class HeatReliefSource : public TriggerHazardReliefSource {
    ENGINE_TYPE(HeatReliefSource, TriggerHazardReliefSource)

    bool CanRelieve(Ref<HazardDefinitionBase> hazard) const override;
    float GetReliefPerSecond(const HazardDefinitionBase& hazard) const override;

    OptionalRef<HeatHazardDefinition> m_HeatHazardDefinition;
    float m_ReliefMultiplier = 1;
};

/// Relief from the cold, or from one cold hazard when it names one.
class ColdHazardReliefSource : public TriggerHazardReliefSource {
    ENGINE_TYPE(ColdHazardReliefSource, TriggerHazardReliefSource)

protected:
    bool CanRelieve(Ref<HazardDefinitionBase> hazard) const override;

    OptionalRef<ColdHazardDefinition> m_ColdHazardDefinition;
};

/// Warms the crab, and the look of the ground, while it is lit.
class BonfireReliefSource : public ColdHazardReliefSource {
    ENGINE_TYPE(BonfireReliefSource, ColdHazardReliefSource)

public:
    bool IsLit() const { return m_IsLit; }
    void SetLit(bool lit);
    Vec4 PackedData() const { return {GetTransform()->Position(), Radius()}; }

private:
    void OnEnable() override;
    void OnDisable() override;
    float GetReliefPerSecond(const HazardDefinitionBase& hazard) const override;

    bool m_IsLit = false;
};

/// Says how well a body of water cools.
class WaterReliefSource : public Component {
    ENGINE_TYPE(WaterReliefSource, Component)

public:
    float m_ReliefMultiplier = 1;
};

/// On the crab: cools it while it swims.
class SwimmingHeatReliefSource : public HazardReliefSourceBase {
    ENGINE_TYPE(SwimmingHeatReliefSource, HazardReliefSourceBase)

    void Start() override;
    void OnDisable() override { OnSwimmingActivated({}); }
    void OnSwimmingActivated(Ref<SceneObject> water);
    bool CanRelieve(Ref<HazardDefinitionBase> hazard) const override;
    float GetReliefPerSecond(const HazardDefinitionBase& hazard) const override;
    void ClearRegistration(Ref<PlayerHazardController>) override {}

    OptionalRef<HeatHazardDefinition> m_HeatHazardDefinition;
    Ref<WaterReliefSource> _currentWaterRelief;
};

} // namespace Pelanor
