#pragma once

#include "engine/scene/Layers.h"
#include "game/Prelude.h"

namespace Pelanor {

namespace Characters::Player {
class PlayerLocomotion;
}
using Characters::Player::PlayerLocomotion;

namespace Characters::Player {

/// Keeps track of how high the crab's body is, and whether it is on the ground.
class PlayerBodyPosition : public Component {
    ENGINE_TYPE(PlayerBodyPosition, Component)

public:
    bool IsPointOnGround(Vec3 point) const;

private:
    void Start() override;
    void Update() override;
    bool IsCloseAbove(float groundHeight) const;

    LayerMask m_LayerMask;
    float m_OffsetY = 0;
    float m_BodyHeight = 1;
    bool m_Gravity = false;
    float m_GravityForce = 9.81f;
    float m_GroundedHeight = 0.1f;

public:
    float YPos = 0;
    bool IsGrounded = false;

private:
    float _lastHeight = 0;
    float _groundHeight = 0;
    Ref<PlayerLocomotion> _locomotion;
};

} // namespace Characters::Player

using Characters::Player::PlayerBodyPosition;

} // namespace Pelanor
