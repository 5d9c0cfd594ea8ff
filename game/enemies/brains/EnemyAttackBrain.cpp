#include "game/enemies/brains/EnemyAttackBrain.h"

#include "engine/content/Register.h"
#include "game/enemies/states/attack/EnemyMeleeAttackState.h"
#include "game/enemies/states/manoeuvres/EnemyShellTuckState.h"
#include "game/enemies/states/manoeuvres/EnemyStrafeState.h"

namespace Pelanor {

REGISTER(EnemyChasingBrain, m_ChaseState, m_AttackState, ApplyDamage);
REGISTER(EnemyAttackBrain);
REGISTER(EnemyAttackShellTuckBrain, m_ShellTuckState);
REGISTER(EnemyAttackStrafeBrain, m_StrafeState);

void EnemyChasingBrain::RegisterAllStates()
{
    RegisterState(m_IdleState);
    RegisterState(m_ChaseState);
    RegisterState(m_AttackState);
    RegisterState(m_GoBackState);
    RegisterStateForCulling(m_IdleState);
}

bool EnemyChasingBrain::CheckForTransition()
{
    if (Base::CheckForTransition())
        return true;
    if (IsCalm() && WantsToFight())
        return ChangeTo(AttackOrChase());
    if (IsIn(m_ChaseState)) {
        if (!WantsToFight())
            return ChangeTo(m_GoBackState.get());
        return m_AttackState->CanTransitionTo() && ChangeTo(m_AttackState.get());
    }
    if (HasFinished(m_AttackState))
        return ChangeTo(WantsToFight() ? StateAfterAttack() : m_GoBackState.get());
    return IdleIfHome();
}

EnemyState* EnemyChasingBrain::AttackOrChase() const
{
    if (m_AttackState->CanTransitionTo())
        return m_AttackState.get();
    return m_ChaseState.get();
}

void EnemyChasingBrain::ApplyDamage()
{
    auto* melee = dynamic_cast<EnemyMeleeAttackState*>(m_AttackState.get());
    if (melee && IsIn(m_AttackState))
        melee->ApplyDamage();
}

void EnemyAttackShellTuckBrain::RegisterAllStates()
{
    Base::RegisterAllStates();
    if (m_ShellTuckState)
        RegisterState(m_ShellTuckState);
}

bool EnemyAttackShellTuckBrain::CheckForTransition()
{
    // These come before the base, so not even a stun interrupts a tuck.
    if (IsIn(m_ShellTuckState))
        return m_ShellTuckState->ShouldExitNow() && FightOnOrGoBack();
    return TryTuckAfterSwing() || Base::CheckForTransition();
}

bool EnemyAttackShellTuckBrain::TryTuckAfterSwing()
{
    if (!m_ShellTuckState || !IsIn(m_AttackState))
        return false;
    const auto* attack = dynamic_cast<EnemySimpleAttackState*>(m_AttackState.get());
    if (!attack || attack->IsAttacking ||
        attack->LastAttackCompletedTime() <= _lastShellTuckHandledAttackCompletionTime)
        return false;
    if (!WantsToFight() || !m_ShellTuckState->CanTransitionTo())
        return false;
    _lastShellTuckHandledAttackCompletionTime = attack->LastAttackCompletedTime();
    return ChangeTo(m_ShellTuckState.get());
}

void EnemyAttackStrafeBrain::RegisterAllStates()
{
    RegisterState(m_IdleState);
    RegisterState(m_ChaseState);
    RegisterState(m_AttackState);
    RegisterState(m_StrafeState);
    RegisterState(m_GoBackState);
    RegisterStateForCulling(m_IdleState);
}

bool EnemyAttackStrafeBrain::CheckForTransition()
{
    return Base::CheckForTransition() || (HasFinished(m_StrafeState) && FightOnOrGoBack());
}

EnemyState* EnemyAttackStrafeBrain::StateAfterAttack()
{
    return m_StrafeState->CanTransitionTo() ? m_StrafeState.get() : Base::StateAfterAttack();
}

} // namespace Pelanor
