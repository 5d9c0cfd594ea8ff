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

namespace Pelanor {

REGISTER(DeliverMovement, m_NavMeshAgent, m_Animator, _patrolMinDelay, _patrolMaxDelay, _blendSpeed,
         _maxDistanceToFollowThreshold, _closeDistance);
REGISTER(DeliverBotLocomotion, m_WaterLevel, m_BaseOffsetTransitionDuration, m_BaseOffsetOnWater);

namespace {
constexpr std::string_view MoveHorizontal = "MoveHorizontal";
} // namespace

void DeliverMovement::Initialize(Ref<DeliverEntity> entity, Ref<Transform> player, Ref<UpgradableStatSo> movementSpeed)
{
    _deliverEntity = entity;
    _playerTransform = player;
    _movementSpeed = movementSpeed;
    _finalDestination = player->Position();
    movementSpeed->OnStatUpgraded.Subscribe(this, &DeliverMovement::UpdateStat);
    StatsManager::Instance->OnStatsUpdated.Subscribe(this, &DeliverMovement::UpdateStat);
    RetrieveFreeSpawnPointNearPlayerBase();
    MoveToBasePoint();
    UpdateStat();
}

void DeliverMovement::UpdateStat()
{
    SetSpeed(_movementSpeed->CurrentRawValue() *
             StatsManager::Instance->GetValueAsBoostMultiplier(StatsType::BotMovementSpeedBoost));
}

void DeliverMovement::SetSpeed(float speed) { m_NavMeshAgent->Speed = speed; }

void DeliverMovement::MoveToPosition(Vec3 targetPosition)
{
    m_NavMeshAgent->IsStopped = false;
    m_NavMeshAgent->SetDestination(targetPosition);
}

void DeliverMovement::StopMovement()
{
    m_Animator->SetFloat(MoveHorizontal, 0);
    m_NavMeshAgent->IsStopped = true;
}

bool DeliverMovement::AlmostReachedDestination()
{
    const NavAgent& agent = *m_NavMeshAgent;
    return agent.IsEnabled() && !agent.IsStopped && !agent.IsPathPending() &&
           agent.RemainingDistance() <= agent.StoppingDistance - 1.5f;
}

void DeliverMovement::RetrieveFreeSpawnPointNearPlayerBase()
{
    const Ref<BotSpawnPoints> points =
        _deliverEntity->GetCubManager()->GetBotSpawnPointOnClosestPlayerBase(GetTransform());
    if (!points || points->GetFreeSpawnPoints().empty())
        return;
    if (_lastUsedBotSpawnPoints)
        _lastUsedBotSpawnPoints->MarkAsFree(_lastPointOnBase);
    _lastUsedBotSpawnPoints = points;
    _lastPointOnBase = points->GetRandomFreeSpawnPoint(true);
}

Ref<Transform> DeliverMovement::GetPointFromClosestBase()
{
    if (_lastUsedBotSpawnPoints) {
        _lastUsedBotSpawnPoints->MarkAsFree(_lastPointOnBase);
        _lastPointOnBase = _lastUsedBotSpawnPoints->GetRandomFreeSpawnPoint(true);
    }
    return _lastPointOnBase;
}

void DeliverMovement::MoveToBasePoint()
{
    if (_lastPointOnBase)
        MoveToPosition(_lastPointOnBase->Position());
}

void DeliverMovement::FollowPlayerOrToBase(bool toPlayer)
{
    _isInMotion = true;
    if (std::exchange(_followingPlayer, toPlayer) && !toPlayer)
        RetrieveFreeSpawnPointNearPlayerBase();
    if (toPlayer)
        MoveToPosition(_playerTransform->Position());
    else
        MoveToBasePoint();
}

void DeliverMovement::HandlePlayerFollowing(int& frameCounter)
{
    const Vec3 player = _playerTransform->Position();
    // One that has arrived where the crab was would otherwise wait there until the crab is far away.
    const bool isNear = glm::distance(GetTransform()->Position(), player) <= _closeDistance ||
                        m_NavMeshAgent->RemainingDistance() <= m_NavMeshAgent->StoppingDistance;
    const bool isDue = ++frameCounter >= MOVE_UPDATE_INTERVAL && isNear;
    if (!isDue && glm::distance(player, _finalDestination) <= _maxDistanceToFollowThreshold)
        return;
    _finalDestination = player;
    MoveToPosition(player);
    frameCounter = 0;
}

void DeliverMovement::FixedUpdate()
{
    UpdateWalkAnimation();
    if (_isPatrolling)
        PatrolStep();
}

void DeliverMovement::PatrolStep()
{
    if (Time::Now() >= _nextPatrolTime) {
        GetPointFromClosestBase();
        MoveToBasePoint();
        _isInMotion = true;
        _nextPatrolTime = Time::Now() + RandomNumber::GetNextRandomNumber(_patrolMinDelay, _patrolMaxDelay);
    }
    if (AlmostReachedDestination() || (!m_NavMeshAgent->IsPathPending() && m_NavMeshAgent->Velocity == Vec3{0}))
        _isInMotion = false;
}

void DeliverMovement::UpdateWalkAnimation()
{
    _currentMoveBlend = Math::Lerp(_currentMoveBlend, _isInMotion ? 1 : 0, Time::FixedDelta * _blendSpeed);
    m_Animator->SetFloat(MoveHorizontal, _currentMoveBlend);
    m_Animator->Speed = _isInMotion ? Math::Clamp(m_NavMeshAgent->Speed / _movementSpeed->GetTier(0).Value, 1, 3) : 1;
}

void DeliverBotLocomotion::OnCreate()
{
    _navMeshAgent = GetComponent<NavAgent>();
    _modelHandler = GetComponentInChildren<PlayerModel>();
}

void DeliverBotLocomotion::Update()
{
    PlaceOnSurface();
    const bool swimming = IsInWater && GetTransform()->Position().y <= m_WaterLevel;
    if (std::exchange(IsSwimming, swimming) == swimming)
        return;
    for (const Ref<TrailRenderer>& trail : _modelHandler->WaterTrail)
        trail->SetEnabled(swimming);
    _modelHandler->Animator->SetBool("IsSwimming", swimming);
}

void DeliverBotLocomotion::PlaceOnSurface()
{
    const float height = _navMeshAgent->Height;
    const Ray probe{GetTransform()->Position() + Vec3{0, height, 0}, Vec3{0, -1, 0}};
    Physics::RaycastAll(_hits, probe, 2 * height, GameLayerTag::Instance->GroundWaterLayerMask());
    if (_hits.empty())
        return;

    const auto isWater = [](const RaycastHit& hit) {
        return hit.collider->GetSceneObject()->Tag == GameLayerTag::Instance->WaterTag;
    };
    const auto ground = std::ranges::find_if_not(_hits, isWater);
    const bool isOpenWater = ground == _hits.end();
    IsInWater = isOpenWater || _hits.front().point.y - ground->point.y > 0.01f;
    EaseOffsetTo(isOpenWater ? m_BaseOffsetOnWater : 0);
}

void DeliverBotLocomotion::EaseOffsetTo(float target)
{
    if (std::exchange(_baseOffsetTargetValue, target) != target) {
        _baseOffsetStartValue = _navMeshAgent->BaseOffset;
        _baseOffsetTransitionTimer = 0;
    }
    _baseOffsetTransitionTimer += Time::Delta();
    const bool isDone = _baseOffsetTransitionTimer >= m_BaseOffsetTransitionDuration;
    _navMeshAgent->BaseOffset =
        isDone ? target
               : Math::Lerp(_baseOffsetStartValue, target, _baseOffsetTransitionTimer / m_BaseOffsetTransitionDuration);
}

} // namespace Pelanor
