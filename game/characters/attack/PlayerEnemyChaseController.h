#pragma once

#include "game/Prelude.h"

namespace Engine {
class NavAgent;
class SphereCollider;
} // namespace Engine

namespace Kestra {
namespace Utilities {
class TriggerEventLauncher;
}
using Utilities::TriggerEventLauncher;
} // namespace Kestra

namespace Pelanor {

class CargoStorage;
namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;
class PlayerAttackController;
class PlayerData;
class PlayerEntity;
namespace Characters::Player {
class PlayerMovementController;
}
using Characters::Player::PlayerMovementController;

/// Auto-hunt: while the finger is lifted, walks the crab from one nearby enemy to the next.
class PlayerEnemyChaseController : public Component {
    ENGINE_TYPE(PlayerEnemyChaseController, Component)

public:
    void SetAsActivated(bool activated) { IsActivated = activated; }
    void StopChase();

    bool IsActivated = false;

private:
    void Start() override;
    void Update() override;
    void OnDetected(Ref<SceneObject> self, Ref<Collider> other);
    void OnUndetected(Ref<SceneObject> self, Ref<Collider> other);
    void OnLostActiveTarget(Ref<EnemyEntity> enemy);
    void OnTargetDied();
    void OnPlayerDied();
    bool MayHunt() const;
    void FindNextChaseTarget();
    void SetChaseTarget(Ref<EnemyEntity> enemy);
    void FollowTarget(Ref<EnemyEntity> target);
    void StopMoving();

    Ref<TriggerEventLauncher> m_TriggerEventLauncher;
    Ref<CargoStorage> m_CargoStorage;
    float m_ChaseSpeedPercentage = 0.5f;
    /// How far inside its reach the crab stops, and how far a target may move before the path is planned again.
    float m_MoveStopRadius = 0.5f;
    float m_DelayAfterKilling = 0.5f;
    bool m_DisableWhenCargoIsFull = true;
    bool m_ActivateAsSoonAsFingerIsLifted = true;

    Ref<PlayerEntity> _playerEntity;
    Ref<PlayerAttackController> _playerAttackController;
    Ref<PlayerMovementController> _playerMovementController;
    Ref<PlayerData> _playerRuntimeData;
    Ref<SphereCollider> _sphereCollider;
    Ref<NavAgent> _agent;
    std::vector<Ref<EnemyEntity>> _enemyTargets;
    Vec3 _currentMoveTargetPos;
    float _canStartChasingAfter = 0;
    bool _isChasing = false;
};

} // namespace Pelanor
