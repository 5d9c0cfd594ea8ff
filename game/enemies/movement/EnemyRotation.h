#pragma once

#include "game/Prelude.h"

#include <optional>

namespace Pelanor {

/// Turns an enemy, or one of its parts, about the vertical. Call one of its turns on every frame.
class EnemyRotation : public Component {
    ENGINE_TYPE(EnemyRotation, Component)

public:
    Ref<Transform> RotationTransform() const;
    void RotateTowards(Vec3 point, float turnSpeed) const;
    /// Starts slowly, and speeds up for as long as it keeps turning the same way.
    void RotateTowardsRamped(Vec3 point, float turnSpeed);

private:
    std::optional<Quat> FacingOf(Vec3 point) const;
    void UpdateRamp(Quat goal, float turnSpeed);

    /// Its own by default.
    OptionalRef<Transform> m_RotationTransform;
    int _rotationDirection = 1;
    /// Degrees in one call.
    float _currentMaxRotation = 0;
    float _lastRampUpdateTime = 0;
};

} // namespace Pelanor
