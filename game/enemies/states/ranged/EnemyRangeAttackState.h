#pragma once

#include "engine/audio/SoundName.h"
#include "engine/tween/Tween.h"
#include "game/enemies/states/attack/EnemySimpleAttackState.h"

namespace Engine {
class AimRig;
class ParticleSystem;
} // namespace Engine

namespace Pelanor {

class ObjectPoolKey;

namespace Characters::Enemy::FSM::States {

/// Aims, and fires a burst of pooled projectiles at each of its clip's shot events.
class EnemyRangeAttackState : public EnemySimpleAttackState {
    ENGINE_TYPE(EnemyRangeAttackState, EnemySimpleAttackState)

public:
    void Initialize(EnemyContext& context) override;

protected:
    void RegisterForAnimEvents() override;
    void Enter() override;
    void Exit() override;
    virtual void ShootProjectile_AnimEvent();

private:
    /// To `weight` from the other end.
    void BlendRig(float weight);
    void Shoot();

    float m_DamageMultiplier = 1;
    float m_DelayToStartRotating = 1;
    OptionalRef<AimRig> m_LeftHandRig;
    Ref<ObjectPoolKey> m_ProjectilePoolKey;
    OptionalRef<Transform> m_BulletSpawnPosition;
    OptionalRef<ParticleSystem> m_MuzzleParticle;
    SoundName m_GunShotSfx;
    float m_ProjectileVelocity = 10;
    int m_BulletCount = 1;
    float m_BrustDelay = 0.2f;

    Tween _rotationTween;
    Tween _rigToggleTween;

public:
    static constexpr std::string_view IsAiming = "IsAiming";
};

/// Shows the missile in its hand until the throw.
class ObjectThrowState : public EnemyRangeAttackState {
    ENGINE_TYPE(ObjectThrowState, EnemyRangeAttackState)

protected:
    void RegisterForAnimEvents() override;
    void Enter() override;
    void Exit() override;
    void ShootProjectile_AnimEvent() override;

private:
    Ref<SceneObject> m_HandObject;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::EnemyRangeAttackState;
using Characters::Enemy::FSM::States::ObjectThrowState;

} // namespace Pelanor
