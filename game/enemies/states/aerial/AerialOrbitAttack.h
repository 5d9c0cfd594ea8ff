/*
 * Lays out an aerial fight as three states and a brain that holds them in slots. The states share
 * one pattern: Initialize looks up the movers, Enter clears or sets the completed flag, and
 * ShouldExitNow reports it to the brain. Fields that begin with m_ are tuning values and slots,
 * while those with an underscore hold the progress of the current visit or references found at run
 * time.
 */
#pragma once

#include "engine/audio/SoundName.h"
#include "game/characters/health/HealthComponent.h"
#include "game/enemies/brains/EnemyBaseAttackBrain.h"
#include "game/enemies/states/EnemyState.h"

namespace Pelanor {

namespace Characters::Enemy::Movement {
class AerialOrbitMovement;
class WalkFlyMovement;
} // namespace Characters::Enemy::Movement
using Characters::Enemy::Movement::AerialOrbitMovement;
using Characters::Enemy::Movement::WalkFlyMovement;
class PlayerEntity;

namespace Characters::Enemy::FSM::States {

/// Runs a few steps away from the crab, then climbs into a circle round its home.
class EnemyAerialTakeOffState : public EnemyState {
    ENGINE_TYPE(EnemyAerialTakeOffState, EnemyState)

public:
    bool IsAlertedState() const override { return true; }
    void Initialize(EnemyContext& context) override;

protected:
    void Enter() override;
    // The completed flag is left as it is; Enter() resets it for the next visit.
    void Exit() override { _hasStartedRunning = _hasStartedFlying = false; }
    void Update() override;

public:
    bool CanTransitionTo() override;
    bool ShouldExitNow() override { return _completed; }

private:
    void StartFlying();

    float m_RunDelay = 0.5f;
    // Counted from the end of m_RunDelay. It sets when flight begins, whether or not m_RunDistance
    // has been covered.
    float m_RunDuration = 1.5f;
    float m_RunDistance = 5;
    // Scales the normal speed, while m_TakeOffFlySpeedMultiplier scales the alerted one. Either
    // acts as 1 when set lower, so 0.5 doesn't slow the enemy down.
    float m_RunSpeedMultiplier = 1;
    float m_FlyAwayDistance = 20;
    float m_TakeOffFlySpeedMultiplier = 2;
    float m_FlyHeight = 5;
    float m_OrbitRadius = 7;
    float m_OrbitAngularSpeed = 60;
    float m_OrbitBlendDuration = 2.5f;

    Ref<AerialOrbitMovement> _aerialOrbitMovement;
    float _enteredAt = 0;
    // Level and of length 1. It is fixed on entry, so the run and the flight that follows keep the
    // same heading even if the crab moves.
    Vec3 _fleeDirection;
    bool _hasStartedRunning = false;
    bool _hasStartedFlying = false;
    bool _completed = false;
};

/// Circles its home in the air, and dives at a crab that comes within reach below.
/// The dive is only its clip: the enemy keeps orbiting through it.
class EnemyAerialOrbitAttackState : public EnemyBaseAttackState {
    ENGINE_TYPE(EnemyAerialOrbitAttackState, EnemyBaseAttackState)

public:
    bool IsAlertedState() const override { return true; }
    void Initialize(EnemyContext& context) override;

protected:
    void RegisterForAnimEvents() override;
    void Enter() override;
    // Leaving in the middle of a dive doesn't count as completing it, so _lastAttackCompletedAt
    // keeps its older value.
    void Exit() override { _isAttacking = _damageApplied = false; }
    void Update() override;

public:
    bool CanTransitionTo() override;
    bool ShouldExitNow() override { return _completed; }

private:
    void KeepTarget();
    bool IsRetained(const PlayerEntity& player) const;
    bool IsInAttackArc(const PlayerEntity& player) const;
    void TryStartAttack();
    void ApplyDamage();
    void EndAttack();
    void Complete() { _completed = true; }

    // Until this has passed, only a dead or missing target ends the orbit.
    float m_MinOrbitDuration = 7;
    float m_LostTargetReturnDelay = 3;
    // Zero or less removes this limit, and m_LostTargetReturnDelay alone then decides.
    float m_MaxOrbitDuration = 10;
    // Measured on the level from home, with the player's radius added. Zero or less leaves the
    // decision to the detector's own volumes.
    float m_TargetRetentionRadius = 25;
    // Runs from the end of one dive to the start of the next.
    float m_AttackInterval = 1.5f;
    float m_AttackDuration = 0.65f;
    float m_HorizontalRadius = 2.5f;
    float m_MaxVerticalReach = 7;
    float m_AttackAngle = 180;
    float m_DamageMultiplier = 1;
    std::string m_AttackAnimationTrigger = "Attack";
    SoundName m_AttackSound;
    bool m_ScreenShakeOnDamage = false;
    float m_ScreenShakeIntensity = 1;

    Ref<AerialOrbitMovement> _aerialOrbitMovement;
    // The last target that was still in range, or the one found on entry. KeepTarget() relies on
    // it to tell a crab that has slipped away from one that has died.
    Ref<PlayerEntity> _currentTarget;
    float _startedAt = 0;
    // Negative while the target is held; otherwise the time at which its loss was first noted.
    float _lostTargetAt = -1;
    float _attackStartedAt = 0;
    // Far enough in the past that the first dive needn't wait for m_AttackInterval.
    float _lastAttackCompletedAt = -9999;
    bool _isAttacking = false;
    // True once the current dive has had its one chance to do damage, whether it hit or not.
    bool _damageApplied = false;
    bool _completed = false;
};

/// Flies home and lands on its spawn point.
class EnemyAerialGoBackState : public EnemyBaseGoBackState {
    ENGINE_TYPE(EnemyAerialGoBackState, EnemyBaseGoBackState)

public:
    bool IsAlertedState() const override { return true; }
    void Initialize(EnemyContext& context) override;

protected:
    void Enter() override;
    void Exit() override;

public:
    // Open at any time, because the brain uses it as the way out when a flight fails or ends.
    // Enter() copes with missing movers.
    bool CanTransitionTo() override { return true; }
    bool ShouldExitNow() override { return _completed; }

private:
    void OnLanded();

    Ref<AerialOrbitMovement> _aerialOrbitMovement;
    Ref<WalkFlyMovement> _walkFlyMovement;
    bool _completed = false;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::EnemyAerialGoBackState;
using Characters::Enemy::FSM::States::EnemyAerialOrbitAttackState;
using Characters::Enemy::FSM::States::EnemyAerialTakeOffState;

namespace Characters::Enemy::FSM::Brains {

/// A ground creature that takes to the air to fight, and lands again when the fight is over.
class EnemyHybridAerialAttackBrain : public EnemyBaseAttackBrain, public IHitEffect {
    ENGINE_TYPE(EnemyHybridAerialAttackBrain, EnemyBaseAttackBrain)

protected:
    EnemyState* DefaultState() const override { return m_IdleState.get(); }

private:
    void Start() override;
    void OnDestroy() override;

protected:
    void RegisterAllStates() override;
    bool CheckForTransition() override;
    EnemyState& ResolveStateAfterStun() override;
    // The same exception as in OnDamage(): a hit on the way home doesn't reopen the fight.
    bool ShouldBecomeHostileFromDamage() const override { return !IsIn(m_AerialReturnState); }

public:
    void OnDamage(int damageAmount, int currentHealth, HealthComponent::DamageType damageType, bool isCritical,
                  std::optional<DamageType> weaponDamageType) override;

private:
    bool ShouldStartAerialFlow();
    void OnTargetChanged();
    void TurnHostile();

    bool m_BecomeHostileWhenTargetDetected = false;
    // Idle and return are typed by family, so any state of that family fits. The two flight slots
    // take only their own kinds, since each relies on the other's orbit.
    Slot<EnemyBaseIdleState> m_IdleState;
    Slot<EnemyAerialTakeOffState> m_AerialTakeOffState;
    Slot<EnemyAerialOrbitAttackState> m_AerialOrbitAttackState;
    Slot<EnemyBaseGoBackState> m_AerialReturnState;
    bool _isStarted = false;
};

} // namespace Characters::Enemy::FSM::Brains

using Characters::Enemy::FSM::Brains::EnemyHybridAerialAttackBrain;

} // namespace Pelanor
