/*
 * Turns world points into spots on the flat `NavMesh`, asks it, and puts sampled points and hits
 * back at ground height. Queries with a start first snap it to the mesh within `SnapDistance`; if
 * that fails, each has its own answer for being off the mesh.
 */
#include "engine/navigation/Navigation.h"

#include "engine/content/LoadContext.h"
#include "engine/navigation/NavMesh.h"

namespace Engine {

void NavAreaMask::ReadFrom(const Node& node, LoadContext& context)
{
    // A fresh mask has all bits set, so it must be cleared before names are added. `[Land,
    // GuideObstacle]` gives 1 | 4 = 5.
    bits = node.Text() == "all" ? All().bits : 0;
    if (bits != 0)
        return;
    for (const Node& name : node.IsScalar() ? std::span(&node, 1) : node.Items())
        bits |= 1 << context.ReadEnum(name, EnumTableOf<NavArea>());
}

float NavPath::Length() const
{
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i)
        length += Math::Distance(corners[i - 1], corners[i]);
    return length;
}

namespace Navigation {

std::optional<Vec3> Sample(Vec3 point, float maxDistance, NavAreaMask areas)
{
    NavMesh& mesh = NavMesh::Get();
    const std::optional<NavMesh::Spot> spot = mesh.Nearest(point, maxDistance, areas);
    if (!spot)
        return std::nullopt;
    const Vec3 nearest = mesh.OnGround(spot->point);
    // Measured again now that the height is known: a point 3 above the ground is refused for a
    // `maxDistance` of 2, even if it is right over the mesh.
    return Math::Distance(nearest, point) <= maxDistance ? std::optional(nearest) : std::nullopt;
}

std::optional<NavHit> Raycast(Vec3 from, Vec3 to, NavAreaMask areas)
{
    NavMesh& mesh = NavMesh::Get();
    const std::optional<NavMesh::Spot> start = mesh.Nearest(from, NavMesh::SnapDistance, areas);
    // Blocked on the spot: the normal and the distance stay zero.
    if (!start)
        return NavHit{from};
    std::optional<NavHit> hit = mesh.Raycast(*start, to, areas);
    if (hit)
        hit->position = mesh.OnGround(hit->position);
    return hit;
}

NavPath FindPath(Vec3 from, Vec3 to, NavAreaMask areas)
{
    NavMesh& mesh = NavMesh::Get();
    const std::optional<NavMesh::Spot> start = mesh.Nearest(from, NavMesh::SnapDistance, areas);
    // A default `NavPath` is `Invalid` and has no corners.
    return start ? mesh.FindPath(*start, to, areas) : NavPath{};
}

std::optional<NavArea> AreaAt(Vec3 point)
{
    NavMesh& mesh = NavMesh::Get();
    // The empty braces mean all areas, not none.
    const std::optional<NavMesh::Spot> spot = mesh.Nearest(point, 0, {});
    return spot ? std::optional(mesh.AreaOf(*spot)) : std::nullopt;
}

} // namespace Navigation
} // namespace Engine
