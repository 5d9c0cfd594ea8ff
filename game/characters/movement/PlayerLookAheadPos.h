#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace Characters::Player {
class PlayerMovementController;
}
using Characters::Player::PlayerMovementController;

namespace Characters::Player {

/// Keeps a smoothed point ahead of its parent, the way that the player steers.
class PlayerLookAheadPos : public Component {
    ENGINE_TYPE(PlayerLookAheadPos, Component)

    void Start() override;
    void Update() override;

    float m_LookAheadMagnitude = 1;
    float m_LookAheadSpeed = 5;
    Ref<PlayerMovementController> m_PlayerMovementController;
    /// A marker for designers; nothing moves it.
    OptionalRef<Transform> m_Sphere;
    Vec3 _lookAheadPos;

public:
    /// Smoothed.
    Vec3 LookAheadPoint;

private:
    bool _hasSeenInput = false;
};

} // namespace Characters::Player

using Characters::Player::PlayerLookAheadPos;

} // namespace Pelanor
