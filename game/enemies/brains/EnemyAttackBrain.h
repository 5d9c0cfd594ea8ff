#pragma once

#include "game/enemies/brains/EnemyBaseAttackBrain.h"

namespace Pelanor {

class EnemyShellTuckState;
class EnemyStrafeState;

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

    void RegisterAllStates() override;
    bool CheckForTransition() override;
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

private:
    EnemyState* DefaultState() const override { return m_IdleState.get(); }
    void RegisterAllStates() override;
    bool CheckForTransition() override;
    EnemyState& ResolveStateAfterStun() override;
    EnemyState* AttackOrChase() const;

    Slot<EnemyBaseIdleState> m_IdleState;
    Slot<EnemyBaseChaseState> m_ChaseState;
    Slot<EnemyBaseAttackState> m_AttackState;
    Slot<EnemyStrafeState> m_StrafeState;
    Slot<EnemyBaseGoBackState> m_GoBackState;
};

} // namespace Pelanor
