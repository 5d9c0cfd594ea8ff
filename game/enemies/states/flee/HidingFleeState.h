#pragma once

#include "game/enemies/states/flee/EnemyFleeState.h"

namespace Engine {
class Collider;
}

namespace Pelanor {

namespace Characters::Enemy::FSM::States {

/// An escape that takes the creature out of the crab's reach altogether.
class HidingFleeState : public EnemyFleeState {
    ENGINE_TYPE(HidingFleeState, EnemyFleeState)

protected:
    /// Protects it, switches its colliders off and makes the crab forget it.
    void Withdraw();
    void Reappear();
    void RestoreColliders();

private:
    std::vector<Ref<Collider>> _disabledColliders;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::HidingFleeState;

} // namespace Pelanor
