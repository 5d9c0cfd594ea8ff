/*
 * Drives a delivery bot through its rounds: patrol, fetch the crab, collect, return to base,
 * deposit, and patrol again. Enter starts a state's action and Tick, called on fixed steps, looks
 * for the condition that ends it. Two events of the crab's storage can also change the state
 * between ticks, when goods are picked up or the storage is emptied. The states keep almost no
 * data of their own and ask the machine, which reads the crab's storage and the bot's hold and
 * movement.
 */
#include "game/world/bots/DeliverStateMachine.h"

#include "game/characters/player/PlayerEntity.h"
#include "game/world/bots/DeliverCargoStorage.h"
#include "game/world/bots/DeliverEntity.h"
#include "game/world/bots/DeliverMovement.h"
#include "game/world/cargo/CargoStorage.h"

namespace Pelanor::DeliverBot::StateMachine {

namespace {

// Shared by the crab and the base; a distance of exactly 2 is still outside.
constexpr float ArrivalRadius = 2.0f;

} // namespace

void DeliverPatrolState::Enter() { _stateMachine.DeliverMovement().Patrol(true); }

void DeliverPatrolState::Tick()
{
    if (_stateMachine.ShouldFetchPlayer())
        _stateMachine.ChangeState(_stateMachine.FetchPlayer);
}

void DeliverPatrolState::Exit() { _stateMachine.DeliverMovement().Patrol(false); }

void DeliverFetchPlayerState::Enter() { _stateMachine.DeliverMovement().FollowPlayerOrToBase(true); }

void DeliverFetchPlayerState::Tick()
{
    // Nearness is tested before the crab's cargo. A bot that arrives just as the crab runs empty
    // therefore enters Collecting, takes nothing and turns back to base on the next tick.
    if (_stateMachine.IsWithinPlayerRadius())
        _stateMachine.ChangeState(_stateMachine.Collecting);
    else if (_stateMachine.PlayerHasNoCargo())
        _stateMachine.ChangeState(_stateMachine.ReturnToBase);
    else
        _stateMachine.DeliverMovement().HandlePlayerFollowing(_frameCounter);
}

// Goods are taken once, on entry. Later pickups reach the bot through PlayerCollectedItems, which
// sends it back to FetchPlayer and from there into this state again.
void DeliverCollectingState::Enter() { _stateMachine.CollectCargoFromPlayer(); }

void DeliverCollectingState::Tick()
{
    if (_stateMachine.IsCargoFull() || _stateMachine.PlayerHasNoCargo())
        _stateMachine.ChangeState(_stateMachine.ReturnToBase);
}

void DeliverReturnToBaseState::Enter() { _stateMachine.DeliverMovement().FollowPlayerOrToBase(false); }

void DeliverReturnToBaseState::Tick()
{
    if (_stateMachine.IsWithinBaseRadius())
        _stateMachine.ChangeState(_stateMachine.DepositToBase);
}

void DeliverDepositToBaseState::Enter() { _stateMachine.DropCargoToBase(); }

void DeliverDepositToBaseState::Tick()
{
    // Entering this state has already set the hold to 0, so normally the first tick moves on to
    // patrol.
    if (_stateMachine.DeliverCargoStorage().CurrentStorage < 1)
        _stateMachine.ChangeState(_stateMachine.Patrol);
}

DeliverStateMachine::DeliverStateMachine(DeliverEntity& deliverEntity) : _deliverEntity(deliverEntity)
{
    // The crab's storage must exist before a bot is created. The callbacks capture this machine,
    // so they are registered under its _lifetime member.
    CargoStorage::Instance->ItemCollectedEvent.Subscribe(
        &_lifetime, [this](Ref<ICollectibleItemData> item, int64_t amount) { PlayerCollectedItems(item, amount); });
    CargoStorage::Instance->CargoEmptiedEvent.Subscribe(&_lifetime, [this] { PlayerEmptiedCargo(); });
}

DeliverStateMachine::~DeliverStateMachine() = default;

void DeliverStateMachine::ChangeState(IDeliverState& state)
{
    // The old state has to finish first: leaving patrol switches wandering off, which could
    // otherwise override the destination that the next state sets. On the very first change there
    // is no old state.
    if (_currentState)
        _currentState->Exit();
    _currentState = &state;
    _currentState->Enter();
    // The states are members of this machine, so comparing addresses is enough to identify them.
    const std::pair<const IDeliverState*, std::string_view> names[] = {
        {&Patrol, "DeliverPatrolState"},
        {&FetchPlayer, "DeliverFetchPlayerState"},
        {&Collecting, "DeliverCollectingState"},
        {&ReturnToBase, "DeliverReturnToBaseState"},
        {&DepositToBase, "DeliverDepositToBaseState"},
    };
    for (const auto& [each, name] : names)
        if (each == &state)
            StateName = name;
}

void DeliverStateMachine::Tick()
{
    if (_currentState)
        _currentState->Tick();
}

void DeliverStateMachine::PlayerCollectedItems(Ref<ICollectibleItemData>, int64_t)
{
    // A bot already on its way is left alone; otherwise every pickup would enter the state again
    // and set a new path.
    if (ShouldFetchPlayer() && _currentState != &FetchPlayer)
        ChangeState(FetchPlayer);
}

void DeliverStateMachine::PlayerEmptiedCargo()
{
    if (ShouldFetchPlayer())
        ChangeState(FetchPlayer);
    // A bot that still holds goods must not start patrolling: with a full hold it would never be called again, and
    // its goods would never be paid.
    else if (IsWithinBaseRadius() && DeliverCargoStorage().CurrentStorage < 1)
        ChangeState(Patrol);
    else
        ChangeState(ReturnToBase);
}

bool DeliverStateMachine::ShouldFetchPlayer() const
{
    // Both sides must allow it: goods on the crab and room in the hold. A bot with 30 of 30 stays
    // away however much the crab carries.
    return CargoStorage::Instance->CurrentStorage() >= 1 && DeliverCargoStorage().AvailableCapacity() > 0;
}

bool DeliverStateMachine::IsWithinPlayerRadius() const
{
    const Ref<PlayerEntity> player = _deliverEntity.GetPlayerEntity();
    return player &&
           glm::distance(_deliverEntity.GetTransform()->Position(), player->GetTransform()->Position()) < ArrivalRadius;
}

bool DeliverStateMachine::IsWithinBaseRadius() const
{
    const OptionalRef<Transform> point = DeliverMovement().GetPointFromClosestBase();
    return point && glm::distance(_deliverEntity.GetTransform()->Position(), point->Position()) < ArrivalRadius;
}

bool DeliverStateMachine::IsCargoFull() const { return DeliverCargoStorage().AvailableCapacity() < 1; }

bool DeliverStateMachine::PlayerHasNoCargo() const { return CargoStorage::Instance->CurrentStorage() == 0; }

void DeliverStateMachine::CollectCargoFromPlayer() const { _deliverEntity.AddItemsToCargoFromDrop(); }

void DeliverStateMachine::DropCargoToBase() const { DeliverCargoStorage().CollectAllCurrency(); }

DeliverBot::DeliverMovement& DeliverStateMachine::DeliverMovement() const
{
    return *_deliverEntity.GetDeliverMovement();
}

DeliverBot::DeliverCargoStorage& DeliverStateMachine::DeliverCargoStorage() const
{
    return *_deliverEntity.GetDeliverCargoStorage();
}

} // namespace Pelanor::DeliverBot::StateMachine
