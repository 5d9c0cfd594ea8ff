/*
 * Chooses where props and cliff columns stand, using only the landscape's queries and random
 * numbers seeded by grid position. For props, each rule of each area tries one point per square of
 * a grid, keeps it if habitat and area fit, and grows a group around it. One record of taken
 * circles, begun with the clearings, is shared by all rules, so earlier rules get the room first.
 * Columns are picked from the nodes of the cliff field by depth, one row after the other.
 */
#include "engine/terrain/Scatter.h"

#include "engine/core/Random.h"

namespace Engine {
namespace {

/// Circles that keep out of each other's way.
class Occupancy {
public:
    // A circle is filed under each 4 by 4 cell that its box touches. Two circles that overlap
    // share a point and so a cell, which is why looking through this circle's own cells is enough.
    // Circles that just touch count as free.
    bool IsFree(Vec2 center, float radius) const
    {
        bool free = true;
        ForEachCell(center, radius, [&](std::uint64_t key) {
            if (const auto cell = m_Cells.find(key); cell != m_Cells.end())
                for (const Vec3& circle : cell->second)
                    free = free && Math::Length(Vec2(circle) - center) >= circle.z + radius;
        });
        return free;
    }

    void Take(Vec2 center, float radius)
    {
        ForEachCell(center, radius, [&](std::uint64_t key) { m_Cells[key].emplace_back(center, radius); });
    }

private:
    template<class F>
    static void ForEachCell(Vec2 center, float radius, F visit)
    {
        const Vec2i first(glm::floor((center - radius) / 4));
        const Vec2i last(glm::floor((center + radius) / 4));
        for (int x = first.x; x <= last.x; ++x)
            for (int y = first.y; y <= last.y; ++y)
                visit(std::bit_cast<std::uint64_t>(std::array{x, y}));
    }

    std::unordered_map<std::uint64_t, std::vector<Vec3>> m_Cells;
};

/// Each spot of the plan has numbers of its own, so that editing one place leaves the rest as it was.
RandomSource RandomAt(int x, int y, int salt)
{
    // Each part is stirred in through a generator of its own, so x, y and salt are not
    // interchangeable. The cast lets negative coordinates wrap in a defined way.
    std::uint64_t seed = 0;
    for (const int part : {x, y, salt})
        seed = RandomSource(seed + static_cast<std::uint32_t>(part)).Next();
    return RandomSource(seed);
}

class Scatterer {
public:
    explicit Scatterer(const Landscape& landscape) : m_Landscape(landscape) {}

    void Apply(const Landscape::Area& area, const ScatterRule& rule, int salt)
    {
        // Both would break what follows: the density is a divisor, and a model is drawn from the
        // list by index.
        if (rule.models.empty() || rule.density <= 0)
            return;
        // One try in each square spreads them evenly without rows showing.
        const float side = std::sqrt(100 / rule.density);
        const Vec2i first(glm::floor(area.extent.Min() / side));
        const Vec2i last(glm::floor(area.extent.Max() / side));
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                RandomSource random = RandomAt(x, y, salt);
                // Braces fix the order of the two draws, x before y; parentheses would leave it
                // open and the layout could differ between builds.
                const Vec2 point =
                    Vec2{static_cast<float>(x) + random.Value(), static_cast<float>(y) + random.Value()} * side;
                // Extents of neighbouring areas overlap, so the address check leaves each point to
                // one area. It needs `area` to be the landscape's own element, not a copy.
                if (m_Landscape.HabitatAt(point) == rule.on && &m_Landscape.AreaAt(point) == &area)
                    PlaceGroup(rule, point, random);
            }
        }
    }

    Occupancy taken;
    std::vector<ScatteredProp> props;

private:
    void PlaceGroup(const ScatterRule& rule, Vec2 center, RandomSource& random)
    {
        // The upper end is excluded: a group of 5 gets 3 to 5 members, a group of 1 exactly one.
        const int count = random.Range((rule.group + 1) / 2, rule.group + 1);
        for (int i = 0; i < count; ++i) {
            const float spread = i == 0 ? 0 : rule.radius * (2.2f + random.Value() * 1.5f);
            const Vec2 point = center + Math::Normalize(random.InsideUnitCircle()) * spread;
            // The first of a group tends to be the largest.
            const float size = i == 0 && count > 1 ? random.Range(0.6f, 1.0f) : random.Value();
            // For scales from 1 to 2, the first of several comes out at 1.6 to 2, and the others
            // at 1 to 1.6.
            const float scale = Math::Lerp(rule.scale.x, rule.scale.y, i == 0 ? size : size * 0.6f);
            const Prefab<>& model = rule.models[random.Range(0, static_cast<int>(rule.models.size()))];
            const float yaw = random.Range(0.0f, 360.0f);
            // Tested only after all draws for this member, so that a rejected one uses up as many
            // as one that is kept.
            if (!taken.IsFree(point, rule.radius * scale) || m_Landscape.HabitatAt(point) != rule.on)
                continue;
            if (rule.solid > 0 && m_Landscape.PaintDepth(m_Landscape.paths, point) > -rule.solid * scale)
                continue;
            taken.Take(point, rule.radius * scale);
            // Points at the rule and its model, so the scatter sets must stay unchanged while the
            // props are in use.
            props.push_back({&rule, &model, {point.x, HeightFor(rule, point), point.y}, yaw, scale});
        }
    }

    float HeightFor(const ScatterRule& rule, Vec2 point) const
    {
        if (rule.on == Habitat::CliffTop)
            return m_Landscape.LookAt(point).cliffHeight;
        const float ground = m_Landscape.HeightAt(point);
        return rule.floats ? std::max(ground, Landscape::WaterLevel) : ground;
    }

    const Landscape& m_Landscape;
};

} // namespace

std::vector<ScatteredProp> ScatterProps(const Landscape& landscape, std::span<const Vec3> clearings)
{
    Scatterer scatterer(landscape);
    for (const Vec3& circle : clearings)
        scatterer.taken.Take(Vec2(circle), circle.z);
    for (const Landscape::Area& area : landscape.areas) {
        // Each rule gets a salt of its own, or two rules of equal density would try the same
        // points.
        int salt = area.source->Seed * 1000;
        for (const Ref<ScatterSet>& set : area.source->Scatter)
            for (const ScatterRule& rule : set->Rules)
                scatterer.Apply(area, rule, ++salt);
    }
    return std::move(scatterer.props);
}

std::vector<CliffColumn> PlaceCliffColumns(const Landscape& landscape)
{
    struct Row {
        /// How deep in the cliff its columns stand.
        Vec2 depth;
        Vec2 radius, height;
        // Scales the room a column claims. At 0.66, two columns of radius 1 may stand 1.32 apart
        // and merge into a wall; at 1.35 they keep 2.7 apart, which leaves gaps.
        float spacing;
    };
    // A tall row that hides the plateau's edge, and a sparser one of stumps in front of it.
    static constexpr std::array rows{Row{{0.7f, 1.2f}, {0.95f, 1.3f}, {1.0f, 1.3f}, 0.66f},
                                     Row{{0.1f, 0.45f}, {0.5f, 0.8f}, {0.25f, 0.65f}, 1.35f}};

    std::vector<CliffColumn> columns;
    const Vec2i first(landscape.extent.Min() / DepthField::Spacing);
    const Vec2i last(landscape.extent.Max() / DepthField::Spacing);
    for (const Row& row : rows) {
        // Fresh for each row, so stumps may lean against the tall columns behind them.
        Occupancy taken;
        for (int y = first.y; y < last.y; ++y) {
            for (int x = first.x; x < last.x; ++x) {
                const Vec2 point = Vec2(x, y) * DepthField::Spacing;
                const float depth = landscape.cliffs.At(point);
                if (depth < row.depth.x || depth > row.depth.y)
                    continue;
                RandomSource random = RandomAt(x, y, 0);
                const float radius = random.Range(row.radius.x, row.radius.y);
                if (!taken.IsFree(point, radius * row.spacing))
                    continue;
                taken.Take(point, radius * row.spacing);
                columns.push_back({point, radius, random.Range(row.height.x, row.height.y), random.Next()});
            }
        }
    }
    return columns;
}

} // namespace Engine
