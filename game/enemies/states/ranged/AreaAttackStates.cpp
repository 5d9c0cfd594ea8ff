/*
 * Runs three enemy attacks that cover an area: comets falling on a set of points, a timed stream
 * of fire projectiles, and one blast within a radius. Animation clip events registered in
 * RegisterForAnimEvents drive them, and for the first two Enter clears the flags of the last
 * visit. Their closing event starts a delay, after which _attackSequenceComplete turns true and
 * ShouldExitNow lets the state end. Comets and fire come from ObjectPoolLibrary and get damage
 * scaled from Enemy().Damage(). The blast does its work in one event handler and keeps no state of
 * its own.
 */
#include "game/enemies/states/ranged/AreaAttackStates.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/boot/audio/AudioManager.h"
#include "game/characters/Entity.h"
#include "game/characters/feedback/ZodeFeedbacks.h"
#include "game/characters/health/HealthComponent.h"
#include "game/characters/hitboxes/MovingHitboxCollider.h"
#include "game/characters/hitboxes/Projectile.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/pools/ObjectPoolKey.h"
#include "game/data/pools/ObjectPoolLibrary.h"
#include "game/enemies/brains/EnemyContext.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/Planar.h"
#include "game/enemies/projectiles/MiniCometProjectile.h"

namespace Pelanor {

REGISTER(AerialRainProjectileAttackState, m_ProjectileDamageMultiplier, m_ExitAttackDelay, m_ProjectileIntervalDelay,
         m_ProjectilePoolKey, m_ProjectileSpawnHeight, m_ProjectileWarningDuration, m_ProjectileSpawnOrigin,
         m_ProjectileSettings, m_UseIncrementalFallingDelay, m_ProjectileFallingDelay);
REGISTER(DragonFireBreathAttackState, m_AttackAngle, m_ExtraAttackRadius, m_ProjectileSpawnPosition,
         m_FireDamageMultiplier, m_DelayAfterAttack, m_DamageStatusEffectPercentage, m_FireParticle, m_BurstFireDelay,
         m_FireBreathSfx, m_ProjectileTemplatePoolKey, m_MovingHitboxCollider);
REGISTER(EnemyRadialBurstAttackState, m_BurstRadius, m_AttackAngle, m_DamageMultiplier, m_BurstParticle);

void AerialRainProjectileAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    if (!m_ProjectileSpawnOrigin)
        Log::Error("{} requires a Projectile Spawn Origin transform. ({})", TypeName(), Enemy().Path());
}

void AerialRainProjectileAttackState::RegisterForAnimEvents()
{
    OnClipEvent("StartProjectileRain", [this] { StartRain(); });
    OnClipEvent("EndProjectileRain", [this] { EndRain(); });
}

void AerialRainProjectileAttackState::Enter()
{
    Base::Enter();
    _attackSequenceComplete = false;
    _projectileRainStarted = false;
}

// Fixes all the landing points at once, then spaces the comets m_ProjectileIntervalDelay apart.
// The exchange comes first in the test, so a second start event in the same visit does nothing.
// The timers belong to the enemy and not to the visit, so comets still due are not dropped when
// the state ends.
void AerialRainProjectileAttackState::StartRain()
{
    // Without the origin that the set-up complained of, the wave has nowhere to lie.
    if (std::exchange(_projectileRainStarted, true) || !m_ProjectileSpawnOrigin)
        return;
    const std::vector<Vec3> points = m_ProjectileSettings.GenerateProjectilePositions(m_ProjectileSpawnOrigin);
    for (int i = 0; i < Count(points); ++i)
        Tween::Delay(&Enemy(), m_ProjectileIntervalDelay * static_cast<float>(i),
                     [this, i, point = points[i]] { SpawnComet(i, point); });
}

void AerialRainProjectileAttackState::EndRain()
{
    // Counts from zero, as StartRain does: 6 comets at 0.1 s put the last one 0.5 s after the
    // first. With a warning of 1 s the wait is then 1 + 0.5 + 0.5 = 2 s, unless m_ExitAttackDelay
    // is longer.
    const float lastComet =
        m_ProjectileIntervalDelay * static_cast<float>(m_ProjectileSettings.ProjectilesPerWave() - 1);
    // Dropped when the state is left, so that a late timer cannot end the next visit's rain early.
    Tween::Delay(WhileCurrent(), std::max(m_ExitAttackDelay, m_ProjectileWarningDuration + lastComet + 0.5f),
                 [this] { _attackSequenceComplete = true; });
}

// Sets up one comet of the wave. A failed pool lookup costs only this comet, since each has its
// own timer.
void AerialRainProjectileAttackState::SpawnComet(int index, Vec3 point)
{
    const Ref<SceneObject> object = ObjectPoolLibrary::Instance->GetPooledItem(m_ProjectilePoolKey);
    if (!object)
        return Log::Warning("[AerialRainProjectileAttackState] Could not get pooled projectile object.");
    const auto comet = object->GetComponent<MiniCometProjectile>();
    if (!comet)
        return Log::Warning("[AerialRainProjectileAttackState] Pooled object missing MiniCometProjectile component.");
    const int damage = Numbers::ToInt(m_ProjectileDamageMultiplier * static_cast<float>(Enemy().Damage()));
    // With 0.2 s and the incremental option, comet 0 falls without extra delay and comet 3 waits
    // 0.6 s. Without the option each one waits the same 0.2 s.
    const float delay = m_ProjectileFallingDelay * static_cast<float>(m_UseIncrementalFallingDelay ? index : 1);
    comet->Init(&Enemy(), damage, point, m_ProjectileSpawnHeight, delay, m_ProjectileSettings.OverrideProjectileSpeed(),
                {this, [this] { TryPerformScreenShake(); }});
}

void DragonFireBreathAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    if (!m_MovingHitboxCollider)
        return;
    // Unsubscribing first leaves one subscription however often Initialize runs; two would report
    // each collision twice. Tracking stays off until the clip asks for it.
    m_MovingHitboxCollider->OnEntityCollided.Unsubscribe(this, &DragonFireBreathAttackState::OnEntityCollided);
    m_MovingHitboxCollider->OnEntityCollided.Subscribe(this, &DragonFireBreathAttackState::OnEntityCollided);
    m_MovingHitboxCollider->StopTracking();
}

void DragonFireBreathAttackState::RegisterForAnimEvents()
{
    OnClipEvent("StartFireBreath", [this] { SetBreathing(true); });
    OnClipEvent("CloseFireBreath", [this] {
        SetBreathing(false);
        // Dropped when the state is left, so that a late timer cannot end the next visit's breath early.
        Tween::Delay(WhileCurrent(), m_DelayAfterAttack, [this] {
            SetAttackAsCompleted();
            _attackSequenceComplete = true;
        });
    });
    // The tracking handlers use the hitbox without a test, so they are registered only when there
    // is one.
    if (!m_MovingHitboxCollider)
        return;
    OnClipEvent("StartTracking", [this] { m_MovingHitboxCollider->StartTracking(); });
    OnClipEvent("StopTracking", [this] { m_MovingHitboxCollider->StopTracking(); });
}

void DragonFireBreathAttackState::Enter()
{
    Base::Enter();
    _attackSequenceComplete = false;
    _fireBreathingStarted = false;
    // Zero lies in the past for the clock, so the first projectile leaves on the first Update
    // after breathing starts.
    _timeToNextFire = 0;
}

void DragonFireBreathAttackState::Update()
{
    Base::Update();
    if (!_fireBreathingStarted || Time::Now() <= _timeToNextFire)
        return;
    // The next shot is timed from this one, so a slow frame delays the stream and is not made up
    // for by extra shots. A shot at 10.0 with a delay of 0.2 allows the next on the first Update
    // after 10.2.
    _timeToNextFire = Time::Now() + m_BurstFireDelay;
    SpawnFire();
}

void DragonFireBreathAttackState::Exit()
{
    Base::Exit();
    // Leaving early may mean that CloseFireBreath never came, so the particles, the stream and the
    // hitbox are all stopped here as well.
    SetBreathing(false);
    if (m_MovingHitboxCollider)
        m_MovingHitboxCollider->StopTracking();
}

bool DragonFireBreathAttackState::CanStartThisAttack()
{
    return !_attackSequenceComplete && HasTarget() && AngleToTarget() <= static_cast<float>(m_AttackAngle);
}

// Switches the flag that Update reads together with the particles, so that the visible flame and
// the projectiles start and stop as one. The sound is played only on the way in.
void DragonFireBreathAttackState::SetBreathing(bool breathing)
{
    _fireBreathingStarted = breathing;
    if (!breathing)
        return m_FireParticle->Stop();
    m_FireParticle->Restart();
    AudioManager::Play(m_FireBreathSfx);
}

void DragonFireBreathAttackState::SpawnFire()
{
    if (!m_ProjectileSpawnPosition || !m_ProjectileTemplatePoolKey)
        return;
    const auto fire = ObjectPoolLibrary::Instance->GetPooledItem<Projectile>(m_ProjectileTemplatePoolKey);
    if (!fire)
        return;
    const int damage = Numbers::ToInt(m_FireDamageMultiplier * static_cast<float>(Enemy().Damage()));
    fire->GetTransform()->SetPose(m_ProjectileSpawnPosition->Position(), m_ProjectileSpawnPosition->Rotation());
    fire->Init(&Enemy(), damage, HealthComponent::DamageType::Fire);
    // The status effect is a share of the damage already multiplied: 20 base damage at 1.5 gives
    // 30, and 0.3 of that gives 9. A share of zero or less sets up no effect.
    if (m_DamageStatusEffectPercentage > 0)
        fire->SetupDamageStatusEffect(HealthComponent::DamageType::Fire,
                                      Numbers::ToInt(m_DamageStatusEffectPercentage * static_cast<float>(damage)));
}

void DragonFireBreathAttackState::OnEntityCollided(Ref<Entity> entity)
{
    // The sweeping hitbox deals the plain enemy damage; m_FireDamageMultiplier counts only for the
    // projectiles.
    if (const auto player = entity.As<PlayerEntity>(); CanApplyDamageToPlayer(player))
        HitPlayer(player, Enemy().Damage());
}

void EnemyRadialBurstAttackState::RegisterForAnimEvents()
{
    Base::RegisterForAnimEvents();
    OnClipEvent("ApplyBurstDamage", [this] { ApplyBurstDamage(); });
}

bool EnemyRadialBurstAttackState::IsWithinAttackRange() const
{
    // Measured to the edge of the target: a radius of 5 and an EntityRadius of 0.5 reach a centre
    // 5.5 away. HasTarget has to come first, as the rest reads the target.
    return HasTarget() &&
           Math::Distance(Position(), TargetPosition()) <= m_BurstRadius + GetCurrentTarget()->EntityRadius;
}

void EnemyRadialBurstAttackState::ApplyBurstDamage()
{
    const Ref<PlayerEntity> player = GetCurrentTarget();
    if (!CanApplyDamageToPlayer(player))
        return;
    // Played before the angle and range tests, so the blast is seen even when it misses.
    if (m_BurstParticle)
        m_BurstParticle->Play();
    if (AngleToTarget() > m_AttackAngle / 2 || !IsWithinAttackRange())
        return;
    // Forward only when the crab is closer than the threshold, not at it.
    const Vec3 away = Math::Flat(TargetPosition() - Position());
    // The squared length is compared, so the threshold is a distance of about 0.03. Below it the
    // offset gives no usable direction to normalise, and the enemy's own facing stands in.
    const Vec3 outwards = Math::Normalize(Math::SqrLength(away) < 0.001f ? Math::Flat(Body().Forward()) : away);
    player->TakeDamageFromEntity(&Enemy(), RoundedDamage(m_DamageMultiplier), HealthComponent::DamageType::Normal,
                                 false, {});
    TryPerformScreenShake();
    if (m_KnockBackOnDamage)
        player->m_ZodeFeedbacks->KnockBack(outwards, 0.1f, m_KnockBackForce);
}

} // namespace Pelanor
