/*
 * Runs the swing cycle that derived attacks hook into. On update the state turns to the crab,
 * starts a swing if the interval has passed and the hooks agree, and ends it by duration when it
 * is set to do so. SetIsAttacking is the one place here that changes IsAttacking, and it keeps the
 * time stamps, the count and the rotation flag in step with it. Derived states deal the damage
 * through the helpers at the end, most of which rely on a swing being in progress.
 */
#include "game/enemies/states/attack/EnemySimpleAttackState.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/controls/CameraController.h"
#include "game/characters/feedback/ZodeFeedbacks.h"
#include "game/characters/health/InflictedDamageStatusEffect.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/EnemyMovement.h"

namespace Pelanor {

REGISTER(EnemySimpleAttackState, m_ShouldTriggerAttackAnimation, m_AttackAnimationTrigger, m_AttackAnimationDelay,
         m_SwooshSound, m_AllowDurationToSetAttackFlag, m_AttackDuration, m_AttackInterval, m_StopMovementOnEnter,
         m_RotationPolicyWhileAttacking, m_RotationStopsAfterAttack, ExtraAttackRadius, m_ScreenShakeOnDamage,
         m_ScreenShakeIntensity, m_KnockBackOnDamage, m_KnockBackForce, m_KnockbackOrigin);

void EnemySimpleAttackState::RegisterForAnimEvents()
{
    RegisterAnimEvent("PlayAttackSwoosh_AnimEvent", {this, &EnemySimpleAttackState::PlayAttackSwoosh_AnimEvent});
}

void EnemySimpleAttackState::PlayAttackSwoosh_AnimEvent()
{
    // A clip can still send its event after the state was left; the check keeps that swoosh
    // silent.
    if (IsActive)
        AudioManager::Play(m_SwooshSound, 1);
}

void EnemySimpleAttackState::Enter()
{
    if (m_StopMovementOnEnter)
        Mover().StopMovement();
    _isRotationAllowed = true;
    if (HasTarget())
        RotateTowardsTarget();
}

void EnemySimpleAttackState::Update()
{
    if (_isRotationAllowed)
        RotateTowardsTarget();
    ProcessAttackLogic();
    if (!IsAttacking)
        return;
    // Partial tracking follows the crab for the first part of the swing and then holds the facing.
    // With a limit of 0.3 the enemy stops turning once 0.3 seconds have passed, until the swing
    // ends.
    if (m_RotationPolicyWhileAttacking == RotationPolicy::PartialTracking &&
        TimeSinceAttackStarted() > m_RotationStopsAfterAttack)
        _isRotationAllowed = false;
    if (m_AllowDurationToSetAttackFlag && TimeSinceAttackStarted() > m_AttackDuration)
        SetAttackAsCompleted();
}

void EnemySimpleAttackState::Exit()
{
    // Leaving in mid-swing ends the swing properly: OnAttackCompleted runs and the interval counts
    // from this moment, so a quick return cannot strike at once.
    if (IsAttacking)
        SetAttackAsCompleted();
    _isRotationAllowed = true;
}

void EnemySimpleAttackState::ProcessAttackLogic()
{
    if (IsReadyToAttack() && CanStartThisAttack())
        ExecuteAttack();
}

bool EnemySimpleAttackState::IsReadyToAttack() const
{
    // The interval runs from the end of the last swing. With a duration of 1 and an interval of 2,
    // swings start at least 3 seconds apart.
    if (IsAttacking || Time::Now() - _lastAttackCompletedTime < m_AttackInterval)
        return false;
    return (_allowAttackEvenWithoutTarget || (HasTarget() && !GetCurrentTarget()->IsDead)) &&
           Enemy().m_Animator->IsEnabled();
}

void EnemySimpleAttackState::ExecuteAttack()
{
    // The order matters to derived states. OnBeforeAttackStarted may still choose the animation
    // trigger, since the animation starts after it, and OnAttackStarted sees AttackCount with this
    // swing already included.
    OnBeforeAttackStarted();
    SetIsAttacking(true);
    StartAttackAnimation();
    OnAttackStarted();
}

void EnemySimpleAttackState::StartAttackAnimation()
{
    if (!ShouldTriggerAttackAnimation())
        return;
    if (m_AttackAnimationDelay <= 0)
        return TriggerAttackAnimation();
    // Dropped when the state is left, so that a late trigger cannot fire into a swing of a later visit.
    Tween::Delay(WhileCurrent(), m_AttackAnimationDelay, [this] {
        // The swing may have ended during the delay, so the condition is asked again before the
        // trigger fires.
        if (CanTriggerAttackAnimation())
            TriggerAttackAnimation();
    });
}

void EnemySimpleAttackState::TriggerAttackAnimation()
{
    Enemy().m_Animator->SetTrigger(m_AttackAnimationTrigger.empty() ? std::string(AttackHash)
                                                                    : m_AttackAnimationTrigger);
    OnAttackAnimationTriggered();
}

void EnemySimpleAttackState::SetIsAttacking(bool attacking)
{
    IsAttacking = attacking;
    if (!attacking) {
        _lastAttackCompletedTime = Time::Now();
        // Whatever the policy or a derived state locked during the swing, turning is free again
        // between swings.
        _isRotationAllowed = true;
        return;
    }
    ++AttackCount;
    _lastAttackStartedTime = Time::Now();
    if (m_RotationPolicyWhileAttacking == RotationPolicy::Manual)
        _isRotationAllowed = false;
}

void EnemySimpleAttackState::SetAttackAsCompleted()
{
    // A second call for the same swing does nothing, so OnAttackCompleted runs once per swing and
    // the interval is not restarted.
    if (!IsAttacking)
        return;
    SetIsAttacking(false);
    OnAttackCompleted();
}

bool EnemySimpleAttackState::IsWithinAttackRange() const
{
    return HasTarget() &&
           Math::Distance(Position(), TargetPosition()) <= AttackReach() + Data().m_AdditionalRangeForAttackStart;
}

float EnemySimpleAttackState::AttackReach() const
{
    // The crab's radius is part of the reach, the enemy's own is not. A radius of 0.5, a range of
    // 2 and an extra of 0.25 reach 2.75 from centre to centre.
    return GetCurrentTarget()->EntityRadius + Data().m_AttackRange + GetExtraAttackRadius();
}

float EnemySimpleAttackState::AngleToTarget() const
{
    return Math::Angle(Math::Flat(TargetPosition() - Position()), Body().Forward());
}

bool EnemySimpleAttackState::CanApplyDamageToPlayer(Ref<PlayerEntity> player) const
{
    // Clip events can arrive late, so a blow counts only while the state is active and the swing
    // is still running, with both sides alive.
    return IsActive && IsAttacking && !Enemy().IsDead && player && !player->IsDead;
}

bool EnemySimpleAttackState::HitPlayer(Ref<PlayerEntity> player, int damage, HealthComponent::DamageType type)
{
    const bool taken = player->TakeDamageFromEntity(&Enemy(), damage, type, false, {});
    DamageFeedbacks();
    return taken;
}

void EnemySimpleAttackState::InflictStatus(Ref<PlayerEntity> player, HealthComponent::DamageType type,
                                           float share) const
{
    if (player->InflictedDamageStatusEffect)
        player->InflictedDamageStatusEffect->AddDamageStatusEffect(
            type, Numbers::ToInt(share * static_cast<float>(Enemy().Damage())));
}

void EnemySimpleAttackState::DamageFeedbacks()
{
    TryPerformScreenShake();
    TryApplyKnockbackToPlayer();
}

void EnemySimpleAttackState::TryPerformScreenShake() const
{
    if (m_ScreenShakeOnDamage)
        CameraController::Instance->GenerateImpulse(m_ScreenShakeIntensity);
}

void EnemySimpleAttackState::TryApplyKnockbackToPlayer() const
{
    constexpr float Seconds = 0.1f;
    // Checked after the damage was dealt, so a crab killed by the blow is not pushed. The check
    // also covers a missing target, which the next lines would read.
    if (!m_KnockBackOnDamage || !m_KnockbackOrigin || !CanApplyDamageToPlayer(GetCurrentTarget()))
        return;
    // The push leads away from m_KnockbackOrigin, which need not be where the enemy stands.
    const Vec3 direction = Math::Flat(Math::Normalize(TargetPosition() - m_KnockbackOrigin->Position()));
    GetCurrentTarget()->m_ZodeFeedbacks->KnockBack(direction, Seconds, m_KnockBackForce);
}

} // namespace Pelanor
