/*
 * Runs a falling attack as a chain of timed steps. Init stores the settings and restarts the
 * warning; its sequence fades the canvas in, waits, and throws the projectile straight down. The
 * projectile's disable callback then leads to PlayExplosion, which fades the warning out and
 * starts the sound and particles. The same projectile object is used for each drop.
 */
#include "game/enemies/projectiles/MiniCometProjectile.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "game/boot/audio/AudioManager.h"
#include "game/characters/Entity.h"
#include "game/enemies/projectiles/EnemyProjectile.h"

namespace Pelanor {

REGISTER(MiniCometProjectile, m_WarningCanvas, m_ProjectileTemplate, m_ExplosionSfx, m_ExplosionParticle,
         m_ExplosionDecalParticle, m_DangerZoneFadeInDuration, m_DangerZoneFadeOutDuration, m_FallSpeed,
         m_OverrideProjectileRotation, m_ProjectileRotationOverride);

void MiniCometProjectile::Init(Ref<Entity> entity, int damage, Vec3 targetPosition, float spawnHeight, float fallDelay,
                               float overrideFallSpeed, Action onHitPlayerEffect)
{
    _entity = entity;
    _damage = damage;
    _targetPosition = targetPosition;
    _spawnHeight = spawnHeight;
    _fallDelay = fallDelay;
    _onHitPlayerEffect = onHitPlayerEffect;
    // Zero or less selects the authored speed: the default -1 gives m_FallSpeed, while 12 gives
    // 12.
    _overrideFallSpeed = overrideFallSpeed > 0 ? overrideFallSpeed : m_FallSpeed;
    Setup();
}

void MiniCometProjectile::Setup()
{
    // Ends what an earlier run left going, so an old sequence cannot drop a second projectile into
    // this one.
    KillActiveTweens();
    GetTransform()->SetPosition(_targetPosition);
    SetObjectActive(true);
    m_WarningCanvas->SetAlpha(0);
    m_WarningCanvas->SetObjectActive(true);
    StartWarningSequence();
}

void MiniCometProjectile::StartWarningSequence()
{
    // The delay counts from the end of the fade: a 0.5 second fade and a delay of 1 drop the
    // projectile after 1.5 seconds.
    _fadeInTween = Sequence::Create(this)
                       .Append(Tween::Fade(m_WarningCanvas, 1, m_DangerZoneFadeInDuration).SetEase(Ease::InQuad))
                       .AppendInterval(_fallDelay)
                       .AppendCallback(this, &MiniCometProjectile::SpawnProjectile);
}

void MiniCometProjectile::KillActiveTweens()
{
    _fadeInTween.Kill();
    _disableTween.Kill();
    m_ExplosionParticle->Stop();
    m_ExplosionDecalParticle->Stop();
}

void MiniCometProjectile::SpawnProjectile()
{
    const Ref<Transform> body = m_ProjectileTemplate->GetTransform();
    body->SetPose(_targetPosition + Math::Up * _spawnHeight, Math::Identity);
    m_ProjectileTemplate->SetObjectActive(true);
    // Must precede the throw, which takes its velocity from the forward direction.
    body->SetRotation(Math::LookRotation(Math::Down, Math::Forward));
    m_ProjectileTemplate->ThrowProjectile(_entity, _damage, _overrideFallSpeed, _onHitPlayerEffect,
                                          {this, &MiniCometProjectile::PlayExplosion});
    // Applied after the throw, so it changes how the body is turned but not the downward velocity
    // already set.
    if (m_OverrideProjectileRotation)
        body->SetEuler(m_ProjectileRotationOverride);
}

void MiniCometProjectile::PlayExplosion()
{
    m_ProjectileTemplate->SetObjectActive(false);
    _disableTween = Tween::Fade(m_WarningCanvas, 0, m_DangerZoneFadeOutDuration).SetEase(Ease::InQuad);
    AudioManager::Play(m_ExplosionSfx, 1);
    m_ExplosionParticle->Restart();
    m_ExplosionDecalParticle->Restart();
}

} // namespace Pelanor
