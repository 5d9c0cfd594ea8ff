#pragma once

#include "engine/content/Asset.h"

#include <memory>

struct hb_font_t;

namespace Engine {

/// A typeface installed on the system, and the fonts that fill in the characters it lacks. Its file is opened when a
/// character is first looked up in it.
class Font : public Asset {
    ENGINE_TYPE(Font, Asset)

public:
    /// Asked in order, after this font itself.
    std::vector<Ref<Font>> Fallbacks;
    /// Thickens every stroke, in ems on each side.
    float Weight = 0;
    /// Horizontal scale of the letters.
    float Stretch = 1;

    /// The first font that has the character, depth first; null when none has.
    const Font* FindFor(char32_t character) const;
    bool Has(char32_t character) const;
    /// The character whose glyph is drawn for it.
    char32_t StandInFor(char32_t character) const;
    /// Null for a font that only lists fallbacks, and when the system has no font at all.
    hb_font_t* Face() const;
    /// The face's units in one em.
    static constexpr int Units = 1024;

private:
    const Font* FindFor(char32_t character, int depth) const;

    /// Where Debian keeps it. Opening that spares asking Fontconfig, which takes far longer.
    std::string m_File;
    /// A Fontconfig pattern such as "Dosis:extrabold".
    std::string m_Pattern;
    /// Pairs of ASCII characters; the first is drawn as the second.
    std::vector<std::string> m_StandIns;
    /// ASCII characters that this face draws too small to read, such as a tilde no bigger than a dash; the fallbacks
    /// draw them.
    std::string m_PassOn;

    mutable std::shared_ptr<hb_font_t> m_Face;
    mutable bool m_Opened = false;
};

} // namespace Engine
