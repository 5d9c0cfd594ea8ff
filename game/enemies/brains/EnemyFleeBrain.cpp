/*
 * Rules for an enemy that never attacks: it flees from idle or from its way home, goes back after
 * fleeing, and idles once there.
 */
#include "game/enemies/brains/EnemyFleeBrain.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(EnemyFleeBrain, m_IdleState, m_FleeState, m_GoBackState);
REGISTER(EnemyOneStateBrain, m_EnemyState);

void EnemyFleeBrain::RegisterAllStates()
{
    RegisterState(m_IdleState);
    RegisterState(m_FleeState);
    RegisterState(m_GoBackState);
    RegisterStateForCulling(m_IdleState);
}

bool EnemyFleeBrain::CheckForTransition()
{
    if (Base::CheckForTransition())
        return true;
    // The flee state itself decides when to start, and a flight may interrupt the return.
    if ((IsIn(m_IdleState) || IsIn(m_GoBackState)) && m_FleeState->CanTransitionTo())
        return ChangeTo(m_FleeState.get());
    if (HasFinished(m_FleeState))
        return ChangeTo(m_GoBackState.get());
    return HasFinished(m_GoBackState) && ChangeTo(m_IdleState.get());
}

EnemyState& EnemyFleeBrain::ResolveStateAfterStun()
{
    if (m_FleeState->CanTransitionTo())
        return *m_FleeState;
    // Skips the walk back if the stun ended at home.
    if (m_GoBackState->ShouldExitNow())
        return *m_IdleState;
    return *m_GoBackState;
}

} // namespace Pelanor
