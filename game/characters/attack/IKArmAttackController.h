#pragma once

#include "game/Prelude.h"

namespace Kestra {
namespace Utilities {
class TriggerEventLauncher;
}
using Utilities::TriggerEventLauncher;
} // namespace Kestra

namespace Pelanor {

namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;

/// Keeps the nearest enemy of its own trigger as the target of one arm.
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

    Ref<TriggerEventLauncher> m_TriggerEventLauncher;
    std::vector<Ref<EnemyEntity>> _enemyTargets;
};

} // namespace Pelanor
