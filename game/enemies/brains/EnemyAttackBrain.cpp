/*
 * Transition rules for three fighting brains: one chases and attacks, one adds a shell tuck after
 * a swing, and one strafes between attacks. The base check goes first to deal with stuns and
 * states that refuse to end, then the first fitting rule wins: start or press the fight, follow up
 * a finished attack or strafe, or settle into idle once home. The tuck brain puts its own rules
 * ahead of that chain. Apart from the optional tuck, slots are used unchecked, because a brain
 * with an empty registered slot never gets as far as running rules.
 */
#include "game/enemies/brains/EnemyAttackBrain.h"

#include "engine/content/Register.h"
#include "game/enemies/states/attack/EnemyMeleeAttackState.h"
#include "game/enemies/states/manoeuvres/EnemyShellTuckState.h"
#include "game/enemies/states/manoeuvres/EnemyStrafeState.h"

namespace Pelanor {

REGISTER(EnemyAttackBrain, m_IdleState, m_ChaseState, m_AttackState, m_GoBackState, ApplyDamage);
REGISTER(EnemyAttackShellTuckBrain, m_ShellTuckState);
REGISTER(EnemyAttackStrafeBrain, m_IdleState, m_ChaseState, m_AttackState, m_StrafeState, m_GoBackState, ApplyDamage);

namespace {

/// Only a melee attack that is under way lands the clip's blow.
void ApplyMeleeDamage(EnemyBaseAttackState* attack, bool current)
{
    // The cast also gives null for an empty slot or another kind of attack, and the clip's call
    // then does nothing.
    auto* melee = dynamic_cast<EnemyMeleeAttackState*>(attack);
    if (melee && current)
        melee->ApplyDamage();
}

} // namespace

void EnemyAttackBrain::RegisterAllStates()
{
    RegisterState(m_IdleState);
    RegisterState(m_ChaseState);
    RegisterState(m_AttackState);
    RegisterState(m_GoBackState);
    RegisterStateForCulling(m_IdleState);
}

bool EnemyAttackBrain::CheckForTransition()
{
    if (Base::CheckForTransition())
        return true;
    // An engaged optional ends the check even when it holds false, as when a chasing enemy cannot
    // attack yet.
    if (const auto moved = TakeUpOrPressFight(m_IdleState, m_ChaseState, m_AttackState, m_GoBackState))
        return *moved;
    if (HasFinished(m_AttackState)) {
        // Another attack is never started from here; it has to come from the chase, once the
        // attack state allows it.
        if (WantsToFight())
            return ChangeTo(m_ChaseState.get());
        return ChangeTo(m_GoBackState.get());
    }
    return IdleIfHome(m_IdleState, m_GoBackState);
}

EnemyState& EnemyAttackBrain::ResolveStateAfterStun()
{
    return WantsToFight() ? *AttackOrChase() : IdleOrGoBack(m_IdleState, m_GoBackState);
}

EnemyState* EnemyAttackBrain::AttackOrChase() const { return AttackOrChaseOf(m_AttackState, m_ChaseState); }

void EnemyAttackBrain::ApplyDamage() { ApplyMeleeDamage(m_AttackState.get(), IsIn(m_AttackState)); }

void EnemyAttackShellTuckBrain::RegisterAllStates()
{
    Base::RegisterAllStates();
    // RegisterState would count an empty slot as a missing state and keep the whole brain from
    // running.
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
    // Each completed swing earns at most one tuck. With a swing completed at 12.5 already handled,
    // 12.5 <= 12.5 refuses a second tuck, while the next one, completed at 14, passes.
    if (!attack || attack->IsAttacking ||
        attack->LastAttackCompletedTime() <= _lastShellTuckHandledAttackCompletionTime)
        return false;
    if (!WantsToFight() || !m_ShellTuckState->CanTransitionTo())
        return false;
    // Recorded only when the tuck really starts, so a swing refused above for want of a target or
    // a ready tuck is tried again next frame.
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
    if (Base::CheckForTransition())
        return true;
    if (const auto moved = TakeUpOrPressFight(m_IdleState, m_ChaseState, m_AttackState, m_GoBackState))
        return *moved;
    if (HasFinished(m_AttackState)) {
        if (!WantsToFight())
            return ChangeTo(m_GoBackState.get());
        if (m_StrafeState->CanTransitionTo())
            return ChangeTo(m_StrafeState.get());
        return ChangeTo(m_ChaseState.get());
    }
    if (HasFinished(m_StrafeState))
        return ChangeTo(WantsToFight() ? AttackOrChase() : m_GoBackState.get());
    return IdleIfHome(m_IdleState, m_GoBackState);
}

EnemyState& EnemyAttackStrafeBrain::ResolveStateAfterStun()
{
    return WantsToFight() ? *AttackOrChase() : IdleOrGoBack(m_IdleState, m_GoBackState);
}

EnemyState* EnemyAttackStrafeBrain::AttackOrChase() const { return AttackOrChaseOf(m_AttackState, m_ChaseState); }

void EnemyAttackStrafeBrain::ApplyDamage() { ApplyMeleeDamage(m_AttackState.get(), IsIn(m_AttackState)); }

} // namespace Pelanor
