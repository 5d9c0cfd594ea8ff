/*
 * Runs enemy projectiles from throw to release, one kind driven by a physics body and the other
 * moved along a computed arc. A throw stores the thrower, damage and two callbacks, then switches
 * the object and its collider on. A contact, or the end of the arc, leads to DeactivateProjectile,
 * which runs once per throw, plays the hit sound, returns the object to its pool and then calls
 * the disable callback. If the object is switched off in any other way, OnDisable clears the
 * flight without calling either callback. The caller must place the object before throwing, since
 * the throw reads its transform.
 */
#include "game/enemies/projectiles/EnemyProjectile.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/layers/GameLayerTag.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/Entity.h"
#include "game/characters/health/HealthComponent.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/pools/PoolReleaser.h"

namespace Pelanor {

REGISTER(EnemyProjectile, m_HitSfx, m_PoolReleaser, m_Body, m_TriggerCollider);
REGISTER(EnemyThrownProjectile, m_HitSfx, m_PoolReleaser, m_TriggerCollider, m_ProjectileSpeed, m_ArcHeight,
         m_ProjectileTipForwardOffset, m_EnableLocalYSpin, m_LocalYSpinTarget, m_LocalYSpinSpeed);

namespace {

// A null thrower matches nothing, so every collider then counts as a hit. The scene objects are
// compared directly, without a search through parents.
bool IsOnObjectOf(const Ref<Entity>& thrower, const Collider& other)
{
    return thrower && other.GetSceneObject() == thrower->GetSceneObject();
}

/// Back to the pool it came from, found on first use; one that came from none is only switched off.
void ReleaseToPool(Component& projectile, OptionalRef<PoolReleaser>& releaser)
{
    if (!releaser)
        releaser = projectile.GetComponent<PoolReleaser>();
    if (releaser)
        releaser->Release();
    else
        projectile.SetObjectActive(false);
}

} // namespace

// The object must already face its target, because the velocity is taken from its forward
// direction here and is not steered afterwards.
void EnemyProjectile::ThrowProjectile(Ref<Entity> entity, int damageAmount, float projectileSpeed,
                                      Action onHitPlayerEffect, Action onDisableEffect)
{
    _throwerEntity = entity;
    _damageAmount = damageAmount;
    _onHitPlayerEffect = onHitPlayerEffect;
    _onDisableEffect = onDisableEffect;
    _isDeactivating = false;
    // Clears spin and speed left by an earlier flight; the next line then sets the new linear
    // velocity.
    m_Body->Velocity = m_Body->AngularVelocity = Math::Zero;
    m_Body->Velocity = GetTransform()->Forward() * projectileSpeed;
    SetObjectActive(true);
    if (m_TriggerCollider)
        m_TriggerCollider->SetEnabled(true);
}

void EnemyProjectile::OnTriggerEnter(Collider& other)
{
    if (IsOnObjectOf(_throwerEntity, other))
        return;
    // Whatever lacks the player tag still ends the flight, but without damage or the hit callback.
    if (other.GetSceneObject()->Tag == GameLayerTag::Instance->PlayerTag)
        HitWithPlayer();
    else
        DeactivateProjectile();
}

void EnemyProjectile::HitWithPlayer()
{
    // A shot hurts the level's crab whatever part of it the volume belongs to.
    if (const auto& crab = LevelController::Instance ? LevelController::Instance->PlayerEntity : nullptr)
        crab->TakeDamageFromEntity(_throwerEntity, _damageAmount, HealthComponent::DamageType::Normal, false, {});
    // This must come before DeactivateProjectile, which empties the callback. It runs even when no
    // player was found to damage.
    if (_onHitPlayerEffect)
        _onHitPlayerEffect();
    DeactivateProjectile();
}

void EnemyProjectile::DeactivateProjectile()
{
    // Setting and testing the flag in one step lets a second contact, or a call made during the
    // release, fall through. The next throw clears it.
    if (std::exchange(_isDeactivating, true))
        return;
    if (m_HitSfx)
        AudioManager::Play(m_HitSfx, 1);
    StopProjectile();
    _onHitPlayerEffect = {};
    // The callback is moved to a local and called last, after the release, so a new throw started
    // from inside it keeps its own state and is not undone here.
    const Action onDisable = std::exchange(_onDisableEffect, {});
    ReleaseProjectile();
    if (onDisable)
        onDisable();
}

void EnemyProjectile::StopProjectile()
{
    // A miss timer left over from this flight must not end the next one.
    _timeLimit.Kill();
    // With the collider off, a finished projectile gets no further trigger contacts until the next
    // throw enables it.
    if (m_TriggerCollider)
        m_TriggerCollider->SetEnabled(false);
    m_Body->Velocity = m_Body->AngularVelocity = Math::Zero;
}

void EnemyProjectile::ReleaseProjectile() { ReleaseToPool(*this, m_PoolReleaser); }

void EnemyProjectile::OnDisable()
{
    // DeactivateProjectile has already cleaned up in this case, and its disable callback is still
    // waiting to be called. Otherwise the flight was cut short, so both callbacks are dropped
    // uncalled.
    if (_isDeactivating)
        return;
    StopProjectile();
    _onHitPlayerEffect = {};
    _onDisableEffect = {};
}

void EnemyProjectile::ReleaseAfter(float seconds)
{
    // Calls the release directly rather than DeactivateProjectile, so neither the hit sound nor a
    // callback is triggered by the timer. StopProjectile kills the timer when the flight ends
    // sooner.
    _timeLimit = Tween::Delay(this, seconds, [this] { ReleaseProjectile(); });
}

void EnemyThrownProjectile::SetTargetPosition(Vec3 targetPosition)
{
    _targetPosition = targetPosition;
    _hasTargetPosition = true;
}

// The speed argument is unnamed and ignored; m_ProjectileSpeed decides the flight time.
// SetTargetPosition is needed before each throw, because the end of a flight clears the target
// flag.
void EnemyThrownProjectile::ThrowProjectile(Ref<Entity> entity, int damageAmount, float, Action onHitPlayerEffect,
                                            Action onDisableEffect)
{
    // A refused throw stores nothing, so the callbacks passed in are not called.
    if (!_hasTargetPosition) {
        Log::Error("EnemyThrownProjectile requires a target position before throwing. ({})", Path());
        return SetObjectActive(false);
    }
    _throwerEntity = entity;
    _damageAmount = damageAmount;
    _onHitPlayerEffect = onHitPlayerEffect;
    _onDisableEffect = onDisableEffect;
    _startPosition = GetTransform()->Position();
    _elapsedTime = 0;
    _localYSpin = 0;
    // Time is the straight distance over speed, whatever the arc height: 20 units at speed 10 take
    // 2 seconds. The two minimums keep the duration above zero, so Update can divide by it even
    // when start and target coincide.
    _travelDuration = std::max(Math::Distance(_startPosition, _targetPosition), MinTravelDistance) /
                      std::max(m_ProjectileSpeed, MinProjectileSpeed);
    CacheLocalYSpinTargetInitialRotation();
    _previousPosition = _startPosition;
    _isFlying = true;
    _isDeactivating = false;
    SetObjectActive(true);
    if (m_TriggerCollider)
        m_TriggerCollider->SetEnabled(true);
}

void EnemyThrownProjectile::DeactivateProjectile()
{
    if (std::exchange(_isDeactivating, true))
        return;
    _hasTargetPosition = false;
    _isFlying = false;
    if (m_HitSfx)
        AudioManager::Play(m_HitSfx, 1);
    if (m_TriggerCollider)
        m_TriggerCollider->SetEnabled(false);
    _onHitPlayerEffect = {};
    const Action onDisable = std::exchange(_onDisableEffect, {});
    ReleaseProjectile();
    if (onDisable)
        onDisable();
}

void EnemyThrownProjectile::ReleaseProjectile() { ReleaseToPool(*this, m_PoolReleaser); }

void EnemyThrownProjectile::OnDisable()
{
    // An ended flight has been cleaned up already; this path is for one interrupted while still in
    // the air or before it was thrown.
    if (_isDeactivating)
        return;
    _hasTargetPosition = false;
    _isFlying = false;
    if (m_TriggerCollider)
        m_TriggerCollider->SetEnabled(false);
    _onHitPlayerEffect = {};
    _onDisableEffect = {};
}
// Adds a sine hump to the straight line. With height 2, t = 0.5 gives the midpoint raised by 2,
// while t = 0 and t = 1 add practically nothing, so the path meets both ends.
Vec3 EnemyThrownProjectile::GetArcPosition(float t) const
{
    return Math::Lerp(_startPosition, _targetPosition, t) + Math::Up * (std::sin(Math::Pi * t) * m_ArcHeight);
}

Ref<Transform> EnemyThrownProjectile::GetLocalYSpinTarget() const
{
    return m_LocalYSpinTarget ? Ref<Transform>(m_LocalYSpinTarget) : GetTransform();
}

void EnemyThrownProjectile::CacheLocalYSpinTargetInitialRotation()
{
    _localYSpinTargetInitialLocalRotation = GetLocalYSpinTarget()->LocalRotation();
}

// Handles spin when the spin target is the projectile itself, by adding it to the flight rotation,
// which would otherwise overwrite it. ApplyLocalYSpin covers a separate target. The two conditions
// exclude each other, so the angle advances at most once per frame.
Quat EnemyThrownProjectile::GetProjectileRotation(Quat flightRotation)
{
    if (!m_EnableLocalYSpin || GetLocalYSpinTarget() != GetTransform())
        return flightRotation;
    _localYSpin += m_LocalYSpinSpeed * Time::Delta();
    return flightRotation * Math::AngleAxis(_localYSpin, Math::Up);
}

void EnemyThrownProjectile::ApplyLocalYSpin()
{
    const Ref<Transform> target = GetLocalYSpinTarget();
    if (!m_EnableLocalYSpin || target == GetTransform())
        return;
    _localYSpin += m_LocalYSpinSpeed * Time::Delta();
    // Builds from the rotation saved at the throw and the total angle, so rounding errors do not
    // pile up in the target's rotation.
    target->SetLocalRotation(_localYSpinTargetInitialLocalRotation * Math::AngleAxis(_localYSpin, Math::Up));
}

void EnemyThrownProjectile::Update()
{
    if (!_isFlying)
        return;
    _elapsedTime += Time::Delta();
    const float t = Math::Clamp01(_elapsedTime / _travelDuration);
    const Vec3 point = GetArcPosition(t);
    const Vec3 step = point - _previousPosition;
    Vec3 direction = GetTransform()->Forward();
    // Below a step of about 0.001 units there is no dependable direction, so the present rotation
    // and forward are kept.
    if (Math::SqrLength(step) > 0.000001f) {
        direction = Math::Normalize(step);
        GetTransform()->SetRotation(GetProjectileRotation(Math::LookRotation(direction, Math::Up)));
    }
    ApplyLocalYSpin();
    GetTransform()->SetPosition(point + direction * m_ProjectileTipForwardOffset);
    // Stores the bare arc point, without the tip offset, so the next step measures movement along
    // the arc alone.
    _previousPosition = point;
    // The flight ends at the target even if nothing was touched on the way.
    if (t >= 1)
        DeactivateProjectile();
}

void EnemyThrownProjectile::OnCollisionEnter(const Collision& collision)
{
    if (collision.collider)
        HandleColliderHit(*collision.collider);
}

void EnemyThrownProjectile::HandleColliderHit(Collider& other)
{
    // Trigger and solid contacts both arrive here, so a touch outside the flight, or a second one
    // after it has ended, must be ignored.
    if (!_isFlying || _isDeactivating || IsOnObjectOf(_throwerEntity, other))
        return;
    // Searching the parents lets a collider on a child object of the player count as a hit.
    if (const auto player = other.GetComponentInParent<PlayerEntity>()) {
        player->TakeDamageFromEntity(_throwerEntity, _damageAmount, HealthComponent::DamageType::Normal, false, {});
        if (_onHitPlayerEffect)
            _onHitPlayerEffect();
    }
    DeactivateProjectile();
}

} // namespace Pelanor
