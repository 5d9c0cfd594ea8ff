#pragma once

#include "engine/physics/Physics.h"
#include "game/characters/BaseEntityMovement.h"
#include "game/data/stats/UpgradableStatFwd.h"

namespace Engine {
class Animator;
class NavAgent;
class TrailRenderer;
} // namespace Engine

namespace Pelanor {
namespace Characters::Player {
class PlayerModel;
}
using Characters::Player::PlayerModel;
} // namespace Pelanor

namespace Pelanor::DeliverBot {
class BotSpawnPoints;
class DeliverEntity;
} // namespace Pelanor::DeliverBot

namespace Pelanor {
using DeliverBot::BotSpawnPoints;
using DeliverBot::DeliverEntity;
} // namespace Pelanor

namespace Pelanor::DeliverBot {

/// Walks a bot to the crab, or between the points of a base.
class DeliverMovement : public BaseEntityMovement {
    ENGINE_TYPE(DeliverMovement, BaseEntityMovement)

public:
    void MoveToPosition(Vec3 targetPosition) override;
    void StopMovement() override;
    bool AlmostReachedDestination() override;
    void SetSpeed(float speed) override;

    void Initialize(Ref<DeliverEntity> entity, Ref<Transform> player, Ref<UpgradableStatSo> movementSpeed);
    void FollowPlayerOrToBase(bool toPlayer);
    void HandlePlayerFollowing(int& frameCounter);
    /// Swaps the point that it holds for a random free one of the same base; none when no point is free.
    OptionalRef<Transform> GetPointFromClosestBase();
    /// Takes the speed stat's value again, after an upgrade or a change of boosts.
    void UpdateStat();

    void Patrol(bool patrolling) { _isPatrolling = patrolling; }
    void GoToBase() { FollowPlayerOrToBase(false); }
    void FollowPlayer() { FollowPlayerOrToBase(true); }
    Ref<Transform> GetPlayerTransform() const { return _playerTransform; }
    /// Picks a point of the nearest base again.
    OptionalRef<Transform> GetClosestPlayerBaseTransform();
    void SetInBaseState(bool inBase);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void UpdateWalkAnimation();
    void Petrol();
    void RetrieveFreeSpawnPointNearPlayerBase();
    void MoveToBasePoint();

    Ref<NavAgent> m_NavMeshAgent;
    Ref<Animator> m_Animator;
    float _patrolMinDelay = 4, _patrolMaxDelay = 8;
    float _blendSpeed = 5;
    float _maxDistanceToFollowThreshold = 10;
    float _closeDistance = 3;
    float _nextPatrolTime = 0;
    float _patrolCooldown = 0;
    bool _isPatrolling = false, _isInMotion = false, _followingPlayer = false, _isInBase = false;
    OptionalRef<BotSpawnPoints> _lastUsedBotSpawnPoints;
    OptionalRef<Transform> _lastPointOnBase;
    Ref<Transform> _playerTransform;
    Ref<UpgradableStatSo> _movementSpeed;
    Vec3 _finalDestination{0};
    float _currentMoveBlend = 0;
    Ref<DeliverEntity> _deliverEntity;
    /// Fixed steps between re-targets near the crab.
    static constexpr int MOVE_UPDATE_INTERVAL = 10;
};

/// Finds out what a bot stands on: it floats a little higher on open water, and swims there.
class DeliverBotLocomotion : public Component {
    ENGINE_TYPE(DeliverBotLocomotion, Component)

public:
    Vec3 GetPlayerSurfacePos() const { return GetTransform()->Position() + Vec3{0, IsSwimming ? 0.3f : 0, 0}; }

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void PlaceOnSurface();
    void RestartOffsetChange();
    void ChangeOffsetTowards(float target);
    bool IsWater(const RaycastHit& hit) const;

    static constexpr std::size_t HitCapacity = 10;

    std::vector<Ref<TrailRenderer>> m_WaterTrail;
    OptionalRef<Animator> m_Animator;

public:
    bool IsInWater = false;

private:
    OptionalRef<PlayerModel> _modelHandler;
    float m_WaterLevel = 0;

public:
    bool IsSwimming = false;

private:
    float m_BaseOffsetTransitionDuration = 0.25f;
    float _baseOffsetTransitionTimer = 0, _baseOffsetStartValue = 0, _baseOffsetTargetValue = 0;
    bool _isBaseOffsetLerping = false;
    bool _canResetTime = false;
    Ray groundTypeCheckRay{};
    std::vector<RaycastHit> _hits;
    Ref<NavAgent> _navMeshAgent;
    std::string _debugText;
    RaycastHit _waterHit, _groundHit;
    float m_BaseOffsetOnWater = 0.35f;
};

} // namespace Pelanor::DeliverBot

namespace Pelanor {
using DeliverBot::DeliverBotLocomotion;
using DeliverBot::DeliverMovement;
} // namespace Pelanor
