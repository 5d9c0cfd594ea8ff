#pragma once

#include "engine/audio/SoundName.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

#include <optional>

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

/// A flight that ends once, at the first thing that it touches.
class EnemyProjectileBase : public Component, public IEnemyProjectile {
    ENGINE_TYPE(EnemyProjectileBase, Component)

public:
    /// Takes it out of the air silently, unless the flight has ended by then.
    void ReleaseAfter(float seconds);

protected:
    void BeginFlight(Ref<Entity> thrower, int damage, Action onHitPlayer, Action onDisable);
    /// Switches it on, with its hit volume.
    void Launch();
    /// Hurts the crab, calls back, and ends the flight.
    void HitWithPlayer(PlayerEntity& player);
    void DeactivateProjectile();
    virtual void StopProjectile();
    void ReleaseProjectile();
    bool IsThrower(const Collider& other) const;

    Ref<Entity> _throwerEntity;
    bool _isDeactivating = false;

private:
    void OnDisable() override;

    SoundName m_HitSfx;
    OptionalRef<PoolReleaser> m_PoolReleaser;
    OptionalRef<Collider> m_TriggerCollider;

    int _damageAmount = 0;
    Action _onHitPlayerEffect;
    Action _onDisableEffect;
    Tween _timeLimit;
};

namespace Characters::Enemy {

/// Flies straight along its forward direction.
class EnemyProjectile : public EnemyProjectileBase {
    ENGINE_TYPE(EnemyProjectile, EnemyProjectileBase)

public:
    void ThrowProjectile(Ref<Entity> entity, int damageAmount, float projectileSpeed, Action onHitPlayerEffect = {},
                         Action onDisableEffect = {}) override;

private:
    void OnTriggerEnter(Collider& other) override;
    void StopProjectile() override;

    Ref<PhysicsBody> m_Body;
};

/// Lobbed onto a point, at a speed of its own.
class EnemyThrownProjectile : public EnemyProjectileBase, public IEnemyTargetedProjectile {
    ENGINE_TYPE(EnemyThrownProjectile, EnemyProjectileBase)

public:
    static constexpr float MinProjectileSpeed = 0.01f;
    static constexpr float MinTravelDistance = 0.001f;

    void SetTargetPosition(Vec3 targetPosition) override;
    void ThrowProjectile(Ref<Entity> entity, int damageAmount, float projectileSpeed, Action onHitPlayerEffect = {},
                         Action onDisableEffect = {}) override;

private:
    void Update() override;
    void OnTriggerEnter(Collider& other) override { HandleColliderHit(other); }
    void OnCollisionEnter(const Collision& collision) override;
    void HandleColliderHit(Collider& other);
    void StopProjectile() override;
    Vec3 GetArcPosition(float t) const;
    Quat GetProjectileRotation(Quat flightRotation);
    void ApplyLocalYSpin();
    Ref<Transform> GetLocalYSpinTarget() const;
    void CacheLocalYSpinTargetInitialRotation();

    float m_ProjectileSpeed = 10;
    float m_ArcHeight = 2;
    float m_ProjectileTipForwardOffset = 0;
    bool m_EnableLocalYSpin = false;
    /// The whole projectile by default.
    OptionalRef<Transform> m_LocalYSpinTarget;
    float m_LocalYSpinSpeed = 0;

    Vec3 _startPosition;
    Vec3 _targetPosition;
    Vec3 _previousPosition;
    float _travelDuration = 0;
    float _elapsedTime = 0;
    float _localYSpin = 0;
    Quat _localYSpinTargetInitialLocalRotation;
    bool _hasTargetPosition = false;
    bool _isFlying = false;
};

} // namespace Characters::Enemy

using Characters::Enemy::EnemyProjectile;
using Characters::Enemy::EnemyThrownProjectile;

} // namespace Pelanor
