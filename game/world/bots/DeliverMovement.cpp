/*
 * Moves a delivery bot with a navigation agent and works out whether it stands on ground or water.
 * DeliverMovement serves the state machine: it follows the crab, heads for a point reserved at a
 * base, or wanders between such points while patrolling. It holds at most one point at a time and
 * frees it before taking another. DeliverBotLocomotion works on its own each frame: it casts a ray
 * down through the bot, eases the agent's base offset to suit the surface, and switches the
 * swimming animation and water trails.
 */
#include "game/world/bots/DeliverMovement.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/TrailRenderer.h"
#include "framework/utilities/RandomNumber.h"
#include "game/boot/layers/GameLayerTag.h"
#include "game/characters/model/PlayerModel.h"
#include "game/data/stats/StatsManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/world/bots/BotSpawnPoints.h"
#include "game/world/bots/CubManager.h"
#include "game/world/bots/DeliverEntity.h"

namespace Pelanor::DeliverBot {

REGISTER(DeliverMovement, m_NavMeshAgent, m_Animator, _patrolMinDelay, _patrolMaxDelay, _blendSpeed,
         _maxDistanceToFollowThreshold, _closeDistance);
REGISTER(DeliverBotLocomotion, m_WaterLevel, m_BaseOffsetTransitionDuration, m_BaseOffsetOnWater);

namespace {
constexpr std::string_view MoveHorizontal = "MoveHorizontal";
} // namespace

void DeliverMovement::OnCreate()
{
    if (!m_NavMeshAgent)
        m_NavMeshAgent = GetComponent<NavAgent>();
    if (!m_Animator)
        m_Animator = GetComponentInChildren<Animator>();
}

// The fields come first because the calls below read them: the base point is found through the
// entity, and UpdateStat needs the speed stat. Both subscriptions lead to UpdateStat, as either an
// upgrade or a boost changes the speed.
void DeliverMovement::Initialize(Ref<DeliverEntity> entity, Ref<Transform> player, Ref<UpgradableStatSo> movementSpeed)
{
    _deliverEntity = entity;
    _playerTransform = player;
    _movementSpeed = movementSpeed;
    movementSpeed->OnStatUpgraded.Subscribe(this, &DeliverMovement::UpdateStat);
    StatsManager::Instance->OnStatsUpdated.Subscribe(this, &DeliverMovement::UpdateStat);
    _finalDestination = player->Position();
    RetrieveFreeSpawnPointNearPlayerBase();
    MoveToBasePoint();
    UpdateStat();
}

void DeliverMovement::OnDestroy()
{
    if (_movementSpeed)
        _movementSpeed->OnStatUpgraded.Unsubscribe(this, &DeliverMovement::UpdateStat);
    if (StatsManager::Instance)
        StatsManager::Instance->OnStatsUpdated.Unsubscribe(this, &DeliverMovement::UpdateStat);
}

void DeliverMovement::UpdateStat()
{
    SetSpeed(_movementSpeed->CurrentRawValue() *
             StatsManager::Instance->GetValueAsBoostMultiplier(StatsType::BotMovementSpeedBoost));
}

void DeliverMovement::SetSpeed(float speed) { m_NavMeshAgent->Speed = speed; }

void DeliverMovement::MoveToPosition(Vec3 targetPosition)
{
    // StopMovement leaves this set, and a stopped agent would not walk to its new destination.
    m_NavMeshAgent->IsStopped = false;
    m_NavMeshAgent->SetDestination(targetPosition);
}

void DeliverMovement::StopMovement()
{
    if (!m_NavMeshAgent || !m_NavMeshAgent->IsActiveAndEnabled())
        return;
    m_Animator->SetFloat(MoveHorizontal, 0);
    m_NavMeshAgent->IsStopped = true;
}

bool DeliverMovement::AlmostReachedDestination()
{
    const NavAgent& agent = *m_NavMeshAgent;
    // A path still being computed has no useful remaining distance yet, so it does not count as an
    // arrival; nor does a disabled or stopped agent.
    return agent.IsEnabled() && !agent.IsStopped && !agent.IsPathPending() &&
           agent.RemainingDistance() <= agent.StoppingDistance - 1.5f;
}

// Overwrites the held point without freeing it. Callers that may hold one must free it first, or
// it would stay taken with nobody using it.
void DeliverMovement::RetrieveFreeSpawnPointNearPlayerBase()
{
    const OptionalRef<BotSpawnPoints> points =
        _deliverEntity->GetCubManager()->GetBotSpawnPointOnClosestPlayerBase(GetTransform());
    _lastUsedBotSpawnPoints = points;
    _lastPointOnBase = points ? points->GetRandomFreeSpawnPoint(true) : nullptr;
}

OptionalRef<Transform> DeliverMovement::GetPointFromClosestBase()
{
    if (_lastUsedBotSpawnPoints) {
        // Freed before the draw, so that the bot's own point is available again when the others
        // are taken.
        _lastUsedBotSpawnPoints->MarkAsFree(_lastPointOnBase);
        _lastPointOnBase = _lastUsedBotSpawnPoints->GetRandomFreeSpawnPoint(true);
    }
    return _lastPointOnBase;
}

OptionalRef<Transform> DeliverMovement::GetClosestPlayerBaseTransform()
{
    if (_lastUsedBotSpawnPoints && _lastPointOnBase)
        _lastUsedBotSpawnPoints->MarkAsFree(_lastPointOnBase);
    RetrieveFreeSpawnPointNearPlayerBase();
    return _lastPointOnBase;
}

void DeliverMovement::SetInBaseState(bool inBase)
{
    _isInBase = inBase;
    if (inBase) {
        StopMovement();
        return;
    }
    // Leaving the base picks a point at whichever base is nearest now. Zeroing the patrol time
    // makes the next patrol step move at once instead of waiting out the old delay.
    GetClosestPlayerBaseTransform();
    _isPatrolling = false;
    _nextPatrolTime = 0;
}

void DeliverMovement::MoveToBasePoint()
{
    if (_lastPointOnBase)
        MoveToPosition(_lastPointOnBase->Position());
}

void DeliverMovement::FollowPlayerOrToBase(bool toPlayer)
{
    _isInMotion = true;
    // Only a turn from the crab to the base draws a new point, because the bot may have walked
    // closer to another base meanwhile. Repeated calls for the base keep the point already held.
    if (_followingPlayer && !toPlayer) {
        if (_lastUsedBotSpawnPoints && _lastPointOnBase)
            _lastUsedBotSpawnPoints->MarkAsFree(_lastPointOnBase);
        RetrieveFreeSpawnPointNearPlayerBase();
    }
    _followingPlayer = toPlayer;
    if (toPlayer)
        MoveToPosition(_playerTransform->Position());
    else
        MoveToBasePoint();
}

// The caller owns the counter, which counts the calls since the last new target. It goes on rising
// while the bot is far off, so the first call after it comes near can already pass the interval.
void DeliverMovement::HandlePlayerFollowing(int& frameCounter)
{
    ++frameCounter;
    const Vec3 player = _playerTransform->Position();
    // Also once it has come to a stop where the crab was: otherwise, short of the crab's moving 10 away from there, it
    // would wait there for good.
    const bool isNear = glm::distance(GetTransform()->Position(), player) <= _closeDistance ||
                        m_NavMeshAgent->RemainingDistance() <= m_NavMeshAgent->StoppingDistance;
    // With the default values, a crab 12 away from the last target is chased at once. One that has
    // moved only 2, with the bot within 3 of it, gets a new target on every tenth call. This
    // spares the agent a new path on each step.
    if (glm::distance(player, _finalDestination) > _maxDistanceToFollowThreshold ||
        (isNear && frameCounter >= MOVE_UPDATE_INTERVAL)) {
        _finalDestination = player;
        MoveToPosition(player);
        frameCounter = 0;
    }
}

void DeliverMovement::FixedUpdate()
{
    UpdateWalkAnimation();
    if (_isPatrolling)
        Petrol();
}

void DeliverMovement::Petrol()
{
    // With the default delays the next move comes 4 to 8 seconds after this one began, whether or
    // not the bot has arrived by then.
    if (Time::Now() >= _nextPatrolTime) {
        GetPointFromClosestBase();
        _isInMotion = true;
        _patrolCooldown = RandomNumber::GetNextRandomNumber(_patrolMinDelay, _patrolMaxDelay);
        _nextPatrolTime = Time::Now() + _patrolCooldown;
        // Once per move: a destination set again every step keeps the path pending, so the arrival would never show.
        MoveToBasePoint();
    }
    if (!_isInMotion)
        return;
    // The agent halts its stopping distance short, which the arrival test never counts as reached; a halted agent
    // would walk on the spot.
    if (AlmostReachedDestination() || (!m_NavMeshAgent->IsPathPending() && m_NavMeshAgent->Velocity == Vec3{0}))
        _isInMotion = false;
}

void DeliverMovement::UpdateWalkAnimation()
{
    const float target = _isInMotion ? 1.0f : 0.0f;
    // Closes a fixed share of the gap on each step. With a step of 0.02 and a blend speed of 5 the
    // share is 0.1, so from a standstill the blend goes 0.1, 0.19 and on towards 1. The clamp
    // stops a large product from overshooting the target.
    _currentMoveBlend += (target - _currentMoveBlend) * std::clamp(Time::FixedDelta * _blendSpeed, 0.0f, 1.0f);
    m_Animator->SetFloat(MoveHorizontal, _currentMoveBlend);
    // Playback keeps pace with upgrades by comparing the speed with the first tier's: 6 against 4
    // plays at 1.5. It never drops below 1 or exceeds 3.
    m_Animator->Speed =
        AlmostReachedDestination() ? 1 : Math::Clamp(m_NavMeshAgent->Speed / _movementSpeed->GetTier(0).Value, 1, 3);
}

void DeliverBotLocomotion::OnCreate()
{
    _navMeshAgent = GetComponent<NavAgent>();
    _modelHandler = GetComponentInChildren<PlayerModel>();
    _hits.reserve(HitCapacity);
}

void DeliverBotLocomotion::Start()
{
    // Without a model the animator stays empty and the trail list has no entries, which Update
    // allows for.
    if (!_modelHandler)
        return;
    m_Animator = _modelHandler->Animator;
    m_WaterTrail = _modelHandler->WaterTrail;
    m_Animator->SetBool("IsSwimming", IsInWater);
}

void DeliverBotLocomotion::Update()
{
    // Must come first, as it refreshes IsInWater for the test below.
    PlaceOnSurface();
    // Water under the bot is not enough: above the water level it still counts as walking.
    const bool swimming = IsInWater && GetTransform()->Position().y <= m_WaterLevel;
    // Stores the new state and compares the old one, so trails and animator are touched only on a
    // change.
    if (std::exchange(IsSwimming, swimming) == swimming)
        return;
    for (const Ref<TrailRenderer>& trail : m_WaterTrail)
        trail->SetEnabled(swimming);
    if (m_Animator)
        m_Animator->SetBool("IsSwimming", swimming);
}

bool DeliverBotLocomotion::IsWater(const RaycastHit& hit) const
{
    return hit.collider->GetSceneObject()->Tag == GameLayerTag::Instance->WaterTag;
}

void DeliverBotLocomotion::PlaceOnSurface()
{
    const float height = _navMeshAgent->Height;
    // Starts one agent height above the bot and reaches one height below it. With a height of 2
    // and the bot at y 5, the ray runs from 7 down to 3.
    groundTypeCheckRay = {GetTransform()->Position() + Vec3{0, height, 0}, Vec3{0, -1, 0}};
    Physics::RaycastAll(_hits, groundTypeCheckRay, 2 * height, GameLayerTag::Instance->GroundWaterLayerMask());
    if (_hits.size() > HitCapacity)
        _hits.resize(HitCapacity);

    if (_hits.size() == 1 && IsWater(_hits.front())) {
        _debugText = "Only 1 hit, Water";
        if (std::exchange(_canResetTime, false))
            RestartOffsetChange();
        ChangeOffsetTowards(m_BaseOffsetOnWater);
        IsInWater = true;
        _canResetTime = true;
        return;
    }
    if (_hits.size() == 1) {
        _debugText = "Only 1 hit, Ground";
        // IsInWater still holds the previous result here, so the ease back to 0 starts once, on
        // leaving the water, and the following frames carry it on.
        if (IsInWater)
            RestartOffsetChange();
        IsInWater = false;
        _canResetTime = true;
        ChangeOffsetTowards(0);
        return;
    }

    const RaycastHit* water = nullptr;
    const RaycastHit* ground = nullptr;
    for (const RaycastHit& hit : _hits) {
        if (!hit.collider)
            continue;
        // A reference to the pointer, so the assignment below updates either water or ground. Each
        // ends up with its nearest hit, whatever order the hits come in.
        const RaycastHit*& nearest = IsWater(hit) ? water : ground;
        if (!nearest || hit.distance <= nearest->distance)
            nearest = &hit;
    }
    if (water)
        _waterHit = *water;
    if (ground)
        _groundHit = *ground;
    // Water counts only when the ray meets it before the ground and the two surfaces lie more than
    // 0.01 apart. Water at distance 1.5 over ground at 1.9 is water; a film 0.005 above the ground
    // is ground.
    if (std::abs(_waterHit.point.y - _groundHit.point.y) <= 0.01f || !(_waterHit.distance < _groundHit.distance)) {
        _debugText = "Multiple Hits, Ground";
        IsInWater = false;
        _canResetTime = true;
        return;
    }
    _debugText = "Multiple Hits, Water";
    // The flag lets the ease restart on the first frame over shallow water only. The other
    // branches set it again, ready for the next change of surface.
    if (std::exchange(_canResetTime, false))
        RestartOffsetChange();
    IsInWater = true;
    ChangeOffsetTowards(0);
}

// Starts from the current offset, so a change of surface halfway through an ease causes no jump.
void DeliverBotLocomotion::RestartOffsetChange()
{
    _baseOffsetStartValue = _navMeshAgent->BaseOffset;
    _baseOffsetTransitionTimer = 0;
    _isBaseOffsetLerping = true;
}

// Has to be called every frame to advance, and leaves the offset alone once the ease is over.
// Going from 0 to 0.35 over 0.25 seconds, it stands at 0.175 after 0.125 seconds. The early exit
// also covers a duration of 0, which would otherwise divide by zero.
void DeliverBotLocomotion::ChangeOffsetTowards(float target)
{
    _baseOffsetTargetValue = target;
    if (!_isBaseOffsetLerping)
        return;
    _baseOffsetTransitionTimer += Time::Delta();
    if (_baseOffsetTransitionTimer >= m_BaseOffsetTransitionDuration) {
        _navMeshAgent->BaseOffset = target;
        _isBaseOffsetLerping = false;
        return;
    }
    _navMeshAgent->BaseOffset =
        _baseOffsetStartValue + (target - _baseOffsetStartValue) *
                                    std::clamp(_baseOffsetTransitionTimer / m_BaseOffsetTransitionDuration, 0.0f, 1.0f);
}

} // namespace Pelanor::DeliverBot
