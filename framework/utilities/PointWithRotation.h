#pragma once

#include "framework/Prelude.h"

namespace Kestra {

/// A place and a heading, in degrees about the vertical axis.
struct PointWithRotation {
    static PointWithRotation Identity() { return {}; }

    Vec3 Position{0};
    float Rotation = 0;

    bool operator==(const PointWithRotation&) const = default;

    FIELDS(Position, Rotation)
};

struct PointsWithRotation {
    std::vector<PointWithRotation> m_Points;

    FIELDS(m_Points)
};

} // namespace Kestra
