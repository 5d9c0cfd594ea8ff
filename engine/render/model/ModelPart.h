#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Type.h"
#include "engine/render/model/ModelRecipe.h"

#include <optional>

namespace Engine {

struct MeshData;

/// A colour, or `$name` for one of the model's; `*0.8` after it darkens and `*1.3` lightens.
struct Paint {
    Color color;
    std::string name;
    float shade = 1;

    Color Resolve(const ModelColors& colors) const;
    void ReadFrom(const Node& node, LoadContext& context);
};

/// A list of which content may write a lone item bare.
template<class T>
struct OneOrMore : std::vector<T> {
    void ReadFrom(const Node& node, LoadContext& context);
};

/// Two to four numbers.
struct ModelPoint {
    Vec4 value{0, 0, 0, -1};

    void ReadFrom(const Node& node, LoadContext& context);
};

ENGINE_ENUM(ModelAxis, x, y, z, length, around);
ENGINE_ENUM(ModelPlane, xy, xz, zy);

/// One line of a recipe: a solid or a group, with its place, paint and copies. docs/models.md explains the keys.
struct ModelPart {
    std::optional<Vec3> ball;
    std::optional<Vec3> box;
    OneOrMore<float> capsule;
    OneOrMore<float> cone;
    std::optional<float> cylinder;
    std::optional<Vec2> ring;
    std::vector<ModelPoint> lathe;
    std::vector<ModelPoint> extrude;
    std::vector<ModelPoint> tube;
    std::optional<float> eye;
    ModelParts group;
    OptionalRef<ModelRecipe> use;

    Vec3 from;
    Vec3 to{0, 1, 0};
    OneOrMore<float> radius;
    float depth = 0.05f;
    float bevel = 0;
    ModelPlane plane = ModelPlane::xy;
    int smooth = 1;
    int sides = 0;
    int rings = 0;
    Vec3 look{0.1f, 0.4f, 1};
    float pupil = 0.6f;
    std::optional<Paint> back;
    std::optional<Paint> lid;
    float frown = 0;

    float taper = 0;
    float rough = 0;
    int seed = 0;
    bool flat = false;

    OneOrMore<Paint> color;
    ModelAxis along = ModelAxis::y;
    Vec2 range{0, 1};
    int bands = 0;
    float glow = 0;

    Vec3 at;
    Quat rotate;
    Vec3 scale{1};
    int repeat = 1;
    Vec3 step;
    Vec3 turn;
    float grow = 1;
    bool mirror = false;

    FIELDS(ball, box, capsule, cone, cylinder, ring, lathe, extrude, tube, eye, group, use, from, to, radius, depth,
           bevel, plane, smooth, sides, rings, look, pupil, back, lid, frown, taper, rough, seed, flat, color, along,
           range, bands, glow, at, rotate, scale, repeat, step, turn, grow, mirror)

    void ReadFrom(const Node& node, LoadContext& context);
    void AppendTo(MeshData& mesh, const ModelColors& colors) const;
};

} // namespace Engine
