#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Engine {

/// A text with its tags taken out and applied to each character.
struct Markup {
    /// The code of a character that stands for a sprite.
    static constexpr char32_t SpriteCode = 0xFFFC;

    struct Character {
        char32_t code = 0;
        std::optional<Color> color;
        /// Both are multiples of the label's font size.
        float scale = 1, rise = 0;
        bool bold = false, italic = false;
        /// An index into `sprites`, or -1.
        int sprite = -1;
    };
    /// `<?name>`, standing before the character at `position`.
    struct Marker {
        int position = 0;
        std::string name;
    };

    /// Reads `color`, `b`, `i`, `size`, `voffset`, `sprite`, `br` and markers. A tag need not be closed, and whatever
    /// is not a valid tag stays as text. Sizes in canvas units are taken relative to `fontSize`.
    static Markup Parse(std::string_view text, float fontSize);
    /// Takes every character as it stands.
    static Markup Plain(std::string_view text);
    /// The same into a markup that is refilled, keeping the room it has.
    static void Parse(std::string_view text, float fontSize, Markup& into);
    static void Plain(std::string_view text, Markup& into);

    /// The characters alone, without sprites.
    std::string ToString() const;

    std::vector<Character> characters;
    std::vector<Marker> markers;
    /// The index or name that each sprite tag gave.
    std::vector<std::string> sprites;
};

} // namespace Engine
