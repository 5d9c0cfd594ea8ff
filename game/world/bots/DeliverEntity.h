#pragma once

#include "game/characters/Entity.h"
#include "game/world/bots/DeliverStateMachine.h"

namespace Pelanor {

class CubManager;
class CubShopUpgradeData;
class DeliverCargoStorage;
class DeliverMovement;
class PlayerBase;
class PlayerEntity;

/// A bot that ferries the crab's cargo to the nearest base.
class DeliverEntity : public Entity {
    ENGINE_TYPE(DeliverEntity, Entity)

public:
    void Initialize(OptionalRef<PlayerBase> playerBase, Ref<CubManager> cubManager, const CubShopUpgradeData& data);

    Ref<CubManager> GetCubManager() const { return _cubManager; }
    Ref<DeliverMovement> GetDeliverMovement() const { return m_DeliverMovement; }
    Ref<DeliverCargoStorage> GetDeliverCargoStorage() const { return m_DeliverCargoStorage; }
    OptionalRef<PlayerEntity> GetPlayerEntity() const { return _playerEntity; }
    /// The nearest unlocked one.
    OptionalRef<PlayerBase> GetPlayerBase() const;

    /// Takes what fits of the crab's newest cargo.
    void AddItemsToCargoFromDrop();

    std::unique_ptr<DeliverStateMachine> StateMachine;

private:
    void OnCreate() override;
    void Start() override;
    void FixedUpdate() override;

    Ref<DeliverMovement> m_DeliverMovement;
    Ref<DeliverCargoStorage> m_DeliverCargoStorage;

    OptionalRef<PlayerEntity> _playerEntity;
    /// The default base, given at spawn; the bot heads for whichever is nearest.
    OptionalRef<PlayerBase> _playerBase;
    Ref<CubManager> _cubManager;
};

} // namespace Pelanor
