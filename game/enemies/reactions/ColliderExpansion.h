#pragma once

#include "game/Prelude.h"

namespace Engine {
class BoxCollider;
}

namespace Pelanor {

namespace Characters::Enemy {

/// Eases a hitbox between its authored shape and a larger one.
class ColliderExpansion : public Component {
    ENGINE_TYPE(ColliderExpansion, Component)

private:
    void Start() override;
    void FixedUpdate() override;

    Ref<BoxCollider> m_BoxCollider;
    float m_Speed = 0;
    Vec3 m_ExpandedSize;
    Vec3 m_ExpandPosition;

public:
    bool CanExpand = false;

private:
    Vec3 _initialSize;
    Vec3 _initialPosition;
};

} // namespace Characters::Enemy
using Characters::Enemy::ColliderExpansion;

} // namespace Pelanor
