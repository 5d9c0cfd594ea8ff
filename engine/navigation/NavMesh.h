#pragma once

#include "engine/navigation/NavSource.h"

#include <map>
#include <memory>
#include <set>

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

/// The navigation mesh: flat square tiles, each baked from what the sources paint on it and baked again when one of
/// them changes. Heights are asked of the sources afterwards. The game uses Navigation.h.
class NavMesh {
public:
    /// A point of the flat mesh with the polygon that holds it.
    struct Spot {
        Vec3 point{0};
        std::uint32_t polygon = 0;
    };

    /// How far off the mesh an agent or the start of a query may lie.
    static constexpr float SnapDistance = 2.5f;

    static NavMesh& Get();

    void Add(NavSource& source);
    void Remove(NavSource& source);
    void Invalidate(NavSource& source);
    /// Bakes what changed. The number rises whenever polygons were replaced.
    int Refresh();

    std::optional<Spot> Nearest(Vec3 point, float maxDistance, NavAreaMask areas);
    /// Where a walk ends that slides along the edges it meets.
    Spot Slide(Spot from, Vec3 offset, NavAreaMask areas) const;
    /// Its position is on the flat mesh.
    std::optional<NavHit> Raycast(Spot from, Vec3 to, NavAreaMask areas) const;
    NavPath FindPath(Spot from, Vec3 to, NavAreaMask areas);
    NavArea AreaOf(Spot spot) const;
    /// The point at the height of the ground there.
    Vec3 OnGround(Vec3 point) const;

private:
    struct Entry {
        NavSource* source;
        NavSource::Stage stage;
        /// As last baked.
        std::optional<Rect> extent;
        bool stale = true;
    };
    using TileIndex = std::pair<int, int>;
    /// A tile's cells with a border of one; 0 is nothing to walk on.
    using Cells = std::vector<unsigned char>;

    NavMesh();
    ~NavMesh();

    void MarkTiles(const std::optional<Rect>& extent);
    Cells PaintTile(TileIndex tile) const;
    void BakeTile(TileIndex tile, const Cells& cells);
    Spot Inside(Spot spot) const;
    void Straighten(std::vector<Vec3>& corners, NavAreaMask areas);

    std::unique_ptr<dtNavMesh> m_Mesh;
    std::unique_ptr<dtNavMeshQuery> m_Query;
    /// By stage.
    std::vector<Entry> m_Sources;
    std::map<TileIndex, Cells> m_Baked;
    std::set<TileIndex> m_StaleTiles;
    bool m_Stale = false;
    int m_Version = 0;
};

} // namespace Engine
