/*
 * Keeps the enabled cameras in a list whose order settles ties in priority, and moves each
 * camera's object after its targets in `Track`.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/content/Register.h"

namespace Engine {
namespace {

/// The most recently promoted comes last.
std::vector<Ref<VirtualCamera>> s_Enabled;

} // namespace

REGISTER(VirtualCamera, m_Priority, Follow, FollowOffset, Damping, LookAt, LookOffset, FieldOfView, NoiseAmplitude,
         NoiseFrequency, SetPriority);

Ref<VirtualCamera> VirtualCamera::Leader()
{
    Ref<VirtualCamera> leader;
    // Later entries win ties through `>=`: priorities 10, 20, 20 give the third.
    for (const Ref<VirtualCamera>& camera : s_Enabled)
        if (!leader || camera->m_Priority >= leader->m_Priority)
            leader = camera;
    return leader;
}

std::span<const Ref<VirtualCamera>> VirtualCamera::AllEnabled() { return s_Enabled; }

void VirtualCamera::SetPriority(int priority)
{
    // An unchanged priority keeps its place in the list, and a disabled camera is not added.
    if (std::exchange(m_Priority, priority) != priority && std::erase(s_Enabled, Ref<VirtualCamera>(this)) > 0)
        s_Enabled.push_back(this);
}

void VirtualCamera::OnEnable()
{
    s_Enabled.push_back(this);
    Snap();
}

void VirtualCamera::OnDisable() { std::erase(s_Enabled, Ref<VirtualCamera>(this)); }

void VirtualCamera::Track(float seconds)
{
    // Only the target's motion is damped, so that a zoom through the offset answers at once.
    if (Follow) {
        const Vec3 target = Follow->Position();
        for (int axis = 0; axis < 3; ++axis) {
            // The share of the lag that is left. With a damping of 1, half a second leaves 0.1 and
            // two such steps 0.01, the same as one whole second, so frame rate does not matter.
            // After `Snap` it is 0 and the point jumps to its target.
            const float lag = m_Placed && Damping[axis] > 0 ? std::pow(0.01f, seconds / Damping[axis]) : 0;
            m_TrackedPoint[axis] = Math::Lerp(target[axis], m_TrackedPoint[axis], lag);
        }
        GetTransform()->SetPosition(m_TrackedPoint + FollowOffset);
    }
    m_Placed = static_cast<bool>(Follow);
    // Aiming at the damped point keeps the view from turning while the camera lags.
    if (LookAt)
        GetTransform()->LookAt((LookAt == Follow ? m_TrackedPoint : LookAt->Position()) + LookOffset);
}

Vec3 VirtualCamera::NoiseAt(float time) const
{
    const auto wobble = [&](float row) { return (Math::Perlin(time * NoiseFrequency, row) * 2 - 1) * NoiseAmplitude; };
    return {wobble(0.37f), wobble(5.61f), wobble(9.43f) / 2};
}

} // namespace Engine
