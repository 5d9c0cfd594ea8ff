#pragma once

#include "game/Prelude.h"

namespace Engine {
class AimRig;
}

namespace Kestra {
class TriggerEventLauncher;
}

namespace Pelanor {

class EnemyEntity;

/// Keeps the nearest enemy of its own trigger as the target of one arm, and turns the arm's rig, if it has one,
/// towards it while attacking.
class IKArmAttackController : public Component {
    ENGINE_TYPE(IKArmAttackController, Component)

public:
    void AttackHelper(bool attacking) { m_IsAttacking = attacking; }

    bool m_IsAttacking = false;
    Ref<EnemyEntity> CurrentTarget;

private:
    void Start() override;
    void Update() override;
    void OnEntered(Ref<SceneObject> self, Ref<Collider> other);
    void OnLeft(Ref<SceneObject> self, Ref<Collider> other);
    void Forget(Ref<EnemyEntity> enemy);
    void DriveArm();

    Ref<TriggerEventLauncher> m_TriggerEventLauncher;
    OptionalRef<AimRig> m_ArmRig;
    /// Of the rig's weight, per second, so that the arm swings over rather than snapping.
    float m_AimSpeed = 5;
    std::vector<Ref<EnemyEntity>> _enemyTargets;
};

} // namespace Pelanor
