#pragma once

#include "game/Prelude.h"

namespace Engine {
class Animator;
class NavAgent;
} // namespace Engine

namespace Pelanor {

class CullChecker;
namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;

/// Makes the walk animation follow the agent's speed.
class NavmeshToAnimator : public Component {
    ENGINE_TYPE(NavmeshToAnimator, Component)

public:
    /// 1 turns the walk into a run.
    void SetExtraSpeed(float speed) { _extraSpeed = speed; }

private:
    void Start() override;
    void Update() override;

    OptionalRef<EnemyEntity> m_EnemyEntity;
    Ref<Animator> m_Animator;
    Ref<NavAgent> m_Agent;
    float _extraSpeed = 0;
    Ref<CullChecker> _cullChecker;
};

} // namespace Pelanor
