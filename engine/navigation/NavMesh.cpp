/*
 * Bakes walkable ground into a flat Detour mesh and answers queries on it. Sources paint areas
 * into square cells; adding, removing or invalidating one only leaves marks, and `Refresh` later
 * repaints the marked tiles and rebakes those whose cells differ. `Nearest` refreshes first and
 * turns a point into a spot, a point with its polygon, from which `Slide`, `Raycast` and
 * `FindPath` start. Rebaking a tile makes its old polygon references useless, so holders of spots
 * compare the version and look theirs up again. Heights are not in the mesh; `OnGround` asks the
 * sources for them.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Log.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCacheBuilder.h>

namespace Engine {
namespace {

constexpr float CellSize = 0.25f;
constexpr int TileCells = 32;
// One extra cell on each side, so a tile knows which cells beyond its edge it connects to.
constexpr int PaddedCells = TileCells + 2;
// 32 cells of 0.25 make 8.
constexpr float TileSize = CellSize * TileCells;
/// Off the round numbers that content uses, since a ray exactly through a tile's corner may be reported as blocked.
constexpr Vec2 Origin{0.0137f, 0.0291f};
/// How far outlines may stray from the cells, in cells.
constexpr float OutlineError = 0.9f;

// With Detour's 32-bit references, 8192 tiles take 13 bits and 512 polygons take 9. That leaves
// the 10 bits that Detour requires for telling reused tiles apart, so doubling either number makes
// `init` fail.
constexpr int MaxTiles = 8192;
constexpr int MaxPolygonsInTile = 512;
// A search that uses these up ends with a partial path to the nearest place it reached.
constexpr int MaxSearchNodes = 16384;
constexpr int MaxPathPolygons = 2048;
/// A goal this near to the mesh counts as reached; one within the second distance is approached.
constexpr float GoalTolerance = 1;
constexpr float GoalSearchDistance = 20;

dtQueryFilter FilterOf(NavAreaMask areas)
{
    dtQueryFilter filter;
    // A polygon passes if it shares a bit with the mask. `AddTile` gives each polygon the one bit
    // of its area, so area 2 needs bit 4.
    filter.setIncludeFlags(static_cast<unsigned short>(areas.bits));
    return filter;
}

Vec2 CornerOf(std::pair<int, int> tile) { return Origin + Vec2(tile.first, tile.second) * TileSize; }

/// For each of four directions: a low bit for a neighbour in the tile, a high bit for one in the next tile.
unsigned char ConnectionsOf(std::span<const unsigned char> padded, int x, int z)
{
    // The order is the one Detour expects, as the bit numbers depend on it. A cell at x = 31 with
    // walkable ground to its right gets bit 2 + 4, which is 64.
    static constexpr std::array<Vec2i, 4> directions{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
    int bits = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec2i next = Vec2i(x, z) + directions[i];
        const bool inTile = next.x >= 0 && next.x < TileCells && next.y >= 0 && next.y < TileCells;
        // Adding 1 skips the padding, so neighbours from -1 to 32 become valid indices from 0 to
        // 33.
        if (padded[(next.y + 1) * PaddedCells + next.x + 1] != 0)
            bits |= 1 << (inTile ? i : i + 4);
    }
    return static_cast<unsigned char>(bits);
}

bool BuildPolygons(std::span<const unsigned char> padded, dtTileCacheAlloc& allocator, dtTileCachePolyMesh& polygons)
{
    // The heights stay 0, because the mesh is flat.
    std::array<unsigned char, TileCells * TileCells> heights{}, areas{}, connections{}, regions{};
    for (int z = 0; z < TileCells; ++z) {
        for (int x = 0; x < TileCells; ++x) {
            const int index = z * TileCells + x;
            areas[index] = padded[(z + 1) * PaddedCells + x + 1];
            connections[index] = areas[index] != 0 ? ConnectionsOf(padded, x, z) : 0;
        }
    }

    dtTileCacheLayerHeader header{};
    header.width = header.height = TileCells;
    dtTileCacheLayer layer{&header, 0, heights.data(), areas.data(), connections.data(), regions.data()};
    dtTileCacheContourSet* outlines = dtAllocTileCacheContourSet(&allocator);
    // Each stage works on the result of the one before, so the order is fixed and the first
    // failure ends the chain. The outlines are freed either way.
    const bool built = dtStatusSucceed(dtBuildTileCacheRegions(&allocator, layer, 1)) &&
                       dtStatusSucceed(dtBuildTileCacheContours(&allocator, layer, 1, OutlineError, *outlines)) &&
                       dtStatusSucceed(dtBuildTileCachePolyMesh(&allocator, *outlines, polygons));
    dtFreeTileCacheContourSet(&allocator, outlines);
    return built;
}

bool AddTile(dtNavMesh& mesh, std::pair<int, int> tile, dtTileCachePolyMesh& polygons)
{
    // Areas count from 1 here, since 0 means not walkable. Painted value 3 is area 2 and gets flag
    // 4, matching `FilterOf`.
    for (int i = 0; i < polygons.npolys; ++i)
        polygons.flags[i] = static_cast<unsigned short>(1 << (polygons.areas[i] - 1));

    const Vec2 corner = CornerOf(tile);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = DT_VERTS_PER_POLYGON;
    params.tileX = tile.first;
    params.tileY = tile.second;
    // Vertical sizes are nominal, since all cells have height 0.
    params.walkableHeight = params.walkableClimb = params.ch = 1;
    params.cs = CellSize;
    std::ranges::copy(std::array{corner.x, 0.0f, corner.y}, params.bmin);
    std::ranges::copy(std::array{corner.x + TileSize, 1.0f, corner.y + TileSize}, params.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size))
        return false;
    // With this flag the mesh owns the data once the tile is added, and frees it on removal. If
    // adding fails, the data still has to be freed here.
    if (dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr)))
        return true;
    dtFree(data);
    return false;
}

} // namespace

NavMesh::NavMesh() : m_Mesh(std::make_unique<dtNavMesh>()), m_Query(std::make_unique<dtNavMeshQuery>())
{
    // The same origin and tile size as in `CornerOf`, so a tile index means the same square to
    // both.
    const dtNavMeshParams params{{Origin.x, 0, Origin.y}, TileSize, TileSize, MaxTiles, MaxPolygonsInTile};
    if (dtStatusFailed(m_Mesh->init(&params)) || dtStatusFailed(m_Query->init(m_Mesh.get(), MaxSearchNodes)))
        throw std::runtime_error("Cannot create the navigation mesh");
}

NavMesh::~NavMesh() = default;

NavMesh& NavMesh::Get()
{
    static NavMesh mesh;
    return mesh;
}

void NavMesh::Add(NavSource& source)
{
    const NavSource::Stage stage = source.GetStage();
    // Sorted by stage, and within a stage by order of adding, so later sources paint over earlier
    // ones. The stage is read only now. The pointer does not own the source, which must be removed
    // before it is destroyed.
    m_Sources.insert(std::ranges::upper_bound(m_Sources, stage, {}, &Entry::stage), {&source, stage});
    m_Stale = true;
}

void NavMesh::Remove(NavSource& source)
{
    const auto entry = std::ranges::find(m_Sources, &source, &Entry::source);
    if (entry == m_Sources.end())
        return;
    // The ground it covered has to be painted again without it. Its last known extent is used, as
    // that is where its cells are.
    MarkTiles(entry->extent);
    m_Sources.erase(entry);
    m_Stale = true;
}

void NavMesh::Invalidate(NavSource& source)
{
    const auto entry = std::ranges::find(m_Sources, &source, &Entry::source);
    // Only marked here, so many changes between two refreshes cost one repaint.
    if (entry != m_Sources.end())
        entry->stale = m_Stale = true;
}

void NavMesh::MarkTiles(const std::optional<Rect>& extent)
{
    if (!extent)
        return;
    // A tile also holds one cell of each neighbour as padding, so the extent is widened by a cell.
    // One ending 7.9 from the origin gives (7.9 + 0.25) / 8, just over 1, and marks tile 1 as
    // well. Rounding down, not towards zero, keeps negative tiles right.
    const Vec2i first(glm::floor((extent->Min() - Origin - CellSize) / TileSize));
    const Vec2i last(glm::floor((extent->Max() - Origin + CellSize) / TileSize));
    for (int x = first.x; x <= last.x; ++x)
        for (int z = first.y; z <= last.y; ++z)
            m_StaleTiles.insert({x, z});
}

int NavMesh::Refresh()
{
    // The flag is cleared before the work starts, so a change reported meanwhile is left for the
    // next call.
    if (!std::exchange(m_Stale, false))
        return m_Version;

    for (Entry& entry : m_Sources) {
        if (!std::exchange(entry.stale, false))
            continue;
        // Both the old and the new extent are marked, so a source that moved vanishes from where
        // it was. All extents are updated before the first tile is painted, since painting reads
        // them.
        MarkTiles(entry.extent);
        entry.extent = entry.source->Extent();
        MarkTiles(entry.extent);
    }
    for (const TileIndex& tile : std::exchange(m_StaleTiles, {})) {
        Cells cells = PaintTile(tile);
        Cells& baked = m_Baked[tile];
        // Tiles that come out the same keep their polygons, and spots on them stay valid. A tile
        // seen for the first time compares with no cells, so bare ground is not baked.
        if (cells != baked) {
            BakeTile(tile, cells);
            baked = std::move(cells);
            ++m_Version;
        }
    }
    return m_Version;
}

NavMesh::Cells NavMesh::PaintTile(TileIndex tile) const
{
    // The centre of the first padding cell, half a cell before the tile's corner.
    const Vec2 firstCenter = CornerOf(tile) - CellSize / 2;
    std::array<NavSource::Cell, PaddedCells * PaddedCells> painted;
    for (const Entry& entry : m_Sources) {
        const Vec2i first = glm::max(Vec2i(glm::ceil((entry.extent->Min() - firstCenter) / CellSize)), 0);
        const Vec2i last = glm::min(Vec2i(glm::floor((entry.extent->Max() - firstCenter) / CellSize)), PaddedCells - 1);
        for (int z = first.y; z <= last.y; ++z)
            for (int x = first.x; x <= last.x; ++x)
                entry.source->Paint(firstCenter + Vec2(x, z) * CellSize, painted[z * PaddedCells + x]);
    }

    Cells cells;
    // A tile without any painted cell gives an empty list instead of zeros, which tells `BakeTile`
    // just to remove it. Otherwise 0 stands for no ground and area n is stored as n + 1.
    if (std::ranges::any_of(painted, [](NavSource::Cell cell) { return cell.has_value(); }))
        for (const NavSource::Cell cell : painted)
            cells.push_back(static_cast<unsigned char>(cell ? static_cast<int>(*cell) + 1 : 0));
    return cells;
}

void NavMesh::BakeTile(TileIndex tile, const Cells& cells)
{
    // The old tile must go first, since Detour refuses a second one in the same place. If there
    // was none, the call does nothing.
    m_Mesh->removeTile(m_Mesh->getTileRefAt(tile.first, tile.second, 0), nullptr, nullptr);
    if (cells.empty())
        return;

    dtTileCacheAlloc allocator;
    dtTileCachePolyMesh* polygons = dtAllocTileCachePolyMesh(&allocator);
    // Having no polygons is no error, as when only the padding was painted, but Detour would
    // refuse to build such a tile. After a failure the tile stays empty until its cells change
    // again.
    if (!BuildPolygons(cells, allocator, *polygons) || (polygons->npolys > 0 && !AddTile(*m_Mesh, tile, *polygons)))
        Log::Error("Cannot bake the navigation mesh at ({}, {})", CornerOf(tile).x, CornerOf(tile).y);
    dtFreeTileCachePolyMesh(&allocator, polygons);
}

/// Rays that start exactly on an edge are unreliable, so spots are kept a hair inside their polygon.
NavMesh::Spot NavMesh::Inside(Spot spot) const
{
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    // This lookup does not check the reference, so the polygon must exist in the present mesh.
    m_Mesh->getTileAndPolyByRefUnsafe(spot.polygon, &tile, &polygon);
    Vec3 center(0);
    for (int i = 0; i < polygon->vertCount; ++i) {
        const float* vertex = &tile->verts[polygon->verts[i] * 3];
        // The average of the corners lies inside, as the polygons are convex. Moving towards it
        // therefore stays in the polygon.
        center += Vec3(vertex[0], 0, vertex[2]) / static_cast<float>(polygon->vertCount);
    }
    return {Math::MoveTowards(spot.point, center, 0.005f), spot.polygon};
}

std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 point, float maxDistance, NavAreaMask areas)
{
    // Comes first, so that the polygon found belongs to the present mesh.
    Refresh();
    const Vec3 flat = Math::Flat(point);
    // The sum is finite only if both parts are, so one test catches infinities and NaN.
    if (!std::isfinite(flat.x + flat.z))
        return std::nullopt;

    const dtQueryFilter filter = FilterOf(areas);
    maxDistance = std::clamp(maxDistance, 0.01f, 500.0f);
    // Most points are on the mesh or close to it, so the search widens only as needed.
    for (float reach = 0.01f;; reach = std::min(std::max(reach * 4, 1.0f), maxDistance)) {
        // For a limit of 20, the reach goes 0.01, 1, 4, 16, 20.
        const Vec3 extents(reach, 1, reach);
        Spot spot;
        m_Query->findNearestPoly(&flat.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
        const float distance = Math::Distance(flat, spot.point);
        // The library searches a box, whose corners lie farther away than `reach`. A hit out there
        // is refused, since a wider search might find something nearer. A point already on the
        // mesh comes back unchanged, so repeated lookups do not shift it.
        if (spot.polygon != 0 && distance <= reach)
            return distance > 0 ? Inside(spot) : spot;
        if (reach >= maxDistance)
            return std::nullopt;
    }
}

NavMesh::Spot NavMesh::Slide(Spot from, Vec3 offset, NavAreaMask areas) const
{
    const dtQueryFilter filter = FilterOf(areas);
    // The library searches a circle around the step, which for a long one would reach around a wall.
    const float length = Math::Length(Math::Flat(offset));
    if (!std::isfinite(length))
        return from;
    // Steps are at most 0.5 long up to a length of 1000: an offset of 1.2 becomes 3 steps of 0.4.
    // The cap bounds the work, and an offset of zero takes no step.
    const int steps = static_cast<int>(std::ceil(std::min(length, 1000.0f) / 0.5f));
    for (int i = 0; i < steps; ++i) {
        // Each step starts where the last one ended, so an agent held by a wall carries on along
        // it.
        const Vec3 goal = from.point + Math::Flat(offset) / steps;
        std::array<dtPolyRef, 32> visited;
        int count = 0;
        Vec3 reached;
        m_Query->moveAlongSurface(from.polygon, &from.point.x, &goal.x, &filter, &reached.x, visited.data(), &count,
                                  visited.size());
        // Nothing visited means the query failed; the last good spot is returned.
        if (count == 0)
            break;
        // The last polygon visited is the one that holds the point reached.
        from = {reached, visited[count - 1]};
    }
    return from;
}

std::optional<NavHit> NavMesh::Raycast(Spot from, Vec3 to, NavAreaMask areas) const
{
    to = Math::Flat(to);
    // A ray without length has no direction, and nothing can block it.
    if (Math::Approximately(from.point, to))
        return std::nullopt;

    const dtQueryFilter filter = FilterOf(areas);
    const Vec3 start = Inside(from).point;
    dtRaycastHit hit{};
    m_Query->raycast(from.polygon, &start.x, &to.x, &filter, 0, &hit);
    // Detour reports a huge value when the end is reached. A failed query leaves 0 and so counts
    // as blocked at the start.
    if (hit.t >= 1)
        return std::nullopt;
    const Vec3 position = Math::Lerp(start, to, hit.t);
    // Measured from the caller's point, not from the slightly shifted start.
    return NavHit{position, {hit.hitNormal[0], 0, hit.hitNormal[2]}, Math::Distance(from.point, position)};
}

NavPath NavMesh::FindPath(Spot from, Vec3 to, NavAreaMask areas)
{
    const std::optional<Spot> goal = Nearest(to, GoalSearchDistance, areas);
    if (!goal)
        return {};

    bool complete = Math::Distance(goal->point, Math::Flat(to)) <= GoalTolerance;
    std::vector<Vec3> corners{from.point, goal->point};
    // If nothing is in the way, the two ends are the path and the search is skipped.
    if (Raycast(from, goal->point, areas)) {
        const dtQueryFilter filter = FilterOf(areas);
        std::array<dtPolyRef, MaxPathPolygons> polygons;
        int count = 0;
        m_Query->findPath(from.polygon, goal->polygon, &from.point.x, &goal->point.x, &filter, polygons.data(), &count,
                          MaxPathPolygons);
        if (count == 0)
            return {};
        // When the goal cannot be reached, Detour returns the way to the nearest polygon it found,
        // so the last polygon shows whether the path is whole.
        complete = complete && polygons[count - 1] == goal->polygon;

        int cornerCount = 0;
        // A route through n polygons crosses n - 1 edges and bends at most once at each, so with
        // both ends n + 2 places are enough.
        corners.resize(count + 2);
        m_Query->findStraightPath(&from.point.x, &goal->point.x, polygons.data(), count, &corners.front().x, nullptr,
                                  nullptr, &cornerCount, static_cast<int>(corners.size()));
        corners.resize(cornerCount);
        Straighten(corners, areas);
    }
    for (Vec3& corner : corners)
        corner = OnGround(corner);
    return {complete ? NavPathStatus::Complete : NavPathStatus::Partial, std::move(corners)};
}

/// The search picks whole polygons, which leaves needless bends at the corners of tiles.
void NavMesh::Straighten(std::vector<Vec3>& corners, NavAreaMask areas)
{
    for (std::size_t i = 0; i + 2 < corners.size(); ++i) {
        // A corner has no polygon of its own, so one is looked up to start the rays from.
        const std::optional<Spot> from = Nearest(corners[i], CellSize, areas);
        // While corner i sees corner i + 2, the one between is dropped: from A, B, C, D, if A sees
        // C then B goes, and A tries D next. The ray ends 0.05 early, because corners touch walls
        // and the last bit could count as a hit.
        while (from && i + 2 < corners.size() &&
               !Raycast(*from, Math::MoveTowards(corners[i + 2], corners[i], 0.05f), areas))
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
}

NavArea NavMesh::AreaOf(Spot spot) const
{
    // If the polygon is unknown this value stays, and the answer is area 0. Subtracting 1 undoes
    // the shift made when painting.
    unsigned char area = 1;
    m_Mesh->getPolyArea(spot.polygon, &area);
    return static_cast<NavArea>(area - 1);
}

Vec3 NavMesh::OnGround(Vec3 point) const
{
    const Vec2 flat(point.x, point.z);
    float height = 0;
    for (const Entry& entry : m_Sources) {
        // The list is sorted by stage, so no floor can follow.
        if (entry.stage > NavSource::Stage::Floor)
            break;
        if (entry.extent && entry.extent->Contains(flat))
            height = entry.source->HeightAt(flat).value_or(height);
    }
    return {point.x, height, point.z};
}

} // namespace Engine
