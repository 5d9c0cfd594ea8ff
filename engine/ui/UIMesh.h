#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class Sprite;
class Texture;

struct UIVertex {
    /// In the space of the graphic's rectangle.
    Vec2 position;
    /// (0, 0) is the first pixel of a texture's first row, which is a sprite's top left corner.
    Vec2 uv;
    Color color;
    /// For a distance field: the value at which the shape ends, and how much further the edge is blurred.
    float edge = 0.5f;
    float softness = 0;
};

/// How a texture is read: as colours, or its red channel as coverage or as a distance that rises inwards.
/// `Silhouette` reads only its alpha.
enum class UIShading { Color, Coverage, DistanceField, Silhouette };

/// The triangles of one graphic, in runs that each have a texture. Runs are drawn in the order added.
struct UIMesh {
    struct Run {
        Ref<Texture> texture;
        Ref<Sprite> sprite;
        /// Rectangle units for each of the sprite's, which decides how finely that is rasterised.
        float spriteScale = 1;
        UIShading shading = UIShading::Color;
        /// It ends where the next begins.
        std::uint32_t firstIndex = 0;
    };

    void Clear();
    /// What is added from now on is drawn with this. Before any such call, and for none, it is plain colour.
    void Use(Ref<Texture> texture, UIShading shading = UIShading::Color);
    void Use(Ref<Sprite> sprite, float spriteScale);

    std::uint32_t AddVertex(const UIVertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Corners in order around it.
    void AddQuad(const std::array<UIVertex, 4>& corners);
    /// The lowest corner of `uv` goes to the top left of `area`.
    void AddQuad(const Rect& area, Color color, const Rect& uv = {0, 0, 1, 1});
    /// A whole sprite, stretched over the area.
    void AddSprite(Ref<Sprite> sprite, const Rect& area, Color color);

    /// Adds the part of another mesh where `dot(side, (x, y, 1))` is not negative for any of the sides.
    void AddClipped(const UIMesh& source, std::span<const Vec3> sides);

    /// Starts a run like that one.
    void BeginRun(Run run);
    std::uint32_t EndOfRun(std::size_t run) const;

    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
};

} // namespace Engine
