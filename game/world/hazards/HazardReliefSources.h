#pragma once

#include "game/world/hazards/HazardDefinition.h"

#include <unordered_set>

namespace Engine {
class SphereCollider;
} // namespace Engine

namespace Pelanor {

class PlayerEntity;
namespace Characters::Player {
class PlayerLocomotion;
}
using Characters::Player::PlayerLocomotion;

} // namespace Pelanor

namespace Pelanor::Hazards {

class PlayerHazardController;

/// Lowers the crab's exposure while it is registered with the crab's controller.
class HazardReliefSourceBase : public Component {
    ENGINE_TYPE(HazardReliefSourceBase, Component)

public:
    virtual bool CanRelieve(Ref<HazardDefinitionBase> hazard) const = 0;
    virtual float GetReliefPerSecond(OptionalRef<PlayerEntity> player,
                                     OptionalRef<HazardDefinitionBase> hazard) const = 0;
    /// The controller has dropped it.
    virtual void ClearRegistration(Ref<PlayerHazardController>) {}

    /// Without an assigned hazard, any of its kind matches.
    template<class Kind>
    static bool MatchesHazard(OptionalRef<Kind> assigned, OptionalRef<HazardDefinitionBase> active)
    {
        if (!active)
            return false;
        if (assigned)
            return Ref<HazardDefinitionBase>(assigned) == active;
        return active.As<Kind>() != nullptr;
    }
};

/// Relief inside the sphere on its object.
class TriggerHazardReliefSource : public HazardReliefSourceBase {
    ENGINE_TYPE(TriggerHazardReliefSource, HazardReliefSourceBase)

public:
    void ClearRegistration(Ref<PlayerHazardController> controller) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    OptionalRef<SphereCollider> ReliefCollider();
    /// Makes the sphere a trigger of that radius, when there is one.
    void ApplyRadius(float radius);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    static bool IsOnPlayerLayer(const Collider& collider);

    std::unordered_set<Ref<Collider>> _registeredPlayerColliders;
    OptionalRef<PlayerHazardController> _registeredController;
    OptionalRef<SphereCollider> _reliefCollider;
    bool _reliefColliderLookedUp = false;
};

/// Shade.
class HeatReliefSource : public TriggerHazardReliefSource {
    ENGINE_TYPE(HeatReliefSource, TriggerHazardReliefSource)

public:
    float Radius() const { return std::max(0.0f, m_Radius); }
    float ReliefMultiplier() const { return std::max(0.0f, m_ReliefMultiplier); }
    bool CanRelieve(Ref<HazardDefinitionBase> hazard) const override;
    float GetReliefPerSecond(OptionalRef<PlayerEntity> player, OptionalRef<HazardDefinitionBase> hazard) const override;

private:
    void OnCreate() override;

    OptionalRef<HeatHazardDefinition> m_HeatHazardDefinition;
    float m_Radius = 1;
    float m_ReliefMultiplier = 1;
};

/// Relief from the cold, or from one cold hazard when it names one.
class ColdHazardReliefSource : public TriggerHazardReliefSource {
    ENGINE_TYPE(ColdHazardReliefSource, TriggerHazardReliefSource)

public:
    bool CanRelieve(Ref<HazardDefinitionBase> hazard) const override;

protected:
    OptionalRef<ColdHazardDefinition> m_ColdHazardDefinition;
};

/// Warms the crab, and the look of the ground, while it is lit.
class BonfireReliefSource : public ColdHazardReliefSource {
    ENGINE_TYPE(BonfireReliefSource, ColdHazardReliefSource)

public:
    float Radius() const { return std::max(0.0f, m_Radius); }
    bool IsLit() const { return m_IsLit; }
    void SetLit(bool lit);
    Vec4 PackedData() const { return {GetTransform()->Position(), Radius()}; }
    float GetReliefPerSecond(OptionalRef<PlayerEntity> player, OptionalRef<HazardDefinitionBase> hazard) const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    float m_Radius = 1;
    bool m_IsLit = false;
};

/// Says how well a body of water cools.
class WaterReliefSource : public Component {
    ENGINE_TYPE(WaterReliefSource, Component)

public:
    float ReliefMultiplier() const { return m_ReliefMultiplier; }

private:
    float m_ReliefMultiplier = 1;
};

/// On the crab: cools it while it swims.
class SwimmingHeatReliefSource : public HazardReliefSourceBase {
    ENGINE_TYPE(SwimmingHeatReliefSource, HazardReliefSourceBase)

public:
    bool CanRelieve(Ref<HazardDefinitionBase> hazard) const override;
    float GetReliefPerSecond(OptionalRef<PlayerEntity> player, OptionalRef<HazardDefinitionBase> hazard) const override;
    /// So that the next swim registers again.
    void ClearRegistration(Ref<PlayerHazardController>) override { _isRegistered = false; }

private:
    void Start() override;
    void OnDisable() override;
    void OnSwimmingActivated(OptionalRef<SceneObject> water);
    void SetRegistered(bool registered);

    OptionalRef<HeatHazardDefinition> m_HeatHazardDefinition;
    OptionalRef<PlayerLocomotion> _playerLocomotion;
    OptionalRef<PlayerHazardController> _hazardController;
    OptionalRef<WaterReliefSource> _currentWaterRelief;
    bool _isRegistered = false;
};

} // namespace Pelanor::Hazards

namespace Pelanor {
using Hazards::BonfireReliefSource;
using Hazards::ColdHazardReliefSource;
using Hazards::HazardReliefSourceBase;
using Hazards::HeatReliefSource;
using Hazards::SwimmingHeatReliefSource;
using Hazards::TriggerHazardReliefSource;
using Hazards::WaterReliefSource;
} // namespace Pelanor
