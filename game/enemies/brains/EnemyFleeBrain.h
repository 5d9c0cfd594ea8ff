#pragma once

#include "game/enemies/brains/EnemyBrain.h"

namespace Pelanor {

namespace Characters::Enemy::FSM::Brains {

/// Prey: idles, flees, and goes home.
class EnemyFleeBrain : public EnemyBrain {
    ENGINE_TYPE(EnemyFleeBrain, EnemyBrain)

protected:
    EnemyState* DefaultState() const override { return m_IdleState.get(); }
    void RegisterAllStates() override;
    bool CheckForTransition() override;
    EnemyState& ResolveStateAfterStun() override;

    Slot<EnemyBaseIdleState> m_IdleState;
    Slot<EnemyBaseFleeState> m_FleeState;
    Slot<EnemyBaseGoBackState> m_GoBackState;
};

/// Does one thing for ever.
class EnemyOneStateBrain : public EnemyBrain {
    ENGINE_TYPE(EnemyOneStateBrain, EnemyBrain)

protected:
    EnemyState* DefaultState() const override { return m_EnemyState.get(); }
    void RegisterAllStates() override { RegisterState(m_EnemyState); }
    /// Only the stun handling: its one state runs for ever.
    bool CheckForTransition() override { return Base::CheckForTransition(); }

    Slot<EnemyState> m_EnemyState;
};

} // namespace Characters::Enemy::FSM::Brains

using Characters::Enemy::FSM::Brains::EnemyFleeBrain;
using Characters::Enemy::FSM::Brains::EnemyOneStateBrain;

} // namespace Pelanor
