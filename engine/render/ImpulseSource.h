#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Shakes the view of every `CameraBrain`. Shakes add up, and die away in real time so that a pause cannot hold one.
class ImpulseSource : public Component {
    ENGINE_TYPE(ImpulseSource, Component)

public:
    void GenerateImpulse(float force);
    /// The present displacement, in the camera's own axes.
    static Vec3 Shake();

    /// How far a force of 1 moves the camera.
    float Amplitude = 0.25f;
    float Duration = 0.3f;
    /// Swings a second.
    float Frequency = 13;
};

} // namespace Engine
