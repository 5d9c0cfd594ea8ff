/*
 * Drives an enemy at its target as far as a leash allows, measured from an origin that the
 * settings pick. `Enter` sends it off at once, then `Update` decides anew whether to run on, walk
 * to the leash's end, or stand and turn. The leash methods read the target's position, so `Update`
 * and `ShouldExitNow` test for a target before they reach them. Without a target no new order is
 * given and the last one stands.
 */
#include "game/enemies/states/chase/EnemyChaseState.h"

#include "engine/content/Register.h"
#include "game/characters/helpers/GeneralHelper.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/enemies/movement/EnemyRotation.h"
#include "game/enemies/movement/NavmeshToAnimator.h"
#include "game/world/zones/EnemySpawnZone.h"

namespace Pelanor {

REGISTER(EnemyChaseState, m_CanChase, m_ChaseInfinite, m_ChaseDistance, m_ChaseOrigin,
         m_RequiresReachingDestinationBeforeExit, m_AddExtraAnimationSpeed);

namespace {

constexpr float ContactGap = 0.1f;
// Shared by `ProcessChasing` and `IsAtLeashEnd`, so the enemy halts within the same distance that
// lets the state end.
constexpr float LeashEndTolerance = 3;
constexpr float WatchingTurnSpeed = 3;

} // namespace

void EnemyChaseState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _navmeshToAnimator = Enemy().GetComponent<NavmeshToAnimator>();
}

void EnemyChaseState::Enter()
{
    if (!m_CanChase)
        return;
    _attackPosition.reset();
    _isChasing = false;
    Mover().SetSpeed(Data().m_AlertedSpeed);
    if (m_AddExtraAnimationSpeed && _navmeshToAnimator)
        _navmeshToAnimator->SetExtraSpeed(1);
    if (HasTarget())
        StartChasing();
}

void EnemyChaseState::StartChasing()
{
    _attackPosition = AttackPosition();
    Mover().MoveToPosition(*_attackPosition);
}

void EnemyChaseState::Update()
{
    if (m_CanChase && HasTarget())
        ProcessChasing();
}

void EnemyChaseState::Exit()
{
    _attackPosition.reset();
    _isChasing = false;
    if (m_AddExtraAnimationSpeed && _navmeshToAnimator)
        _navmeshToAnimator->SetExtraSpeed(0);
}

bool EnemyChaseState::ShouldExitNow()
{
    if (!m_CanChase)
        return true;
    // The last walk may still be under way here; the setting decides whether it has to be finished
    // first.
    if (!HasTarget())
        return !m_RequiresReachingDestinationBeforeExit || Mover().AlmostReachedDestination();
    return !CanChaseToTarget() && IsAtLeashEnd();
}

void EnemyChaseState::ProcessChasing()
{
    _attackPosition = AttackPosition();
    Vec3 leashPoint;
    // Contact comes before the leash test, so a touching enemy stops wherever it is. With radii of
    // 0.5 for the crab and 1 for the enemy, centres 1.55 apart leave 1.05 to the rim and a gap of
    // 0.05, which counts as contact.
    if (Math::Distance(Position(), *_attackPosition) - Enemy().EntityRadius <= ContactGap) {
        Mover().StopMovement();
        _isChasing = false;
    } else if (CanChaseToTarget(leashPoint)) {
        Mover().MoveToPosition(*_attackPosition);
        _isChasing = true;
    } else if (Math::Distance(Position(), leashPoint) > LeashEndTolerance && m_ChaseOrigin != ChaseOrigin::Self) {
        Mover().MoveToPosition(leashPoint);
        _isChasing = true;
    } else {
        // Also the branch for a `Self` leash, whose end moves along with the enemy and could never
        // be walked to.
        Mover().StopMovement();
        Context->EnemyRotation->RotateTowardsRamped(TargetPosition(), WatchingTurnSpeed);
        _isChasing = false;
    }
}

Vec3 EnemyChaseState::AttackPosition() const
{
    const Vec3 crab = TargetPosition();
    return crab + Math::Normalize(Position() - crab) * GetCurrentTarget()->EntityRadius;
}

bool EnemyChaseState::CanChaseToTarget(Vec3& leashPoint) const
{
    leashPoint = TargetPosition();
    if (m_ChaseInfinite || m_ChaseDistance < 0)
        return true;
    leashPoint = LeashEnd();
    return Math::Distance(GetChaseOrigin(), TargetPosition()) < m_ChaseDistance;
}

Vec3 EnemyChaseState::GetChaseOrigin() const
{
    if (m_ChaseOrigin == ChaseOrigin::Self)
        return Position();
    const Ref<EnemySpawnZone> zone = Context->PreyZone;
    // An enemy placed without a zone has no bound to measure from, so its leash starts at its spawn point.
    if (m_ChaseOrigin == ChaseOrigin::SpawnPoint || !zone)
        return Enemy().InitialPosition;

    const Vec3 centre = zone->GetTransform()->Position();
    if (m_ChaseOrigin == ChaseOrigin::PreyZoneBound)
        return GeneralHelper::GetClosestPointOnBound(TargetPosition(), centre, zone->GetTransform()->Forward(),
                                                     zone->Size());
    // Inside the circle the origin is the crab itself, at distance 0. With a size of length 10 the
    // radius is 5: a crab 12 from the centre is 7 from its origin, so a leash of 4 refuses it and
    // ends 9 from the centre.
    return centre + Math::ClampLength(TargetPosition() - centre, Math::Length(zone->Size()) / 2);
}

Vec3 EnemyChaseState::LeashEnd() const
{
    const Vec3 origin = GetChaseOrigin();
    return origin + Math::Normalize(TargetPosition() - origin) * m_ChaseDistance;
}

bool EnemyChaseState::IsAtLeashEnd() const { return Math::Distance(Position(), LeashEnd()) <= LeashEndTolerance; }

} // namespace Pelanor
