#pragma once

#include "engine/navigation/Navigation.h"
#include "engine/terrain/DepthField.h"
#include "engine/terrain/TerrainArea.h"

#include <span>

namespace Engine {

/// The areas of a terrain joined into one description in world space. Meshes, colliders and navigation all read it.
class Landscape {
public:
    static constexpr float WaterLevel = -0.1f;
    static constexpr float SeaFloor = -0.6f;
    /// Where a swimmer's feet are.
    static constexpr float SwimLevel = -0.4f;
    /// The beach falls by this much for each unit beyond the land's outline.
    static constexpr float BeachSlope = 0.15f;
    /// Everything is built in squares of this size.
    static constexpr float ChunkSize = 12;

    struct Area {
        Ref<TerrainArea> source;
        TerrainColors colors;
        /// What makes a point belong to it.
        std::vector<Outline> outlines;
        Rect extent;
    };
    struct Look {
        TerrainColors colors;
        float cliffHeight = 0;
    };

    Landscape(std::span<const Ref<TerrainArea>> sources, float roughness);

    /// Of the sand or the sea floor, cliffs aside.
    float HeightAt(Vec2 point) const;
    /// How far out to sea a point looks: its distance from the waterline, held low where one can swim.
    float SeaDistanceAt(Vec2 point) const;
    std::optional<NavArea> WalkableAt(Vec2 point) const;
    std::optional<Habitat> HabitatAt(Vec2 point) const;
    /// Blended between the areas nearby.
    Look LookAt(Vec2 point) const;
    const Area& AreaAt(Vec2 point) const;
    /// The depth inside painted outlines, which have ragged edges and stay off the wet sand.
    float PaintDepth(std::span<const Outline> outlines, Vec2 point) const;

    /// A whole number of chunks.
    Rect extent;
    std::vector<Area> areas;
    DepthField land, shallows, cliffs;
    /// Scattered things that are in the way.
    DepthField solids;
    std::vector<Outline> grass, paths;
    std::vector<TerrainPatch> patches;

private:
    /// The depth in each area's outlines, in the order of `areas`.
    std::vector<float> AreaDepths(Vec2 point) const;
};

} // namespace Engine
