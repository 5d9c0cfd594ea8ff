#include "game/enemies/projectiles/EnemyProjectile.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "game/boot/audio/AudioManager.h"
#include "game/characters/Entity.h"
#include "game/characters/health/HealthComponent.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/pools/PoolReleaser.h"
#include "game/enemies/movement/Planar.h"

namespace Pelanor {

REGISTER(EnemyProjectileBase, m_HitSfx, m_PoolReleaser, m_TriggerCollider);
REGISTER(EnemyProjectile, m_Body);
REGISTER(EnemyThrownProjectile, m_ProjectileSpeed, m_ArcHeight, m_ProjectileTipForwardOffset, m_EnableLocalYSpin,
         m_LocalYSpinTarget, m_LocalYSpinSpeed);

void EnemyProjectileBase::BeginFlight(Ref<Entity> thrower, int damage, Action onHitPlayer, Action onDisable)
{
    _throwerEntity = thrower;
    _damageAmount = damage;
    _onHitPlayerEffect = onHitPlayer;
    _onDisableEffect = onDisable;
    _isFlying = true;
    SetObjectActive(true);
    if (m_TriggerCollider)
        m_TriggerCollider->SetEnabled(true);
}

void EnemyProjectileBase::OnTriggerEnter(Collider& other)
{
    if (!_isFlying || (_throwerEntity && other.GetSceneObject() == _throwerEntity->GetSceneObject()))
        return;
    if (const auto player = other.GetComponentInParent<PlayerEntity>()) {
        player->TakeDamageFromEntity(_throwerEntity, _damageAmount, HealthComponent::DamageType::Normal, false, {});
        std::exchange(_onHitPlayerEffect, {})();
    }
    DeactivateProjectile();
}

void EnemyProjectileBase::DeactivateProjectile()
{
    if (!_isFlying)
        return;
    const Action onDisable = _onDisableEffect;
    AudioManager::Play(m_HitSfx);
    ReleaseProjectile();
    onDisable();
}

void EnemyProjectileBase::StopProjectile()
{
    _isFlying = false;
    _timeLimit.Kill();
    _onHitPlayerEffect = {};
    _onDisableEffect = {};
    if (m_TriggerCollider)
        m_TriggerCollider->SetEnabled(false);
}

void EnemyProjectileBase::ReleaseProjectile()
{
    StopProjectile();
    if (!m_PoolReleaser)
        m_PoolReleaser = GetComponent<PoolReleaser>();
    if (m_PoolReleaser)
        m_PoolReleaser->Release();
    else
        SetObjectActive(false);
}

void EnemyProjectileBase::ReleaseAfter(float seconds)
{
    _timeLimit = Tween::Delay(this, seconds, [this] { ReleaseProjectile(); });
}

void EnemyProjectile::ThrowProjectile(Ref<Entity> entity, int damageAmount, float projectileSpeed,
                                      Action onHitPlayerEffect, Action onDisableEffect)
{
    BeginFlight(entity, damageAmount, onHitPlayerEffect, onDisableEffect);
    m_Body->Velocity = GetTransform()->Forward() * projectileSpeed;
}

void EnemyProjectile::StopProjectile()
{
    Base::StopProjectile();
    m_Body->Velocity = m_Body->AngularVelocity = Math::Zero;
}

void EnemyThrownProjectile::ThrowProjectile(Ref<Entity> entity, int damageAmount, float, Action onHitPlayerEffect,
                                            Action onDisableEffect)
{
    constexpr float MinTravelDistance = 0.001f;
    if (!_targetPosition) {
        Log::Error("EnemyThrownProjectile requires a target position before throwing.");
        return SetObjectActive(false);
    }
    _startPosition = _previousPosition = GetTransform()->Position();
    _direction = GetTransform()->Forward();
    _elapsedTime = 0;
    _travelDuration =
        std::max(Math::Distance(_startPosition, *_targetPosition), MinTravelDistance) / Planar::Safe(m_ProjectileSpeed);
    BeginFlight(entity, damageAmount, onHitPlayerEffect, onDisableEffect);
}

void EnemyThrownProjectile::StopProjectile()
{
    Base::StopProjectile();
    _targetPosition.reset();
}

Vec3 EnemyThrownProjectile::GetArcPosition(float t) const
{
    return Math::Lerp(_startPosition, *_targetPosition, t) + Math::Up * (std::sin(Math::Pi * t) * m_ArcHeight);
}

void EnemyThrownProjectile::Update()
{
    if (!_isFlying)
        return;
    _elapsedTime += Time::Delta();
    const float t = Math::Clamp01(_elapsedTime / _travelDuration);
    const Vec3 point = GetArcPosition(t);
    const Vec3 step = point - std::exchange(_previousPosition, point);
    if (Math::SqrLength(step) > 1e-6f)
        _direction = Math::Normalize(step);
    GetTransform()->SetPose(point + _direction * m_ProjectileTipForwardOffset, Math::LookRotation(_direction));
    ApplyLocalYSpin();
    if (t >= 1)
        DeactivateProjectile();
}

void EnemyThrownProjectile::ApplyLocalYSpin()
{
    if (!m_EnableLocalYSpin)
        return;
    // The projectile's own rotation starts afresh each frame; a part keeps its turn.
    if (m_LocalYSpinTarget && m_LocalYSpinTarget != GetTransform())
        m_LocalYSpinTarget->Rotate({0, m_LocalYSpinSpeed * Time::Delta(), 0});
    else
        GetTransform()->Rotate({0, m_LocalYSpinSpeed * _elapsedTime, 0});
}

} // namespace Pelanor
