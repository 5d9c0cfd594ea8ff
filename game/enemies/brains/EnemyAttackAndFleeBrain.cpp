/*
 * Decides when an enemy idles, attacks, flees or goes home, by plain alternation or by chance. The
 * plain rules attack whenever they can and flee after it. The probabilistic rules answer a pending
 * sandfish hit first, then a pending flight, then a timed chance to attack.
 * _mustFleeBeforeAnotherAttack links these checks: an attack made in answer to a hit or a flight
 * sets it, and Flee clears it. A target borrowed for retaliation is handed back when the attack
 * ends or is given up.
 */
#include "game/enemies/brains/EnemyAttackAndFleeBrain.h"

#include "engine/content/Register.h"
#include "engine/core/Random.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/senses/EnemyTargetDetector.h"
#include "game/enemies/states/attack/EnemyMeleeAttackState.h"
#include "game/enemies/states/burrow/Sandfish.h"

namespace Pelanor {

REGISTER(EnemyAttackAndFleeBrain, m_IdleState, m_FleeState, m_AttackState, m_GoBackState, m_UseProbabilisticDecisions,
         m_AttackChance, m_AttackDecisionIntervalRange);

void EnemyAttackAndFleeBrain::Start()
{
    Base::Start();
    ScheduleNextAttackDecision();
}

void EnemyAttackAndFleeBrain::OnSpawnedEvent()
{
    Base::OnSpawnedEvent();
    ClearTemporaryRetaliationTarget();
    _mustFleeBeforeAnotherAttack = false;
    ScheduleNextAttackDecision();
}

void EnemyAttackAndFleeBrain::RegisterAllStates()
{
    RegisterState(m_IdleState);
    RegisterState(m_FleeState);
    RegisterState(m_AttackState);
    RegisterState(m_GoBackState);
    RegisterStateForCulling(m_IdleState);
}

bool EnemyAttackAndFleeBrain::CheckForTransition()
{
    return Base::CheckForTransition() || (m_UseProbabilisticDecisions ? CheckProbabilisticRules() : CheckPlainRules());
}

bool EnemyAttackAndFleeBrain::CheckPlainRules()
{
    const bool fleeing = IsIn(m_FleeState);
    if ((IsCalm(m_IdleState, m_GoBackState) || fleeing) && WantsToFight()) {
        if (m_AttackState->CanTransitionTo())
            return ChangeTo(m_AttackState.get());
        // From calm, an attack that is refused turns into flight. An enemy already fleeing just
        // keeps fleeing, without reaching the way home below.
        return !fleeing && Flee();
    }
    if (fleeing || HasFinished(m_AttackState))
        return WantsToFight() ? Flee() : ChangeTo(m_GoBackState.get());
    return IdleIfHome(m_IdleState, m_GoBackState);
}

bool EnemyAttackAndFleeBrain::CheckProbabilisticRules()
{
    // The order is the priority. A pending sandfish hit stops the chain even when no state
    // changes, so nothing else can start before it is answered.
    if (IsCalm(m_IdleState, m_GoBackState))
        return TryRespondToPendingSandfishHit() || TryRespondToPendingFlee() ||
               (WantsToFight() && TryStartOpportunisticAttack()) || IdleIfHome(m_IdleState, m_GoBackState);
    if (HasFinished(m_FleeState))
        return ChangeTo(m_GoBackState.get());
    if (!IsIn(m_AttackState) || !HasDecisionAttackFinished())
        return false;
    ScheduleNextAttackDecision();
    ClearTemporaryRetaliationTarget();
    return m_FleeState->CanTransitionTo() ? Flee() : ChangeTo(m_GoBackState.get());
}

bool EnemyAttackAndFleeBrain::TryRespondToPendingSandfishHit()
{
    if (!HasPendingSandfishBurrow())
        return false;
    // The exchange lets only the first check after a hit roll for an attack; later checks go
    // straight to fleeing until Flee clears the flag.
    if (!std::exchange(_mustFleeBeforeAnotherAttack, true)) {
        if (RollForAttack() && TryPrepareRetaliationAttack())
            return StartDecisionAttack();
        ClearTemporaryRetaliationTarget();
    }
    if (m_FleeState->CanTransitionTo()) {
        ClearTemporaryRetaliationTarget();
        Flee();
    }
    // Reports the hit as handled even if the burrow cannot start yet, which holds the enemy where
    // it is until a later check.
    return true;
}

bool EnemyAttackAndFleeBrain::TryRespondToPendingFlee()
{
    if (!m_FleeState->CanTransitionTo())
        return false;
    if (_mustFleeBeforeAnotherAttack || !m_AttackState->CanTransitionTo() || !RollForAttack())
        return Flee();
    // The flight is only put off: the next time it is possible, the enemy flees without another
    // roll.
    _mustFleeBeforeAnotherAttack = true;
    return StartDecisionAttack();
}

bool EnemyAttackAndFleeBrain::TryStartOpportunisticAttack()
{
    if (Time::Now() < _nextAttackDecisionTime || !m_AttackState->CanTransitionTo())
        return false;
    // Set before the roll, so that a failed roll also waits a whole interval instead of being
    // repeated at the next check.
    ScheduleNextAttackDecision();
    return RollForAttack() && StartDecisionAttack();
}

bool EnemyAttackAndFleeBrain::TryPrepareRetaliationAttack()
{
    if (!HasTarget()) {
        const auto attacker = Context().SelfEntity->LastReceivedDamageFromEntity.As<PlayerEntity>();
        if (!attacker || attacker->IsDead)
            return false;
        // Remembered as borrowed, so that ClearTemporaryRetaliationTarget knows which target is
        // its own to take away.
        _temporaryRetaliationTarget = attacker;
        Context().EnemyTargetDetector->SetTarget(attacker);
    }
    if (m_AttackState->CanTransitionTo())
        return true;
    ClearTemporaryRetaliationTarget();
    return false;
}

void EnemyAttackAndFleeBrain::ClearTemporaryRetaliationTarget()
{
    if (!_temporaryRetaliationTarget)
        return;
    EnemyTargetDetector& detector = *Context().EnemyTargetDetector;
    // The target is dropped only if it is still the borrowed one and outside the detector. A
    // player who has meanwhile come within range stays the target.
    if (detector.CurrentTarget == _temporaryRetaliationTarget && !detector.HasCurrentTargetInsideDetector())
        detector.SetTarget(nullptr);
    _temporaryRetaliationTarget = nullptr;
}

void EnemyAttackAndFleeBrain::ScheduleNextAttackDecision()
{
    // The range may be entered either way round: 5 and 2 still give a wait between 2 and 5.
    const auto [least, most] = std::minmax(m_AttackDecisionIntervalRange.x, m_AttackDecisionIntervalRange.y);
    _nextAttackDecisionTime = Time::Now() + Random::Range(least, most);
}

bool EnemyAttackAndFleeBrain::HasPendingSandfishBurrow() const
{
    const auto* sandfish = dynamic_cast<const SandfishUndergroundFleeState*>(m_FleeState.get());
    return sandfish && sandfish->HasPendingBurrow();
}

bool EnemyAttackAndFleeBrain::RollForAttack() const { return Random::Value() <= m_AttackChance; }

bool EnemyAttackAndFleeBrain::Flee()
{
    _mustFleeBeforeAnotherAttack = false;
    return ChangeTo(m_FleeState.get());
}

const EnemySimpleAttackState* EnemyAttackAndFleeBrain::AttackToCount() const
{
    const auto* attack = dynamic_cast<const EnemySimpleAttackState*>(m_AttackState.get());
    // A random-count series decides for itself when it is over.
    return attack && !dynamic_cast<const EnemyRandomAttackCountState*>(attack) ? attack : nullptr;
}

bool EnemyAttackAndFleeBrain::StartDecisionAttack()
{
    // Noted before the state changes, for HasDecisionAttackFinished to compare. Entering with a
    // count of 4, the attack is over once the count is 5 or more and IsAttacking is false.
    if (const EnemySimpleAttackState* attack = AttackToCount())
        _attackCountOnEnter = attack->AttackCount;
    return ChangeTo(m_AttackState.get());
}

bool EnemyAttackAndFleeBrain::HasDecisionAttackFinished()
{
    const EnemySimpleAttackState* attack = AttackToCount();
    return m_AttackState->ShouldExitNow() ||
           (attack && attack->AttackCount > _attackCountOnEnter && !attack->IsAttacking);
}

EnemyState& EnemyAttackAndFleeBrain::ResolveStateAfterStun()
{
    if (!m_UseProbabilisticDecisions || !HasPendingSandfishBurrow())
        return *m_IdleState;
    _mustFleeBeforeAnotherAttack = true;
    ClearTemporaryRetaliationTarget();
    if (!m_FleeState->CanTransitionTo())
        return *m_IdleState;
    // The flee state is returned here without passing through Flee, so the flag has to be cleared
    // by hand. When fleeing is not possible it stays set, and the next check after idling skips
    // the roll.
    _mustFleeBeforeAnotherAttack = false;
    return *m_FleeState;
}

} // namespace Pelanor
