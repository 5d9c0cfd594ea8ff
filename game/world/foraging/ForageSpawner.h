#pragma once

#include "game/world/zones/IRespawnKeyOwner.h"

namespace Pelanor {

class Area;
class PreyZone;

} // namespace Pelanor

namespace Pelanor::Forage {

/// A spot where something breakable turns up now and then. Once it has, the spot is a timed zone of one slot.
class ForageSpawner : public Component, public IRespawnKeyOwner {
    ENGINE_TYPE(ForageSpawner, Component)

public:
    ENGINE_NESTED_ENUM(Type, Bush = 0, FloatingBox = 1, BuriedChest = 2, BuriedChest_2 = 3, SnowyBush = 4,
                       BuriedClaypot = 5, CactusBush = 6);

    /// Seconds between hint checks, and after a hint before the next.
    static constexpr int NEXT_CHECK_DELAY = 10;
    static constexpr int NEXT_ACTIVE_ANIMATION_DELAY = 15;

    /// Rolls its chance.
    bool CheckForSpawning() const;
    void SpawnForageItem(Callback<Ref<ForageSpawner>> onCollected);
    void RemoveForageItem();
    void SetParentArea(Ref<Area> area) { _parentArea = area; }
    void UpdateVisualStates();

    void Validate(Problems& problems) const override { ValidateRespawnKey(*this, problems); }

    bool IsActive = false;
    /// The crab is near, but has not come for it.
    Event<> OnForageActiveAnimationPlayed;

private:
    void Start() override { UpdateVisualStates(); }
    void Update() override;
    bool CreateZone();
    void OnAllEntitiesDied();

    Type m_SelectedType = Type::Bush;
    float m_Probability = 0.5f;
    bool m_HasDifferentVisualState = false;
    OptionalRef<SceneObject> m_ActiveVisual, m_DeActiveVisual;

    Ref<Area> _parentArea;
    Ref<PreyZone> _preyZone;
    float _nextCheckTime = 0;
    Callback<Ref<ForageSpawner>> _onForageEntityKilled;
};

} // namespace Pelanor::Forage

namespace Pelanor {
using Forage::ForageSpawner;
} // namespace Pelanor
