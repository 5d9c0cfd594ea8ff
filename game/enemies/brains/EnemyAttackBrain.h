#pragma once

#include "game/enemies/brains/EnemyBaseAttackBrain.h"

namespace Pelanor {

class EnemyShellTuckState;
class EnemyStrafeState;

/// The rules of brains that chase the crab and have one attack.
class EnemyChasingBrain : public EnemyHomingAttackBrain {
    ENGINE_TYPE(EnemyChasingBrain, EnemyHomingAttackBrain)

public:
    /// For clips that address the brain itself.
    void ApplyDamage();

protected:
    void RegisterAllStates() override;
    bool CheckForTransition() override;
    EnemyState& ResolveStateAfterStun() override { return WantsToFight() ? *AttackOrChase() : IdleOrGoBack(); }
    /// While it still wants to fight.
    virtual EnemyState* StateAfterAttack() { return m_ChaseState.get(); }

    EnemyState* AttackOrChase() const;
    /// Ends a manoeuvre.
    bool FightOnOrGoBack() { return ChangeTo(WantsToFight() ? AttackOrChase() : m_GoBackState.get()); }

    Slot<EnemyBaseChaseState> m_ChaseState;
    Slot<EnemyBaseAttackState> m_AttackState;
};

/// The common predator. Only brains of this kind answer their group's call to arms.
class EnemyAttackBrain : public EnemyChasingBrain {
    ENGINE_TYPE(EnemyAttackBrain, EnemyChasingBrain)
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
class EnemyAttackStrafeBrain : public EnemyChasingBrain {
    ENGINE_TYPE(EnemyAttackStrafeBrain, EnemyChasingBrain)

    void RegisterAllStates() override;
    bool CheckForTransition() override;
    EnemyState* StateAfterAttack() override;

    Slot<EnemyStrafeState> m_StrafeState;
};

} // namespace Pelanor
