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
    KillActiveTweens();
    GetTransform()->SetPosition(targetPosition);
    SetObjectActive(true);
    m_WarningCanvas->SetAlpha(0);
    m_WarningCanvas->SetObjectActive(true);

    const float speed = overrideFallSpeed > 0 ? overrideFallSpeed : m_FallSpeed;
    const auto spawnProjectile = [=, this] {
        const Ref<Transform> body = m_ProjectileTemplate->GetTransform();
        body->SetPose(targetPosition + Math::Up * spawnHeight, Math::Euler(90, 0, 0));
        m_ProjectileTemplate->ThrowProjectile(entity, damage, speed, onHitPlayerEffect,
                                              {this, &MiniCometProjectile::PlayExplosion});
        if (m_OverrideProjectileRotation)
            body->SetEuler(m_ProjectileRotationOverride);
    };
    _warningTween = Sequence::Create(this)
                        .Append(Tween::Fade(m_WarningCanvas, 1, m_DangerZoneFadeInDuration).SetEase(Ease::InQuad))
                        .AppendInterval(fallDelay)
                        .AppendCallback(this, spawnProjectile);
}

void MiniCometProjectile::KillActiveTweens()
{
    _warningTween.Kill();
    m_ExplosionParticle->Stop();
    m_ExplosionDecalParticle->Stop();
}

void MiniCometProjectile::PlayExplosion()
{
    m_ProjectileTemplate->SetObjectActive(false);
    _warningTween = Tween::Fade(m_WarningCanvas, 0, m_DangerZoneFadeOutDuration).SetEase(Ease::InQuad);
    AudioManager::Play(m_ExplosionSfx);
    m_ExplosionParticle->Restart();
    m_ExplosionDecalParticle->Restart();
}

} // namespace Pelanor
