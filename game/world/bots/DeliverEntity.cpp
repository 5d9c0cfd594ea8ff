/*
 * Ties together the parts of a delivery bot: its state machine, its movement and its hold.
 * OnCreate builds the state machine and finds the player, Initialize passes the stats on to
 * movement and hold, and Start picks the first state. From then on each fixed step ticks the state
 * machine, which calls back into this class for the nearest base and for cargo.
 */
#include "game/world/bots/DeliverEntity.h"

#include "engine/content/Register.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/world/bases/PlayerBase.h"
#include "game/world/bots/CubManager.h"
#include "game/world/bots/DeliverCargoStorage.h"
#include "game/world/bots/DeliverMovement.h"
#include "game/world/cargo/CargoStorage.h"

namespace Pelanor::DeliverBot {

REGISTER(DeliverEntity, m_DeliverMovement, m_DeliverCargoStorage);

void DeliverEntity::OnCreate()
{
    Base::OnCreate();
    StateMachine = std::make_unique<DeliverStateMachine>(*this);
    _playerEntity = LevelController::Instance ? LevelController::Instance->PlayerEntity : nullptr;
}

void DeliverEntity::Initialize(OptionalRef<PlayerBase> playerBase, Ref<CubManager> cubManager,
                               const CubShopUpgradeData& data)
{
    _playerBase = playerBase;
    _cubManager = cubManager;
    // Movement asks this entity for its CubManager during the call, so _cubManager has to be set
    // before it. The player must have been found in OnCreate.
    m_DeliverMovement->Initialize(this, _playerEntity->GetTransform(), data.MovementSpeed);
    m_DeliverCargoStorage->Initialize(data.CargoSpace);
}

void DeliverEntity::Start()
{
    Base::Start();
    // Entering either state already moves the agent, so Initialize must have run by now.
    if (CargoStorage::Instance->CurrentStorage() >= 1)
        StateMachine->ChangeState(StateMachine->FetchPlayer);
    else
        StateMachine->ChangeState(StateMachine->ReturnToBase);
}

void DeliverEntity::FixedUpdate()
{
    if (CargoStorage::Instance)
        StateMachine->Tick();
}

OptionalRef<PlayerBase> DeliverEntity::GetPlayerBase() const
{
    // Asked anew each time, so the answer follows the bot as it moves.
    return _cubManager->GetClosestPlayerBase(GetTransform());
}

void DeliverEntity::AddItemsToCargoFromDrop()
{
    // The free room is the limit: a hold of 30 with 12 in it asks for 18.
    if (CargoStorage::Instance->CurrentStorage() > 0)
        m_DeliverCargoStorage->AddItemsToCargo(
            CargoStorage::Instance->DropItemsBySize(m_DeliverCargoStorage->AvailableCapacity()));
}

} // namespace Pelanor::DeliverBot
