#pragma once

#include "engine/audio/SoundName.h"
#include "game/characters/health/HealthComponent.h"
#include "game/enemies/states/EnemyState.h"

namespace Pelanor {

namespace Characters::Enemy::FSM::States {

/// The cycle of every attack: face the crab, swing, wait, swing again. It deals no damage itself.
class EnemySimpleAttackState : public EnemyBaseAttackState {
    ENGINE_TYPE(EnemySimpleAttackState, EnemyBaseAttackState)

public:
    /// How it keeps facing the crab during a swing.
    ENGINE_NESTED_ENUM(RotationPolicy, FullTracking = 0, PartialTracking = 1, Manual = 2);
    bool IsAlertedState() const override { return true; }

protected:
    void RegisterForAnimEvents() override;
    void Enter() override;
    void Exit() override;
    void Update() override;

public:
    bool CanTransitionTo() override { return HasTarget() && IsWithinAttackRange(); }
    bool ShouldExitNow() override { return !IsAttacking && !(HasTarget() && IsWithinAttackRange()); }
    float LastAttackCompletedTime() const { return _lastAttackCompletedTime; }

protected:
    /// The property over the field of the same name, which a member function cannot share.
    virtual float GetExtraAttackRadius() const { return ExtraAttackRadius; }
    virtual bool CanStartThisAttack() { return true; }
    virtual void OnBeforeAttackStarted() {}
    virtual void OnAttackStarted() {}
    virtual void OnAttackAnimationTriggered() {}
    /// Also when the swing is cut short.
    virtual void OnAttackCompleted() {}
    virtual bool ShouldTriggerAttackAnimation() const { return m_ShouldTriggerAttackAnimation; }
    /// Asked when a delayed trigger comes due.
    virtual bool CanTriggerAttackAnimation() const { return IsActive && IsAttacking; }
    virtual bool IsWithinAttackRange() const;

    void ProcessAttackLogic();
    bool IsReadyToAttack() const;
    void ExecuteAttack();
    void StartAttackAnimation();
    void TriggerAttackAnimation();
    void SetIsAttacking(bool attacking);
    void SetAttackAsCompleted();
    void SetRotationAsAllowed(bool allowed) { _isRotationAllowed = allowed; }
    void SetAllowAttackEvenWithoutTarget(bool allow) { _allowAttackEvenWithoutTarget = allow; }
    bool CanApplyDamageToPlayer(Ref<PlayerEntity> player) const;
    void TryPerformScreenShake() const;
    void TryApplyKnockbackToPlayer() const;
    void PlayAttackSwoosh_AnimEvent();
    /// Shake, then knock back. Kept here rather than on the melee state: telegraphed and slam attacks use it too.
    void DamageFeedbacks();

    float TimeSinceAttackStarted() const { return Time::Now() - _lastAttackStartedTime; }
    /// How far from the crab's centre the attack reaches. Needs a target.
    float AttackReach() const;
    /// Between the enemy's facing and the level direction to the crab. Needs a target.
    float AngleToTarget() const;
    /// Hurts the crab, then shakes and knocks back, dodged or not. Tells whether the hit was taken.
    bool HitPlayer(Ref<PlayerEntity> player, int damage,
                   HealthComponent::DamageType type = HealthComponent::DamageType::Normal);
    /// Starts damage over time, as strong as that share of the enemy's damage.
    void InflictStatus(Ref<PlayerEntity> player, HealthComponent::DamageType type, float share) const;

    bool m_ShouldTriggerAttackAnimation = true;
    std::string m_AttackAnimationTrigger = "Attack";

public:
    /// The trigger fired when `m_AttackAnimationTrigger` is empty.
    static constexpr std::string_view AttackHash = "Attack";

protected:
    float m_AttackAnimationDelay = 0;
    SoundName m_SwooshSound;
    /// Otherwise the derived state ends each swing.
    bool m_AllowDurationToSetAttackFlag = true;
    /// Must outlast the clip's damage event, or the swing never lands.
    float m_AttackDuration = 0;
    /// From the end of one swing to the start of the next.
    float m_AttackInterval = 0;
    bool m_StopMovementOnEnter = true;
    RotationPolicy m_RotationPolicyWhileAttacking = RotationPolicy::FullTracking;
    float m_RotationStopsAfterAttack = 0;
    float ExtraAttackRadius = 0;
    bool m_ScreenShakeOnDamage = false;
    float m_ScreenShakeIntensity = 1;
    bool m_KnockBackOnDamage = false;
    float m_KnockBackForce = 1;
    /// Without it there is no knock-back.
    OptionalRef<Transform> m_KnockbackOrigin;

public:
    bool IsAttacking = false;
    int AttackCount = 0;

protected:
    float _lastAttackStartedTime = 0;
    float _lastAttackCompletedTime = 0;
    bool _isRotationAllowed = true;
    bool _allowAttackEvenWithoutTarget = false;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::EnemySimpleAttackState;

} // namespace Pelanor
