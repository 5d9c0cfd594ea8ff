/*
 * Rocks an object around a resting local pose by adding a sine wave and smooth noise to its
 * height, pitch and roll. Each frame starts from the stored pose, so the offsets never build up.
 */
#include "game/ui/motion/BoatIdleMotion.h"

#include "engine/content/Register.h"

#include <cmath>
#include <numbers>

namespace Pelanor {

REGISTER(BoatIdleMotion, verticalAmplitude, verticalSpeed, verticalNoiseAmplitude, verticalNoiseSpeed,
         rotationAmplitude, rotationSpeed, rotationNoiseAmplitude, rotationNoiseSpeed);

void BoatIdleMotion::SetInitialPositionAndRotation(Vec3 position, Quat rotation)
{
    initialLocalPosition = position;
    initialLocalRotation = rotation;
}

void BoatIdleMotion::Start()
{
    // Overwrites a pose set before the start; one set later becomes the new centre of the motion.
    SetInitialPositionAndRotation(GetTransform()->LocalPosition(), GetTransform()->LocalRotation());
}

void BoatIdleMotion::Update()
{
    const float time = Time::Now();
    // Stretches noise from 0..1 to -1..1, so 0.75 becomes 0.5. A separate row for each motion
    // keeps them from moving in step.
    const auto noise = [time](float speed, float row) { return 2 * Math::Perlin(time * speed, row) - 1; };
    const float lift =
        verticalAmplitude * std::sin(time * verticalSpeed) + verticalNoiseAmplitude * noise(verticalNoiseSpeed, 0);
    const float pitch =
        rotationAmplitude * std::sin(time * rotationSpeed) + rotationNoiseAmplitude * noise(rotationNoiseSpeed, 1);
    // Runs a quarter turn ahead of the pitch, so the tilt circles instead of swinging along one
    // line.
    const float roll = rotationAmplitude * std::sin(time * rotationSpeed + std::numbers::pi_v<float> / 2) +
                       rotationNoiseAmplitude * noise(rotationNoiseSpeed, 2);
    GetTransform()->SetLocalPosition(initialLocalPosition + Vec3(0, lift, 0));
    GetTransform()->SetLocalRotation(initialLocalRotation * Math::Euler(pitch, 0, roll));
}

} // namespace Pelanor
