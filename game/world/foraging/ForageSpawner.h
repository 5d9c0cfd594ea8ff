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

    /// Rolls its chance.
    bool CheckForSpawning() const;
    void SpawnForageItem(Callback<Ref<ForageSpawner>> onCollected);
    void SetParentArea(Ref<Area> area) { _parentArea = area; }
    void RemoveForageItem();
    void UpdateVisualStates();

    void Validate(Problems& problems) const override { ValidateRespawnKey(*this, problems); }

private:
    void Start() override { UpdateVisualStates(); }
    void Update() override;
    bool CreateZone();
    void OnAllEntitiesDied();

    Ref<Area> _parentArea;
    Type m_SelectedType = Type::Bush;
    Ref<PreyZone> _preyZone;
    float m_Probability = 0.5f;

public:
    bool IsActive = false;

private:
    bool m_HasDifferentVisualState = false;
    OptionalRef<Transform> m_ActiveVisual, m_DeActiveVisual;
    /// Seconds between hint checks, and after a hint before the next.
    static constexpr int NEXT_CHECK_DELAY = 10;
    static constexpr int NEXT_ACTIVE_ANIMATION_DELAY = 15;
    float _nextCheckTime = 0;
    Callback<Ref<ForageSpawner>> _onForageEntityKilled;

public:
    /// The crab is near, but has not come for it.
    Event<> OnForageActiveAnimationPlayed;
};

} // namespace Pelanor::Forage

namespace Pelanor {
using Forage::ForageSpawner;
} // namespace Pelanor
