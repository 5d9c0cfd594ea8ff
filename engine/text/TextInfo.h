#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

class Font;

/// A laid-out text, in its label's local space.
struct TextInfo {
    /// One drawn glyph or sprite. Effects may move its corners and change its colours; the outline follows.
    struct Glyph {
        /// Bottom left, top left, top right, bottom right, tight around the shape.
        std::array<Vec3, 4> corners;
        /// Multiplied into the colour that each corner would have.
        std::array<Color, 4> tints;
        int character = 0;
        int line = 0;
        float baseline = 0;
        /// Null for a sprite.
        const Font* font = nullptr;
        std::uint32_t id = 0;
    };
    struct Character {
        char32_t code = 0;
        int line = 0;
        /// Its left and right ends on the line.
        float left = 0, right = 0;
        bool visible = false;
    };
    struct Line {
        /// Inclusive ranges; the last lies before the first where there is none.
        int firstCharacter = 0, lastCharacter = -1;
        int firstVisibleCharacter = 0, lastVisibleCharacter = -1;
        float baseline = 0;
        float left = 0, width = 0;
    };

    /// Line by line, from left to right.
    std::vector<Glyph> glyphs;
    /// In reading order, without tags.
    std::vector<Character> characters;
    std::vector<Line> lines;
    /// After auto-sizing.
    float fontSize = 0;
    Vec2 size;
};

} // namespace Engine
