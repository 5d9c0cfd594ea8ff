/*
 * Keeps a flying enemy in the air by choosing one glide after another. The plain flight sweeps
 * across its spawn point at a fixed height; the two flee flights glide away from a crab they
 * notice and otherwise tend towards home. Each choice takes a direction first and a destination
 * second, and that order matters, because the direction step records whether the glide is an
 * escape and the destination step sets the speed from it. Updates choose anew on arrival, or
 * earlier when a glide has headed for the crab's side for too long. The vulture's version also
 * keeps its goal within the navigation mesh and splits the glide into waypoints that follow the
 * ground.
 */
#include "game/enemies/states/aerial/ContinuousFlight.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"
#include "framework/utilities/RandomNumber.h"
#include "game/enemies/brains/EnemyContext.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/enemies/movement/FlightMovers.h"
#include "game/enemies/movement/Planar.h"
#include "game/enemies/senses/EnemyTargetDetector.h"
#include "game/world/zones/EnemySpawnZone.h"
#include "game/world/zones/PreyZone.h"

namespace Pelanor {

REGISTER(ContinuousFlyState, m_Shadow, m_FlyDistance, m_FlyHeight, m_AngleForNextFlight);
REGISTER(ContinuousFlyFleeState, m_MaxAllowedDistanceFromOrigin, m_FlyBackToOriginAfter,
         m_GoOppositeDirectionFromPlayerAfter);
REGISTER(VultureContinuousFlyFleeState, m_MaxAllowedDistanceFromOrigin, m_FlyBackToOriginAfter,
         m_GoOppositeDirectionFromPlayerAfter, m_FlightBoundaryPadding, m_GroundSampleDistance,
         m_GroundPathSampleSpacing);

namespace {

/// Level, of length 1, or zero where there is no way to tell.
Vec3 DirectionBetween(Vec3 from, Vec3 to)
{
    // Height is dropped, so two points one above the other have no direction between them.
    const Vec3 offset = Math::Flat(to - from);
    const float length = Math::Length(offset);
    // The short case returns exactly zero, which HeadsForCrab compares against, and it avoids a
    // division by zero.
    return length <= 0.00001f ? Math::Zero : offset / length;
}

} // namespace

void ContinuousFlyState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _enemyFlyMovement = Enemy().GetComponent<EnemyFlyMovement>();
    // A child named "Shadow" is only the fallback for when no shadow has been set.
    if (const Ref<Transform> child = Body().Find("Shadow"); child && !m_Shadow)
        m_Shadow = child->GetSceneObject();
    SetupFlyMovement();
    // Subscribed once for the life of the state, so it also works when the enemy dies in another
    // state.
    Enemy().DeathEvent.Subscribe(this, [this] {
        if (m_Shadow)
            m_Shadow->SetActive(false);
        _enemyFlyMovement->StopMovement();
    });
}

void ContinuousFlyState::SetupFlyMovement()
{
    _enemyFlyMovement->SetSpeed(Data().m_NormalSpeed);
    _enemyFlyMovement->SetRotationSpeed(Data().m_TurnSpeed);
}

void ContinuousFlyState::TakeToTheAir() const { Enemy().SuspendAgent(); }

void ContinuousFlyState::PlaceShadow() const
{
    if (!m_Shadow)
        return;
    // Drops the shadow by exactly the flight height, so the body must be at that height already:
    // at 2 above the ground with a height of 2, it lies on the ground.
    m_Shadow->GetTransform()->SetPosition(Position() + Math::Down * m_FlyHeight);
    m_Shadow->SetActive(true);
}

void ContinuousFlyState::KeepFlyingPose() const { Enemy().m_Animator->SetBool("Flying", true); }

bool ContinuousFlyState::HasStrayed(float lastDetectedAt, float after, float maxDistance) const
{
    // Both must hold. With 10 seconds and 40 units, a bird 45 away that last noticed a crab 12
    // seconds ago has strayed; one 30 away has not, however long ago that was.
    return Time::Now() - lastDetectedAt > after && Planar::Distance(Position(), Enemy().InitialPosition) > maxDistance;
}

void ContinuousFlyState::ChooseGlideSpeed(bool alerted) const
{
    _enemyFlyMovement->SetSpeed(alerted ? Data().m_AlertedSpeed : Data().m_NormalSpeed);
}

bool ContinuousFlyState::HeadsForCrab(Vec3 next) const
{
    if (!HasTarget())
        return false;
    const Vec3 ahead = DirectionBetween(Position(), next);
    const Vec3 crab = DirectionBetween(Position(), TargetPosition());
    // An unknown direction counts as heading for the crab, so the flight is chosen again rather
    // than kept. With the crab due north, a glide to the north-east counts, at 45 degrees, and one
    // due east, at 90, does not.
    return ahead == Math::Zero || crab == Math::Zero || Math::Angle(ahead, crab) < 90;
}

void ContinuousFlyState::CountCrossing(float& crossing, bool heads)
{
    // Time away pays back time towards: 0.3 seconds towards the crab and then 0.1 away leave 0.2.
    // The floor at zero keeps a long retreat from building up credit.
    crossing = std::max(0.0f, crossing + (heads ? Time::Delta() : -Time::Delta()));
}

void ContinuousFlyState::Enter()
{
    // The agent is suspended before the body is lifted, or it would work against the new height.
    TakeToTheAir();
    Body().SetPosition({Enemy().InitialPosition.x, m_FlyHeight, Enemy().InitialPosition.z});
    PlaceShadow();
    FlyToNextPosition();
}

void ContinuousFlyState::Update()
{
    KeepFlyingPose();
    if (_enemyFlyMovement->AlmostReachedDestination())
        FlyToNextPosition();
}

// The direction and destination steps are virtual, so the flee flight changes its course through
// them and inherits this order of work.
void ContinuousFlyState::FlyToNextPosition()
{
    SetMoveAnimation(2);
    // Done before the destination is chosen, because the flee flight measures from the body and
    // takes its height over into the goal.
    Body().SetPosition(Planar::AtHeight(Position(), m_FlyHeight));
    _enemyFlyMovement->MoveToPosition(GetNextPosition(GetNextDirection()));
}

Vec3 ContinuousFlyState::GetNextDirection()
{
    // Turns back on its heading, give or take the angle, which is what makes the sweep go to and
    // fro.
    return Planar::Turned(-Body().Forward(),
                          RandomNumber::GetNextRandomNumber(-m_AngleForNextFlight, m_AngleForNextFlight));
}

Vec3 ContinuousFlyState::GetNextPosition(Vec3 direction)
{
    // Measured from the spawn point, so each sweep passes near it: from 40 east, a turn straight
    // back leads to 40 west, a glide of 80.
    return Enemy().InitialPosition + Math::Up * m_FlyHeight + direction * m_FlyDistance;
}

void ContinuousFlyFleeState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    Detector().OnTargetChanged.Subscribe(this, &ContinuousFlyFleeState::OnTargetChanged);
}

void ContinuousFlyFleeState::OnTargetChanged()
{
    if (!HasTarget())
        return;
    _lastDetectedTargetAt = Time::Now();
    // The subscription outlives the state; another state may be flying it now.
    if (IsActive && !_wasAlertedWhenChoseLastPosition)
        FlyToNextPosition();
}

Vec3 ContinuousFlyFleeState::GetNextDirection()
{
    float turn = RandomNumber::GetNextRandomNumber(-m_AngleForNextFlight, m_AngleForNextFlight);
    Vec3 direction = DirectionBetween(Position(), Enemy().InitialPosition);
    // Right over its spawn point the way home means nothing, so it keeps on ahead.
    if (Math::Length(direction) < 0.1f)
        direction = Body().Forward();
    if (HasTarget()) {
        // Runs from the crab to the bird, so it points straight away, and the random turn is
        // dropped.
        direction = DirectionBetween(TargetPosition(), Position());
        _wasAlertedWhenChoseLastPosition = true;
        turn = 0;
    } else {
        _wasAlertedWhenChoseLastPosition = false;
        // Far from home and long unalarmed, it steers more closely: within 20 degrees of the way
        // home in place of the usual angle.
        if (HasStrayed(_lastDetectedTargetAt, m_FlyBackToOriginAfter, m_MaxAllowedDistanceFromOrigin))
            turn = static_cast<float>(RandomNumber::GetNextRandomNumber(-20, 20));
    }
    return Planar::Turned(direction, turn);
}

Vec3 ContinuousFlyFleeState::GetNextPosition(Vec3 direction)
{
    _timePassedSinceNextPositionRequiredCrossingPlayer = 0;
    _nextPosition = Position() + direction * m_FlyDistance;
    // Relies on the flag that GetNextDirection has just set for this same glide.
    ChooseGlideSpeed(_wasAlertedWhenChoseLastPosition);
    return _nextPosition;
}

bool ContinuousFlyFleeState::DoesNextPositionRequireCrossingPlayer() const { return HeadsForCrab(_nextPosition); }

void ContinuousFlyFleeState::Update()
{
    KeepFlyingPose();
    CountCrossing(_timePassedSinceNextPositionRequiredCrossingPlayer, DoesNextPositionRequireCrossingPlayer());
    // With the default of 0.5, a glide is given up after just over half a second net towards the
    // crab, and choosing the next one sets the count back to zero.
    if (_enemyFlyMovement->AlmostReachedDestination() ||
        _timePassedSinceNextPositionRequiredCrossingPlayer > m_GoOppositeDirectionFromPlayerAfter)
        FlyToNextPosition();
}

void VultureContinuousFlyFleeState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    Detector().OnTargetChanged.Subscribe(this, &VultureContinuousFlyFleeState::OnTargetChanged);
}

// This state derives from the plain flight, not from the flee flight, so it keeps its own
// timestamp and flag and needs its own handler.
void VultureContinuousFlyFleeState::OnTargetChanged()
{
    if (!HasTarget())
        return;
    _lastDetectedTargetAt = Time::Now();
    // As for the flee flight: its attack may be flying it now.
    if (IsActive && !_wasAlertedWhenChoseLastPosition)
        FlyToNextPosition();
}

bool VultureContinuousFlyFleeState::DoesNextPositionRequireCrossingPlayer() const
{
    return HeadsForCrab(_nextPosition);
}

std::optional<Vec3> VultureContinuousFlyFleeState::GroundAt(Vec3 point) const
{
    // Empty when no navigation mesh is found within the sample distance, so each caller brings its
    // own fallback.
    return Navigation::Sample(point, GroundSampleDistance());
}

Vec3 VultureContinuousFlyFleeState::GetFlightPositionAboveGround(Vec3 point) const
{
    // Over ground at 3 with a height of 2 this gives 5. Where no ground is found, the spawn
    // point's height stands in for it.
    return Planar::AtHeight(point, GroundAt(point).value_or(Enemy().InitialPosition).y + m_FlyHeight);
}

void VultureContinuousFlyFleeState::Enter()
{
    TakeToTheAir();
    // Starts from where the bird is, not from its spawn point, so coming back from a strike does
    // not move it home in a jump.
    Body().SetPosition(GetFlightPositionAboveGround(Position()));
    PlaceShadow();
    FlyToNextPosition();
}

void VultureContinuousFlyFleeState::FlyToNextPosition()
{
    SetMoveAnimation(2);
    Body().SetPosition(GetFlightPositionAboveGround(Position()));
    // The whole path is rebuilt, so waypoints left over from a glide given up early are dropped.
    BuildGroundFollowingPath(GetNextPosition(GetNextDirection()));
    FlyToNextWaypoint();
}

Vec3 VultureContinuousFlyFleeState::GetNextDirection()
{
    float turn = RandomNumber::GetNextRandomNumber(-m_AngleForNextFlight, m_AngleForNextFlight);
    Vec3 direction = DirectionBetween(Position(), Enemy().InitialPosition);
    if (Math::SqrLength(direction) < 0.01f)
        direction = Body().Forward();
    if (HasTarget()) {
        const Vec3 offset = Math::Flat(Position() - TargetPosition());
        // Right over the crab there is no way to point away from it, so the homeward or forward
        // direction stays.
        if (Math::SqrLength(offset) > 0.01f)
            direction = Math::Normalize(offset);
        _wasAlertedWhenChoseLastPosition = true;
        turn = 0;
    } else {
        _wasAlertedWhenChoseLastPosition = false;
        if (HasStrayed(_lastDetectedTargetAt, m_FlyBackToOriginAfter, m_MaxAllowedDistanceFromOrigin))
            turn = RandomNumber::GetNextRandomNumber(-20.0f, 20.0f);
    }
    return Planar::Turned(direction, turn);
}

Vec3 VultureContinuousFlyFleeState::ConstrainFlightDestination(Vec3 destination) const
{
    const std::optional<Vec3> start = GroundAt(Position());
    // Without ground under the bird there is nowhere to start the ray from, so only the height is
    // corrected.
    if (!start)
        return GetFlightPositionAboveGround(destination);
    const std::optional<Vec3> near = GroundAt(destination);
    // A goal off the mesh is put at the start's height, so that the ray can still run towards it
    // and find the edge.
    const Vec3 end = near.value_or(Planar::AtHeight(destination, start->y));
    const Vec3 offset = Math::Flat(end - *start);
    if (Math::SqrLength(offset) > 0.001f)
        if (const auto edge = Navigation::Raycast(*start, end)) {
            // Steps back from the edge towards the start: with the edge 30 ahead and a padding of
            // 1.5 the goal lies at 28.5. A negative padding would carry it past the edge, hence
            // the floor at zero.
            const Vec3 inside = edge->position - Math::Normalize(offset) * std::max(m_FlightBoundaryPadding, 0.0f);
            return GroundAt(inside).value_or(edge->position) + Math::Up * m_FlyHeight;
        }
    return near ? *near + Math::Up * m_FlyHeight : GetFlightPositionAboveGround(destination);
}

Vec3 VultureContinuousFlyFleeState::GetNextPosition(Vec3 direction)
{
    _nextPosition = ConstrainFlightDestination(Position() + direction * m_FlyDistance);
    // Pinned against the edge, the bird would get a goal almost where it already is. It then heads
    // for the prey zone instead, even if that leads towards the crab.
    if (Planar::Distance(Position(), _nextPosition) < 0.5f && Context->PreyZone) {
        const Vec3 homewards = Math::Flat(Context->PreyZone->GetTransform()->Position() - Position());
        if (Math::SqrLength(homewards) > 0.001f)
            _nextPosition = ConstrainFlightDestination(Position() + Math::Normalize(homewards) * m_FlyDistance);
    }
    _timePassedSinceNextPositionRequiredCrossingPlayer = 0;
    ChooseGlideSpeed(_wasAlertedWhenChoseLastPosition);
    return _nextPosition;
}

void VultureContinuousFlyFleeState::BuildGroundFollowingPath(Vec3 end)
{
    _flightPath.clear();
    _flightPathIndex = 0;
    const Vec3 start = Position();
    // A glide of 5 at a spacing of 2 gets 3 waypoints, about 1.67 apart. The floor on the spacing
    // prevents a division by zero, and the count of at least 1 means the path is never empty,
    // which FlyToNextWaypoint depends on.
    const int count =
        std::max(1, Numbers::CeilToInt(Planar::Distance(start, end) / std::max(m_GroundPathSampleSpacing, 0.5f)));
    for (int i = 1; i <= count; ++i) {
        // The last waypoint is the goal itself, free of rounding from the interpolation.
        Vec3 waypoint = i == count ? end : start + (end - start) * (static_cast<float>(i) / static_cast<float>(count));
        // Where no ground is found, the waypoint keeps the height interpolated between start and
        // goal.
        if (const auto ground = GroundAt(waypoint))
            waypoint.y = ground->y + m_FlyHeight;
        _flightPath.push_back(waypoint);
    }
}

void VultureContinuousFlyFleeState::FlyToNextWaypoint()
{
    // A used-up path leads to a new glide, which calls back here. That ends after one round only
    // because the new path holds at least one waypoint.
    if (_flightPathIndex >= Count(_flightPath))
        return FlyToNextPosition();
    _enemyFlyMovement->MoveToPosition(_flightPath[_flightPathIndex++]);
}

void VultureContinuousFlyFleeState::Update()
{
    KeepFlyingPose();
    CountCrossing(_timePassedSinceNextPositionRequiredCrossingPlayer, DoesNextPositionRequireCrossingPlayer());
    // Tested before arrival, so an escape gone wrong is dropped with its remaining waypoints. The
    // count looks at the final goal, not at the waypoint being flown to.
    if (_timePassedSinceNextPositionRequiredCrossingPlayer > m_GoOppositeDirectionFromPlayerAfter)
        FlyToNextPosition();
    else if (_enemyFlyMovement->AlmostReachedDestination())
        FlyToNextWaypoint();
}

} // namespace Pelanor
