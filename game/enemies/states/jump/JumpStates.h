/*
 * Declares the jumping variants of the idle, go-back and flee states. Each overrides the hooks of
 * its base state, so the base keeps its flow while destinations, movement and the tests for being
 * done are replaced. All of them share the enemy's EnemyJumpMovement, looked up in Initialize,
 * which may be absent and is tested for null. Exits wait for a landing where needed, except for a
 * stun, which goes through OnExitingForStunState.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "game/enemies/states/flee/EnemyFleeState.h"
#include "game/enemies/states/idle/EnemyIdleState.h"

namespace Engine {
// Declared only, since the states below hold these classes by Ref; the source file includes their
// headers.
class NavAgent;
}

namespace Pelanor {

namespace Characters::Enemy::Movement {
class EnemyJumpMovement;
} // namespace Characters::Enemy::Movement
using Characters::Enemy::Movement::EnemyJumpMovement;
namespace Characters::Enemy::Movement {
class EnemyNavMeshMovement;
} // namespace Characters::Enemy::Movement
using Characters::Enemy::Movement::EnemyNavMeshMovement;

namespace Characters::Enemy::FSM::States {

/// Wanders by hops of a few units, never towards the crab, resting after each.
class EnemyJumpIdleState : public EnemyIdleState {
    ENGINE_TYPE(EnemyJumpIdleState, EnemyIdleState)

public:
    EnemyJumpIdleState();
    // False in mid-air, so an ordinary change of state waits for the landing.
    bool CanExitForNormalTransition() const override;
    void Initialize(EnemyContext& context) override;
    void OnExitingForStunState() override;
    void MoveToPosition(Vec3 point) override;
    std::optional<Vec3> GetRandomDestination() override;
    bool CanWanderNow() override;
    bool ShouldWonderingStopNow() override;

private:
    void OnJumpComplete();

    // Shortest and longest hop, as x and y; a point outside them is moved to the longest.
    Vec2 m_NormalDistance{3, 8};
    float m_NormalJumpHeight = 1;
    Ref<EnemyJumpMovement> _jumpMovement;
};

/// Wanders on foot, and now and then takes a little hop instead.
class EnemyWalkJumpIdleState : public EnemyIdleState {
    ENGINE_TYPE(EnemyWalkJumpIdleState, EnemyIdleState)

public:
    bool CanExitForNormalTransition() const override;
    void Initialize(EnemyContext& context) override;
    void OnExitingForStunState() override;
    void MoveToPosition(Vec3 point) override;
    bool CanWanderNow() override;
    bool ShouldWonderingStopNow() override;

private:
    void Walk(Vec3 point);
    void Hop(Vec3 point);
    void StopWalking() const;
    void OnJumpComplete();

    // Chance for each wander to be a hop, from 0 to 1.
    float m_JumpProbability = 0.1f;
    float m_JumpHeight = 1;
    // The two bounds may be given in either order, as the draw sorts them.
    Vec2 m_JumpDistanceRange{0.75f, 1.5f};
    float m_JumpDuration = 0.45f;
    // Used for walking when present; _agent is driven directly only without it.
    Ref<EnemyNavMeshMovement> _walkMovement;
    Ref<EnemyJumpMovement> _jumpMovement;
    Ref<NavAgent> _agent;
    // Tells ShouldWonderingStopNow which test applies: the end of the jump for a hop, or arrival
    // and the time limit for a walk.
    bool _isJumpWandering = false;
};

/// Hops home a few units at a time, and settles into its spawn pose.
class EnemyJumpGoBackState : public EnemyBaseGoBackState {
    ENGINE_TYPE(EnemyJumpGoBackState, EnemyBaseGoBackState)

public:
    bool IsAlertedState() const override { return false; }
    void Initialize(EnemyContext& context) override;

protected:
    void Enter() override;
    void Exit() override;
    void Update() override;

public:
    void OnExitingForStunState() override;
    bool CanTransitionTo() override { return m_CanGoBackToInitialPosition; }
    // With going home switched off the state can't be chosen, and would be left at once if it were
    // entered anyway.
    bool ShouldExitNow() override { return !m_CanGoBackToInitialPosition || _reachedDestination; }

private:
    void StartGoingBack();
    void OnJumpComplete();
    void Wait();
    void AdjustFinalPosition();
    Vec3 Home() const;
    void Clear();
    void KillFinalTweens();

    bool m_CanGoBackToInitialPosition = true;
    Vec2 m_RestDurationRange{1, 2};
    float m_JumpHeight = 1.4f;
    Vec2 m_JumpDistanceRange{2, 4};
    float m_JumpDuration = 0.45f;
    // Within this distance of home the enemy stops hopping and slides into place; it also makes a
    // hop that would end this close land on home itself.
    float m_FinalPositionThreshold = 0.35f;

    Ref<EnemyJumpMovement> _jumpMovement;
    Ref<NavAgent> _agent;
    // Of this flag and the next two, at most one is set at a time, for the wait, the hop and the
    // final slide in turn.
    bool _waitingToGetBack = false;
    bool _returningByJump = false;
    bool _isDoingFinalPositionAdjustment = false;
    // Stays set after the state is left, until the next Enter resets it.
    bool _reachedDestination = false;
    float _restTimer = 0;
    std::optional<Vec3> _destination;
    // Kept so that Exit and a stun can kill the tweens before they finish.
    Tween _finalMoveTween;
    Tween _finalRotateTween;
};

/// Escapes from the crab by jumps, resting between them.
class EnemyJumpFleeState : public EnemyFleeState {
    ENGINE_TYPE(EnemyJumpFleeState, EnemyFleeState)

public:
    EnemyJumpFleeState();
    void Initialize(EnemyContext& context) override;

protected:
    void Enter() override;
    void Update() override;

public:
    void OnExitingForStunState() override;
    bool ShouldExitNow() override;

protected:
    std::optional<Vec3> GetEscapePosition(bool requiresSamplingForAccuracy) override;
    virtual void ProcessJumpFleeing();
    // ShouldExitNow waits for this reset, so an override must clear the destination too.
    virtual void OnJumpComplete() { _destination.reset(); }
    // Shared by both flee states, which differ only in the direction they pass.
    std::optional<Vec3> EscapeAlong(Vec3 direction, bool requiresSamplingForAccuracy);
    void MoveToJumpPosition(Vec3 point);

    float m_AlertedJumpHeight = 3;
    /// Degrees a second.
    float m_AlertedTurnSpeed = 0.1f;
    Ref<EnemyJumpMovement> _jumpMovement;
};

/// Escapes in bursts of several jumps in one direction.
class EnemyBurstJumpFleeState : public EnemyJumpFleeState {
    ENGINE_TYPE(EnemyBurstJumpFleeState, EnemyJumpFleeState)

protected:
    void Enter() override;

public:
    // A burst must run out first, even between two of its jumps when nothing is in the air.
    bool ShouldExitNow() override { return _remainingJumpsInBurst < 1 && Base::ShouldExitNow(); }

protected:
    std::optional<Vec3> GetEscapePosition(bool requiresSamplingForAccuracy) override
    {
        return EscapeAlong(_burstFleeDirection, requiresSamplingForAccuracy);
    }
    void ProcessJumpFleeing() override;
    void OnJumpComplete() override;

private:
    void NextBurstJump();

    // Fewest and most jumps in a burst, both included.
    Vec2i m_JumpsPerBurstRange{2, 4};
    // Counts the jump in progress as well, so 0 means that no burst is running.
    int _remainingJumpsInBurst = 0;
    // Meaningful only during a burst; ProcessJumpFleeing sets it anew at the start of each.
    Vec3 _burstFleeDirection;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::EnemyBurstJumpFleeState;
using Characters::Enemy::FSM::States::EnemyJumpFleeState;
using Characters::Enemy::FSM::States::EnemyJumpGoBackState;
using Characters::Enemy::FSM::States::EnemyJumpIdleState;
using Characters::Enemy::FSM::States::EnemyWalkJumpIdleState;

} // namespace Pelanor
