#pragma once

#include "engine/audio/SoundName.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

#include <optional>

namespace Engine {
class Collider;
class PhysicsBody;
} // namespace Engine

namespace Pelanor {

class Entity;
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

/// A flight that ends at the first thing that it touches, and hurts if that is the crab.
class EnemyProjectileBase : public Component, public IEnemyProjectile {
    ENGINE_TYPE(EnemyProjectileBase, Component)

public:
    /// Takes it out of the air silently, unless the flight has ended by then.
    void ReleaseAfter(float seconds);

protected:
    void BeginFlight(Ref<Entity> thrower, int damage, Action onHitPlayer, Action onDisable);
    void DeactivateProjectile();
    virtual void StopProjectile();

    bool _isFlying = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override { StopProjectile(); }
    void ReleaseProjectile();

    SoundName m_HitSfx;
    OptionalRef<PoolReleaser> m_PoolReleaser;
    OptionalRef<Collider> m_TriggerCollider;

    Ref<Entity> _throwerEntity;
    int _damageAmount = 0;
    Action _onHitPlayerEffect;
    Action _onDisableEffect;
    Tween _timeLimit;
};

/// Flies straight along its forward direction.
class EnemyProjectile : public EnemyProjectileBase {
    ENGINE_TYPE(EnemyProjectile, EnemyProjectileBase)

public:
    void ThrowProjectile(Ref<Entity> entity, int damageAmount, float projectileSpeed, Action onHitPlayerEffect = {},
                         Action onDisableEffect = {}) override;

private:
    void StopProjectile() override;

    Ref<PhysicsBody> m_Body;
};

/// Lobbed onto a point, at a speed of its own.
class EnemyThrownProjectile : public EnemyProjectileBase, public IEnemyTargetedProjectile {
    ENGINE_TYPE(EnemyThrownProjectile, EnemyProjectileBase)

public:
    void SetTargetPosition(Vec3 targetPosition) override { _targetPosition = targetPosition; }
    void ThrowProjectile(Ref<Entity> entity, int damageAmount, float projectileSpeed, Action onHitPlayerEffect = {},
                         Action onDisableEffect = {}) override;

private:
    void Update() override;
    void StopProjectile() override;
    Vec3 GetArcPosition(float t) const;
    void ApplyLocalYSpin();

    float m_ProjectileSpeed = 10;
    float m_ArcHeight = 2;
    float m_ProjectileTipForwardOffset = 0;
    bool m_EnableLocalYSpin = false;
    /// The whole projectile by default.
    OptionalRef<Transform> m_LocalYSpinTarget;
    float m_LocalYSpinSpeed = 0;

    std::optional<Vec3> _targetPosition;
    Vec3 _startPosition;
    Vec3 _previousPosition;
    Vec3 _direction;
    float _travelDuration = 0;
    float _elapsedTime = 0;
};

} // namespace Pelanor
