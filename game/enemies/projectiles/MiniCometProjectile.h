/*
 * Declares a reusable falling attack with an authored warning, projectile and explosion. Init
 * supplies the values for one drop, and the private steps follow from its sequence and the
 * projectile's callback.
 */
#pragma once

#include "engine/audio/SoundName.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class CanvasGroup;
class ParticleSystem;
} // namespace Engine

namespace Pelanor {

namespace Characters::Enemy {
class EnemyProjectile;
} // namespace Characters::Enemy
using Characters::Enemy::EnemyProjectile;
namespace Characters {
class Entity;
}
using Characters::Entity;

namespace Characters::Enemy {

/// Marks a spot, then drops a projectile on it. Its pool releaser's timer takes it back.
class MiniCometProjectile : public Component {
    ENGINE_TYPE(MiniCometProjectile, Component)

public:
    // Can be called again on the same object; a running warning is then cancelled and started
    // afresh. The spawn height is measured upward from the target position.
    void Init(Ref<Entity> entity, int damage, Vec3 targetPosition, float spawnHeight, float fallDelay = 0,
              float overrideFallSpeed = -1, Action onHitPlayerEffect = {});

private:
    // Killing the sequence keeps a disabled object from dropping its projectile later.
    void OnDisable() override { KillActiveTweens(); }
    void Setup();
    void KillActiveTweens();
    void StartWarningSequence();
    void SpawnProjectile();
    void PlayExplosion();

    Ref<CanvasGroup> m_WarningCanvas;
    // Thrown itself rather than copied, so there is one projectile in flight at a time.
    Ref<EnemyProjectile> m_ProjectileTemplate;
    SoundName m_ExplosionSfx;
    Ref<ParticleSystem> m_ExplosionParticle;
    Ref<ParticleSystem> m_ExplosionDecalParticle;
    float m_DangerZoneFadeInDuration = 0.5f;
    float m_DangerZoneFadeOutDuration = 0.1f;
    float m_FallSpeed = 20;
    bool m_OverrideProjectileRotation = false;
    // Euler angles, used just when the flag above is set.
    Vec3 m_ProjectileRotationOverride;

    Vec3 _targetPosition;
    float _spawnHeight = 0;
    float _fallDelay = 0;
    /// The fall speed in use.
    float _overrideFallSpeed = 0;
    Ref<Entity> _entity;
    int _damage = 0;
    Action _onHitPlayerEffect;
    Sequence _fadeInTween;
    Tween _disableTween;
};

} // namespace Characters::Enemy

using Characters::Enemy::MiniCometProjectile;

} // namespace Pelanor
