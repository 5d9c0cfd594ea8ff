/*
 * Turns written shapes into lists of points and measures how deep a point lies inside them.
 * Polygons and blobs are closed rings whose inside is found by counting crossings; a strip is an
 * open middle line with a half width, and that half width is what tells the two kinds apart. Each
 * way of making or moving an outline ends in `Measure`, whose box lets the depth query with a
 * reach turn distant points away early.
 */
#include "engine/terrain/Outline.h"

#include "engine/content/Register.h"

namespace Engine {
namespace {

struct WrittenOutline {
    std::vector<Vec2> corners, line;
    Vec2 at{0}, radius{0};
    float width = 2;
    bool sharp = false;

    FIELDS(corners, line, at, radius, width, sharp)
};

/// Cuts every corner three times. The cuts are short, so that long edges stay where they were drawn.
std::vector<Vec2> Rounded(std::vector<Vec2> points, bool closed)
{
    // Each pass swaps a corner for two points, a quarter of the way to either neighbour but no
    // farther than the limit. On a square with sides of 8 the first cut is 2 long; with sides of
    // 40 it is 4 instead of 10. A closed ring ends up with eight times its corners.
    for (const float longestCut : {4.0f, 2.0f, 1.0f}) {
        std::vector<Vec2> cut;
        const std::size_t count = points.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!closed && (i == 0 || i + 1 == count)) {
                cut.push_back(points[i]);
                continue;
            }
            for (const Vec2& neighbour : {points[(i + count - 1) % count], points[(i + 1) % count]})
                cut.push_back(points[i] + Math::ClampLength((neighbour - points[i]) / 4, longestCut));
        }
        points = std::move(cut);
    }
    return points;
}

} // namespace

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to)
{
    const Vec2 along = to - from;
    // The lower bound keeps a segment of no length from dividing by zero; its distance is then
    // that to `from`.
    const float t = Math::Clamp01(Math::Dot(point - from, along) / std::max(Math::SqrLength(along), 1e-9f));
    return Math::Length(point - from - along * t);
}

std::optional<float> Crossing(Vec2 from, Vec2 to, float y)
{
    // An end exactly on the line counts as below it, so a ring passing through a corner there is
    // crossed once, not twice. Level segments leave here too, before the division by their height.
    if ((from.y > y) == (to.y > y))
        return std::nullopt;
    return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
}

float GroundNoise(Vec2 point, float size)
{
    // Turned, or the bumps would line up with the axes.
    const Vec2 turned = Vec2(point.x * 0.8f + point.y * 0.6f, point.y * 0.8f - point.x * 0.6f) / size + size * 7.3f;
    return (Math::Perlin(turned.x, turned.y) - 0.5f) * 3;
}

Outline Outline::Polygon(std::vector<Vec2> corners, bool sharp)
{
    Outline outline;
    outline.m_Points = sharp ? std::move(corners) : Rounded(std::move(corners), true);
    if (!outline.m_Points.empty())
        outline.m_Points.push_back(outline.m_Points.front());
    outline.Measure();
    return outline;
}

Outline Outline::Blob(Vec2 center, Vec2 radius)
{
    constexpr int Corners = 32;
    std::vector<Vec2> corners;
    for (int i = 0; i < Corners; ++i) {
        const float angle = 2 * Math::Pi * static_cast<float>(i) / Corners;
        const Vec2 direction(std::cos(angle), std::sin(angle));
        corners.push_back(center + direction * radius * (1 + 0.15f * GroundNoise(center + direction, 1.3f)));
    }
    // With 32 corners it is round enough, so the corners are not cut again.
    return Polygon(std::move(corners), true);
}

Outline Outline::Strip(std::vector<Vec2> line, float width, bool sharp)
{
    Outline outline;
    outline.m_Points = sharp ? std::move(line) : Rounded(std::move(line), false);
    outline.m_HalfWidth = width / 2;
    outline.Measure();
    return outline;
}

void Outline::ReadFrom(const Node& node, LoadContext& context)
{
    WrittenOutline written;
    if (node.IsList())
        Read(written.corners, node, context);
    else
        ReadFields(written, node, context);

    // The first form that is complete wins: corners, then a line, then a blob. If none is, the
    // error is reported and the outline stays as it was.
    if (written.corners.size() >= 3)
        *this = Polygon(written.corners, written.sharp);
    else if (written.line.size() >= 2 && written.width > 0)
        *this = Strip(written.line, written.width, written.sharp);
    else if (written.radius.x > 0 && written.radius.y > 0)
        *this = Blob(written.at, written.radius);
    else
        context.Error(node, "expected three or more corners, {at, radius} or {line, width}");
}

// Moves the points only: a strip keeps its width even if the matrix scales.
Outline Outline::Transformed(const Mat4& matrix) const
{
    Outline moved = *this;
    for (Vec2& point : moved.m_Points) {
        const Vec3 world = Math::TransformPoint(matrix, {point.x, 0, point.y});
        point = {world.x, world.z};
    }
    moved.Measure();
    return moved;
}

// Must run after each change to the points or the half width, since `Extent` and the depth with a
// reach rely on this box.
void Outline::Measure()
{
    m_Min = m_Max = m_Points.empty() ? Vec2(0) : m_Points.front();
    for (const Vec2& point : m_Points) {
        m_Min = glm::min(m_Min, point - m_HalfWidth);
        m_Max = glm::max(m_Max, point + m_HalfWidth);
    }
}

Rect Outline::Extent(float margin) const { return Rect::FromMinMax(m_Min - margin, m_Max + margin); }

float Outline::Depth(Vec2 point) const
{
    float distance = Math::Infinity;
    bool inside = false;
    for (std::size_t i = 1; i < m_Points.size(); ++i) {
        distance = std::min(distance, DistanceToSegment(point, m_Points[i - 1], m_Points[i]));
        // Counts the edges to the right of the point, and an odd number means inside. An empty
        // `Crossing` compares as less than any number, so it flips nothing.
        inside ^= Crossing(m_Points[i - 1], m_Points[i], point.y) > point.x;
    }
    if (IsStrip())
        return m_HalfWidth - distance;
    return inside ? distance : -distance;
}

float Outline::Depth(Vec2 point, float reach) const
{
    return Extent(reach).Contains(point) ? Depth(point) : -Math::Infinity;
}

} // namespace Engine
