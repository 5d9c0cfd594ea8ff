#pragma once

#include "engine/core/Math.h"
#include "engine/core/Type.h"

#include <vector>

namespace Engine {

/// A region of the ground plan, in (x, z). Content writes a list of corners, which get rounded; `{at, radius}` for a
/// blob; `{line, width}` for a strip; or `{corners, sharp: true}`.
class Outline {
public:
    static Outline Polygon(std::vector<Vec2> corners, bool sharp = false);
    static Outline Blob(Vec2 center, Vec2 radius);
    static Outline Strip(std::vector<Vec2> line, float width, bool sharp = false);

    Outline Transformed(const Mat4& matrix) const;
    /// From its edge: positive inside, negative outside.
    float Depth(Vec2 point) const;
    /// The same, but anything farther out than `reach` may count as infinitely far.
    float Depth(Vec2 point, float reach) const;
    Rect Extent(float margin = 0) const;

    /// Its edge, whose last point repeats the first, or the middle line of a strip.
    const std::vector<Vec2>& Points() const { return m_Points; }
    bool IsStrip() const { return m_HalfWidth > 0; }
    float HalfWidth() const { return m_HalfWidth; }

    void ReadFrom(const Node& node, LoadContext& context);

private:
    void Measure();

    std::vector<Vec2> m_Points;
    float m_HalfWidth = 0;
    Vec2 m_Min{0}, m_Max{0};
};

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to);
/// The x at which a segment crosses a line of constant y.
std::optional<float> Crossing(Vec2 from, Vec2 to, float y);
/// Smooth noise from about -1 to 1, with bumps of about that size.
float GroundNoise(Vec2 point, float size);

} // namespace Engine
