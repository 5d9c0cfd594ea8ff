#include "game/enemies/brains/EnemyMultiAttackStateBrain.h"

#include "engine/content/Register.h"
#include "game/enemies/culling/CullChecker.h"
#include "game/enemies/states/attack/EnemySimpleAttackState.h"

namespace Pelanor {

REGISTER(EnemyMultiAttackStateBrain, m_IdleState, m_ChaseState, m_AttackStates, m_GoBackState,
         m_AttackStateTransitionPolicy, m_AllowDelayBeforeResettingTransitionPolicy,
         m_DelayBeforeResettingTransitionPolicy, m_ReturnHomeWhenChaseLimitReached, m_AttackStateInfoList,
         UpdateAttackStateInfoList);

void EnemyMultiAttackStateBrain::Start()
{
    Base::Start();
    const float delay = m_AllowDelayBeforeResettingTransitionPolicy ? m_DelayBeforeResettingTransitionPolicy : -1;
    m_AttackStateTransitionPolicy->Initialize(m_AttackStates, delay);
}

void EnemyMultiAttackStateBrain::RegisterAllStates()
{
    RegisterState(m_IdleState);
    RegisterState(m_ChaseState);
    for (const auto& attack : m_AttackStates)
        RegisterState(attack);
    RegisterState(m_GoBackState);
    RegisterStateForCulling(m_IdleState);
}

bool EnemyMultiAttackStateBrain::CheckForTransition()
{
    if (Base::CheckForTransition())
        return true;
    if (IsCalm(m_IdleState, m_GoBackState) && WantsToFight() && ChangeTo(AttackOrChase()))
        return true;
    if (IsInAttack() && CurrentState->ShouldExitNow())
        return (HasTarget() && ChangeTo(AttackOrChase())) || ChangeTo(m_GoBackState.get());
    if (IsIn(m_ChaseState)) {
        const bool givesUp = !WantsToFight() || (m_ReturnHomeWhenChaseLimitReached && m_ChaseState->ShouldExitNow());
        return ChangeTo(givesUp ? m_GoBackState.get() : OfferedAttack());
    }
    return IdleIfHome(m_IdleState, m_GoBackState);
}

EnemyState& EnemyMultiAttackStateBrain::ResolveStateAfterStun()
{
    EnemyState* fight = WantsToFight() ? AttackOrChase() : nullptr;
    return fight ? *fight : IdleOrGoBack(m_IdleState, m_GoBackState);
}

void EnemyMultiAttackStateBrain::AfterCurrentStateChanged()
{
    Base::AfterCurrentStateChanged();
    const bool attacking = IsInAttack();
    m_AttackStateTransitionPolicy->SetAttackStateAsActive(attacking);
    if (!_cullChecker)
        return;
    // An attack may carry it out of view, and must go on there.
    _cullChecker->SetAsActive(!attacking);
    if (attacking)
        _cullChecker->SetAsVisible(true);
}

bool EnemyMultiAttackStateBrain::IsInAttack() const
{
    return std::ranges::any_of(m_AttackStates, [this](const auto& attack) { return IsIn(attack); });
}

EnemyState* EnemyMultiAttackStateBrain::OfferedAttack() const
{
    int index = -1;
    return m_AttackStateTransitionPolicy->HandleAttackStateTransitionLogic(index) ? m_AttackStates[index].get()
                                                                                  : nullptr;
}

EnemyState* EnemyMultiAttackStateBrain::AttackOrChase() const
{
    if (EnemyState* attack = OfferedAttack())
        return attack;
    return !m_ReturnHomeWhenChaseLimitReached || m_ChaseState->CanTransitionTo() ? m_ChaseState.get() : nullptr;
}

void EnemyMultiAttackStateBrain::UpdateAttackStateInfoList()
{
    m_AttackStateInfoList.clear();
    for (int i = 0; i < Count(m_AttackStates); ++i)
        if (m_AttackStates[i])
            m_AttackStateInfoList.push_back({i, fmt::format("State {} - {}", i, m_AttackStates[i]->TypeName())});
}

} // namespace Pelanor
