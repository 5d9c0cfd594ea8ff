#pragma once

#include "engine/terrain/Landscape.h"

namespace Engine {

struct ScatteredProp {
    Mat4 Matrix() const { return Math::Trs(position, Math::Euler(0, yaw, 0), Vec3(scale)); }

    const ScatterRule* rule = nullptr;
    const Prefab<>* model = nullptr;
    Vec3 position{0};
    float yaw = 0;
    float scale = 1;
};

/// One of the rock columns that a cliff's face is made of.
struct CliffColumn {
    Vec2 center{0};
    float radius = 1;
    /// As a share of the cliff's height.
    float height = 1;
    std::uint64_t seed = 0;
};

/// Strews every area's props, the same way in every run. `clearings` are circles of (x, z, radius).
std::vector<ScatteredProp> ScatterProps(const Landscape& landscape, std::span<const Vec3> clearings);
std::vector<CliffColumn> PlaceCliffColumns(const Landscape& landscape);

} // namespace Engine
