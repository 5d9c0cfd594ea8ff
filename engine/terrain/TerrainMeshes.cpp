/*
 * Samples the landscape's signed depths, heights and colours, and turns them into triangles.
 * Ground and cliff tops pass through a Painter, which takes a height and a stack of coats for each
 * grid node and then cuts the triangles where a coat's depth crosses zero. Water, horizon and
 * columns add their triangles directly. The two collider functions walk the unit squares of the
 * whole extent and give bare corners. The landscape is only read and nothing is kept between
 * calls.
 */
#include "engine/terrain/TerrainMeshes.h"

#include "engine/core/Random.h"

namespace Engine::TerrainMeshes {
namespace {

Vec3 Raised(Vec2 point, float height) { return {point.x, height, point.y}; }
Color Shaded(Color color, float factor) { return (color * factor).WithAlpha(1); }

/// The nodes of a square grid, row by row.
struct Grid {
    Grid(Vec2 corner, int cellCount) : cells(cellCount)
    {
        // Both ends are included: 20 cells give 21 * 21 = 441 nodes, and the chunk next to this
        // one samples the same points along their border.
        for (int y = 0; y <= cells; ++y)
            for (int x = 0; x <= cells; ++x)
                points.push_back(corner + Vec2(x, y) * Landscape::ChunkSize / cells);
    }

    /// Each faces up.
    std::vector<Vec3i> Triangles() const
    {
        std::vector<Vec3i> triangles;
        for (int y = 0; y < cells; ++y) {
            for (int x = 0; x < cells; ++x) {
                // With 20 cells a row has 21 nodes, so cell (2, 1) starts at node 23 and the node
                // above that is 44.
                const int node = y * (cells + 1) + x;
                const int above = node + cells + 1;
                triangles.emplace_back(node, above, above + 1);
                triangles.emplace_back(node, above + 1, node + 1);
            }
        }
        return triangles;
    }

    int cells;
    std::vector<Vec2> points;
};

/// A convex piece of a grid triangle; each of its corners is given as weights of the triangle's.
using Piece = std::vector<Vec3>;
const Piece WholeTriangle{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

/// Cuts off and gives the part of a piece where a value, known at the triangle's corners, is not negative.
Piece CutOff(Piece& piece, Vec3 values)
{
    Piece inside, outside;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Vec3 corner = piece[i];
        const Vec3 next = piece[(i + 1) % piece.size()];
        const float value = Math::Dot(corner, values);
        const float nextValue = Math::Dot(next, values);
        (value >= 0 ? inside : outside).push_back(corner);
        // The edge passes zero between these two corners. Values of 1 and -3 put the cut at 1 / (1
        // + 3), a quarter of the way. The signs differ, so the divisor is never 0, and both parts
        // get the new corner so that no gap opens.
        if ((value >= 0) != (nextValue >= 0)) {
            inside.push_back(Math::Lerp(corner, next, value / (value - nextValue)));
            outside.push_back(inside.back());
        }
    }
    // What is left goes to the coats below; it is empty once a coat has covered everything.
    piece = std::move(outside);
    return inside;
}

/// Lays coats of colour on a grid with crisp edges. They are cut into one another, so none lies over another.
class Painter {
public:
    explicit Painter(const Grid& grid) : m_Grid(grid), m_Heights(grid.points.size()) {}

    /// Call for each node in turn, and then `Coat` for each coat, topmost first.
    void BeginNode(std::size_t node, float height)
    {
        m_Node = node;
        m_NextCoat = 0;
        m_Heights[node] = height;
    }

    /// The coat covers the nodes whose depth is not negative.
    void Coat(float depth, Color color)
    {
        // A coat is known only by its place in the order of calls, so each node must lay the same
        // number of coats in the same order. A node that left one out would shift its later
        // colours into the wrong coats.
        if (m_NextCoat == m_Coats.size())
            m_Coats.emplace_back(m_Heights.size());
        m_Coats[m_NextCoat++][m_Node] = {depth, color};
    }

    void AddTo(MeshData& mesh)
    {
        // Each coat takes its share of what the coats above left bare. Where no coat reaches, no
        // triangle is made, which leaves a hole on purpose.
        for (const Vec3i& nodes : m_Grid.Triangles()) {
            Piece bare = WholeTriangle;
            for (std::vector<Sample>& coat : m_Coats) {
                const Vec3 depths(coat[nodes.x].depth, coat[nodes.y].depth, coat[nodes.z].depth);
                if (bare.empty() || glm::all(glm::lessThan(depths, Vec3(0))))
                    continue;
                std::vector<std::uint32_t> fan;
                for (const Vec3& weights : CutOff(bare, depths))
                    fan.push_back(VertexAt(mesh, coat, nodes, weights));
                // The piece is convex, so a fan from its first corner fills it: four corners give
                // two triangles, and fewer than three give none.
                for (std::size_t i = 2; i < fan.size(); ++i)
                    mesh.AddTriangle(fan[0], fan[i - 1], fan[i]);
            }
        }
    }

private:
    struct Sample {
        float depth = 0;
        Color color;
        // The mesh's vertex at this node, shared by the triangles around it. It is an index into
        // one mesh, so a painter can fill only one.
        std::optional<std::uint32_t> vertex;
    };

    std::uint32_t VertexAt(MeshData& mesh, std::vector<Sample>& coat, Vec3i nodes, Vec3 weights) const
    {
        // Position and colour are summed by weight, so the colour has to start from nothing, alpha
        // included.
        Vertex vertex{.color = Color::Clear};
        std::optional<std::uint32_t> unshared;
        // A corner with a weight of exactly 1 is a grid node and uses that node's shared vertex.
        // Any other comes from a cut and gets a new vertex.
        std::optional<std::uint32_t>* index = &unshared;
        for (int i = 0; i < 3; ++i) {
            vertex.position += Raised(m_Grid.points[nodes[i]], m_Heights[nodes[i]]) * weights[i];
            vertex.color += coat[nodes[i]].color * weights[i];
            if (weights[i] == 1)
                index = &coat[nodes[i]].vertex;
        }
        if (!*index)
            *index = mesh.Add(vertex);
        return **index;
    }

    // Held by reference: the grid must outlive the painter.
    const Grid& m_Grid;
    std::vector<float> m_Heights;
    std::vector<std::vector<Sample>> m_Coats;
    std::size_t m_Node = 0;
    std::size_t m_NextCoat = 0;
};

/// Sunny blotches, the plain green, and a darker rim.
void CoatGrass(Painter& painter, Vec2 point, float depth, Color grass)
{
    const float blotch = GroundNoise(point, 3.1f) + GroundNoise(point, 1.3f) * 0.25f - 0.2f;
    // Both values must reach 0, so blotches stay at least 0.7 inside the grass. With the coats
    // below, a depth of 0.1 shows the rim and 0.5 the plain green.
    painter.Coat(std::min(depth - 0.7f, blotch), Math::Lerp(grass, Color{1, 1, 0.55f}, 0.13f));
    painter.Coat(depth - 0.2f, grass);
    painter.Coat(depth, grass * Color{0.8f, 0.88f, 0.85f});
}

void AddFacet(MeshData& mesh, std::span<const Vec3> corners, std::span<const Color> colors)
{
    // The cross product of two diagonals gives one normal for the whole facet, even when its
    // corners do not lie quite in a plane. Corners are added anew for each facet, which keeps the
    // edges between facets hard.
    const Vec3 normal = Math::Normalize(Math::Cross(corners[2] - corners[0], corners.back() - corners[1]));
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::uint32_t i = 0; i < corners.size(); ++i) {
        mesh.Add({corners[i], normal, colors[i % colors.size()]});
        if (i >= 2)
            mesh.AddTriangle(first, first + i - 1, first + i);
    }
}

void AddSeaQuad(MeshData& mesh, Vec2 min, Vec2 max)
{
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    // The first texture coordinate carries the distance from the shore, as it does in `Water`.
    for (const Vec2& point : {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)})
        mesh.Add({.position = Raised(point, Landscape::WaterLevel), .uv = {OpenSea, 0}});
    mesh.AddQuad(first, first + 1, first + 2, first + 3);
}

void AddQuad(std::vector<Vec3>& triangles, Vec3 a, Vec3 b, Vec3 c, Vec3 d)
{
    triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

} // namespace

MeshData Ground(const Landscape& landscape, Vec2 corner)
{
    const Rect chunk{corner.x, corner.y, Landscape::ChunkSize, Landscape::ChunkSize};
    // Chosen once for the whole chunk, since every node must lay the same coats. Each goes in at
    // the front, so where two patches overlap the later one shows.
    std::vector<const TerrainPatch*> patches;
    for (const TerrainPatch& patch : landscape.patches)
        if (patch.outline.Extent(1).Overlaps(chunk))
            patches.insert(patches.begin(), &patch);

    const Grid grid(corner, 20);
    Painter painter(grid);
    for (std::size_t node = 0; node < grid.points.size(); ++node) {
        const Vec2 point = grid.points[node];
        const TerrainColors colors = landscape.LookAt(point).colors;
        const float onLand = landscape.land.At(point);
        // Ground darkens towards a cliff: the factor is 1 at 1.3 units from its edge and 0.86 at
        // the edge itself.
        const float shade = Math::Lerp(1, 0.86f, landscape.cliffs.At(point) / 1.3f + 1);
        painter.BeginNode(node, landscape.HeightAt(point));

        for (const TerrainPatch* patch : patches) {
            // The lesser of the two depths stops a patch at the shore.
            const float depth = std::min(patch->outline.Depth(point), onLand);
            painter.Coat(depth - 0.2f, Shaded(patch->color, shade));
            painter.Coat(depth, Shaded(patch->color, shade * 0.88f));
        }
        const float onPath = landscape.PaintDepth(landscape.paths, point);
        painter.Coat(onPath - 0.25f, Shaded(colors.path, shade));
        painter.Coat(onPath, Shaded(Math::Lerp(colors.path, colors.sand, 0.5f), shade));
        const float inGrass = landscape.PaintDepth(landscape.grass, point);
        CoatGrass(painter, point, inGrass, Shaded(colors.grass, shade));
        // The added 0.35 carries this greenish sand that far beyond the edge of the grass.
        painter.Coat(inGrass + 0.35f, Shaded(Math::Lerp(colors.sand, colors.grass, 0.22f), shade));

        // Dry sand starts about 0.75 inland, and the noise makes that line waver.
        const float dry = onLand - 0.75f + GroundNoise(point, 2.9f) * 0.35f;
        // Scaling the point unevenly stretches the noise to about 1.8 times its length along x and
        // squeezes it along z, which makes long dunes.
        const float dune = GroundNoise(point * Vec2(0.55f, 1.2f), 3.4f) - 0.22f;
        painter.Coat(std::min(dry - 0.6f, dune), Shaded(Math::Lerp(colors.sand, Color::White, 0.16f), shade));
        painter.Coat(dry, Shaded(colors.sand, shade));
        painter.Coat(onLand - 0.05f, Shaded(Math::Lerp(colors.sand, colors.wetSand, 0.5f), shade));
        // The lowest coat takes all that is left up to 4 units out to sea; past that no floor is
        // made. Its colour goes from wet sand 0.8 units off the land to dry sand at 2.8.
        painter.Coat(FloorSeenWithin - landscape.SeaDistanceAt(point),
                     Math::Lerp(colors.wetSand, colors.sand, -onLand / 2 - 0.4f));
    }
    MeshData mesh;
    painter.AddTo(mesh);
    return mesh;
}

MeshData Water(const Landscape& landscape, Vec2 corner)
{
    MeshData mesh;
    const Grid grid(corner, 16);
    for (const Vec2& point : grid.points) {
        // Distances are capped at `OpenSea`, and the area's tint fades to white on the way there:
        // at 5 of 10 units half of it is left.
        const float distance = std::min(landscape.SeaDistanceAt(point), OpenSea);
        const Color tint = Math::Lerp(landscape.LookAt(point).colors.water, Color::White, distance / OpenSea);
        mesh.Add({Raised(point, Landscape::WaterLevel), Math::Up, tint, {distance, 0}});
    }
    // Out at sea one quad replaces 16 * 16 * 2 = 512 triangles. The cap above makes the comparison
    // exact.
    if (std::ranges::all_of(mesh.vertices, [](const Vertex& vertex) { return vertex.uv.x >= OpenSea; })) {
        mesh.Clear();
        AddSeaQuad(mesh, corner, corner + Landscape::ChunkSize);
        return mesh;
    }
    // Triangles with no corner above -0.5 are left out. The half unit lets the water run on a
    // little under the land.
    for (const Vec3i& nodes : grid.Triangles())
        if (std::max({mesh.vertices[nodes.x].uv.x, mesh.vertices[nodes.y].uv.x, mesh.vertices[nodes.z].uv.x}) > -0.5f)
            mesh.AddTriangle(nodes.x, nodes.y, nodes.z);
    return mesh;
}

MeshData Horizon(const Landscape& landscape)
{
    const Vec2 min = landscape.extent.Min();
    const Vec2 max = landscape.extent.Max();
    constexpr float Reach = 200;
    MeshData mesh;
    // The first two strips span the full width with the corners, and the other two fill only the
    // sides between them, so no two overlap.
    AddSeaQuad(mesh, min - Reach, {max.x + Reach, min.y});
    AddSeaQuad(mesh, {min.x - Reach, max.y}, max + Reach);
    AddSeaQuad(mesh, {min.x - Reach, min.y}, {min.x, max.y});
    AddSeaQuad(mesh, {max.x, min.y}, {max.x + Reach, max.y});
    return mesh;
}

void AddCliffTop(MeshData& mesh, const Landscape& landscape, Vec2 corner)
{
    const Grid grid(corner, 16);
    if (std::ranges::none_of(grid.points, [&](Vec2 point) { return landscape.cliffs.At(point) > 0; }))
        return;

    Painter painter(grid);
    for (std::size_t node = 0; node < grid.points.size(); ++node) {
        const Vec2 point = grid.points[node];
        const Landscape::Look look = landscape.LookAt(point);
        const float depth = landscape.cliffs.At(point);
        // Towards the edge it falls away as a dark slope, which is what shows between the columns.
        painter.BeginNode(node, Math::Lerp(Landscape::SeaFloor, look.cliffHeight, (depth - 0.3f) / 0.8f));
        // The slope reaches full height at depth 1.1 and grass starts at 1.25, so the slope stays
        // bare rock and a narrow strip gets no grass. Nothing is drawn nearer to the edge than
        // 0.3.
        CoatGrass(painter, point, depth - 1.25f, look.colors.grass);
        painter.Coat(depth - 0.3f, Shaded(look.colors.rock, 0.6f));
    }
    painter.AddTo(mesh);
}

void AddCliffColumn(MeshData& mesh, const Landscape& landscape, const CliffColumn& column)
{
    // The seed fixes the column's shape. Values are drawn in a set order, so a draw added in
    // between changes all that follow.
    RandomSource random(column.seed);
    const Landscape::Look look = landscape.LookAt(column.center);
    // A cliff of height 2 and a column of 0.9 give 2 * 0.9 + 0.08 = 1.88.
    const float top = look.cliffHeight * column.height + 0.08f;
    const Color rock = Shaded(look.colors.rock, random.Range(0.93f, 1.07f));
    const Color cap = Math::Lerp(rock, Color::White, 0.2f);
    const Vec2 tilt = random.InsideUnitCircle() * 0.12f;

    struct Ring {
        float height, width;
        Color color;
    };
    // From the bottom up. The lowest ring is sunk 0.3 into the ground so that no gap shows on a
    // slope, and the narrower top makes a bevel.
    const std::array rings{Ring{landscape.HeightAt(column.center) - 0.3f, 1.08f, Shaded(rock, 0.8f)},
                           Ring{top - 0.28f * column.radius, 0.95f, rock}, Ring{top, 0.68f, cap}};

    const int sides = random.Range(5, 8);
    const float turn = random.Value();
    std::array<std::vector<Vec3>, rings.size()> corners;
    for (int side = 0; side < sides; ++side) {
        // Each corner strays by at most 0.2 of a side, so neighbours stay at least 0.6 of a side
        // apart and never swap places.
        const float angle =
            (turn + static_cast<float>(side) + random.Range(-0.2f, 0.2f)) * 2 * Math::Pi / static_cast<float>(sides);
        const Vec2 spoke = Vec2(std::sin(angle), std::cos(angle)) * column.radius * random.Range(0.88f, 1.05f);
        for (std::size_t i = 0; i < rings.size(); ++i)
            corners[i].push_back(
                Raised(column.center + spoke * rings[i].width, rings[i].height + Math::Dot(spoke, tilt)));
    }

    for (std::size_t i = 1; i < rings.size(); ++i) {
        for (int side = 0; side < sides; ++side) {
            const int next = (side + 1) % sides;
            // In this order the corners make the facet face outwards.
            AddFacet(mesh, std::array{corners[i - 1][side], corners[i - 1][next], corners[i][next], corners[i][side]},
                     std::array{rings[i - 1].color, rings[i - 1].color, rings[i].color, rings[i].color});
        }
    }
    AddFacet(mesh, corners.back(), std::array{cap});
}

std::vector<Vec3> GroundSurface(const Landscape& landscape)
{
    std::vector<Vec3> triangles;
    const Vec2i first(landscape.extent.Min());
    const Vec2i last(landscape.extent.Max());
    const auto at = [&](int x, int y) { return Raised(Vec2(x, y), landscape.HeightAt(Vec2(x, y))); };
    for (int y = first.y; y < last.y; ++y) {
        for (int x = first.x, end = 0; x < last.x; x = end) {
            const float height = at(x, y).y;
            // Both rows that bound the cells are compared, and exactly, so even a slight slope
            // ends the run.
            const auto isLevel = [&](int column) { return at(column, y).y == height && at(column, y + 1).y == height; };
            // Level ground takes one quad for a whole run.
            end = x + 1;
            if (isLevel(x) && isLevel(end))
                while (end < last.x && isLevel(end + 1))
                    ++end;
            AddQuad(triangles, at(x, y), at(x, y + 1), at(end, y + 1), at(end, y));
        }
    }
    return triangles;
}

std::vector<Vec3> CliffFaces(const Landscape& landscape)
{
    // All faces share the greatest cliff height of any area, so a collider may stand higher than
    // the rock drawn there.
    float height = 0;
    for (const Landscape::Area& area : landscape.areas)
        height = std::max(height, area.source->CliffHeight);

    std::vector<Vec3> triangles;
    const Vec2i first(landscape.extent.Min());
    const Vec2i last(landscape.extent.Max());
    for (int y = first.y; y < last.y; ++y) {
        for (int x = first.x; x < last.x; ++x) {
            // The square's other corners are at most 1.42 units from this one. As long as the
            // depth changes no faster than the distance, no edge can cross a square that starts
            // more than 2 from it.
            if (std::abs(landscape.cliffs.At(Vec2(x, y))) > 2)
                continue;
            // The first corner is repeated to close the loop.
            const std::array square{Vec2(x, y), Vec2(x, y + 1), Vec2(x + 1, y + 1), Vec2(x + 1, y), Vec2(x, y)};
            std::vector<Vec2> edge;
            for (std::size_t i = 1; i < square.size(); ++i) {
                const float from = landscape.cliffs.At(square[i - 1]);
                const float to = landscape.cliffs.At(square[i]);
                if ((from < 0) != (to < 0))
                    edge.push_back(Math::Lerp(square[i - 1], square[i], from / (from - to)));
            }
            // A closed loop changes sign an even number of times, so the crossings pair up: two
            // give one wall, four give two.
            for (std::size_t i = 1; i < edge.size(); i += 2)
                AddQuad(triangles, Raised(edge[i - 1], Landscape::SeaFloor), Raised(edge[i - 1], height),
                        Raised(edge[i], height), Raised(edge[i], Landscape::SeaFloor));
        }
    }
    return triangles;
}

} // namespace Engine::TerrainMeshes
