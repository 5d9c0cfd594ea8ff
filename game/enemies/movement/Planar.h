#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// Geometry as seen from above.
namespace Planar {

/// The least speed or duration that anything is divided by.
inline constexpr float Least = 0.01f;

inline float Safe(float divisor) { return std::max(divisor, Least); }
inline float Distance(Vec3 a, Vec3 b) { return Math::Length(Math::Flat(b - a)); }
inline Vec3 AtHeight(Vec3 point, float y) { return {point.x, y, point.z}; }
inline Vec3 Turned(Vec3 direction, float degrees) { return Math::AngleAxis(degrees, Math::Up) * direction; }

/// Of length 1, or the fallback where the points all but coincide.
inline Vec3 Direction(Vec3 from, Vec3 to, Vec3 fallback = Math::Zero)
{
    const Vec3 offset = Math::Flat(to - from);
    return Math::Normalize(Math::SqrLength(offset) > 0.001f ? offset : Math::Flat(fallback));
}

} // namespace Planar

} // namespace Pelanor
