/*
 * Declares the airborne states of an enemy, each built on the matching ground state: idle, flee,
 * go back, chase and melee. The m_ fields hold tuning values with their defaults, and the
 * underscored fields hold what one stay in the state needs. CanTransitionTo answers whether a
 * state may begin and ShouldExitNow whether it may end, so flags such as a pending landing or a
 * reached destination steer the changes between states.
 */
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/enemies/states/EnemyState.h"
#include "game/enemies/states/attack/EnemyMeleeAttackState.h"
#include "game/enemies/states/chase/EnemyGoBackState.h"
#include "game/enemies/states/flee/EnemyFleeState.h"

#include <optional>

namespace Pelanor {

namespace Characters::Enemy::Movement {
class EnemyFlyIdleMovement;
} // namespace Characters::Enemy::Movement
using Characters::Enemy::Movement::EnemyFlyIdleMovement;

namespace Characters::Enemy::FSM::States {

/// Wanders by short flights, with rests in between.
class EnemyFlyIdleState : public EnemyBaseIdleState {
    ENGINE_TYPE(EnemyFlyIdleState, EnemyBaseIdleState)

public:
    bool IsAlertedState() const override { return false; }
    void Initialize(EnemyContext& context) override;

protected:
    void Enter() override;
    void Update() override;

public:
    void OnExitingForStunState() override;
    // Idling can always begin and never asks to end, so it suits an enemy with nothing else to do.
    bool CanTransitionTo() override { return true; }
    bool ShouldExitNow() override { return false; }

private:
    void SetFlySpeed() const;
    Vec3 ChooseDestination() const;
    void MoveToPosition(Vec3 destination);

    // Shortest and longest flight, in units.
    Vec2 m_MoveDistance{3, 8};
    float m_MoveHeight = 1;
    float m_FlySpeedMultiplier = 1;
    // Shortest and longest rest after a flight, in seconds.
    Vec2 m_RestDurationRange{1, 3};

    Ref<EnemyFlyIdleMovement> _flyIdleMovement;
    // Set from the order of a flight until its end; empty means that a new one may be chosen.
    std::optional<Vec3> _destination;
    // Seconds of rest left; below zero no rest is running.
    float _restTimer = -999;
    /// It thinks on one frame in this many.
    int _updateFrequency = 5;
    int _frameOffset = 0;
};

/// Flits away, within its zone, for as long as the crab is near.
class EnemyFlyIdleFleeState : public EnemyFleeState {
    ENGINE_TYPE(EnemyFlyIdleFleeState, EnemyFleeState)

public:
    EnemyFlyIdleFleeState();
    void Initialize(EnemyContext& context) override;

protected:
    void Enter() override;
    void Exit() override;
    void Update() override;

public:
    void OnExitingForStunState() override;
    // May change the detector's target while it answers.
    bool CanTransitionTo() override;
    bool ShouldExitNow() override;

protected:
    // Empty when neither the base search nor the prey zone yields a point.
    std::optional<Vec3> GetEscapePosition(bool requiresSamplingForAccuracy) override;

private:
    bool HasThreat() const;
    // Const only towards this object: it clears the detector's target.
    void ForgetDistantTarget() const;
    void StartEscapeFlight();
    void OnFlightCompleted();

    float m_FlyHeight = 4;
    bool m_LandOnComplete = true;
    // Divides the angle to the escape point; the result is capped by m_MaxFleeTurnDuration.
    float m_FleeTurnSpeed = 720;
    float m_MaxFleeTurnDuration = 0.25f;
    // Runs beside the base's interval between escape points, and the longer of the two counts.
    float m_DelayBetweenFleeFlights = 1.5f;

    Ref<EnemyFlyIdleMovement> _flyMovement;
    // This flag and the next hold the state open and stop Update from starting another flight.
    bool _isFlyingToEscapePoint = false;
    bool _isLandingBeforeFlee = false;
    // A point in game time, not a countdown.
    float _nextAllowedFleeTime = 0;
};

/// Flies home and settles. Without a hovering mover it waits, then slides there.
class EnemyFlyIdleGoBackState : public EnemyBaseGoBackState {
    ENGINE_TYPE(EnemyFlyIdleGoBackState, EnemyBaseGoBackState)

public:
    bool IsAlertedState() const override { return false; }
    void Initialize(EnemyContext& context) override;

protected:
    void Enter() override;
    void Exit() override;
    void Update() override;

public:
    bool CanTransitionTo() override { return m_CanGoBackToInitialPosition; }
    // With going back switched off, the state asks to be left at once instead of waiting for an
    // arrival that cannot come.
    bool ShouldExitNow() override { return !m_CanGoBackToInitialPosition || _reachedDestination; }

private:
    void SetFlySpeed() const;
    void StartReturn();
    /// Slides onto the spawn point and turns to the spawn rotation.
    void StartFinalPositionAdjustment();

    bool m_CanGoBackToInitialPosition = true;
    /// Only without a hovering mover.
    Vec2 m_RestDurationRange{1, 3};
    float m_MoveHeight = 1;
    // Applies to flight only; the slide without a mover uses the normal speed as it is.
    float m_FlySpeedMultiplier = 1;

    /// May be missing: it then waits, and slides home.
    Ref<EnemyFlyIdleMovement> _flyMovement;
    bool _waitingToGetBack = false;
    bool _returningByAir = false;
    bool _isDoingFinalPositionAdjustment = false;
    bool _reachedDestination = false;
    float _restTimer = 0;
};

/// Follows the crab through the air.
class EnemyAerialChaseState : public EnemyBaseChaseState {
    ENGINE_TYPE(EnemyAerialChaseState, EnemyBaseChaseState)

public:
    bool IsAlertedState() const override { return true; }
    void Initialize(EnemyContext& context) override;

protected:
    void Enter() override;
    void Exit() override { _destination.reset(); }
    void Update() override;

public:
    bool CanTransitionTo() override;
    // The leash is checked during the chase as well, so a target that leaves the range ends it.
    bool ShouldExitNow() override { return !m_CanChase || !HasTarget() || !IsChaseAllowed(); }

private:
    /// Whether the crab is still near enough to the enemy's spawn point.
    bool IsChaseAllowed() const;
    /// On the crab's rim, on the enemy's side.
    Vec3 GetAttackPosition() const;
    void OrderChase(Vec3 goal);

    bool m_CanChase = true;
    float m_FlightHeight = 4;
    bool m_ChaseInfinite = false;
    /// From the spawn point; negative for no leash.
    float m_ChaseDistance = -1;
    // How far the goal may move from the last ordered one before a new order is given.
    float m_RepathDistance = 1;
    bool m_OverrideChaseTurnDuration = false;
    // Used only with m_OverrideChaseTurnDuration; otherwise the mover keeps the turn duration it
    // has.
    float m_ChaseTurnDuration = 0.18f;
    // Scales the normal turn speed for lining up with the target once the mover has come to rest.
    float m_AttackAlignTurnSpeedMultiplier = 1;
    // When true, Update turns the enemy at m_ChaseTargetTurnSpeed and the mover is told not to.
    bool m_RotateTowardsTargetWhileChasing = false;
    float m_ChaseTargetTurnSpeed = 360;

    Ref<EnemyFlyIdleMovement> _flyMovement;
    std::optional<Vec3> _destination;
};

/// Strikes from the hover, and lands after each blow.
class EnemyAerialMeleeAttackState : public EnemyMeleeAttackState {
    ENGINE_TYPE(EnemyAerialMeleeAttackState, EnemyMeleeAttackState)

public:
    void Initialize(EnemyContext& context) override;

protected:
    void Enter() override;
    void Exit() override;

public:
    bool CanTransitionTo() override;
    // A landing blocks even the base's reasons to leave, so the enemy is down before another state
    // takes over.
    bool ShouldExitNow() override { return !_isLandingAfterAttack && (_attackCycleCompleted || Base::ShouldExitNow()); }

protected:
    bool CanStartThisAttack() override { return !_isLandingAfterAttack && Base::CanStartThisAttack(); }
    void OnAttackStarted() override;
    void OnAttackCompleted() override;

private:
    bool m_LandAfterAttack = true;
    // Seconds from the start of the swing to the damage; a swing that ends sooner deals none.
    float m_DamageDelay = 0.2f;

    Ref<EnemyFlyIdleMovement> _flyMovement;
    bool _isLandingAfterAttack = false;
    // Set after the blow, or after the landing that follows it, so one stay in the state means one
    // cycle.
    bool _attackCycleCompleted = false;
    bool _isExiting = false;
};

/// Only the model swoops at the crab and back; the enemy stays where it is.
class EnemySwoopAttackState : public EnemyMeleeAttackState {
    ENGINE_TYPE(EnemySwoopAttackState, EnemyMeleeAttackState)

public:
    void Initialize(EnemyContext& context) override;

protected:
    void Exit() override;
    void OnAttackStarted() override;

private:
    void PoseAt(float time);
    void SnapToRest() const;
    Vec3 ContactPoint() const;
    // Seconds from the start of the swing: 0.296 + 0.08 = 0.376 with the defaults.
    float ReturnStartTime() const { return m_ImpactTime + m_HoldDuration; }
    float TotalDuration() const { return ReturnStartTime() + m_ReturnDuration; }

    // Without it the attack runs with no swoop.
    Ref<Transform> m_Model;
    // The part of the model that should touch the target; if missing, the model's pivot is used.
    OptionalRef<Transform> m_StrikePoint;
    float m_ContactHeight = 1.5f;
    float m_ContactGap = -0.4f;
    // Counted from the start of the swing, wind-up included, so the dive itself lasts 0.296 - 0.1
    // = 0.196 s. It should stay above m_WindUpDuration, or the dive shrinks to a jump.
    float m_ImpactTime = 0.296f;
    float m_WindUpDuration = 0.1f;
    // In the space of the model's parent, added to the rest position.
    Vec3 m_WindUpOffset{0, 0.4f, -0.5f};
    float m_HoldDuration = 0.08f;
    float m_ReturnDuration = 0.3f;
    // Replaces m_ReturnDuration when the state is left before the return has begun.
    float m_InterruptReturnDuration = 0.15f;
    Ease m_WindUpEase = Ease::OutQuad;
    Ease m_DiveEase = Ease::InCubic;
    Ease m_ReturnEase = Ease::OutCubic;

    Vec3 _restLocalPosition;
    // World-space vector from the model's pivot to the strike point, measured once at the start of
    // each swing.
    Vec3 _strikeOffset;
    // The latest dive pose, from which the return starts.
    Vec3 _returnFromLocal;
    // Elapsed time of the latest pose; Exit uses it to tell whether the model is already on its
    // way back.
    float _swoopTime = 0;
    Tween _swoopTween;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::EnemyAerialChaseState;
using Characters::Enemy::FSM::States::EnemyAerialMeleeAttackState;
using Characters::Enemy::FSM::States::EnemyFlyIdleFleeState;
using Characters::Enemy::FSM::States::EnemyFlyIdleGoBackState;
using Characters::Enemy::FSM::States::EnemyFlyIdleState;
using Characters::Enemy::FSM::States::EnemySwoopAttackState;

} // namespace Pelanor
