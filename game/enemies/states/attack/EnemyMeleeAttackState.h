#pragma once

#include "game/enemies/states/attack/EnemySimpleAttackState.h"

namespace Pelanor {

namespace Characters::Enemy::FSM::States {

/// A blow at close quarters. It lands at the clip's event if the crab is still roughly in front and in reach.
class EnemyMeleeAttackState : public EnemySimpleAttackState {
    ENGINE_TYPE(EnemyMeleeAttackState, EnemySimpleAttackState)

protected:
    void RegisterForAnimEvents() override;
    bool CanStartThisAttack() override { return IsWithingAttackAngle(false); }
    bool IsWithinAttackRange() const override { return IsWithinAttackRange(true, false); }

public:
    void ApplyDamage();

protected:
    void ApplyDamage_AnimEvent() { ApplyDamage(); }
    bool IsWithinAttackRange(bool useAttackStartRange, bool useHitGraceRange) const;
    bool IsWithingAttackAngle(bool useExtraAngle) const;

    float m_AttackAngle = 20;
    float m_ExtraAttackAngleAfterAttack = 15;
    bool m_IgnoreHeightForAttackRange = false;
    SoundName m_AttackSound;
    bool m_InflictDamageEffect = false;
    HealthComponent::DamageType m_InflictDamageType = HealthComponent::DamageType::Normal;
    float m_InflictDamageStatusAmountPercentage = 0;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::EnemyMeleeAttackState;

namespace Characters::Enemy::FSM::States {

/// A series of a random number of blows. One that was interrupted goes on if the state is entered again soon.
class EnemyRandomAttackCountState : public EnemyMeleeAttackState {
    ENGINE_TYPE(EnemyRandomAttackCountState, EnemyMeleeAttackState)

protected:
    void Enter() override;
    void Exit() override;

public:
    bool ShouldExitNow() override { return (_allAttackCompleted && !IsAttacking) || Base::ShouldExitNow(); }

protected:
    void OnAttackStarted() override { _allAttackCompleted = AttackCount >= _maxAttackCount; }

private:
    /// Both ends included.
    Vec2i m_AttackCountRange{2, 4};
    float m_DelayToReset = 3;

    int _maxAttackCount = 0;
    bool _allAttackCompleted = false;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::EnemyRandomAttackCountState;

} // namespace Pelanor
