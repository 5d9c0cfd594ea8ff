#pragma once

#include "game/enemies/brains/EnemyBaseAttackBrain.h"

namespace Pelanor {

namespace Characters::Enemy::FSM::States {
class EnemyShellTuckState;
class EnemyStrafeState;
} // namespace Characters::Enemy::FSM::States
using Characters::Enemy::FSM::States::EnemyShellTuckState;
using Characters::Enemy::FSM::States::EnemyStrafeState;

namespace Characters::Enemy::FSM::Brains {

/// The common predator. Only brains of this kind answer their group's call to arms.
class EnemyAttackBrain : public EnemyBaseAttackBrain {
    ENGINE_TYPE(EnemyAttackBrain, EnemyBaseAttackBrain)

public:
    /// For clips that address the brain itself.
    void ApplyDamage();

protected:
    EnemyState* DefaultState() const override { return m_IdleState.get(); }
    void RegisterAllStates() override;
    bool CheckForTransition() override;
    EnemyState& ResolveStateAfterStun() override;

    EnemyState* AttackOrChase() const;
    /// Ends a manoeuvre.
    bool FightOnOrGoBack() { return ChangeTo(WantsToFight() ? AttackOrChase() : m_GoBackState.get()); }

    Slot<EnemyBaseIdleState> m_IdleState;
    Slot<EnemyBaseChaseState> m_ChaseState;
    Slot<EnemyBaseAttackState> m_AttackState;
    Slot<EnemyBaseGoBackState> m_GoBackState;
};

/// Tucks into its shell after a swing.
class EnemyAttackShellTuckBrain : public EnemyAttackBrain {
    ENGINE_TYPE(EnemyAttackShellTuckBrain, EnemyAttackBrain)

protected:
    EnemyState* DefaultState() const override { return m_IdleState.get(); }
    void RegisterAllStates() override;
    bool CheckForTransition() override;

private:
    bool TryTuckAfterSwing();

    /// Optional.
    Slot<EnemyShellTuckState> m_ShellTuckState;
    float _lastShellTuckHandledAttackCompletionTime = 0;
};

/// Circles the crab between attacks.
class EnemyAttackStrafeBrain : public EnemyBaseAttackBrain {
    ENGINE_TYPE(EnemyAttackStrafeBrain, EnemyBaseAttackBrain)

public:
    /// For clips that address the brain itself.
    void ApplyDamage();

protected:
    EnemyState* DefaultState() const override { return m_IdleState.get(); }
    void RegisterAllStates() override;
    bool CheckForTransition() override;
    EnemyState& ResolveStateAfterStun() override;

private:
    EnemyState* AttackOrChase() const;

    Slot<EnemyBaseIdleState> m_IdleState;
    Slot<EnemyBaseChaseState> m_ChaseState;
    Slot<EnemyBaseAttackState> m_AttackState;
    Slot<EnemyStrafeState> m_StrafeState;
    Slot<EnemyBaseGoBackState> m_GoBackState;
};

} // namespace Characters::Enemy::FSM::Brains

using Characters::Enemy::FSM::Brains::EnemyAttackBrain;
using Characters::Enemy::FSM::Brains::EnemyAttackShellTuckBrain;
using Characters::Enemy::FSM::Brains::EnemyAttackStrafeBrain;

} // namespace Pelanor
