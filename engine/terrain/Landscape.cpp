/*
 * Joins the outlines of a terrain's areas into depth fields in world space, then answers questions
 * about single points from them. The constructor does the building: it moves the outlines into the
 * world, settles the extent, and fills, spreads, smooths and roughens the fields in an order that
 * matters. The queries only read. Height, walkability and habitat come from the fields, while
 * colours and cliff height are blended by how deep a point lies in each area's own outlines.
 * `solids` starts empty and is filled from outside.
 */
#include "engine/terrain/Landscape.h"

#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// Room around the outlines for the sea to get deep.
constexpr float SeaMargin = 10;
// The land depth at which the beach dips under water: -0.1 / 0.15, or about 0.67 outside the
// land's outline.
constexpr float Waterline = Landscape::WaterLevel / Landscape::BeachSlope;
/// The colours of two areas mix over about this distance.
constexpr float BlendWidth = 7;

Rect Enclosing(Rect a, Rect b) { return Rect::FromMinMax(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max())); }

std::vector<Outline> InWorld(const TerrainArea& area, std::span<const Outline> outlines)
{
    std::vector<Outline> moved;
    for (const Outline& outline : outlines)
        moved.push_back(outline.Transformed(area.GetTransform()->WorldMatrix()));
    return moved;
}

void Append(std::vector<Outline>& to, const std::vector<Outline>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

} // namespace

Landscape::Landscape(std::span<const Ref<TerrainArea>> sources, float roughness)
{
    std::vector<Outline> allLand, allPools, allShallows, allCliffs;
    for (const Ref<TerrainArea>& source : sources) {
        Area area{source, source->Palette ? source->Palette->Colors : TerrainColors()};
        for (const auto& [all, own] : {std::pair(&allLand, &source->Land), std::pair(&allShallows, &source->Shallows),
                                       std::pair(&allCliffs, &source->Cliffs)}) {
            const std::vector<Outline> outlines = InWorld(*source, *own);
            Append(*all, outlines);
            Append(area.outlines, outlines);
        }
        Append(allPools, InWorld(*source, source->Pools));
        Append(grass, InWorld(*source, source->Grass));
        Append(paths, InWorld(*source, source->Paths));
        for (const TerrainPatch& patch : source->Patches)
            patches.push_back({patch.outline.Transformed(source->GetTransform()->WorldMatrix()), patch.color});
        // An area without land, shallows or cliffs is dropped here, but its pools and paint have
        // already been taken.
        if (area.outlines.empty())
            continue;

        area.extent = area.outlines.front().Extent(SeaMargin);
        for (const Outline& outline : area.outlines)
            area.extent = Enclosing(area.extent, outline.Extent(SeaMargin));
        extent = areas.empty() ? area.extent : Enclosing(extent, area.extent);
        areas.push_back(std::move(area));
    }
    // Grown outward to whole chunks of 12: a span from -13 to 25 becomes -24 to 36.
    extent = Rect::FromMinMax(glm::floor(extent.Min() / ChunkSize) * ChunkSize,
                              glm::ceil(extent.Max() / ChunkSize) * ChunkSize);

    land = shallows = cliffs = solids = DepthField(extent);
    for (const Outline& outline : allLand)
        land.Add(outline);
    for (const Outline& outline : allShallows)
        shallows.Add(outline);
    for (const Outline& outline : allCliffs)
        cliffs.Add(outline);
    // Cut only after the land of every area is in, so that a pool also opens land from a later
    // area.
    for (const Outline& outline : allPools)
        land.Cut(outline);
    shallows.Spread();
    // Added afterwards and widened, so that a pool's rough edge is still open but the sea nearby does not pale.
    for (const Outline& outline : allPools) {
        shallows.Add(outline);
        // The points are already rounded, hence `true` for sharp. A polygon has no half width, so
        // its edge gets a band reaching 1.5 to either side; a strip 2 wide becomes 5 wide.
        shallows.Add(Outline::Strip(outline.Points(), outline.HalfWidth() * 2 + 3, true));
    }
    cliffs.Spread();
    // Spread first: until then, depths far from an edge are not true, and the next two steps would
    // work on them.
    land.Spread();
    land.Smooth();
    land.Roughen(roughness);
}

float Landscape::HeightAt(Vec2 point) const { return std::clamp(land.At(point) * BeachSlope, SeaFloor, 0.0f); }

// The least of three distances. Within the shallows the last one is 2.1, so water 9 from the shore
// looks no farther out than that; beyond them it grows by 1.6 a unit. On dry land the first one is
// negative.
float Landscape::SeaDistanceAt(Vec2 point) const
{
    constexpr float SwimmingLook = 2.1f;
    const float fromShore = Waterline - land.At(point);
    const float fromCliff = std::max(-cliffs.At(point) + 0.1f, 0.0f) * 1.6f;
    const float fromShallows = SwimmingLook + std::max(-shallows.At(point), 0.0f) * 1.6f;
    return std::min({fromShore, fromCliff, fromShallows});
}

std::optional<NavArea> Landscape::WalkableAt(Vec2 point) const
{
    const float onLand = land.At(point);
    if (onLand < 0 && shallows.At(point) < 0)
        return std::nullopt;
    if (std::max(cliffs.At(point), solids.At(point)) > -Navigation::Clearance)
        return std::nullopt;
    return onLand > Waterline ? NavArea::Land : NavArea::Water;
}

float Landscape::PaintDepth(std::span<const Outline> outlines, Vec2 point) const
{
    constexpr float Reach = 2;
    float depth = -Reach;
    for (const Outline& outline : outlines)
        depth = std::max(depth, outline.Depth(point, Reach));
    // No outline is within reach, so the plain -2 goes back without noise.
    if (depth == -Reach)
        return depth;
    // Paint ends about 1 unit inside the land: 3 deep in a path but only 0.5 deep in the land
    // gives -0.5, give or take the noise.
    return std::min(depth, land.At(point) - 1.0f) + GroundNoise(point, 1.7f) * 0.3f;
}

std::optional<Habitat> Landscape::HabitatAt(Vec2 point) const
{
    const float inCliff = cliffs.At(point);
    const float onLand = land.At(point);
    // The cliff's rim stays empty, as the rock columns stand there, at depths from 0.1 to 1.2.
    if (inCliff > -0.3f)
        return inCliff > 1.9f ? std::optional(Habitat::CliffTop) : std::nullopt;
    if (onLand < Waterline) {
        const float outToSea = SeaDistanceAt(point);
        if (outToSea < 0.9f || outToSea > 7)
            return std::nullopt;
        // Inside the shallows the distance is at most 2.1, so they count as shallow however far
        // away the shore is.
        return outToSea < 2.6f ? Habitat::Shallows : Habitat::Sea;
    }
    if (PaintDepth(paths, point) > -0.4f)
        return Habitat::Path;
    if (std::ranges::any_of(patches, [&](const TerrainPatch& patch) { return patch.outline.Depth(point, 1) > -0.4f; }))
        return std::nullopt;
    if (inCliff > -1.1f)
        return Habitat::CliffFoot;
    if (onLand < 1.1f)
        return onLand > -0.2f ? std::optional(Habitat::Shore) : std::nullopt;
    return PaintDepth(grass, point) > 0 ? Habitat::Grass : Habitat::Sand;
}

std::vector<float> Landscape::AreaDepths(Vec2 point) const
{
    std::vector<float> depths(areas.size(), -2 * SeaMargin);
    // The reach is how far outside the best outline so far the point lies. An outline whose box is
    // farther away than that cannot improve the depth and is skipped cheaply.
    for (std::size_t i = 0; i < areas.size(); ++i)
        for (const Outline& outline : areas[i].outlines)
            depths[i] = std::max(depths[i], outline.Depth(point, std::max(-depths[i], 0.0f)));
    return depths;
}

// Needs at least one area. Ties go to the earlier one, and the result refers into `areas`, so its
// address identifies the area.
const Landscape::Area& Landscape::AreaAt(Vec2 point) const
{
    const std::vector<float> depths = AreaDepths(point);
    return areas[std::ranges::max_element(depths) - depths.begin()];
}

Landscape::Look Landscape::LookAt(Vec2 point) const
{
    const std::vector<float> depths = AreaDepths(point);
    const float deepest = std::ranges::max(depths);
    Look look;
    float total = 0;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const float weight = 1 - (deepest - depths[i]) / BlendWidth;
        if (weight <= 0)
            continue;
        // Keeps a running weighted mean. The first area counted has a share of 1 and replaces the
        // defaults; after a weight of 1, a weight of 0.5 gets 0.5 / 1.5, a third.
        total += weight;
        for (const auto color : {&TerrainColors::sand, &TerrainColors::wetSand, &TerrainColors::grass,
                                 &TerrainColors::path, &TerrainColors::rock, &TerrainColors::water})
            look.colors.*color = Math::Lerp(look.colors.*color, areas[i].colors.*color, weight / total);
        look.cliffHeight = Math::Lerp(look.cliffHeight, areas[i].source->CliffHeight, weight / total);
    }
    return look;
}

} // namespace Engine
