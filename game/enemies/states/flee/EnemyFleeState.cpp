/*
 * Keeps an enemy running from its target, one escape position after another. `Enter` resets the
 * flight and searches once; `Update` then searches again at intervals while there is a target, and
 * reports arrival through `OnReachedEscapePoint`. A search prefers the zone's own escape points
 * and otherwise probes the navigation mesh, first planned by `PlanEscapeSearch` and then cut back
 * to the allowed range by `ClampToOrigin`. An empty result means that no position was found, and
 * callers have to expect it.
 */
#include "game/enemies/states/flee/EnemyFleeState.h"

#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "framework/utilities/Helper.h"
#include "framework/utilities/RandomNumber.h"
#include "game/characters/helpers/GeneralHelper.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/enemies/movement/NavmeshToAnimator.h"
#include "game/enemies/movement/Planar.h"
#include "game/world/zones/EnemySpawnZone.h"

namespace Pelanor::Characters::Enemy::FSM::States {

REGISTER(EnemyFleeState, m_CanFlee, m_FleeOrigin, m_MaxDistanceFromOrigin, m_AngleRange, m_Distance, m_TryTimes,
         m_IntervalBetweenChangeEscapePoint, m_RequiresReachingEscapePointBeforeExit, m_PickFromEscapePoints,
         m_MinDistanceForEscapePoints);

namespace {

// Spreads are full widths: 40 lets a probe stray 20 degrees to either side.
constexpr float SpreadTowardsSpawnPoint = 40;
constexpr float SpreadTowardsZone = 20;
/// Each further probe turns by a growing share of this.
constexpr int FanDegrees = 60;
constexpr float SampleRadius = 10;

using Planar::Turned;

} // namespace

bool EnemyFleeState::ShouldExitNow()
{
    // A target in sight keeps the state going. Once it is lost, the enemy may still have to finish
    // its run.
    return !m_CanFlee || (!HasDetectedEnemy() && (!m_RequiresReachingEscapePointBeforeExit || _hasReachedEscapePoint));
}

void EnemyFleeState::Enter()
{
    if (!m_CanFlee)
        return;
    BeginFlight();
    if (HasDetectedEnemy())
        FindAndMoveToEscapePosition();
}

void EnemyFleeState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _navmeshToAnimator = Enemy().GetComponent<NavmeshToAnimator>();
}

void EnemyFleeState::BeginFlight()
{
    _hasReachedEscapePoint = false;
    _escapeTimer = 0;
    _destination.reset();
    Mover().SetSpeed(Data().m_AlertedSpeed);
    if (_navmeshToAnimator)
        _navmeshToAnimator->SetExtraSpeed(1);
}

void EnemyFleeState::Update()
{
    if (!m_CanFlee)
        return;
    _escapeTimer += Time::Delta();
    ProcessFleeing();
}

void EnemyFleeState::Exit()
{
    Mover().SetSpeed(Data().m_NormalSpeed);
    _destination.reset();
    _hasReachedEscapePoint = false;
    if (_navmeshToAnimator)
        _navmeshToAnimator->SetExtraSpeed(0);
}

void EnemyFleeState::ProcessFleeing()
{
    // The timer counts from the last position found, not from arrival: with an interval of 2, an
    // enemy that arrives after 1.2 seconds stands for 0.8 before it runs again.
    if (_escapeTimer >= m_IntervalBetweenChangeEscapePoint && HasDetectedEnemy())
        FindAndMoveToEscapePosition();
    if (!_destination || !Mover().AlmostReachedDestination())
        return;
    _hasReachedEscapePoint = true;
    Mover().StopMovement();
    OnReachedEscapePoint();
}

void EnemyFleeState::FindAndMoveToEscapePosition()
{
    _destination = GetEscapePosition(false);
    // The timer is left as it is, so a search that fails after the interval is repeated on the
    // next frame.
    if (!_destination)
        return;
    Mover().MoveToPosition(*_destination);
    _hasReachedEscapePoint = false;
    _escapeTimer = 0;
}

Ref<Transform> EnemyFleeState::GetCurrentEnemyTargetTransform() const
{
    return HasTarget() ? GetCurrentTarget()->GetTransform() : nullptr;
}

Vec3 EnemyFleeState::FleeDirection() const { return -(HasTarget() ? DirectionToTarget() : Body().Forward()); }

std::optional<Vec3> EnemyFleeState::GetEscapePosition(bool requiresSamplingForAccuracy)
{
    const Vec3 direction = FleeDirection();
    if (const std::optional<Vec3> point = PickEscapePoint())
        return point;
    EscapeSearch search = PlanEscapeSearch(direction);
    search.requiresSamplingForAccuracy = requiresSamplingForAccuracy;
    return GetNavmeshPositionToMove(search);
}

std::optional<Vec3> EnemyFleeState::PickEscapePoint() const
{
    if (!m_PickFromEscapePoints || !Context->PreyZone)
        return {};
    auto& points = Context->PreyZone->EscapePoints;
    // Shuffles the zone's own list in place, so that the first point far enough away is a random
    // choice among those that qualify.
    Helper::Shuffle(points);
    for (const Ref<Transform>& point : points)
        if (Math::Distance(point->Position(), Position()) >= m_MinDistanceForEscapePoints)
            return point->Position();
    return {};
}

std::optional<Vec3> EnemyFleeState::FarthestZonePoint(Vec3 threat, int tries) const
{
    std::optional<Vec3> best;
    for (int i = 0; Context->PreyZone && i < tries; ++i) {
        const Vec3 point = Context->PreyZone->GetRandomPos(true);
        // Points nearer than the least running distance are dropped even if they lie far from the
        // threat. When all tries fail, or there is no zone, the result is empty.
        if (!Context->PreyZone->CheckIfIsInsideZone(point) || Planar::Distance(point, Position()) < m_Distance.x)
            continue;
        if (!best || Planar::Distance(point, threat) > Planar::Distance(*best, threat))
            best = point;
    }
    return best;
}

EnemyFleeState::EscapeSearch EnemyFleeState::PlanEscapeSearch(Vec3 direction) const
{
    EscapeSearch search{.direction = direction,
                        .minDistance = m_Distance.x,
                        .maxDistance = m_Distance.y,
                        .angleRange = m_AngleRange,
                        .tryTimes = m_TryTimes,
                        .origin = std::nullopt,
                        .maxCheckDistance = static_cast<float>(m_MaxDistanceFromOrigin)};
    if (m_FleeOrigin == FleeOrigin::None)
        return search;

    const Ref<EnemySpawnZone> zone = m_FleeOrigin == FleeOrigin::PreyZone ? Context->PreyZone : nullptr;
    const Vec3 home = zone ? zone->GetTransform()->Position() : Enemy().InitialPosition;
    // Taking the enemy's own height keeps a difference in level from using up the allowed
    // distance.
    search.origin = Helper::ChangeY(home, Position().y);
    // Adds half the zone's average side: a zone of 20 by 12 adds 8, so a setting of 15 becomes 23.
    if (zone)
        search.maxCheckDistance += (zone->Size().x + zone->Size().y) * 0.25f;

    // Strayed too far, beyond 26 in that example with a least distance of 3. Heading home now
    // outranks running from the crab, and the narrower spread keeps the probes on that course.
    if (Math::Distance(Position(), *search.origin) > search.maxCheckDistance + m_Distance.x) {
        search.direction = Math::Normalize(Math::Flat((zone ? zone->GetRandomPos() : home) - Position()));
        search.angleRange = zone ? SpreadTowardsZone : SpreadTowardsSpawnPoint;
    }
    return search;
}

std::optional<Vec3> EnemyFleeState::GetNavmeshPositionToMove(const EscapeSearch& search)
{
    return GetNavmeshPositionToMove(search.direction, search.minDistance, search.maxDistance, search.angleRange,
                                    search.tryTimes, search.origin, search.maxCheckDistance,
                                    search.requiresSamplingForAccuracy);
}

std::optional<Vec3> EnemyFleeState::GetNavmeshPositionToMove(Vec3 direction, float minDistance, float maxDistance,
                                                             float angleRange, int tryTimes, std::optional<Vec3> origin,
                                                             float maxCheckDistance, bool requiresSamplingForAccuracy)
{
    if (!CanNavigate())
        return {};
    // A count below one still makes one probe.
    const int tries = std::max(tryTimes, 1);
    for (int i = 1;; ++i) {
        const int side = RandomNumber::CheckProbability(0.5f) ? 1 : -1;
        const float turn = static_cast<float>(side * FanDegrees * (i - 1)) / static_cast<float>(tries);
        // The turns add up, because `direction` is overwritten. With 4 tries they are 0, 15, 30
        // and 45 degrees, each to a random side, so the last probe may point up to 90 degrees away
        // from the first.
        direction = Turned(direction, turn);

        const float jitter = Random::Range(-angleRange / 2, angleRange / 2);
        // The jitter goes into this probe alone and is not carried over to the next.
        const Vec3 target = Position() + Turned(direction, jitter) * maxDistance;
        _navMeshHit = Enemy().m_Agent->Raycast(target);
        std::optional<Vec3> candidate;
        // A clear ray gives its full length. A blocked one still serves if it got at least
        // `minDistance` far; otherwise this probe fails.
        if (!_navMeshHit)
            candidate = target;
        else if (_navMeshHit->distance >= minDistance)
            candidate = _navMeshHit->position;
        // Each later step may empty the candidate again, which sends the loop on to its next
        // probe, or ends it with nothing after the last.
        if (candidate)
            candidate = ClampToOrigin(*candidate, minDistance, origin, maxCheckDistance);
        if (candidate && requiresSamplingForAccuracy)
            candidate = Navigation::Sample(*candidate, SampleRadius, Enemy().m_Agent->Areas);
        if (candidate || i >= tries)
            return candidate;
    }
}

std::optional<Vec3> EnemyFleeState::ClampToOrigin(Vec3 candidate, float minDistance, std::optional<Vec3> origin,
                                                  float maxCheckDistance) const
{
    // No origin, or a limit of 0 or less, means no bound at all.
    if (!origin || maxCheckDistance <= 0 || Math::Distance(candidate, *origin) <= maxCheckDistance)
        return candidate;
    std::optional<Vec3> first, second;
    GeneralHelper::DoesLineSegmentIntersectSphere(Position(), candidate, *origin, maxCheckDistance, first, second);
    // With two crossings the second is taken, where the path leaves the sphere again, rather than
    // the one where it enters.
    const std::optional<Vec3> exit = second ? second : first;
    // With a limit of 23, a run of 8 straight outwards from 18 is cut to 5 and kept for a least
    // distance of 3. From 21 only 2 would remain, so it is refused.
    if (exit && Math::Distance(*exit, Position()) >= minDistance)
        return exit;
    return {};
}

} // namespace Pelanor::Characters::Enemy::FSM::States
