#pragma once

#include "engine/text/Markup.h"

#include <cstdint>

namespace Engine {

class Font;

/// A text turned into glyphs but not yet into lines. Lengths are multiples of the font size, so it serves any size.
struct ShapedText {
    /// How wide an inline sprite's box is, and how far below the baseline it starts.
    static constexpr float SpriteSize = 1.2f, SpriteDrop = 0.24f;

    struct Glyph {
        /// Null for a sprite.
        const Font* font = nullptr;
        std::uint32_t id = 0;
        /// From the left end of its cell, on the baseline.
        Vec2 offset;
    };
    /// What belongs to one character. The first of a cluster (a ligature, a syllable) holds the glyphs of all.
    struct Cell {
        int firstGlyph = 0, glyphCount = 0;
        float advance = 0;
        /// Odd levels run from right to left.
        std::int8_t level = 0;
        /// Whether its paragraph as a whole reads from right to left.
        bool rightToLeft = false;
        bool startsCluster = false;
        /// Whether a line may begin with it.
        bool mayStartLine = false;
    };

    ShapedText() = default;
    /// `language` picks regional letter forms.
    ShapedText(Markup text, const Font& font, float letterSpacing, std::string_view language);

    /// Shapes `markup` afresh after it was changed, reusing the room of the cells and glyphs.
    void Reshape(const Font& font, float letterSpacing, std::string_view language);

    int Count() const { return static_cast<int>(cells.size()); }
    bool IsSpace(int index) const;

    Markup markup;
    std::vector<Cell> cells;
    std::vector<Glyph> glyphs;
};

} // namespace Engine
