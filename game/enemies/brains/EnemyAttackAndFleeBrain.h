#pragma once

#include "game/enemies/brains/EnemyBaseAttackBrain.h"

namespace Pelanor {

namespace Characters::Enemy::FSM::States {
class EnemySimpleAttackState;
} // namespace Characters::Enemy::FSM::States
using Characters::Enemy::FSM::States::EnemySimpleAttackState;

namespace Characters::Enemy::FSM::Brains {

/// Keeps away from the crab, but strikes when cornered or, with probabilistic decisions, now and then.
class EnemyAttackAndFleeBrain : public EnemyBaseAttackBrain {
    ENGINE_TYPE(EnemyAttackAndFleeBrain, EnemyBaseAttackBrain)

protected:
    EnemyState* DefaultState() const override { return m_IdleState.get(); }

private:
    void Start() override;

protected:
    void OnSpawnedEvent() override;
    void RegisterAllStates() override;
    bool CheckForTransition() override;
    EnemyState& ResolveStateAfterStun() override;

private:
    bool CheckPlainRules();
    bool CheckProbabilisticRules();
    bool TryRespondToPendingSandfishHit();
    bool TryRespondToPendingFlee();
    bool TryStartOpportunisticAttack();
    bool TryPrepareRetaliationAttack();
    void ClearTemporaryRetaliationTarget();
    void ScheduleNextAttackDecision();
    bool HasPendingSandfishBurrow() const;
    bool RollForAttack() const;
    bool StartDecisionAttack();
    bool HasDecisionAttackFinished();
    bool Flee();
    /// Null for an attack that ends by itself.
    const EnemySimpleAttackState* AttackToCount() const;

    Slot<EnemyBaseIdleState> m_IdleState;
    Slot<EnemyBaseFleeState> m_FleeState;
    Slot<EnemyBaseAttackState> m_AttackState;
    Slot<EnemyBaseGoBackState> m_GoBackState;
    bool m_UseProbabilisticDecisions = false;
    float m_AttackChance = 0.25f;
    Vec2 m_AttackDecisionIntervalRange{3, 6};

    float _nextAttackDecisionTime = 0;
    int _attackCountOnEnter = 0;
    bool _mustFleeBeforeAnotherAttack = false;
    /// The crab, while it is the target only because it hit from outside the sensors.
    Ref<PlayerEntity> _temporaryRetaliationTarget;
};

} // namespace Characters::Enemy::FSM::Brains

using Characters::Enemy::FSM::Brains::EnemyAttackAndFleeBrain;

} // namespace Pelanor
