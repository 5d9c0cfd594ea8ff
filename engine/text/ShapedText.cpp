/*
 * Shapes marked-up text with HarfBuzz and stores the glyphs by character, for a layout to break
 * into lines later. Reshaping first finds each character's direction level with FriBidi, then its
 * font and script, and then shapes each stretch where these and the scale stay the same in one go.
 * Last, it marks where lines may begin and widens the spaces. Cells, codes and run keys all share
 * the index of the markup's characters, so the markup must not change in length without a new
 * reshape.
 */
#include "engine/text/ShapedText.h"

#include "engine/text/Font.h"

#include <fribidi.h>
#include <hb.h>

namespace Engine {
namespace {

// The start of the Hebrew block. No letter below it runs from right to left, so most Western texts
// can skip the bidirectional pass.
constexpr char32_t FirstRightToLeft = 0x590;
/// Spaces widen by this many letter spacings, so that outlined words stay apart.
constexpr float WordSpacing = 3;

/// What must be the same throughout a run for it to be shaped in one go.
struct RunKey {
    // Null for what is not shaped: sprites, control characters, and characters for which no font
    // was found.
    const Font* font = nullptr;
    hb_script_t script = HB_SCRIPT_COMMON;
    int level = 0;
    float scale = 1;
    bool operator==(const RunKey&) const = default;
};

// The no-break space (U+00A0) is not among these, so it does not open a break as the others do.
bool IsBlank(char32_t code) { return code == ' ' || code == '\t' || code == '\n' || code == 0x200B || code == 0x3000; }

/// Chinese and Japanese break between any two characters. Korean, like the rest, breaks at spaces.
bool BreaksAnywhere(char32_t code)
{
    // Hangul syllables (U+AC00 to U+D7A3) lie between the first two ranges, which keeps Korean
    // words whole.
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
}

bool MayBreakBetween(char32_t before, char32_t after)
{
    constexpr std::u32string_view NeverFirst =
        U"!?:;,.%)]}»…、。，．！？：；）］｝」』】〉》”’・ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    constexpr std::u32string_view NeverLast = U"([{«（［｛「『【〈《“‘";
    // Blanks stay at the end of the line before, so the next line begins with a visible character.
    if (IsBlank(after))
        return false;
    // A hyphen lets a line end after it only before codes above '9': "well-known" may break there,
    // while "3-5" stays whole.
    const bool opening = IsBlank(before) || BreaksAnywhere(before) || BreaksAnywhere(after) ||
                         (before == '-' && after > '9' && after != Markup::SpriteCode);
    // The two lists overrule a blank as well: in "Oui !" the mark may not begin a line, although a
    // space stands before it.
    return opening && NeverFirst.find(after) == NeverFirst.npos && NeverLast.find(before) == NeverLast.npos;
}

void FindLevels(const std::vector<std::uint32_t>& codes, std::vector<ShapedText::Cell>& cells)
{
    // The cells keep their default level 0, left to right.
    if (std::ranges::all_of(codes, [](std::uint32_t code) { return code < FirstRightToLeft; }))
        return;
    const int count = static_cast<int>(codes.size());
    std::vector<FriBidiCharType> types(count);
    std::vector<FriBidiBracketType> brackets(count);
    std::vector<FriBidiLevel> levels(count);
    fribidi_get_bidi_types(codes.data(), count, types.data());
    // A plus or minus right before a digit and a percent sign right after one go with the number: in a right-to-left
    // line "+5%" keeps its signs where Arabic writes them around Latin digits, and "3-5" stays a range, where the
    // plain rules set the signs on the far side or turn the range round.
    for (int i = 0; i < count; ++i) {
        // The pass runs forward over types it has already changed: in "5%%" both percent signs
        // join the number, but in "+-5" only the minus does, as the plus looks at a type not yet
        // changed.
        const bool opens = (codes[i] == '+' || codes[i] == '-' || codes[i] == 0x2212) && i + 1 < count &&
                           types[i + 1] == FRIBIDI_TYPE_EN;
        if (opens || (codes[i] == '%' && i > 0 && types[i - 1] == FRIBIDI_TYPE_EN))
            types[i] = FRIBIDI_TYPE_EN;
    }
    fribidi_get_bracket_types(codes.data(), count, types.data(), brackets.data());
    for (int first = 0; first < count;) {
        const int end = static_cast<int>(std::find(codes.begin() + first, codes.end(), '\n') - codes.begin());
        // Neutral, so the first strongly directed character of each paragraph decides, and the
        // call writes the outcome back here.
        FriBidiParType direction = FRIBIDI_PAR_ON;
        if (fribidi_get_par_embedding_levels_ex(&types[first], &brackets[first], end - first, &direction,
                                                &levels[first]))
            for (int i = first; i < end; ++i) {
                cells[i].level = levels[i];
                cells[i].rightToLeft = FRIBIDI_IS_RTL(direction);
            }
        first = end + 1;
    }
}

void FindRunKeys(const ShapedText& text, const Font& font, std::vector<RunKey>& keys)
{
    keys.clear();
    // Carried from one character to the next, so digits, spaces and punctuation, which have no
    // script of their own, stay in the run of the letters before them.
    RunKey key;
    for (int i = 0; i < text.Count(); ++i) {
        const Markup::Character& character = text.markup.characters[i];
        const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character.code);
        // Combining marks and the zero-width joiners keep the font of the character before when it
        // has them, since a mark can only be placed on its base within one run.
        const bool joins = script == HB_SCRIPT_INHERITED || character.code == 0x200C || character.code == 0x200D;
        if (script != HB_SCRIPT_COMMON && !joins)
            key.script = script;

        if (character.sprite >= 0 || character.code < ' ') {
            key.font = nullptr;
        } else if (!joins || !key.font || !key.font->Has(character.code)) {
            key.font = font.FindFor(character.code);
            // That font draws its box for a missing character.
            if (!key.font)
                key.font = font.FindFor('?');
        }
        key.level = text.cells[i].level;
        key.scale = character.scale;
        keys.push_back(key);
    }
}

void AddUnshaped(ShapedText& text, int index)
{
    const Markup::Character& character = text.markup.characters[index];
    ShapedText::Cell& cell = text.cells[index];
    cell.startsCluster = true;
    if (character.sprite >= 0) {
        cell.firstGlyph = static_cast<int>(text.glyphs.size());
        cell.glyphCount = 1;
        cell.advance = ShapedText::SpriteSize * character.scale;
        text.glyphs.emplace_back();
    } else if (character.code == '\t') {
        // A tab is one font size wide and has no glyph. Other characters that come here without a
        // sprite, such as a line break, take no width.
        cell.advance = character.scale;
    }
}

void AddShaped(ShapedText& text, hb_buffer_t* buffer, const RunKey& key, float letterSpacing)
{
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const Vec2 unit = Vec2(key.font->Stretch, 1) * key.scale / static_cast<float>(Font::Units);
    // Spacing would tear joined letters apart.
    const bool joined = key.script == HB_SCRIPT_ARABIC || key.script == HB_SCRIPT_DEVANAGARI;
    const float gap = joined ? 0 : (letterSpacing + 2 * key.font->Weight) * key.scale;

    for (unsigned i = 0; i < count; ++i) {
        // The cluster is an index into the whole text, as the buffer was given all the codes, so
        // it names the cell directly.
        ShapedText::Cell& cell = text.cells[infos[i].cluster];
        if (!std::exchange(cell.startsCluster, true)) {
            cell.firstGlyph = static_cast<int>(text.glyphs.size());
            cell.advance = gap;
        }
        const Vec2 offset = Vec2(positions[i].x_offset, positions[i].y_offset) * unit;
        // Half the gap goes on either side of the cluster. With a gap of 0.1 and a first glyph 0.5
        // wide, that glyph stands at 0.05, the next at 0.55, and the cell ends up 0.6 wide plus
        // the second glyph.
        text.glyphs.push_back({key.font, infos[i].codepoint, offset + Vec2(cell.advance - gap / 2, 0)});
        cell.advance += static_cast<float>(positions[i].x_advance) * unit.x;
        ++cell.glyphCount;
    }
}

} // namespace

ShapedText::ShapedText(Markup text, const Font& font, float letterSpacing, std::string_view language)
    : markup(std::move(text))
{
    Reshape(font, letterSpacing, language);
}

void ShapedText::Reshape(const Font& font, float letterSpacing, std::string_view language)
{
    // Also clears `startsCluster`, by which AddShaped tells the first glyph of a cell.
    cells.assign(markup.characters.size(), Cell());
    glyphs.clear();
    // Kept between calls, so that shaping a changing label costs no allocation once they are large enough.
    thread_local std::vector<std::uint32_t> codes;
    thread_local std::vector<RunKey> keys;
    codes.clear();
    for (const Markup::Character& character : markup.characters)
        codes.push_back(character.code);
    FindLevels(codes, cells);
    FindRunKeys(*this, font, keys);
    // Comes after the keys, which name the font to ask. The markup keeps the real codes, and the
    // line breaks below go by those.
    for (int i = 0; i < Count(); ++i)
        if (keys[i].font)
            codes[i] = keys[i].font->StandInFor(codes[i]);

    static const std::shared_ptr<hb_buffer_t> shared(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_t* buffer = shared.get();
    for (int first = 0, end = 0; first < Count(); first = end) {
        const RunKey& key = keys[first];
        end = first + 1;
        if (!key.font) {
            AddUnshaped(*this, first);
            continue;
        }
        while (end < Count() && keys[end] == key)
            ++end;
        hb_buffer_clear_contents(buffer);
        // The whole text goes in as context around the run, so an Arabic letter at its edge can
        // still take the form that joins its neighbour.
        hb_buffer_add_utf32(buffer, codes.data(), Count(), first, end - first);
        hb_buffer_set_direction(buffer, key.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, key.script);
        hb_buffer_set_language(buffer, hb_language_from_string(language.data(), static_cast<int>(language.size())));
        // Latin ligatures look cramped between spaced letters.
        const hb_feature_t ligatures{HB_TAG('l', 'i', 'g', 'a'), key.script != HB_SCRIPT_LATIN, 0, ~0u};
        hb_shape(key.font->Face(), buffer, &ligatures, 1);
        AddShaped(*this, buffer, key, letterSpacing);
    }

    const std::vector<Markup::Character>& characters = markup.characters;
    for (int i = 1; i < Count(); ++i) {
        // A character inside a cluster has its glyphs in an earlier cell, so no line may begin
        // with it.
        cells[i].mayStartLine = cells[i].startsCluster && MayBreakBetween(characters[i - 1].code, characters[i].code);
        // Must follow the shaping, which sets the advance. A letter spacing of 0.02 adds 3 * 0.02
        // = 0.06 at scale 1.
        if (characters[i].code == ' ')
            cells[i].advance += WordSpacing * letterSpacing * characters[i].scale;
    }
}

bool ShapedText::IsSpace(int index) const { return IsBlank(markup.characters[index].code); }

} // namespace Engine
