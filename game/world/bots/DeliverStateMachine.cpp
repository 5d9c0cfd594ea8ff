#include "game/world/bots/DeliverStateMachine.h"

#include "game/characters/player/PlayerEntity.h"
#include "game/world/bots/DeliverCargoStorage.h"
#include "game/world/bots/DeliverEntity.h"
#include "game/world/bots/DeliverMovement.h"
#include "game/world/cargo/CargoStorage.h"

namespace Pelanor::DeliverBot::StateMachine {

namespace {

constexpr float ArrivalRadius = 2.0f;

} // namespace

void DeliverPatrolState::Enter() { _stateMachine.GetDeliverMovement().Patrol(true); }

void DeliverPatrolState::Tick()
{
    if (_stateMachine.ShouldFetchPlayer())
        _stateMachine.ChangeState(_stateMachine.FetchPlayer);
}

void DeliverPatrolState::Exit() { _stateMachine.GetDeliverMovement().Patrol(false); }

void DeliverFetchPlayerState::Enter() { _stateMachine.GetDeliverMovement().FollowPlayerOrToBase(true); }

void DeliverFetchPlayerState::Tick()
{
    if (_stateMachine.IsWithinPlayerRadius())
        _stateMachine.ChangeState(_stateMachine.Collecting);
    else if (_stateMachine.PlayerHasNoCargo())
        _stateMachine.ChangeState(_stateMachine.ReturnToBase);
    else
        _stateMachine.GetDeliverMovement().HandlePlayerFollowing(_frameCounter);
}

void DeliverCollectingState::Enter() { _stateMachine.CollectCargoFromPlayer(); }

void DeliverCollectingState::Tick()
{
    if (_stateMachine.IsCargoFull() || _stateMachine.PlayerHasNoCargo())
        _stateMachine.ChangeState(_stateMachine.ReturnToBase);
}

void DeliverReturnToBaseState::Enter() { _stateMachine.GetDeliverMovement().FollowPlayerOrToBase(false); }

void DeliverReturnToBaseState::Tick()
{
    if (_stateMachine.IsWithinBaseRadius())
        _stateMachine.ChangeState(_stateMachine.DepositToBase);
}

void DeliverDepositToBaseState::Enter() { _stateMachine.DropCargoToBase(); }

void DeliverDepositToBaseState::Tick()
{
    if (_stateMachine.GetDeliverCargoStorage().CurrentStorage < 1)
        _stateMachine.ChangeState(_stateMachine.Patrol);
}

DeliverStateMachine::DeliverStateMachine(DeliverEntity& deliverEntity) : _deliverEntity(deliverEntity)
{
    CargoStorage::Instance->ItemCollectedEvent.Subscribe(
        &_lifetime, [this](Ref<ICollectibleItemData> item, int64_t amount) { PlayerCollectedItems(item, amount); });
    CargoStorage::Instance->CargoEmptiedEvent.Subscribe(&_lifetime, [this] { PlayerEmptiedCargo(); });
}

DeliverStateMachine::~DeliverStateMachine() = default;

void DeliverStateMachine::ChangeState(IDeliverState& state)
{
    if (_currentState)
        _currentState->Exit();
    _currentState = &state;
    _currentState->Enter();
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
    if (ShouldFetchPlayer() && _currentState != &FetchPlayer)
        ChangeState(FetchPlayer);
}

void DeliverStateMachine::PlayerEmptiedCargo()
{
    if (ShouldFetchPlayer())
        ChangeState(FetchPlayer);
    // A bot that still holds goods must not start patrolling: with a full hold it would never be called again, and
    // its goods would never be paid.
    else if (IsWithinBaseRadius() && GetDeliverCargoStorage().CurrentStorage < 1)
        ChangeState(Patrol);
    else
        ChangeState(ReturnToBase);
}

bool DeliverStateMachine::ShouldFetchPlayer() const
{
    return CargoStorage::Instance->CurrentStorage() >= 1 && GetDeliverCargoStorage().AvailableCapacity() > 0;
}

bool DeliverStateMachine::IsWithinPlayerRadius() const
{
    const Ref<PlayerEntity> player = _deliverEntity.GetPlayerEntity();
    return player &&
           glm::distance(_deliverEntity.GetTransform()->Position(), player->GetTransform()->Position()) < ArrivalRadius;
}

bool DeliverStateMachine::IsWithinBaseRadius() const
{
    const OptionalRef<Transform> point = GetDeliverMovement().GetPointFromClosestBase();
    return point && glm::distance(_deliverEntity.GetTransform()->Position(), point->Position()) < ArrivalRadius;
}

bool DeliverStateMachine::IsCargoFull() const { return GetDeliverCargoStorage().AvailableCapacity() < 1; }

bool DeliverStateMachine::PlayerHasNoCargo() const { return CargoStorage::Instance->CurrentStorage() == 0; }

void DeliverStateMachine::CollectCargoFromPlayer() const { _deliverEntity.AddItemsToCargoFromDrop(); }

void DeliverStateMachine::DropCargoToBase() const { GetDeliverCargoStorage().CollectAllCurrency(); }

DeliverMovement& DeliverStateMachine::GetDeliverMovement() const { return *_deliverEntity.GetDeliverMovement(); }

DeliverCargoStorage& DeliverStateMachine::GetDeliverCargoStorage() const
{
    return *_deliverEntity.GetDeliverCargoStorage();
}

} // namespace Pelanor::DeliverBot::StateMachine
