#pragma once

#include "game/Prelude.h"

namespace Engine {
class Animator;
class Collider;
class LegsAnimator;
class Model;
class NavAgent;
} // namespace Engine

namespace Pelanor {

class CullChecker;
namespace Characters::Enemy::FSM::Brains {
class EnemyBrain;
}
using Characters::Enemy::FSM::Brains::EnemyBrain;
namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;

/// Lets a creature's feet seek the ground while it stands, and leaves them to its clips while it walks or attacks.
class IKToggleBasedOnNavmesh : public Component {
    ENGINE_TYPE(IKToggleBasedOnNavmesh, Component)

    void LateUpdate() override;

    Ref<NavAgent> m_Agent;
    Ref<LegsAnimator> m_LegsAnimator;
    /// A squared speed.
    float m_Threshold = 0.1f;
    Ref<EnemyBrain> m_EnemyBrain;
    float m_IdleInfluence = 1, m_ActiveInfluence = 0;
    float m_BlendSpeed = 3;
};

/// Sends its agent somewhere and calls back once when it gets there.
class NavMeshUltra : public Component {
    ENGINE_TYPE(NavMeshUltra, Component)

public:
    void SetDestinationWithCallback(Vec3 target, Action callback);
    static void OnAgentReached(const Action& callback) { callback(); }

private:
    void OnCreate() override;
    void Update() override;

    OptionalRef<NavAgent> m_Agent;
    Action _onAgentReachCallback;
    bool _hasLeft = false;
    bool _hasReached = false;
};

/// Switches colliders, meshes and animation off while its `CullChecker` is out of view.
class ColliderCullingToggle : public Component {
    ENGINE_TYPE(ColliderCullingToggle, Component)

    void Start() override;
    void Update() override;
    void Apply();

    std::vector<Ref<Collider>> m_Colliders;

    Ref<CullChecker> _cullChecker;
    /// Skinned and plain meshes alike: both are models here.
    std::vector<Ref<Model>> _meshRenderers;
    Ref<Animator> _animator;
    bool _isEnemy = false;
    Ref<EnemyEntity> _enemyEntity;
    bool _previousState = false;
};

} // namespace Pelanor
