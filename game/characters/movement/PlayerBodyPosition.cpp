/*
 * Samples the ground under the body each frame and works out a height in YPos and the IsGrounded
 * flag; it does not move the transform itself. A cast that finds nothing keeps the previous ground
 * height and flag.
 */
#include "game/characters/movement/PlayerBodyPosition.h"

#include "engine/content/Register.h"
#include "engine/physics/Physics.h"
#include "game/characters/movement/PlayerLocomotion.h"

namespace Pelanor::Characters::Player {

REGISTER(PlayerBodyPosition, m_LayerMask, m_OffsetY, m_BodyHeight, m_Gravity, m_GravityForce, m_GroundedHeight);

void PlayerBodyPosition::Start() { _locomotion = GetComponent<PlayerLocomotion>(); }

void PlayerBodyPosition::Update()
{
    const Vec3 position = GetTransform()->Position();
    // Starting 2 above the body also finds ground that has risen over it; the reach ends 8 below.
    if (const auto hit = Physics::Raycast({position + Math::Up * 2, Math::Down}, 10, m_LayerMask)) {
        _groundHeight = hit->point.y;
        if (_lastHeight < _groundHeight)
            YPos = m_BodyHeight + std::max(m_OffsetY, _groundHeight);
        IsGrounded = IsCloseAbove(_groundHeight);
    }
    if (m_Gravity && !IsGrounded && !_locomotion->IsInWater)
        YPos = std::max(YPos - m_GravityForce * Time::Delta(), _groundHeight);
    _lastHeight = position.y;
}

bool PlayerBodyPosition::IsPointOnGround(Vec3 point) const
{
    const auto hit = Physics::Raycast({point + Math::Up, Math::Down}, 3, m_LayerMask);
    return hit && IsCloseAbove(hit->point.y);
}

bool PlayerBodyPosition::IsCloseAbove(float groundHeight) const
{
    // With the defaults the limit is 1.1, and a body below the ground counts as distance 0.
    return std::max(GetTransform()->Position().y - groundHeight, 0.0f) < m_BodyHeight + m_GroundedHeight;
}

} // namespace Pelanor::Characters::Player
