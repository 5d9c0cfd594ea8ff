/*
 * Turns a transform towards a point about the vertical, either by a fixed share of the remaining
 * angle or with a cap that grows while the turn goes on. The ramped turn keeps its cap, side and
 * last call time between calls, so UpdateRamp must run before the cap is used.
 */
#include "game/enemies/movement/EnemyRotation.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(EnemyRotation, m_RotationTransform);

Ref<Transform> EnemyRotation::RotationTransform() const
{
    if (m_RotationTransform)
        return m_RotationTransform;
    return GetTransform();
}

std::optional<Quat> EnemyRotation::FacingOf(Vec3 point) const
{
    const Vec3 offset = Math::Flat(point - RotationTransform()->Position());
    // Directly above or below there is no heading, and the callers leave the rotation alone.
    if (Math::SqrLength(offset) <= 0.0001f)
        return {};
    return Math::LookRotation(offset);
}

void EnemyRotation::RotateTowards(Vec3 point, float turnSpeed) const
{
    const Ref<Transform> turned = RotationTransform();
    if (const std::optional<Quat> goal = FacingOf(point))
        turned->SetRotation(Math::Slerp(turned->Rotation(), *goal, Time::Delta() * turnSpeed));
}

void EnemyRotation::RotateTowardsRamped(Vec3 point, float turnSpeed)
{
    const std::optional<Quat> goal = FacingOf(point);
    if (!goal)
        return;
    UpdateRamp(*goal, turnSpeed);
    const Ref<Transform> turned = RotationTransform();
    const Quat current = turned->Rotation();
    const Quat uncapped = Math::Slerp(current, *goal, Time::Delta() * turnSpeed);
    // A quaternion and its negative are the same rotation, hence the absolute value.
    const float dot = std::abs(glm::dot(current, uncapped));
    const float angle = dot > 0.999999f ? 0 : 2 * std::acos(std::min(dot, 1.0f)) * Math::Rad2Deg;
    // With a cap of 0.3 degrees and a wanted step of 9, a thirtieth of the step is taken. An angle
    // of 0 must not reach the division.
    turned->SetRotation(
        angle == 0 ? uncapped : Math::SlerpUnclamped(current, uncapped, std::min(1.0f, _currentMaxRotation / angle)));
}

void EnemyRotation::UpdateRamp(Quat goal, float turnSpeed)
{
    const float pause = Time::Now() - _lastRampUpdateTime;
    // After a gap of more than two frames the cap shrinks: one second at speed 5 costs 5 degrees.
    if (pause > 2 * Time::Delta())
        _currentMaxRotation = std::max(0.0f, _currentMaxRotation - pause * turnSpeed);

    const int side = Math::SignedAngle(RotationTransform()->Forward(), goal * Math::Forward, Math::Up) > 0 ? 1 : -1;
    // Changing sides starts the ramp again from zero.
    if (std::exchange(_rotationDirection, side) != side)
        _currentMaxRotation = 0;
    _currentMaxRotation += Time::Delta() * turnSpeed;
    _lastRampUpdateTime = Time::Now();
}

} // namespace Pelanor
