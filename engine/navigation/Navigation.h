#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace Engine {

class LoadContext;
class Node;

/// The kinds of walkable ground. `GuideObstacle` can be walked on, but the guide line goes around it.
ENGINE_ENUM(NavArea, Land, Water, GuideObstacle);

/// A set of areas; all of them by default. In content: a list of names, one name, or `all`.
struct NavAreaMask {
    static constexpr NavAreaMask All() { return {}; }
    static constexpr NavAreaMask Only(NavArea area) { return {1 << static_cast<int>(area)}; }

    constexpr NavAreaMask Without(NavArea area) const { return {bits & ~Only(area).bits}; }
    constexpr bool Contains(NavArea area) const { return (bits & Only(area).bits) != 0; }
    bool operator==(const NavAreaMask&) const = default;
    void ReadFrom(const Node& node, LoadContext& context);

    int bits = -1;
};

enum class NavPathStatus {
    Complete,
    /// It ends as near to the goal as one can get.
    Partial,
    /// One of its ends is far from the mesh.
    Invalid,
};

struct NavPath {
    float Length() const;

    NavPathStatus status = NavPathStatus::Invalid;
    /// From the start to the end, both included; empty when invalid.
    std::vector<Vec3> corners;
};

/// Where a straight walk ends.
struct NavHit {
    Vec3 position{0};
    /// Points away from the edge that was hit.
    Vec3 normal{0};
    float distance = 0;
};

/// Queries over the navigation mesh, which the enabled `NavSource`s of all scenes make up. A source that was switched
/// or moved counts from the very next query.
namespace Navigation {

/// How far the mesh stays from walls, deep water and obstacles.
inline constexpr float Clearance = 0.5f;

/// The nearest point of the mesh, if there is one within that distance.
std::optional<Vec3> Sample(Vec3 point, float maxDistance, NavAreaMask areas = {});
/// Walks a straight line, heights ignored; gives nothing when the way is free. From far off the mesh the walk is
/// blocked where it starts.
std::optional<NavHit> Raycast(Vec3 from, Vec3 to, NavAreaMask areas = {});
/// Ends that lie a little off the mesh are moved onto it.
NavPath FindPath(Vec3 from, Vec3 to, NavAreaMask areas = {});
/// Nothing off the mesh.
std::optional<NavArea> AreaAt(Vec3 point);

} // namespace Navigation
} // namespace Engine
