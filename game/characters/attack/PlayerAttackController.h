#pragma once

#include "game/Prelude.h"

namespace Engine {
class CapsuleCollider;
}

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
class PlayerEnemyChaseController;
namespace Characters::Player {
class PlayerMovementController;
}
using Characters::Player::PlayerMovementController;

/// Picks the crab's target among the enemies in reach, and turns the crab to it when that does not fight the steering.
class PlayerAttackController : public Component {
    ENGINE_TYPE(PlayerAttackController, Component)

public:
    /// While attacking is disabled it can only be cleared.
    void SetCurrentTarget(Ref<EnemyEntity> target);
    /// The cone does not count during auto-hunt.
    bool IsEnemyInAttackRange(Ref<EnemyEntity> enemyEntity, bool checkPrecise, bool checkAttackCone) const;
    bool IsAnyEnemyInAttackRange() const { return !EnemyTargets.empty(); }
    float AttackRadius() const;
    void SetAttackAsDisabled(bool disabled);
    /// Forgets all enemies; those in reach enter again.
    void ResetTargets();

    void SetAllowRotation();
    void DisableAllowRotation();
    void AttackHelper(bool attacking) { IsAttacking = attacking; }

    bool IsAttacking = false;
    Ref<EnemyEntity> CurrentTarget;
    std::vector<Ref<EnemyEntity>> EnemyTargets;
    std::vector<Ref<EnemyEntity>> EnemyTargetsInAttackCone;
    bool IsAttackDisabled = false;
    bool ShowAttackRange = true;
    bool AllowAttackWhileMoving = true;
    bool IntelligentRotation = true;
    bool AllowRotationWhenMoving = false;

    /// The new target, or none.
    Event<Ref<EnemyEntity>> OnTargetEnemyAdded;
    /// The target left the range alive.
    Event<Ref<EnemyEntity>> OnLostActiveTargetEvent;
    /// The target died or vanished.
    Event<Ref<EnemyEntity>> OnTargetEnemyDiedEvent;
    // Into and out of the range
    Event<Ref<EnemyEntity>> OnEnemyTargetAddedEvent;
    Event<Ref<EnemyEntity>> OnEnemyTargetRemovedEvent;

private:
    void Start() override;
    void Update() override;
    void OnRangeEntered(Ref<SceneObject> self, Ref<Collider> other);
    void OnRangeLeft(Ref<SceneObject> self, Ref<Collider> other);
    void OnConeEntered(Ref<SceneObject> self, Ref<Collider> other);
    void OnConeLeft(Ref<SceneObject> self, Ref<Collider> other);
    void ProcessEnemyElimination(Ref<EnemyEntity> enemy);
    void ForgetVanishedEnemies();
    /// Unmarks the target, clears it, and stops attacking.
    void ReleaseTarget();
    void PickTarget();
    bool HasRotationRules() const { return IntelligentRotation && AllowAttackWhileMoving; }
    void DecideRotation();
    void TickRotation();
    void TurnToTarget();

    Ref<PlayerMovementController> m_PlayerMovementController;
    Ref<CargoStorage> m_CargoStorage;
    Ref<TriggerEventLauncher> m_TriggerEventLauncher;
    Ref<TriggerEventLauncher> m_AttackConeTriggerEventLauncher;
    Ref<SceneObject> m_AttackRangeVisualizer;
    /// How long a target must stay within `m_RequiredMaxAngle` before the steered crab turns to it.
    float m_AllowRotationAfterTime = 1.5f;
    float m_RequiredMaxAngle = 30;
    /// A target regained within this time is turned to at once.
    float m_ReAllowRotationTime = 2;

    Ref<CapsuleCollider> _capsuleCollider;
    Ref<PlayerEnemyChaseController> _enemyChaseController;
    Ref<EnemyEntity> _lastTarget;
    float _targetSetNullAt = 0;
    float _targetInAttackConeForTime = 0;
};

} // namespace Pelanor
