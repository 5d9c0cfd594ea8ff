#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <span>

namespace Engine {

/// A viewpoint that draws nothing itself: the `CameraBrain` takes the enabled one with the highest priority. Without
/// `Follow` and `LookAt` it stays as its object is placed; it never turns with what it follows.
class VirtualCamera : public Component {
    ENGINE_TYPE(VirtualCamera, Component)

public:
    /// Of those with the highest priority, the one that was enabled or given it last.
    static Ref<VirtualCamera> Leader();
    static std::span<const Ref<VirtualCamera>> AllEnabled();

    int Priority() const { return m_Priority; }
    void SetPriority(int priority);
    /// Drops the lag behind its target, as after a teleport.
    void Snap() { m_Placed = false; }
    /// Moves and turns its object; the engine does so after `LateUpdate`.
    void Track(float seconds);
    /// The hand-held wobble at that time, as Euler angles.
    Vec3 NoiseAt(float time) const;

    OptionalRef<Transform> Follow;
    /// In world axes.
    Vec3 FollowOffset{0, 18, -15};
    /// For each world axis, the seconds in which it makes up all but a hundredth of its lag.
    Vec3 Damping{1};
    OptionalRef<Transform> LookAt;
    Vec3 LookOffset;
    float FieldOfView = 40;
    /// Degrees, and wobbles a second.
    float NoiseAmplitude = 0, NoiseFrequency = 1;

    void OnEnable() override;
    void OnDisable() override;

private:
    int m_Priority = 10;
    Vec3 m_TrackedPoint;
    bool m_Placed = false;
};

} // namespace Engine
