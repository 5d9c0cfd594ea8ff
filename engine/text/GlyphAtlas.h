#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace Engine {

class Font;
class Texture;

/// Distance fields of the glyphs shown so far. One field serves every size, weight and outline.
namespace GlyphAtlas {

/// How far a field reaches to either side of the glyph's edge, in ems.
inline constexpr float Reach = 0.25f;

struct Entry {
    Ref<Texture> page;
    /// Where the lower left corner of `Bounds` lies on the page, and how far one em goes there.
    Vec2 origin, em;
};

/// The glyph's box around its origin, in ems. This draws nothing.
Rect Bounds(const Font& font, std::uint32_t glyph);
/// Draws the field on first use.
const Entry& Get(const Font& font, std::uint32_t glyph);

/// The field's value that many ems outside the glyph.
constexpr float LevelAt(float distance) { return 0.5f - distance / (2 * Reach); }

} // namespace GlyphAtlas
} // namespace Engine
