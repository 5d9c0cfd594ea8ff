/*
 * Lets a flying enemy strike at a crab below it and then go back to its flight. The brain enters
 * the strike from its flight state once the target is within the arc and the interval has passed;
 * the strike fires an animation trigger, and the clip's events deal the damage and end it.
 * Timestamps drive the rest: a strike is first completed, then held for a return delay, and only
 * then ready to be left. These values outlive a visit, so the brain resets them on every spawn.
 */
#include "game/enemies/states/aerial/AerialStrikes.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/controls/CameraController.h"
#include "game/characters/health/HealthComponent.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/FlightMovers.h"

namespace Pelanor {

REGISTER(VultureAerialAttackState, m_AttackInterval, m_AttackDuration, m_ReturnDelayAfterAttack, m_HorizontalRadius,
         m_MaxVerticalReach, m_AttackAngle, m_DamageMultiplier, m_AttackAnimationTrigger, m_AttackSound,
         m_ScreenShakeOnDamage, m_ScreenShakeIntensity);
REGISTER(EnemyContinuousFlyAttackBrain, m_AttackState);

void VultureAerialAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _flyMovement = Enemy().GetComponent<EnemyFlyMovement>();
}

void VultureAerialAttackState::RegisterForAnimEvents()
{
    // The clip has to carry events with exactly these names. Without AttackEnd the strike still
    // ends through Update, but without ApplyDamage it never hurts.
    OnClipEvent("ApplyDamage", [this] { ApplyDamage(); });
    OnClipEvent("AttackEnd", [this] { Complete(); });
}

bool VultureAerialAttackState::IsInStrikeArc(const PlayerEntity& player) const
{
    const Vec3 offset = player.GetTransform()->Position() - Position();
    const float level = Math::Length(Math::Flat(offset));
    // The player's radius widens both limits: with a radius of 0.5 the defaults reach 3 sideways
    // and 3.5 down.
    if (offset.y >= 0 || -offset.y > m_MaxVerticalReach + player.EntityRadius ||
        level > m_HorizontalRadius + player.EntityRadius)
        return false;
    // Almost straight below, the level direction means nothing, so the angle is skipped. It counts
    // to either side of forward: 90 covers the front half, and a crab right behind, at 180, is
    // refused.
    return level <= 0.1f || Math::Angle(Math::Flat(Body().Forward()), Math::Flat(offset)) <= m_AttackAngle;
}

bool VultureAerialAttackState::CanTransitionTo()
{
    const Ref<PlayerEntity> target = GetCurrentTarget();
    // An enemy without an EnemyFlyMovement never strikes. The null test on the target must stay
    // ahead of the dereference.
    return _flyMovement && Time::Now() - _lastAttackCompletedAt >= m_AttackInterval && target && IsInStrikeArc(*target);
}

void VultureAerialAttackState::Enter()
{
    _startedAt = Time::Now();
    _completedAt = -1;
    _damageApplied = _completed = false;
    if (!m_AttackAnimationTrigger.empty())
        Enemy().m_Animator->SetTrigger(m_AttackAnimationTrigger);
}

void VultureAerialAttackState::Update()
{
    if (!_completed && Time::Now() - _startedAt >= m_AttackDuration)
        Complete();
}

void VultureAerialAttackState::Complete()
{
    // The first caller fixes the time, so an AttackEnd that comes after the timeout cannot delay
    // the exit or the next strike.
    if (_completed)
        return;
    _lastAttackCompletedAt = _completedAt = Time::Now();
    _completed = true;
}

// A slowed clip may send its blow after the strike's own time is up: it still lands once in the visit.
void VultureAerialAttackState::ApplyDamage()
{
    // The flag is set before the checks below, so a blow that misses is used up as well.
    if (std::exchange(_damageApplied, true))
        return;
    const Ref<PlayerEntity> player = GetCurrentTarget();
    if (!player || player->IsDead || Enemy().IsDead || !IsInStrikeArc(*player))
        return;
    if (m_AttackSound)
        AudioManager::Play(m_AttackSound);
    const bool taken = player->TakeDamageFromEntity(&Enemy(), RoundedDamage(m_DamageMultiplier),
                                                    HealthComponent::DamageType::Normal, false, {});
    if (taken && m_ScreenShakeOnDamage)
        CameraController::Instance->GenerateImpulse(m_ScreenShakeIntensity);
}

bool VultureAerialAttackState::ShouldExitNow()
{
    // With the defaults, a strike entered at 10 completes by about 10.65 and may be left 1.5
    // later, at about 12.15.
    return _completed && Time::Now() - _completedAt >= std::max(0.0f, m_ReturnDelayAfterAttack);
}

void VultureAerialAttackState::Exit()
{
    // A strike cut short by another transition still starts the interval.
    if (!_completed)
        Complete();
}

void VultureAerialAttackState::ResetRuntime()
{
    // A creature pooled in mid-strike comes back ready to strike at once.
    _damageApplied = _completed = false;
    // Far enough in the past for the interval test to pass at once.
    _lastAttackCompletedAt = -9999;
    _startedAt = 0;
    _completedAt = -1;
}

void EnemyContinuousFlyAttackBrain::RegisterAllStates()
{
    Base::RegisterAllStates();
    if (m_AttackState)
        RegisterState(m_AttackState);
}

bool EnemyContinuousFlyAttackBrain::CheckForTransition()
{
    // The base's own transitions win, and a check that made one goes no further.
    if (Base::CheckForTransition())
        return true;
    if (!m_AttackState)
        return false;
    if (IsIn(m_EnemyState))
        return m_AttackState->CanTransitionTo() && ChangeTo(m_AttackState.get());
    return HasFinished(m_AttackState) && ChangeTo(m_EnemyState.get());
}

void EnemyContinuousFlyAttackBrain::OnSpawnedEvent()
{
    Base::OnSpawnedEvent();
    if (m_AttackState)
        m_AttackState->ResetRuntime();
}

} // namespace Pelanor
