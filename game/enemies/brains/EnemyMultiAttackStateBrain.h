#pragma once

#include "game/enemies/brains/EnemyBaseAttackBrain.h"
#include "game/enemies/brains/TransitionPolicies.h"

namespace Pelanor {

namespace Characters::Enemy::FSM::Brains {

/// Names an attack by its position, for whoever sets up a policy.
struct AttackStateInfo {
    int Index = 0;
    std::string Label;

    FIELDS(Index, Label)
};

/// Has several attacks, among which a policy chooses.
class EnemyMultiAttackStateBrain : public EnemyBaseAttackBrain {
    ENGINE_TYPE(EnemyMultiAttackStateBrain, EnemyBaseAttackBrain)

public:
    const std::vector<AttackStateInfo>& AttackStateInfoList() const { return m_AttackStateInfoList; }
    void UpdateAttackStateInfoList();

protected:
    EnemyState* DefaultState() const override { return m_IdleState.get(); }

private:
    void Start() override;

protected:
    void RegisterAllStates() override;
    bool CheckForTransition() override;
    EnemyState& ResolveStateAfterStun() override;
    void AfterCurrentStateChanged() override;

private:
    bool IsInAttack() const;
    /// Null when the policy offers nothing.
    EnemyState* OfferedAttack() const;
    /// Null when it may not chase either.
    EnemyState* AttackOrChase() const;

    Slot<EnemyBaseIdleState> m_IdleState;
    Slot<EnemyBaseChaseState> m_ChaseState;
    AttackStates m_AttackStates;
    Slot<EnemyBaseGoBackState> m_GoBackState;
    std::shared_ptr<BaseTransitionPolicy> m_AttackStateTransitionPolicy =
        std::make_shared<SequentialTransitionPolicy>();
    bool m_AllowDelayBeforeResettingTransitionPolicy = false;
    float m_DelayBeforeResettingTransitionPolicy = 3;
    bool m_ReturnHomeWhenChaseLimitReached = false;
    std::vector<AttackStateInfo> m_AttackStateInfoList;
};

} // namespace Characters::Enemy::FSM::Brains

using Characters::Enemy::FSM::Brains::AttackStateInfo;
using Characters::Enemy::FSM::Brains::EnemyMultiAttackStateBrain;

} // namespace Pelanor
