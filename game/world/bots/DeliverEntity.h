#pragma once

#include "game/characters/Entity.h"

namespace Pelanor {

class CubManager;
class CubShopUpgradeData;
class DeliverCargoStorage;
class DeliverMovement;
class PlayerBase;

ENGINE_ENUM(DeliverState, Patrol, FetchPlayer, Collecting, ReturnToBase, DepositToBase);

/// A bot that ferries the crab's cargo to the nearest base.
class DeliverEntity : public Entity {
    ENGINE_TYPE(DeliverEntity, Entity)

public:
    void Initialize(Ref<CubManager> cubManager, const CubShopUpgradeData& data);

    DeliverState State() const { return _state; }
    Ref<CubManager> GetCubManager() const { return _cubManager; }
    Ref<DeliverMovement> GetDeliverMovement() const { return m_DeliverMovement; }
    Ref<DeliverCargoStorage> GetDeliverCargoStorage() const { return m_DeliverCargoStorage; }
    /// The nearest unlocked one.
    Ref<PlayerBase> GetPlayerBase() const;

    /// Takes what fits of the crab's newest cargo.
    void AddItemsToCargoFromDrop();

private:
    void Start() override;
    void FixedUpdate() override;

    void ChangeState(DeliverState state);
    void PlayerCollectedItems();
    void PlayerEmptiedCargo();

    bool ShouldFetchPlayer() const { return !PlayerHasNoCargo() && !IsCargoFull(); }
    bool IsCargoFull() const;
    static bool PlayerHasNoCargo();
    bool IsWithinPlayerRadius() const;
    /// Draws a new point of the base each time.
    bool IsWithinBaseRadius();

    Ref<DeliverMovement> m_DeliverMovement;
    Ref<DeliverCargoStorage> m_DeliverCargoStorage;

    Ref<CubManager> _cubManager;
    DeliverState _state = DeliverState::ReturnToBase;
    int _frameCounter = 0;
};

} // namespace Pelanor
