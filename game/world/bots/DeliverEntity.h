#pragma once

#include "game/characters/Entity.h"
#include "game/world/bots/DeliverStateMachine.h"

namespace Pelanor {
class PlayerBase;
class PlayerEntity;
} // namespace Pelanor

namespace Pelanor::DeliverBot {
class DeliverCargoStorage;
class DeliverMovement;
} // namespace Pelanor::DeliverBot

namespace Pelanor::Cub_Shop {
class CubManager;
} // namespace Pelanor::Cub_Shop

namespace Pelanor::Data::DeliverData {
class CubShopUpgradeData;
} // namespace Pelanor::Data::DeliverData

namespace Pelanor {
using Cub_Shop::CubManager;
using Data::DeliverData::CubShopUpgradeData;
using DeliverBot::DeliverCargoStorage;
using DeliverBot::DeliverMovement;
} // namespace Pelanor

namespace Pelanor::DeliverBot {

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

public:
    std::unique_ptr<DeliverStateMachine> StateMachine;
};

} // namespace Pelanor::DeliverBot

namespace Pelanor {
using DeliverBot::DeliverEntity;
} // namespace Pelanor
