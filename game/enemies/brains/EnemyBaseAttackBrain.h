#pragma once

#include "game/enemies/brains/EnemyBrain.h"

namespace Pelanor {

namespace Characters::Enemy::FSM::Brains {

/// A brain that attacks: always, or only once it or its group has been hurt.
class EnemyBaseAttackBrain : public EnemyBrain {
    ENGINE_TYPE(EnemyBaseAttackBrain, EnemyBrain)

public:
    void SetAsHostile(bool hostile);

protected:
    void Start() override;
    void AfterCurrentStateChanged() override;
    virtual bool ShouldBecomeHostileFromDamage() const { return true; }

    /// It has detected the crab and is hostile.
    bool WantsToFight() { return HasTarget() && _isHostileNow; }

    // Over a brain's own idle and go-back slots.
    bool IsCalm(const Slot<EnemyBaseIdleState>& idle, const Slot<EnemyBaseGoBackState>& goBack) const
    {
        return IsIn(idle) || IsIn(goBack);
    }
    bool IdleIfHome(const Slot<EnemyBaseIdleState>& idle, const Slot<EnemyBaseGoBackState>& goBack)
    {
        return HasFinished(goBack) && ChangeTo(idle.get());
    }
    static EnemyState& IdleOrGoBack(const Slot<EnemyBaseIdleState>& idle, const Slot<EnemyBaseGoBackState>& goBack);
    static EnemyState* AttackOrChaseOf(const Slot<EnemyBaseAttackState>& attack,
                                       const Slot<EnemyBaseChaseState>& chase);
    /// A calm brain takes up the fight; a chasing one goes on to the attack once it may start, or home when the fight
    /// is off. Empty when it is neither calm nor chasing, for the brain's own rules to follow.
    std::optional<bool> TakeUpOrPressFight(const Slot<EnemyBaseIdleState>& idle, const Slot<EnemyBaseChaseState>& chase,
                                           const Slot<EnemyBaseAttackState>& attack,
                                           const Slot<EnemyBaseGoBackState>& goBack);

    bool m_HostileOnlyWhenAttacked = false;
    bool m_MakeHostileWholeGroup = false;
    bool _isHostileNow = false;

public:
    Event<> OnGotHostile;

private:
    void OnDamage();
};

} // namespace Characters::Enemy::FSM::Brains

using Characters::Enemy::FSM::Brains::EnemyBaseAttackBrain;

} // namespace Pelanor
