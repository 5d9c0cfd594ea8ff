/*
 * Keeps the tuning and the stored rest pose for a gentle up-and-down and rocking motion, each with
 * its own noise layer.
 */
#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// Bobs and rocks something that floats, about its rest pose.
class BoatIdleMotion : public Component {
    ENGINE_TYPE(BoatIdleMotion, Component)

public:
    void SetInitialPositionAndRotation(Vec3 position, Quat rotation);

private:
    void Start() override;
    void Update() override;

    float verticalAmplitude = 0.1f, verticalSpeed = 0.5f;
    float verticalNoiseAmplitude = 0.05f, verticalNoiseSpeed = 0.3f;
    float rotationAmplitude = 2, rotationSpeed = 0.3f;
    float rotationNoiseAmplitude = 1, rotationNoiseSpeed = 0.2f;

    // Measured from the parent; the defaults mean its origin, unturned.
    Vec3 initialLocalPosition{0};
    Quat initialLocalRotation{1, 0, 0, 0};
};

} // namespace Pelanor
