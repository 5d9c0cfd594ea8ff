/*
 * Splits a delivery bot's errand into five states run by one machine. The machine holds the states
 * as members and each state refers back to it, so a state reaches the crab, the base and the cargo
 * through the machine. `ChangeState` takes a state by reference, so the same five objects can
 * serve one errand after another. Two private handlers stand beside this cycle for news of the
 * crab's cargo.
 */
#pragma once

#include "game/Prelude.h"

namespace Pelanor {
class ICollectibleItemData;
} // namespace Pelanor

namespace Pelanor::DeliverBot {
class DeliverCargoStorage;
class DeliverEntity;
class DeliverMovement;
} // namespace Pelanor::DeliverBot

namespace Pelanor {
using DeliverBot::DeliverCargoStorage;
using DeliverBot::DeliverEntity;
using DeliverBot::DeliverMovement;
} // namespace Pelanor

namespace Pelanor::DeliverBot::StateMachine {

// Named early because the states refer to the machine while the machine holds them by value. State
// code that uses the machine needs its full definition, further down.
class DeliverStateMachine;

class IDeliverState {
public:
    virtual ~IDeliverState() = default;
    virtual void Enter() = 0;
    virtual void Tick() = 0;
    virtual void Exit() = 0;
};

/// Waits at the base, strolling between its points.
class DeliverPatrolState final : public IDeliverState {
public:
    explicit DeliverPatrolState(DeliverStateMachine& stateMachine) : _stateMachine(stateMachine) {}
    void Enter() override;
    void Tick() override;
    void Exit() override;

private:
    DeliverStateMachine& _stateMachine;
};

/// Walks to the crab.
class DeliverFetchPlayerState final : public IDeliverState {
public:
    explicit DeliverFetchPlayerState(DeliverStateMachine& stateMachine) : _stateMachine(stateMachine) {}
    void Enter() override;
    void Tick() override;
    void Exit() override {}

private:
    DeliverStateMachine& _stateMachine;
    // The state object is reused and its `Exit` is empty, so the count carries over to the next
    // visit unless `Enter` or `Tick` resets it.
    int _frameCounter = 0;
};

/// Takes what fits of the crab's cargo.
class DeliverCollectingState final : public IDeliverState {
public:
    explicit DeliverCollectingState(DeliverStateMachine& stateMachine) : _stateMachine(stateMachine) {}
    void Enter() override;
    void Tick() override;
    void Exit() override {}

private:
    DeliverStateMachine& _stateMachine;
};

class DeliverReturnToBaseState final : public IDeliverState {
public:
    explicit DeliverReturnToBaseState(DeliverStateMachine& stateMachine) : _stateMachine(stateMachine) {}
    void Enter() override;
    void Tick() override;
    void Exit() override {}

private:
    DeliverStateMachine& _stateMachine;
};

/// Pays the hold out at the base.
class DeliverDepositToBaseState final : public IDeliverState {
public:
    explicit DeliverDepositToBaseState(DeliverStateMachine& stateMachine) : _stateMachine(stateMachine) {}
    void Enter() override;
    void Tick() override;
    void Exit() override {}

private:
    DeliverStateMachine& _stateMachine;
};

/// One bot's errand. It follows the crab's cargo for the bot's whole life.
class DeliverStateMachine {
public:
    explicit DeliverStateMachine(DeliverEntity& deliverEntity);
    ~DeliverStateMachine();
    // Copied states would still refer to the first machine, and a copied `_currentState` would
    // point into it.
    DeliverStateMachine(const DeliverStateMachine&) = delete;
    DeliverStateMachine& operator=(const DeliverStateMachine&) = delete;

    void ChangeState(IDeliverState& state);
    void Tick();

    bool ShouldFetchPlayer() const;
    bool IsWithinPlayerRadius() const;
    /// Draws a new point of the base each time.
    bool IsWithinBaseRadius() const;
    bool IsCargoFull() const;
    bool PlayerHasNoCargo() const;
    void CollectCargoFromPlayer() const;
    void DropCargoToBase() const;
    // Inside the class this name means the method, so the type of the same name has to be written
    // with its namespace. The same holds for the cargo storage below.
    DeliverBot::DeliverMovement& DeliverMovement() const;
    DeliverBot::DeliverCargoStorage& DeliverCargoStorage() const;
    const IDeliverState* CurrentState() const { return _currentState; }

    /// The class name of the current state, for display.
    std::string StateName;

private:
    // Not owned, and null until a first state is set, so `CurrentState` can return null.
    IDeliverState* _currentState = nullptr;
    DeliverEntity& _deliverEntity;

public:
    // `*this` is still under construction here. That is fine as long as the state constructors do
    // no more than store the reference. The states are public so that one of them can name the
    // next for `ChangeState`.
    DeliverPatrolState Patrol{*this};
    DeliverFetchPlayerState FetchPlayer{*this};
    DeliverCollectingState Collecting{*this};
    DeliverReturnToBaseState ReturnToBase{*this};
    DeliverDepositToBaseState DepositToBase{*this};

private:
    // Takes the same arguments as the handlers of `CargoStorage::ItemCollectedEvent`: the kind and
    // the amount gained.
    void PlayerCollectedItems(Ref<ICollectibleItemData>, int64_t);
    void PlayerEmptiedCargo();

    /// Owns the cargo subscriptions.
    Lifetime _lifetime;
};

} // namespace Pelanor::DeliverBot::StateMachine

namespace Pelanor {
using DeliverBot::StateMachine::DeliverCollectingState;
using DeliverBot::StateMachine::DeliverDepositToBaseState;
using DeliverBot::StateMachine::DeliverFetchPlayerState;
using DeliverBot::StateMachine::DeliverPatrolState;
using DeliverBot::StateMachine::DeliverReturnToBaseState;
using DeliverBot::StateMachine::DeliverStateMachine;
using DeliverBot::StateMachine::IDeliverState;
} // namespace Pelanor
