/*
 * Opens a font through HarfBuzz and picks which font supplies a character. The first lookup that
 * needs the face makes `Face` try the given file and then, through Fontconfig, the installed font
 * closest to the pattern; the outcome is kept. `FindFor` walks the fallbacks by way of `Has`, in
 * which a font may decline a character that its face does contain.
 */
#include "engine/text/Font.h"

#include "engine/content/Register.h"
#include "engine/core/Log.h"

#include <fontconfig/fontconfig.h>
#include <hb.h>

namespace Engine {

REGISTER(Font, m_File, m_Pattern, m_StandIns, m_PassOn, Weight, Stretch, Fallbacks);

namespace {

/// Also ends a cycle of fallbacks.
constexpr int MaxFallbackDepth = 3;

// The font keeps its face alive and the face its blob, so the local references are dropped here
// and the returned pointer holds on to all three. HarfBuzz gives an empty face rather than null
// for data it can't read as a font, hence the glyph count.
std::shared_ptr<hb_font_t> Open(const char* file, int index)
{
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file);
    if (!blob)
        return nullptr;
    hb_face_t* face = hb_face_create(blob, index);
    std::shared_ptr<hb_font_t> font(hb_font_create(face), hb_font_destroy);
    hb_font_set_scale(font.get(), Font::Units, Font::Units);
    const bool usable = hb_face_get_glyph_count(face) > 0;
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return usable ? font : nullptr;
}

std::shared_ptr<hb_font_t> OpenClosest(const std::string& name)
{
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    if (!wanted)
        return nullptr;
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);

    // Both strings belong to `match`, which must therefore outlive their use.
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        Log::Warning("The font '{}' is not installed, nor is any other", name);
        return nullptr;
    }
    const char* path = reinterpret_cast<const char*>(file);
    // Fontconfig answers with another family when the wanted one is absent. For "Dosis:extrabold"
    // a match called "Dosis" passes quietly; any other is used too, but logged.
    if (FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch ||
        !name.starts_with(reinterpret_cast<const char*>(family)))
        Log::Warning("The font '{}' is not installed; using {}", name, path);
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // The upper half numbers the instances of a variable font.
    return Open(path, index & 0xFFFF);
}

} // namespace

hb_font_t* Font::Face() const
{
    // Marked before trying, so that a failure stays null and isn't tried again at each lookup.
    if (!std::exchange(m_Opened, true)) {
        if (!m_File.empty())
            m_Face = Open(m_File.c_str(), 0);
        if (!m_Face && !m_Pattern.empty())
            m_Face = OpenClosest(m_Pattern);
    }
    return m_Face.get();
}

bool Font::Has(char32_t character) const
{
    if (character < 0x80 && m_PassOn.find(static_cast<char>(character)) != std::string::npos)
        return false;
    hb_codepoint_t glyph = 0;
    return Face() && hb_font_get_nominal_glyph(Face(), character, &glyph);
}

char32_t Font::StandInFor(char32_t character) const
{
    for (const std::string& pair : m_StandIns)
        if (pair.size() == 2 && static_cast<char32_t>(pair[0]) == character)
            return pair[1];
    return character;
}

const Font* Font::FindFor(char32_t character) const { return FindFor(character, 0); }

const Font* Font::FindFor(char32_t character, int depth) const
{
    if (Has(character))
        return this;
    // The font first asked is at depth 0, so fallbacks up to three steps away get their turn.
    if (depth == MaxFallbackDepth)
        return nullptr;
    for (const Ref<Font>& fallback : Fallbacks)
        if (const Font* found = fallback ? fallback->FindFor(character, depth + 1) : nullptr)
            return found;
    return nullptr;
}

} // namespace Engine
