/*
 * Keeps a grid of signed distances to the edge of an area, positive inside and negative outside,
 * and reads it at any point. `Add` and `Cut` merge outlines in the order of the calls, with values
 * reliable only near the edge. `Spread` then works out distances for the whole grid from the nodes
 * beside the edge. `Smooth` and `Roughen` alter the stored values, and `At` blends between nodes.
 */
#include "engine/terrain/DepthField.h"

namespace Engine {

// The two extra nodes put at least one beyond the far edge: an extent of 10 spacings gets 12
// nodes, 0 to 11. All start out as outside.
DepthField::DepthField(Rect extent)
    : m_Origin(extent.Min()), m_Size(Vec2i(glm::ceil(extent.Size() / Spacing)) + 2),
      m_Values(m_Size.x * m_Size.y, -Band)
{}

// Both ends are inclusive. An area from 2.3 to 5.8 spacings covers nodes 3 to 5; one off the grid
// gives a last below its first, so loops over it do nothing.
DepthField::Window DepthField::WindowOf(Rect area) const
{
    return {glm::max(Vec2i(glm::ceil((area.Min() - m_Origin) / Spacing)), 0),
            glm::min(Vec2i(glm::floor((area.Max() - m_Origin) / Spacing)), m_Size - 1)};
}

void DepthField::Add(const Outline& outline) { Merge(outline, 1); }
void DepthField::Cut(const Outline& outline) { Merge(outline, -1); }
// A strip whose two points coincide, with the diameter as its width.
void DepthField::AddCircle(Vec2 center, float radius) { Add(Outline::Strip({center, center}, radius * 2, true)); }

void DepthField::Merge(const Outline& outline, float sign)
{
    const auto [first, last] = WindowOf(outline.Extent(Band));
    const Vec2i size = glm::max(last - first + 1, 0);
    const std::vector<Vec2>& points = outline.Points();
    const float reach = Band + outline.HalfWidth();

    // Nodes that no segment reaches keep `reach`, which comes out as a depth of `-Band` outside.
    std::vector<float> distances(size.x * size.y, reach);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1];
        const Vec2 to = points[i];
        const Window near = WindowOf(Rect::FromMinMax(glm::min(from, to) - reach, glm::max(from, to) + reach));
        for (int y = std::max(near.first.y, first.y); y <= std::min(near.last.y, last.y); ++y) {
            for (int x = std::max(near.first.x, first.x); x <= std::min(near.last.x, last.x); ++x) {
                float& distance = distances[(y - first.y) * size.x + x - first.x];
                distance = std::min(distance, DistanceToSegment(PointOf(x, y), from, to));
            }
        }
    }

    std::vector<float> crossings;
    for (int y = first.y; y <= last.y; ++y) {
        crossings.clear();
        // Only neighbouring points are joined, so a filled outline has to end on its first point.
        // A strip gets no crossings and thus no inside.
        for (std::size_t i = 1; i < points.size() && !outline.IsStrip(); ++i)
            if (const std::optional<float> crossing = Crossing(points[i - 1], points[i], PointOf(0, y).y))
                crossings.push_back(*crossing);

        for (int x = first.x; x <= last.x; ++x) {
            const float here = PointOf(x, y).x;
            // An odd number of crossings to the right means inside: with crossings at 2 and 7, a
            // node at 5 has one and a node at 1 has two.
            const bool inside = std::ranges::count_if(crossings, [&](float at) { return at > here; }) % 2 == 1;
            const float distance = distances[(y - first.y) * size.x + x - first.x];
            // For a strip of half width 3, a distance of 1 gives depth 2 and a distance of 5 gives
            // -2.
            const float depth = inside ? distance : outline.HalfWidth() - distance;
            float& value = m_Values[IndexOf(x, y)];
            // The larger depth joins two areas; the smaller of the value and the negated depth
            // takes the outline away.
            value = sign > 0 ? std::max(value, depth) : std::min(value, -depth);
        }
    }
}

void DepthField::Spread()
{
    // Nodes beside the edge find their nearest point of it; two sweeps then hand those points on to all the others.
    constexpr Vec2 Nowhere(1e6f);
    std::vector<Vec2> nearest(m_Values.size(), Nowhere);
    for (int y = 1; y + 1 < m_Size.y; ++y) {
        for (int x = 1; x + 1 < m_Size.x; ++x) {
            const int index = IndexOf(x, y);
            const float value = m_Values[index];
            if (std::abs(value) > Spacing)
                continue;
            const std::array around{m_Values[index - 1], m_Values[index + 1], m_Values[index - m_Size.x],
                                    m_Values[index + m_Size.x]};
            if (std::ranges::any_of(around, [&](float other) { return (other < 0) != (value < 0); }))
                nearest[index] =
                    PointOf(x, y) - Math::Normalize(Vec2(around[1] - around[0], around[3] - around[2])) * value;
        }
    }

    const auto offer = [&](int x, int y, int fromX, int fromY) {
        if (fromX < 0 || fromX >= m_Size.x || fromY < 0 || fromY >= m_Size.y)
            return;
        const Vec2 point = PointOf(x, y);
        const Vec2 offered = nearest[IndexOf(fromX, fromY)];
        Vec2& best = nearest[IndexOf(x, y)];
        if (Math::SqrLength(offered - point) < Math::SqrLength(best - point))
            best = offered;
    };
    // The first sweep takes from the row before, the second from the row after. Each row is run
    // both ways, and since offers read points already updated, one can cross the whole row.
    for (const int step : {1, -1}) {
        for (int row = 0; row < m_Size.y; ++row) {
            const int y = step > 0 ? row : m_Size.y - 1 - row;
            for (int x = 0; x < m_Size.x; ++x) {
                offer(x, y, x, y - step);
                offer(x, y, x - 1, y);
            }
            for (int x = m_Size.x - 1; x >= 0; --x)
                offer(x, y, x + 1, y);
        }
    }

    for (int y = 0; y < m_Size.y; ++y) {
        for (int x = 0; x < m_Size.x; ++x) {
            const int index = IndexOf(x, y);
            // With no edge anywhere, `Nowhere` is still in place and the cap gives 1000, with the
            // old sign kept.
            const float distance = std::min(Math::Length(nearest[index] - PointOf(x, y)), 1000.0f);
            m_Values[index] = m_Values[index] < 0 ? -distance : distance;
        }
    }
}

void DepthField::Smooth()
{
    // Weights of 1, 2, 1 along x, then y, each twice: 0, 4, 0 gives 2 in the middle. Reading from
    // a copy keeps new values out of the pass, and border nodes stay as they are.
    for (const int stride : {1, m_Size.x, 1, m_Size.x}) {
        const std::vector<float> before = m_Values;
        for (int y = 1; y + 1 < m_Size.y; ++y)
            for (int index = IndexOf(1, y); index < IndexOf(m_Size.x - 1, y); ++index)
                m_Values[index] = (before[index - stride] + before[index] * 2 + before[index + stride]) / 4;
    }
}

void DepthField::Roughen(float amount)
{
    constexpr float Reach = 8;
    for (int y = 0; y < m_Size.y; ++y) {
        for (int x = 0; x < m_Size.x; ++x) {
            float& value = m_Values[IndexOf(x, y)];
            // Noise is full at the edge, half at a distance of 4 and gone at 8, so the change has
            // no step.
            if (std::abs(value) < Reach)
                value += GroundNoise(PointOf(x, y), 4.5f) * amount * (1 - std::abs(value) / Reach);
        }
    }
}

float DepthField::At(Vec2 point) const
{
    const Vec2 place = glm::clamp((point - m_Origin) / Spacing, Vec2(0), Vec2(m_Size - 1));
    // Stopping one node short keeps the right and lower neighbours on the grid. With 12 nodes,
    // place 11 becomes node 10 with a blend of 1. Points outside read the border.
    const Vec2i node = glm::min(Vec2i(place), m_Size - 2);
    const Vec2 t = place - Vec2(node);
    const float* row = &m_Values[IndexOf(node.x, node.y)];
    return Math::LerpUnclamped(Math::LerpUnclamped(row[0], row[1], t.x),
                               Math::LerpUnclamped(row[m_Size.x], row[m_Size.x + 1], t.x), t.y);
}

} // namespace Engine
