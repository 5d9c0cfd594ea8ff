#pragma once

#include "game/enemies/brains/EnemyBrain.h"

namespace Pelanor {

/// A brain that attacks: always, or only once it or its group has been hurt.
class EnemyBaseAttackBrain : public EnemyBrain {
    ENGINE_TYPE(EnemyBaseAttackBrain, EnemyBrain)

public:
    void SetAsHostile(bool hostile);

    Event<> OnGotHostile;

protected:
    void Start() override;
    void AfterCurrentStateChanged() override;
    virtual bool ShouldBecomeHostileFromDamage() const { return true; }

    /// It has detected the crab and is hostile.
    bool WantsToFight() { return HasTarget() && _isHostileNow; }

    bool m_HostileOnlyWhenAttacked = false;
    bool m_MakeHostileWholeGroup = false;
    bool _isHostileNow = false;

private:
    void OnDamage();
};

/// The part of an attacker's life that passes away from the fight: idling, and going home.
class EnemyHomingAttackBrain : public EnemyBaseAttackBrain {
    ENGINE_TYPE(EnemyHomingAttackBrain, EnemyBaseAttackBrain)

protected:
    EnemyState* DefaultState() const override { return m_IdleState.get(); }

    bool IsCalm() const { return IsIn(m_IdleState) || IsIn(m_GoBackState); }
    bool IdleIfHome() { return HasFinished(m_GoBackState) && ChangeTo(m_IdleState.get()); }
    EnemyState& IdleOrGoBack() const;

    Slot<EnemyBaseIdleState> m_IdleState;
    Slot<EnemyBaseGoBackState> m_GoBackState;
};

} // namespace Pelanor
