/*
 * Declares three attack states built on EnemySimpleAttackState, which differ in what their clip
 * events set off: a wave of comets, a breath of fire or a blast. The first two keep a completion
 * flag that both ends the state and bars a new attack until Enter clears it. The blast replaces
 * the range test with one based on its own radius and otherwise leaves the ending to the base.
 */
#pragma once

#include "engine/audio/SoundName.h"
#include "game/data/combat/AerialProjectileAttackSettings.h"
#include "game/enemies/states/attack/EnemySimpleAttackState.h"

namespace Engine {
class ParticleSystem;
}

namespace Pelanor {

namespace Characters {
class Entity;
}
using Characters::Entity;
class MovingHitboxCollider;
class ObjectPoolKey;

namespace Characters::Enemy::FSM::States {

/// Calls down a wave of comets.
class AerialRainProjectileAttackState : public EnemySimpleAttackState {
    ENGINE_TYPE(AerialRainProjectileAttackState, EnemySimpleAttackState)

public:
    void Initialize(EnemyContext& context) override;

protected:
    void RegisterForAnimEvents() override;
    void Enter() override;

public:
    bool ShouldExitNow() override { return _attackSequenceComplete || Base::ShouldExitNow(); }

protected:
    // Once the rain is over no further attack may start in this visit, even if the state has not
    // been left yet.
    bool CanStartThisAttack() override { return !_attackSequenceComplete; }

private:
    void StartRain();
    void EndRain();
    void SpawnComet(int index, Vec3 point);

    float m_ProjectileDamageMultiplier = 1.5f;
    // A lower limit only: EndRain waits longer when the warning and the last comet need it.
    float m_ExitAttackDelay = 0.5f;
    float m_ProjectileIntervalDelay = 0;
    Ref<ObjectPoolKey> m_ProjectilePoolKey;
    float m_ProjectileSpawnHeight = 15;
    float m_ProjectileWarningDuration = 1;
    OptionalRef<Transform> m_ProjectileSpawnOrigin;
    AerialProjectileAttackSettings m_ProjectileSettings;
    // When true, the falling delay is multiplied by the comet's place in the wave, starting at 0;
    // when false, each comet gets it once.
    bool m_UseIncrementalFallingDelay = true;
    float m_ProjectileFallingDelay = 0.2f;

    bool _attackSequenceComplete = false;
    // Keeps a repeated start event from calling down a second wave in one visit.
    bool _projectileRainStarted = false;
};

/// A stream of burning projectiles, and optionally a hitbox that sweeps with it.
class DragonFireBreathAttackState : public EnemySimpleAttackState {
    ENGINE_TYPE(DragonFireBreathAttackState, EnemySimpleAttackState)

public:
    void Initialize(EnemyContext& context) override;

protected:
    void RegisterForAnimEvents() override;
    void Enter() override;
    void Exit() override;
    void Update() override;

public:
    bool ShouldExitNow() override { return _attackSequenceComplete || Base::ShouldExitNow(); }

protected:
    float GetExtraAttackRadius() const override { return m_ExtraAttackRadius; }
    bool CanStartThisAttack() override;

private:
    void SetBreathing(bool breathing);
    void SpawnFire();
    void OnEntityCollided(Ref<Entity> entity);

    // Compared with AngleToTarget as it stands, so 45 is the limit itself, whereas the radial
    // burst halves its angle first.
    int m_AttackAngle = 45;
    float m_ExtraAttackRadius = 0;
    OptionalRef<Transform> m_ProjectileSpawnPosition;
    float m_FireDamageMultiplier = 1.5f;
    float m_DelayAfterAttack = 0;
    // A fraction of one projectile's damage, not of the enemy's base damage.
    float m_DamageStatusEffectPercentage = 0.3f;
    Ref<ParticleSystem> m_FireParticle;
    float m_BurstFireDelay = 0.2f;
    SoundName m_FireBreathSfx;
    OptionalRef<ObjectPoolKey> m_ProjectileTemplatePoolKey;
    OptionalRef<MovingHitboxCollider> m_MovingHitboxCollider;

    bool _attackSequenceComplete = false;
    bool _fireBreathingStarted = false;
    // The clock time that must have passed before Update fires again.
    float _timeToNextFire = 0;
};

/// An instant blast round the enemy.
class EnemyRadialBurstAttackState : public EnemySimpleAttackState {
    ENGINE_TYPE(EnemyRadialBurstAttackState, EnemySimpleAttackState)

protected:
    void RegisterForAnimEvents() override;
    bool IsWithinAttackRange() const override;

private:
    void ApplyBurstDamage();

    float m_BurstRadius = 5;
    /// The full width.
    float m_AttackAngle = 360;
    float m_DamageMultiplier = 0.75f;
    OptionalRef<ParticleSystem> m_BurstParticle;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::AerialRainProjectileAttackState;
using Characters::Enemy::FSM::States::DragonFireBreathAttackState;
using Characters::Enemy::FSM::States::EnemyRadialBurstAttackState;

} // namespace Pelanor
