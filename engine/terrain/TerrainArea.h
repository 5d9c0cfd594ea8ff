#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Enum.h"
#include "engine/scene/Prefab.h"
#include "engine/terrain/Outline.h"

namespace Engine {

struct TerrainColors {
    Color sand = Color::FromBytes(0xF6, 0xDF, 0xA4);
    Color wetSand = Color::FromBytes(0xDD, 0xBB, 0x7C);
    Color grass = Color::FromBytes(0x7C, 0xC9, 0x54);
    Color path = Color::FromBytes(0xE9, 0xC5, 0x88);
    Color rock = Color::FromBytes(0x9A, 0xA0, 0xB4);
    /// Multiplies the sea's colours.
    Color water = Color::White;

    FIELDS(sand, wetSand, grass, path, rock, water)
};

/// The colours of an area. Those of neighbours blend where they meet.
class TerrainPalette : public Asset {
    ENGINE_TYPE(TerrainPalette, Asset)

public:
    TerrainColors Colors;
};

/// The kinds of ground that things are scattered on. `Shore` is the wet sand, `Shallows` the water near it or in which
/// one can swim, and `Sea` the water just beyond.
ENGINE_ENUM(Habitat, Sand, Grass, Path, Shore, Shallows, Sea, CliffFoot, CliffTop);

struct ScatterRule {
    /// One is picked for each. Only what their `Model`s draw is used.
    std::vector<Prefab<>> models;
    Habitat on = Habitat::Sand;
    /// Groups for each 100 square units of that ground.
    float density = 1;
    /// The most in one group.
    int group = 1;
    Vec2 scale{0.8f, 1.2f};
    /// The room that one takes, at scale 1.
    float radius = 0.4f;
    /// Above 0: nobody can walk within this radius of it.
    float solid = 0;
    bool sways = false;
    /// In water it rides on the surface and does not stand on the bottom.
    bool floats = false;
    Color tint;

    FIELDS(models, on, density, group, scale, radius, solid, sways, floats, tint)
};

/// Rules for strewing props, which areas share.
class ScatterSet : public Asset {
    ENGINE_TYPE(ScatterSet, Asset)

public:
    void Validate(Problems& problems) const override;

    std::vector<ScatterRule> Rules;
};

/// Ground of a colour of its own, such as a stone floor or a bed of ash.
struct TerrainPatch {
    Outline outline;
    Color color;

    FIELDS(outline, color)
};

/// One piece of the `Terrain` above it, drawn in its own object's space. Pieces join wherever their outlines overlap.
class TerrainArea final : public Component {
    ENGINE_TYPE(TerrainArea, Component)

public:
    std::vector<Outline> Land;
    /// Cut out of all land; one can swim in them.
    std::vector<Outline> Pools;
    /// Sea in which one can swim. All other sea is closed.
    std::vector<Outline> Shallows;
    /// Raised rock that closes the way, on land or in the sea. A wide one has grass on top; a strip is a wall.
    std::vector<Outline> Cliffs;
    float CliffHeight = 2;

    std::vector<Outline> Grass;
    std::vector<Outline> Paths;
    std::vector<TerrainPatch> Patches;
    OptionalRef<TerrainPalette> Palette;

    std::vector<Ref<ScatterSet>> Scatter;
    /// Circles of (x, z, radius) that nothing is scattered in.
    std::vector<Vec3> Clear;
    int Seed = 0;
};

/// Keeps scattered props away from its object, wherever in the terrain's scene that is and whether active or not.
class TerrainClearing final : public Component {
    ENGINE_TYPE(TerrainClearing, Component)

public:
    float Radius = 3;
};

} // namespace Engine
