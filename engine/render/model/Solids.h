#pragma once

#include "engine/core/Math.h"

#include <array>
#include <span>
#include <vector>

/// The bare surfaces that model recipes are made of.
namespace Engine::Solids {

struct Face {
    std::array<Vec3, 3> corners;
    /// Where the corners lie along a lathe's or a tube's own length, from 0 to 1.
    Vec3 progress;
    /// Which of the slices around the axis it belongs to.
    int slice = 0;
};
using Surface = std::vector<Face>;

/// Turns (radius, height) points about Y. The outside lies to the right of a profile that climbs.
Surface Lathe(std::span<const Vec2> profile, int sides);
/// Of radius 1. With 0 rings it takes as many as suit its sides.
Surface Ball(int sides, int rings = 0);
Surface Ring(float radius, float thickness, int sides);
Surface Box(Vec3 size, float bevel);
/// An outline in the XY plane, `depth` thick. Bevelled, it narrows by that much from its middle to each side.
Surface Extrude(std::vector<Vec2> outline, float depth, float bevel);
/// Through (x, y, z, radius) points.
Surface Tube(std::span<const Vec4> path, int sides, bool roundEnds);

/// A Catmull-Rom curve through the points, with `steps` pieces between each two.
std::vector<Vec4> Smooth(std::span<const Vec4> points, int steps, bool closed);

} // namespace Engine::Solids
