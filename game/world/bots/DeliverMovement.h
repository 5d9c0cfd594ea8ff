#pragma once

#include "engine/physics/Physics.h"
#include "game/characters/BaseEntityMovement.h"

namespace Engine {
class Animator;
class NavAgent;
} // namespace Engine

namespace Pelanor {

class BotSpawnPoints;
class DeliverEntity;
class PlayerModel;
class UpgradableStatSo;

/// Walks a bot to the crab, or between the points of a base.
class DeliverMovement : public BaseEntityMovement {
    ENGINE_TYPE(DeliverMovement, BaseEntityMovement)

public:
    static constexpr int MOVE_UPDATE_INTERVAL = 10;

    void Initialize(Ref<DeliverEntity> entity, Ref<Transform> player, Ref<UpgradableStatSo> movementSpeed);

    void MoveToPosition(Vec3 targetPosition) override;
    void StopMovement() override;
    bool AlmostReachedDestination() override;
    void SetSpeed(float speed) override;

    void Patrol(bool patrolling) { _isPatrolling = patrolling; }
    void FollowPlayerOrToBase(bool toPlayer);
    void HandlePlayerFollowing(int& frameCounter);
    /// Swaps the point that it holds for a random free one; none without a base.
    Ref<Transform> GetPointFromClosestBase();
    Ref<Transform> GetPlayerTransform() const { return _playerTransform; }

private:
    void FixedUpdate() override;
    void UpdateStat();
    void UpdateWalkAnimation();
    void PatrolStep();
    void RetrieveFreeSpawnPointNearPlayerBase();
    void MoveToBasePoint();

    Ref<NavAgent> m_NavMeshAgent;
    Ref<Animator> m_Animator;
    float _patrolMinDelay = 4, _patrolMaxDelay = 8;
    float _blendSpeed = 5;
    float _maxDistanceToFollowThreshold = 10;
    float _closeDistance = 3;

    Ref<DeliverEntity> _deliverEntity;
    Ref<Transform> _playerTransform;
    Ref<UpgradableStatSo> _movementSpeed;
    Ref<BotSpawnPoints> _lastUsedBotSpawnPoints;
    Ref<Transform> _lastPointOnBase;
    Vec3 _finalDestination{0};
    float _nextPatrolTime = 0;
    float _currentMoveBlend = 0;
    bool _isPatrolling = false, _isInMotion = false, _followingPlayer = false;
};

/// Finds out what a bot stands on, and makes it swim in water.
class DeliverBotLocomotion : public Component {
    ENGINE_TYPE(DeliverBotLocomotion, Component)

public:
    Vec3 GetPlayerSurfacePos() const { return GetTransform()->Position() + Vec3{0, IsSwimming ? 0.3f : 0, 0}; }

    bool IsInWater = false;
    bool IsSwimming = false;

private:
    void OnCreate() override;
    void Update() override;
    void PlaceOnSurface();
    void EaseOffsetTo(float target);

    float m_WaterLevel = 0;
    float m_BaseOffsetTransitionDuration = 0.25f;
    float m_BaseOffsetOnWater = 0.35f;

    Ref<NavAgent> _navMeshAgent;
    Ref<PlayerModel> _modelHandler;
    std::vector<RaycastHit> _hits;
    float _baseOffsetTransitionTimer = 0, _baseOffsetStartValue = 0, _baseOffsetTargetValue = 0;
};

} // namespace Pelanor
