#pragma once

#include "engine/audio/SoundName.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class Collider;
struct Collision;
class PhysicsBody;
} // namespace Engine

namespace Pelanor {

namespace Characters {
class Entity;
}
using Characters::Entity;
class PlayerEntity;
class PoolReleaser;

namespace Characters::Enemy {

/// Anything that an enemy can shoot or throw, once it has been placed and turned.
class IEnemyProjectile {
public:
    virtual ~IEnemyProjectile() = default;
    virtual void ThrowProjectile(Ref<Entity> entity, int damageAmount, float projectileSpeed,
                                 Action onHitPlayerEffect = {}, Action onDisableEffect = {}) = 0;
};

/// One that needs to know where to come down, before each throw.
class IEnemyTargetedProjectile {
public:
    virtual ~IEnemyTargetedProjectile() = default;
    virtual void SetTargetPosition(Vec3 targetPosition) = 0;
};

/// Flies straight along its forward direction, and ends once, at the first thing that it touches.
class EnemyProjectile : public Component, public IEnemyProjectile {
    ENGINE_TYPE(EnemyProjectile, Component)

public:
    void ThrowProjectile(Ref<Entity> entity, int damageAmount, float projectileSpeed, Action onHitPlayerEffect = {},
                         Action onDisableEffect = {}) override;
    /// Takes it out of the air silently, unless the flight has ended by then.
    void ReleaseAfter(float seconds);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;
    void HitWithPlayer();
    void DeactivateProjectile();
    void StopProjectile();
    void ReleaseProjectile();

    SoundName m_HitSfx;
    OptionalRef<PoolReleaser> m_PoolReleaser;
    Ref<PhysicsBody> m_Body;
    OptionalRef<Collider> m_TriggerCollider;

    int _damageAmount = 0;
    Ref<Entity> _throwerEntity;
    Action _onHitPlayerEffect;
    Action _onDisableEffect;
    bool _isDeactivating = false;
    Tween _timeLimit;
};

/// Lobbed onto a point, at a speed of its own.
class EnemyThrownProjectile : public Component, public IEnemyProjectile, public IEnemyTargetedProjectile {
    ENGINE_TYPE(EnemyThrownProjectile, Component)

public:
    void SetTargetPosition(Vec3 targetPosition) override;
    void ThrowProjectile(Ref<Entity> entity, int damageAmount, float projectileSpeed, Action onHitPlayerEffect = {},
                         Action onDisableEffect = {}) override;

private:
    void Update() override;
    void OnTriggerEnter(Collider& other) override { HandleColliderHit(other); }
    void OnCollisionEnter(const Collision& collision) override;
    void OnDisable() override;
    void HandleColliderHit(Collider& other);
    void DeactivateProjectile();
    void ReleaseProjectile();
    Vec3 GetArcPosition(float t) const;
    Quat GetProjectileRotation(Quat flightRotation);
    void ApplyLocalYSpin();
    Ref<Transform> GetLocalYSpinTarget() const;
    void CacheLocalYSpinTargetInitialRotation();

    SoundName m_HitSfx;
    OptionalRef<PoolReleaser> m_PoolReleaser;
    OptionalRef<Collider> m_TriggerCollider;
    float m_ProjectileSpeed = 10;
    float m_ArcHeight = 2;
    float m_ProjectileTipForwardOffset = 0;
    bool m_EnableLocalYSpin = false;
    /// The whole projectile by default.
    OptionalRef<Transform> m_LocalYSpinTarget;
    float m_LocalYSpinSpeed = 0;

public:
    static constexpr float MinProjectileSpeed = 0.01f;
    static constexpr float MinTravelDistance = 0.001f;

private:
    int _damageAmount = 0;
    Ref<Entity> _throwerEntity;
    Action _onHitPlayerEffect;
    Action _onDisableEffect;
    Vec3 _startPosition;
    Vec3 _targetPosition;
    Vec3 _previousPosition;
    float _travelDuration = 0;
    float _elapsedTime = 0;
    float _localYSpin = 0;
    Quat _localYSpinTargetInitialLocalRotation;
    bool _hasTargetPosition = false;
    bool _isFlying = false;
    bool _isDeactivating = false;
};

} // namespace Characters::Enemy

using Characters::Enemy::EnemyProjectile;
using Characters::Enemy::EnemyThrownProjectile;
using Characters::Enemy::IEnemyProjectile;
using Characters::Enemy::IEnemyTargetedProjectile;

} // namespace Pelanor
