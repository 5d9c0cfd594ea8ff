/*
 * Moves the enemy around its target in a series of short routes while it keeps facing the centre.
 * Enter draws the number of routes and takes turning away from the agent; Update follows the
 * target and, once a route is reached or stuck, has AdvanceRoute start the next. After the last
 * comes an optional route into attack range, and then FinishStrafe. Exit gives the agent its
 * turning back and restores the normal speed.
 */
#include "game/enemies/states/manoeuvres/EnemyStrafeState.h"

#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "framework/utilities/RandomNumber.h"
#include "game/characters/helpers/NavmeshHelper.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/EnemyMovement.h"

namespace Pelanor {

REGISTER(EnemyStrafeState, m_CanStrafe, m_RouteCountRange, m_DistanceFromPlayerRange, m_AngleStepPerRoute,
         m_RouteTravelDistanceRange, m_AlignFinalRouteToTarget, m_FinalRouteAngleStep, m_HitReengageGraceDuration,
         m_StuckTimeout);

namespace {

/// The last route ends this far into its attack range.
constexpr float ReengageRangeShare = 0.85f;

// The + 1 keeps range.y itself among the possible results.
int DrawInclusive(Vec2i range) { return RandomNumber::GetNextRandomNumber(range.x, range.y + 1); }

Vec3 LevelDirection(Vec3 offset, Vec3 fallback)
{
    // Almost directly above or below the centre, within about 0.03 units horizontally, the offset
    // gives no usable direction and the fallback is taken.
    return Math::Normalize(Math::Flat(Math::SqrLength(Math::Flat(offset)) > 0.001f ? offset : fallback));
}

} // namespace

void EnemyStrafeState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    Enemy().m_Health->DamageEvent.Subscribe(this, &EnemyStrafeState::OnDamage);
}

void EnemyStrafeState::OnDamage(int, HealthComponent::DamageType)
{
    // Hits during the first moments of the strafe are ignored; a later one is remembered until
    // ClearRunFlags.
    if (IsActive && TimeSinceEnter() >= m_HitReengageGraceDuration)
        _hitAfterGrace = true;
}

void EnemyStrafeState::Enter()
{
    ClearRunFlags();
    // Comes before the agent's setting is saved below. If a run ended without Exit, the agent
    // would still have turning off, and that would be saved as the value to restore.
    GiveBackAgentRotation();
    if (!CanTransitionTo()) {
        _finished = true;
        return;
    }
    _orbitCenter = TargetPosition();
    _routesRemaining = DrawInclusive(m_RouteCountRange);
    Mover().SetSpeed(Data().m_AlertedSpeed);
    Mover().StopMovement();
    if (Enemy().m_Agent) {
        // The agent would turn the body along its path, against RotateTowards, which keeps it
        // facing the centre.
        _previousAgentUpdateRotation = std::exchange(Enemy().m_Agent->AutoTurn, false);
        _changedAgentRotation = true;
    }
    // Without an agent on the mesh no route point is found, and the strafe ends here.
    _finished = !TryStartNextRoute();
}

void EnemyStrafeState::Update()
{
    if (_finished)
        return;
    // Comes before the turn, so that the enemy faces where the target is now.
    FollowTarget();
    RotateTowards(_orbitCenter);
    if (_destination && (Mover().AlmostReachedDestination() || IsRouteStuck()))
        AdvanceRoute();
}

void EnemyStrafeState::Exit()
{
    GiveBackAgentRotation();
    Mover().SetSpeed(Data().m_NormalSpeed);
    ClearRunFlags();
}

void EnemyStrafeState::ClearRunFlags()
{
    _truncatedOnLoss = false;
    _isFinalReengageRoute = false;
    _truncationLoss = 0;
    _destination.reset();
    _finished = false;
    _hitAfterGrace = false;
}

void EnemyStrafeState::GiveBackAgentRotation()
{
    // The exchange clears the flag, so a second call can't overwrite a setting that was changed in
    // the meantime.
    if (std::exchange(_changedAgentRotation, false) && Enemy().m_Agent)
        Enemy().m_Agent->AutoTurn = _previousAgentUpdateRotation;
}

void EnemyStrafeState::FollowTarget()
{
    if (HasTarget()) {
        _orbitCenter = TargetPosition();
        // Gives back the routes taken away at the loss, once for each loss.
        if (std::exchange(_truncatedOnLoss, false)) {
            _routesRemaining += _truncationLoss;
            _truncationLoss = 0;
        }
    } else if (!_truncatedOnLoss) {
        // With 4 routes left and an allowance of 1, 3 are set aside and 1 remains, circling the
        // last known centre. The flag keeps later updates from cutting again.
        _truncationLoss = std::max(_routesRemaining - LossRouteAllowance, 0);
        _routesRemaining -= _truncationLoss;
        _truncatedOnLoss = true;
    }
}

void EnemyStrafeState::AdvanceRoute()
{
    // The route just ended is counted first: a draw of 3 runs one from Enter and two from here. If
    // no next point is found, the final route is tried early.
    if (--_routesRemaining >= 1 && TryStartNextRoute())
        return;
    if (_isFinalReengageRoute || !TryStartFinalReengageRoute())
        FinishStrafe();
}

bool EnemyStrafeState::TryStartNextRoute()
{
    const std::optional<Vec3> point = TryGenerateRoutePoint();
    if (point)
        StartRoute(*point);
    return point.has_value();
}

std::optional<Vec3> EnemyStrafeState::TryGenerateRoutePoint() const
{
    if (!CanNavigate())
        return {};
    const Vec3 outward = LevelDirection(Position() - _orbitCenter, Body().Forward());
    const float shortest = std::max(static_cast<float>(m_RouteTravelDistanceRange.x), MinTravelDistance);
    // Raised to the shortest length if need be, so a small or reversed range still leaves a valid
    // length.
    const float longest = std::max(static_cast<float>(m_RouteTravelDistanceRange.y), shortest);
    // Chosen once, so that all attempts for this route go round the same way.
    const float sense = RandomNumber::CheckProbability(0.5f) ? 1 : -1;

    for (int attempt = 0; attempt < RouteFindAttempts; ++attempt) {
        const Quat turn =
            Math::AngleAxis(sense * RandomNumber::GetNextRandomNumber(0.0f, m_AngleStepPerRoute), Math::Up);
        const Vec3 goal = _orbitCenter + turn * outward * DrawInclusive(m_DistanceFromPlayerRange);
        const Vec3 reached = FarthestReachablePoint(goal);
        const float length = Math::Length(Math::Flat(reached - Position()));
        if (length < shortest)
            continue;
        // Cuts a long route back along its line: with 10 units reachable and a limit of 6, it goes
        // 0.6 of the way.
        return length > longest ? Position() + (reached - Position()) * (longest / length) : reached;
    }
    return {};
}

bool EnemyStrafeState::TryStartFinalReengageRoute()
{
    // Unlike the other routes, this one needs a live target; a last known position isn't enough.
    if (!m_AlignFinalRouteToTarget || !HasTarget() || !CanNavigate())
        return false;
    Vec3 outward = LevelDirection(Position() - TargetPosition(), -Body().Forward());
    if (m_FinalRouteAngleStep > 0)
        outward = Math::AngleAxis(RandomNumber::GetNextRandomNumber(-m_FinalRouteAngleStep, m_FinalRouteAngleStep),
                                  Math::Up) *
                  outward;
    // A radius of 0.5 and an attack range of 2 give 0.5 + 1.7 = 2.2 units from the target's
    // centre.
    const float distance = GetCurrentTarget()->EntityRadius + ReengageRangeShare * Data().m_AttackRange;
    const Vec3 point = FarthestReachablePoint(TargetPosition() + outward * distance);
    // Already about there, so the strafe ends without a needless step.
    if (Math::Distance(point, Position()) < MinTravelDistance)
        return false;
    _isFinalReengageRoute = true;
    StartRoute(point);
    return true;
}

Vec3 EnemyStrafeState::FarthestReachablePoint(Vec3 goal) const
{
    Vec3 farthest;
    // The result isn't checked, because a partly reachable goal still gives a usable point and
    // callers reject one that is too near. Areas is read without a null test, so CanNavigate must
    // be asked first.
    NavmeshHelper::CanReachFarthestReachablePoint(Position(), goal, Enemy().m_Agent->Areas, farthest);
    return farthest;
}

void EnemyStrafeState::StartRoute(Vec3 point)
{
    const Ref<NavAgent> agent = Enemy().m_Agent;
    const float speed = agent && agent->IsEnabled() ? agent->Speed : Data().m_AlertedSpeed;
    // The lower limit on speed prevents a division by zero.
    const float travelTime = Math::Distance(Position(), point) / std::max(speed, 0.01f);
    _destination = point;
    _destinationStartedTime = Time::Now();
    // A route of 6 units at speed 3 should take 2 s; the buffer is added to that, and very short
    // routes still get the minimum.
    _destinationTimeout = std::max(MinDestinationTimeout, travelTime + DestinationTimeoutBuffer);
    _lastProgressTime = Time::Now();
    _lastProgressPosition = Position();
    Mover().MoveToPosition(point);
}

bool EnemyStrafeState::IsRouteStuck()
{
    // The reference point moves only after real progress, so jostling on the spot doesn't restart
    // the stuck timer.
    if (Math::Distance(Position(), _lastProgressPosition) >= MinProgressDistance) {
        _lastProgressPosition = Position();
        _lastProgressTime = Time::Now();
    }
    // The first test limits the whole route, even if the enemy keeps moving; the second catches
    // one that has stopped.
    return Time::Now() - _destinationStartedTime >= _destinationTimeout ||
           Time::Now() - _lastProgressTime >= m_StuckTimeout;
}

void EnemyStrafeState::FinishStrafe()
{
    _destination.reset();
    // Update does nothing from here on, while the agent's turning stays off until Exit.
    _finished = true;
    Mover().StopMovement();
}

} // namespace Pelanor
