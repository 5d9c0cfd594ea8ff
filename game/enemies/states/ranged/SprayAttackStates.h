/*
 * Declares three enemy attacks that fire pooled projectiles on top of EnemySimpleAttackState: a
 * fan, a single swelling blob and a ring. The fan and the blob share one pattern: a ready flag
 * gates the start of the attack and a completed flag ends the state, so the warning has to raise
 * the first and the shot the second. The ring turns the gate round: it may start at once, and is
 * barred from starting when its sequence is complete. Flags, tween handles and canvas groups are
 * per-instance runtime state, kept apart from the tuning values above them.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "game/enemies/states/attack/EnemySimpleAttackState.h"

namespace Engine {
class Canvas;
class CanvasGroup;
} // namespace Engine

namespace Pelanor {

class ObjectPoolKey;

namespace Characters::Enemy::FSM::States {

/// A fan of straight shots, each shown first by a cone of warning that grows and blinks.
class OctopusInkThrowAttackState : public EnemySimpleAttackState {
    ENGINE_TYPE(OctopusInkThrowAttackState, EnemySimpleAttackState)

public:
    void Initialize(EnemyContext& context) override;

protected:
    void RegisterForAnimEvents() override;
    void Enter() override;
    void Exit() override;

public:
    // This flag alone decides the exit, since the base test is not consulted. Each path through
    // the attack therefore has to end by setting it, or the enemy stays in this state.
    bool ShouldExitNow() override { return _isSprayAttackCompleted; }

protected:
    // Keeps the base from starting the attack while the warning is still playing.
    bool CanStartThisAttack() override { return _readyToAttack; }
    bool IsWithinAttackRange() const override;

private:
    bool ShouldSkipAttack() const;
    float DistanceToTargetEdge() const;
    void PlayAttackSequence();
    void StartAttackConeBlinking();
    void HideAttackCones();
    void ThrowFan();

    int m_ProjectileDamageMultiplier = 2;
    Ref<Transform> m_ProjectileSpawnPoint;
    /// Its rotation is the middle of the fan.
    OptionalRef<Transform> m_ProjectileSpawnOrigin;
    Ref<ObjectPoolKey> m_ProjectilePoolKey;
    float m_ProjectileSpeed = 5;
    OptionalRef<Canvas> m_AttackConeCanvas;
    bool m_UseEvilMageProjectileHitParticle = false;
    float m_TotalAngle = 90;
    int m_ProjectileCount = 3;
    std::vector<Ref<Transform>> m_AttackCones;
    // Run one after another, the four waits from here to m_DelayBeforeAttack come to 2 seconds
    // with the defaults (0.5 + 0.5 + 0.5 + 0.5).
    float m_DelayToShowAttackCone = 0.5f;
    float m_ConeScaleInDuration = 0.5f;
    float m_DelayAfterConeScaleIn = 0.5f;
    float m_DelayBeforeAttack = 0.5f;
    float m_AttackConeBlinkFadeDuration = 0.25f;
    bool m_UseRangeConditions = false;
    float m_MinRange = 6;
    float m_MaxRange = 10;
    float m_TriggerChance = 1;

    bool _readyToAttack = false;
    bool _isSprayAttackCompleted = false;
    // Both sequences are held as handles so that they can be killed. One left running could still
    // change the cones or the flags after the state has moved on.
    Sequence _attackConeBlinkSequence;
    Sequence _attackSequence;
    Ref<CanvasGroup> _parentCanvasGroup;
    std::vector<Ref<CanvasGroup>> _attackConeCanvasGroups;
    std::vector<Ref<Transform>> _attackConeTransforms;
};

/// One blob that swells as it flies, after a cone of warning has grown and blinked.
class SnailBossSlimeSprayAttackState : public EnemySimpleAttackState {
    ENGINE_TYPE(SnailBossSlimeSprayAttackState, EnemySimpleAttackState)

public:
    void Initialize(EnemyContext& context) override;

protected:
    void RegisterForAnimEvents() override;
    void Enter() override;
    void Exit() override;

public:
    bool ShouldExitNow() override { return _isSprayAttackCompleted; }

protected:
    // Same gate as in the fan attack: no shot before the warning has raised the flag.
    bool CanStartThisAttack() override { return _readyToAttack; }

private:
    void PlayAttackSequence();
    void StartAttackConeBlinking();
    /// Stops the blink first.
    void FadeAttackCone(float alpha);
    void Spray();

    int m_SprayDamageMultiplier = 2;
    OptionalRef<Transform> m_AttackConeTransform;
    float m_DelayToShowAttackCone = 0.5f;
    float m_DelayBeforeAttack = 0.5f;
    Ref<Transform> m_ProjectileSpawnPoint;
    Ref<ObjectPoolKey> m_ProjectilePoolKey;
    float m_ProjectileSpeed = 5;
    OptionalRef<Canvas> m_ProjectileCanvas;
    float m_ProjectileInitialScale = 3;

    bool _readyToAttack = false;
    bool _isSprayAttackCompleted = false;
    Ref<CanvasGroup> _attackConeCanvasGroup;
    Sequence _attackConeBlinkSequence;
    // The fade and the blink work on the same cone, so only one may run at a time.
    Tween _attackConeFade;
};

/// A ring of spikes, shot outwards.
class RadialSpikeBurstAttackState : public EnemySimpleAttackState {
    ENGINE_TYPE(RadialSpikeBurstAttackState, EnemySimpleAttackState)

public:
    void Initialize(EnemyContext& context) override;

protected:
    void RegisterForAnimEvents() override;
    void Enter() override;
    void Exit() override;

public:
    bool CanTransitionTo() override;
    // Unlike the two sprays, this state can also be ended by the base test, before its own
    // sequence is complete.
    bool ShouldExitNow() override { return _attackSequenceComplete || Base::ShouldExitNow(); }

protected:
    // True from the start, so the base may begin the attack while the warning is still to come.
    bool CanStartThisAttack() override { return !_attackSequenceComplete; }
    void OnAttackStarted() override;

private:
    void LayOutConeRing();
    void HideCones();
    void StartSpikeBurst();
    void ShootSpike(Vec3 direction);

    float m_TelegraphDuration = 1.2f;
    float m_ExitDelay = 0.6f;
    // Spread evenly over the circle, 8 spikes stand 45 degrees apart (360 / 8).
    int m_SpikeCount = 8;
    std::vector<Ref<Transform>> m_AttackCones;
    float m_RingAngleOffset = 0;
    float m_SpikeSpawnYOffset = 0;
    float m_SpikeAutoDeactivateDelay = 0.5f;
    // A float, unlike the whole-number multipliers of the two sprays, so that one and a half times
    // the damage can be expressed.
    float m_DamageMultiplier = 1.5f;
    float m_ProjectileSpeed = 25;
    Ref<ObjectPoolKey> m_SpikePoolKey;
    float m_AttackCooldown = 3;

    std::vector<Ref<CanvasGroup>> _cones;
    bool _burstFired = false;
    bool _attackSequenceComplete = false;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::OctopusInkThrowAttackState;
using Characters::Enemy::FSM::States::RadialSpikeBurstAttackState;
using Characters::Enemy::FSM::States::SnailBossSlimeSprayAttackState;

} // namespace Pelanor
