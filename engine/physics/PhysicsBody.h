#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Moves its object by a velocity at each fixed step. Its colliders notice everything along the way, however thin,
/// but nothing stops it. Objects that are moved by other means need no body.
class PhysicsBody final : public Component {
    ENGINE_TYPE(PhysicsBody, Component)

public:
    /// Acts during the next fixed step only.
    void AddAcceleration(Vec3 acceleration) { m_Acceleration += acceleration; }

    void OnEnable() override;
    void OnDisable() override;

    Vec3 Velocity{0};
    /// Degrees a second about the world's axes.
    Vec3 AngularVelocity{0};
    bool UseGravity = false;

private:
    friend class PhysicsWorld;
    /// Gives the distance moved.
    Vec3 Advance(float seconds);

    Vec3 m_Acceleration{0};
};

} // namespace Engine
