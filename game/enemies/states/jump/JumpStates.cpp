/*
 * Moves enemies by jumps in four situations: wandering, wandering mostly on foot, going home and
 * fleeing. Each state picks a landing point, sets speed and usually turn duration on the shared
 * EnemyJumpMovement, and calls LookAndJump with its own OnJumpComplete as callback. That callback,
 * not Update, ends the jump: it clears the destination and starts a rest, a further jump or the
 * final settling. A jump can outlast the state that began it, so several callbacks test IsActive,
 * and each stun exit stops the jump itself.
 */
#include "game/enemies/states/jump/JumpStates.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "framework/utilities/RandomNumber.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/JumpMovers.h"
#include "game/enemies/movement/Planar.h"
#include "game/world/zones/EnemySpawnZone.h"

namespace Pelanor {

REGISTER(EnemyJumpIdleState, m_NormalDistance, m_NormalJumpHeight);
REGISTER(EnemyWalkJumpIdleState, m_JumpProbability, m_JumpHeight, m_JumpDistanceRange, m_JumpDuration);
REGISTER(EnemyJumpGoBackState, m_CanGoBackToInitialPosition, m_RestDurationRange, m_JumpHeight, m_JumpDistanceRange,
         m_JumpDuration, m_FinalPositionThreshold);
REGISTER(EnemyJumpFleeState, m_AlertedJumpHeight, m_AlertedTurnSpeed);
REGISTER(EnemyBurstJumpFleeState, m_JumpsPerBurstRange);

namespace {

constexpr float KeepAwayFromCrab = 5;
constexpr float IdleSnapRadius = 3;

/// Seconds to turn from `forward` to face `way` at `degreesPerSecond`; a rate of 0 would never finish.
float TurnSeconds(Vec3 forward, Vec3 way, float degreesPerSecond)
{
    // A zero-length vector has no direction to measure an angle from, so no time is spent turning.
    if (Math::Length(forward) * Math::Length(way) < 1e-15f)
        return 0;
    // A turn of 90 degrees at 180 degrees a second takes 0.5 s.
    return Math::Angle(forward, way) / std::max(degreesPerSecond, 0.01f);
}

/// Between the two bounds in whichever order they were given.
float Between(Vec2 range)
{
    return RandomNumber::GetNextRandomNumber(std::min(range.x, range.y), std::max(range.x, range.y));
}

// Without an agent the default mask is used, so callers can sample the mesh either way.
NavAreaMask AreasOf(Ref<NavAgent> agent) { return agent ? agent->Areas : NavAreaMask{}; }

} // namespace

// Hopping about.

EnemyJumpIdleState::EnemyJumpIdleState()
{
    // These match the defaults of EnemyIdleState, but are set again here, so a change to the base
    // defaults doesn't reach this class.
    _updateFrequency = 5;
    m_WanderDistance = 5;
    m_WonderingRange = {2.5f, 4};
    m_RestProbability = 0.5f;
    m_RestDurationRange = {1, 3};
}

void EnemyJumpIdleState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _jumpMovement = Enemy().GetComponent<EnemyJumpMovement>();
}

bool EnemyJumpIdleState::CanExitForNormalTransition() const
{
    // Holds the state until the enemy has landed; without a jump movement there is nothing to wait
    // for.
    return !_jumpMovement || !_jumpMovement->ConsideredJumping;
}

bool EnemyJumpIdleState::CanWanderNow()
{
    // The null test matters beyond this line: StartWandering runs only after this returns true,
    // and MoveToPosition then uses _jumpMovement unchecked.
    return CanWander && !Destination && _jumpMovement && _jumpMovement->CanJumpNow();
}

std::optional<Vec3> EnemyJumpIdleState::GetRandomDestination()
{
    std::optional<Vec3> point = Base::GetRandomDestination();
    if (!point)
        return {};
    const float distance = Math::Distance(*point, Position());
    // A point outside the range is moved to its far end along the same direction. With 3 to 8,
    // points 2 and 12 units away both end up 8 units away.
    if (distance < m_NormalDistance.x || distance > m_NormalDistance.y)
        point = Position() + Math::Normalize(*point - Position()) * m_NormalDistance.y;
    const Ref<PlayerEntity> crab = LevelController::Instance->PlayerEntity;
    // Rejects a point within 5 units of the crab. Destination then stays empty, and a later update
    // draws a new one.
    if (crab && Math::Distance(*point, crab->GetTransform()->Position()) < KeepAwayFromCrab)
        return {};
    // Snaps to the mesh within 3 units, and gives nothing when no mesh is that close, which also
    // leads to a new draw.
    return Navigation::Sample(*point, IdleSnapRadius, Enemy().Areas());
}

void EnemyJumpIdleState::MoveToPosition(Vec3 point)
{
    // Needs _jumpMovement to be set, which CanWanderNow ensures on the way through StartWandering;
    // a direct caller must see to it itself.
    Destination = point;
    _jumpMovement->SetSpeed(Data().m_NormalSpeed);
    _jumpMovement->SetTurnDuration(TurnSeconds(Body().Forward(), point - Position(), Data().m_TurnSpeed));
    _jumpMovement->LookAndJump(point, m_NormalJumpHeight, {this, [this] { OnJumpComplete(); }});
}

void EnemyJumpIdleState::OnJumpComplete()
{
    // CanWanderNow refuses while a destination is set, so without this reset the enemy would hop
    // once and then stay put.
    Destination.reset();
    _wanderingTimer = 0;
    // Each landing is followed by a rest, without the roll against m_RestProbability that
    // StopMovement makes. A state already left starts none.
    if (IsActive)
        _restTimer = RandomNumber::GetNextRandomNumber(m_RestDurationRange);
}

bool EnemyJumpIdleState::ShouldWonderingStopNow()
{
    // The time limit can't end a wander in mid-air; the timer and arrival count only once the jump
    // is over.
    if (_jumpMovement && _jumpMovement->ConsideredJumping)
        return false;
    return _wanderingTimer >= _wanderingDuration || !_jumpMovement || _jumpMovement->AlmostReachedDestination();
}

void EnemyJumpIdleState::OnExitingForStunState()
{
    if (_jumpMovement)
        _jumpMovement->StopJumpForStun();
    Destination.reset();
}

// Walking with the odd hop.

void EnemyWalkJumpIdleState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _walkMovement = Enemy().GetComponent<EnemyNavMeshMovement>();
    _jumpMovement = Enemy().GetComponent<EnemyJumpMovement>();
    _agent = Enemy().m_Agent;
    const std::string name = Enemy().GetSceneObject()->Name();
    // Missing parts are only reported. Without a jump movement the state just walks, and without
    // either means of walking a walk ends at its time limit.
    if (!_walkMovement && !_agent)
        Log::Warning("EnemyWalkJumpIdleState on '{}' needs a navigation agent or an EnemyNavMeshMovement to walk. ({})",
                     name, Enemy().Path());
    if (!_jumpMovement)
        Log::Warning("EnemyWalkJumpIdleState on '{}' needs EnemyJumpMovement for jump wandering. ({})", name,
                     Enemy().Path());
}

bool EnemyWalkJumpIdleState::CanExitForNormalTransition() const
{
    return !_jumpMovement || !_jumpMovement->ConsideredJumping;
}

bool EnemyWalkJumpIdleState::CanWanderNow()
{
    // The base test alone could start a walk while a hop is still in the air.
    return Base::CanWanderNow() && (!_jumpMovement || !_jumpMovement->ConsideredJumping);
}

void EnemyWalkJumpIdleState::MoveToPosition(Vec3 point)
{
    // The null test comes first because Hop uses _jumpMovement unchecked. With a probability of
    // 0.1, about one wander in ten is a hop.
    if (_jumpMovement && RandomNumber::CheckProbability(m_JumpProbability))
        Hop(point);
    else
        Walk(point);
}

void EnemyWalkJumpIdleState::Walk(Vec3 point)
{
    _isJumpWandering = false;
    Destination = point;
    // The movement component takes precedence, and the agent is driven directly only without one.
    // StopWalking makes the same choice, so the two must change together.
    if (_walkMovement) {
        _walkMovement->SetSpeed(Data().m_NormalSpeed);
        _walkMovement->MoveToPosition(point);
    } else if (_agent && _agent->IsActiveAndEnabled()) {
        _agent->Speed = Data().m_NormalSpeed;
        _agent->IsStopped = false;
        _agent->SetDestination(point);
    }
}

void EnemyWalkJumpIdleState::StopWalking() const
{
    if (_walkMovement)
        _walkMovement->StopMovement();
    else if (_agent && _agent->IsActiveAndEnabled()) {
        _agent->IsStopped = true;
        _agent->ResetPath();
    }
}

void EnemyWalkJumpIdleState::Hop(Vec3 point)
{
    const Vec3 offset = Math::Flat(point - Position());
    // Under 0.1 units the offset is too short to give a dependable direction, so the hop goes the
    // way the body faces.
    const Vec3 direction =
        Math::Length(offset) < 0.1f ? Math::Normalize(Math::Flat(Body().Forward())) : Math::Normalize(offset);
    // Never hops past the point: a draw of 1.2 is kept for a point 4 units away, but cut to 0.5
    // for one 0.5 away.
    const float length = std::min(Between(m_JumpDistanceRange), Math::Length(offset));
    const Vec3 goal = Position() + direction * length;
    // Takes the closest mesh point within 1 unit, or the unsnapped goal if there is none, so a hop
    // always has a landing.
    const Vec3 landing = Navigation::Sample(goal, 1, AreasOf(_agent)).value_or(goal);
    _isJumpWandering = true;
    // Replaces the wander point that StartWandering stored, since the hop may end well short of
    // it.
    Destination = landing;
    // Walking has to end before the jump, or two movements would drive the same body.
    StopWalking();
    _jumpMovement->SetSpeed(Data().m_NormalSpeed);
    _jumpMovement->LookAndJump(landing, m_JumpHeight, m_JumpDuration, {this, [this] { OnJumpComplete(); }});
}

bool EnemyWalkJumpIdleState::ShouldWonderingStopNow()
{
    // A hop is over when the jump is, however long that takes; the wander time limit applies to
    // walks only.
    if (_isJumpWandering)
        return !_jumpMovement || !_jumpMovement->ConsideredJumping;
    bool arrived = false;
    if (_walkMovement)
        arrived = _walkMovement->AlmostReachedDestination();
    else if (_agent)
        arrived = _agent->IsEnabled() && !_agent->IsStopped && !_agent->IsPathPending() &&
                  _agent->RemainingDistance() <= _agent->StoppingDistance + 0.05f;
    if (arrived || _wanderingTimer >= _wanderingDuration) {
        StopWalking();
        return true;
    }
    return false;
}

void EnemyWalkJumpIdleState::OnJumpComplete()
{
    // Passes false because the rest is drawn below without a roll; passing true could draw one
    // twice.
    StopMovement(false);
    _isJumpWandering = false;
    if (IsActive)
        _restTimer = RandomNumber::GetNextRandomNumber(m_RestDurationRange);
}

void EnemyWalkJumpIdleState::OnExitingForStunState()
{
    // Stops both kinds of movement without asking which was under way, as the stun can come during
    // either.
    StopWalking();
    if (_jumpMovement)
        _jumpMovement->StopJumpForStun();
    Destination.reset();
    _isJumpWandering = false;
}

// Going home.

void EnemyJumpGoBackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _jumpMovement = Enemy().GetComponent<EnemyJumpMovement>();
    _agent = Enemy().m_Agent;
}

void EnemyJumpGoBackState::Clear()
{
    _waitingToGetBack = _returningByJump = _isDoingFinalPositionAdjustment = false;
    _destination.reset();
    KillFinalTweens();
}

void EnemyJumpGoBackState::KillFinalTweens()
{
    _finalMoveTween.Kill();
    _finalRotateTween.Kill();
}

void EnemyJumpGoBackState::Enter()
{
    if (!m_CanGoBackToInitialPosition)
        return;
    // Clear leaves this flag alone, so it is reset here; left over from the last trip, it would
    // make ShouldExitNow end this one at once.
    _reachedDestination = false;
    Clear();
    if (!_jumpMovement) {
        Log::Warning("EnemyJumpGoBackState on '{}' needs EnemyJumpMovement. ({})", Enemy().GetSceneObject()->Name(),
                     Enemy().Path());
        // Counts as arrived, so that ShouldExitNow lets the enemy out of a state in which it
        // couldn't move.
        _reachedDestination = true;
        return;
    }
    _jumpMovement->StopMovement();
    _jumpMovement->SetSpeed(Data().m_NormalSpeed);
    Wait();
}

void EnemyJumpGoBackState::Wait()
{
    _waitingToGetBack = true;
    _restTimer = RandomNumber::GetNextRandomNumber(m_RestDurationRange);
}

// The spawn point at the enemy's present height, so that distances and the final move leave height
// out.
Vec3 EnemyJumpGoBackState::Home() const { return Planar::AtHeight(Enemy().InitialPosition, Position().y); }

void EnemyJumpGoBackState::Update()
{
    // Only the wait is timed here. The hop and the final adjustment end through their own
    // callbacks.
    if (!m_CanGoBackToInitialPosition || _returningByJump || _isDoingFinalPositionAdjustment || !_waitingToGetBack)
        return;
    _restTimer -= Time::Delta();
    if (_restTimer > 0)
        return;
    _waitingToGetBack = false;
    StartGoingBack();
}

void EnemyJumpGoBackState::StartGoingBack()
{
    const Vec3 home = Home();
    const float distance = Planar::Distance(Position(), home);
    if (distance <= m_FinalPositionThreshold)
        return AdjustFinalPosition();
    const Vec3 direction = Planar::Direction(Position(), home, Body().Forward());
    // The draw is capped at the distance left, so a hop can't overshoot: 3 units from home, a draw
    // of 3.6 becomes 3.
    Vec3 candidate = Position() + direction * std::min(Between(m_JumpDistanceRange), distance);
    // Avoids stopping just short. With a threshold of 0.35, a hop that would end 0.2 from home
    // goes to home itself.
    if (Planar::Distance(candidate, home) <= m_FinalPositionThreshold)
        candidate = home;
    _destination =
        Navigation::Sample(candidate, 1, AreasOf(_agent)).value_or(Planar::AtHeight(candidate, Position().y));
    _returningByJump = true;
    _jumpMovement->SetSpeed(Data().m_NormalSpeed);
    _jumpMovement->SetTurnDuration(TurnSeconds(Body().Forward(), direction, Data().m_TurnSpeed));
    _jumpMovement->LookAndJump(*_destination, m_JumpHeight, m_JumpDuration, {this, [this] { OnJumpComplete(); }});
}

void EnemyJumpGoBackState::OnJumpComplete()
{
    // The hop lands whatever happens, but what follows belongs to this state only.
    if (!IsActive)
        return;
    _returningByJump = false;
    _destination.reset();
    // Measures from where the enemy really is, not from the intended landing. If it is still too
    // far off, another wait and hop follow, until it is close enough.
    if (Planar::Distance(Position(), Home()) <= m_FinalPositionThreshold)
        AdjustFinalPosition();
    else
        Wait();
}

void EnemyJumpGoBackState::AdjustFinalPosition()
{
    constexpr float Seconds = 0.25f;
    _waitingToGetBack = _returningByJump = false;
    _isDoingFinalPositionAdjustment = true;
    // Any movement left over would pull against the tweens, which move the body directly.
    _jumpMovement->StopMovement();
    _finalMoveTween = Tween::Move(&Body(), Home(), Seconds);
    // Both tweens last 0.25 s, so the end of the rotation stands for the end of both, and only
    // then may ShouldExitNow see the arrival.
    _finalRotateTween = Tween::Rotate(&Body(), Enemy().InitialRotation, Seconds).OnComplete(this, [this] {
        _isDoingFinalPositionAdjustment = false;
        _reachedDestination = true;
    });
}

void EnemyJumpGoBackState::Exit()
{
    // The tweens act on the body itself and would keep pulling it home under the next state.
    KillFinalTweens();
    _waitingToGetBack = _returningByJump = _isDoingFinalPositionAdjustment = false;
    _destination.reset();
}

void EnemyJumpGoBackState::OnExitingForStunState()
{
    KillFinalTweens();
    if (_jumpMovement)
        _jumpMovement->StopJumpForStun();
    _returningByJump = _isDoingFinalPositionAdjustment = false;
    _destination.reset();
}

// Fleeing by jumps.

EnemyJumpFleeState::EnemyJumpFleeState()
{
    // Sets fields inherited from the walking flee, giving jumpers their own starting values.
    m_CanFlee = true;
    m_MaxDistanceFromOrigin = 15;
    m_AngleRange = 60;
    m_Distance = {3, 8};
    m_TryTimes = 4;
    m_IntervalBetweenChangeEscapePoint = 2;
    m_MinDistanceForEscapePoints = 2;
}

void EnemyJumpFleeState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _jumpMovement = Enemy().GetComponent<EnemyJumpMovement>();
}

void EnemyJumpFleeState::Enter()
{
    if (!m_CanFlee)
        return;
    _hasReachedEscapePoint = false;
    _destination.reset();
    _escapeTimer = 0;
    // The pause between jumps is kept by the jump movement, so Update only has to ask CanJumpNow.
    if (_jumpMovement)
        _jumpMovement->SetRestDuration(m_IntervalBetweenChangeEscapePoint);
}

void EnemyJumpFleeState::Update()
{
    if (m_CanFlee)
        ProcessJumpFleeing();
}

void EnemyJumpFleeState::ProcessJumpFleeing()
{
    // Runs each update, but starts a jump only when the movement is ready. If no escape point is
    // found, the next update tries again.
    if (!HasDetectedEnemy() || !_jumpMovement || !_jumpMovement->CanJumpNow())
        return;
    _destination = GetEscapePosition(true);
    if (_destination)
        MoveToJumpPosition(*_destination);
}

std::optional<Vec3> EnemyJumpFleeState::GetEscapePosition(bool requiresSamplingForAccuracy)
{
    // Takes a fresh direction for each jump; EnemyBurstJumpFleeState overrides this to keep one
    // direction throughout.
    return EscapeAlong(FleeDirection(), requiresSamplingForAccuracy);
}

std::optional<Vec3> EnemyJumpFleeState::EscapeAlong(Vec3 direction, bool requiresSamplingForAccuracy)
{
    // A jumper keeps to its own bounds: the walking flee's widening by the zone and its turn back home don't apply.
    std::optional<Vec3> origin;
    if (m_FleeOrigin == FleeOrigin::SpawnPoint)
        origin = Enemy().InitialPosition;
    else if (m_FleeOrigin == FleeOrigin::PreyZone && Context->PreyZone)
        origin = Context->PreyZone->GetTransform()->Position();
    // Brings the origin level with the enemy, so that a spawn point or zone on higher ground
    // differs from it only horizontally.
    if (origin)
        origin = Planar::AtHeight(*origin, Position().y);
    return GetNavmeshPositionToMove({.direction = direction,
                                     .minDistance = m_Distance.x,
                                     .maxDistance = m_Distance.y,
                                     .angleRange = m_AngleRange,
                                     .tryTimes = m_TryTimes,
                                     .origin = origin,
                                     .maxCheckDistance = static_cast<float>(m_MaxDistanceFromOrigin),
                                     .requiresSamplingForAccuracy = requiresSamplingForAccuracy});
}

void EnemyJumpFleeState::MoveToJumpPosition(Vec3 point)
{
    _destination = point;
    _jumpMovement->SetSpeed(Data().m_AlertedSpeed);
    _jumpMovement->SetTurnDuration(TurnSeconds(Body().Forward(), point - Position(), m_AlertedTurnSpeed));
    _jumpMovement->LookAndJump(point, m_AlertedJumpHeight, {this, [this] { OnJumpComplete(); }});
}

bool EnemyJumpFleeState::ShouldExitNow()
{
    // Losing sight of the crab isn't enough: the jump must also be over and its destination
    // cleared by OnJumpComplete.
    return !HasDetectedEnemy() && (!_jumpMovement || _jumpMovement->CanJumpNow()) && !_destination;
}

void EnemyJumpFleeState::OnExitingForStunState()
{
    if (_jumpMovement)
        _jumpMovement->StopJumpForStun();
    _destination.reset();
}

void EnemyBurstJumpFleeState::Enter()
{
    Base::Enter();
    // A burst cut short leaves its count behind, and ProcessJumpFleeing would take that for a
    // burst still running and never start another.
    _remainingJumpsInBurst = 0;
}

void EnemyBurstJumpFleeState::ProcessJumpFleeing()
{
    // Starts only the first jump of a burst. While the count is 1 or more, OnJumpComplete starts
    // the others.
    if (_remainingJumpsInBurst >= 1 || !HasDetectedEnemy() || !_jumpMovement || !_jumpMovement->CanJumpNow())
        return;
    // The + 1 lets the upper bound itself come up, so 2 to 4 can give a burst of 4.
    _remainingJumpsInBurst = Random::Range(m_JumpsPerBurstRange.x, m_JumpsPerBurstRange.y + 1);
    // Must be set before NextBurstJump, whose GetEscapePosition reads it. Every jump of the burst
    // shares this direction.
    _burstFleeDirection = FleeDirection();
    NextBurstJump();
}

void EnemyBurstJumpFleeState::NextBurstJump()
{
    if (const std::optional<Vec3> point = GetEscapePosition(true))
        MoveToJumpPosition(*point);
    else
        _remainingJumpsInBurst = 0;
}

void EnemyBurstJumpFleeState::OnJumpComplete()
{
    _destination.reset();
    // A count of 3 falls to 2 and then 1, starting a jump each time, and stops at 0 after the
    // third landing. Detection isn't tested, so a burst runs on after the crab is lost.
    if (--_remainingJumpsInBurst > 0)
        NextBurstJump();
}

} // namespace Pelanor
