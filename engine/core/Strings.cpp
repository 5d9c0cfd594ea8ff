/*
 * Splits, joins, trims and re-cases text and converts it between UTF-8 and code points.
 * TakeCharacter is the one decoder and AppendUtf8 the one encoder; whatever passes through both,
 * such as case mapping and Truncate, works on code points and turns malformed bytes into U+FFFD.
 * Plain splitting, searching and trimming work on bytes and leave them as they are.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <bit>
#include <clocale>
#include <cwctype>

namespace Engine::Strings {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// Needs a non-empty `text` and always removes at least one byte, so that loops over it end.
char32_t TakeCharacter(std::string_view& text)
{
    const unsigned char lead = text.front();
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;
    // The count of leading ones is the length, and the mask drops them: E2 82 AC has length 3,
    // starts as 2, and grows to 0x82 and then 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in `text`, so E2 followed by 'A' gives U+FFFD and then 'A'.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return Replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The lowest value each length may carry: C0 80 decodes to 0, which is below 0x80, and is
    // refused as overlong.
    constexpr char32_t Lowest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < Lowest[length] || character > 0x10FFFF || surrogate ? Replacement : character;
}

std::string MapCase(std::string_view text, wint_t (*map)(wint_t, locale_t))
{
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    // Without C.UTF-8 the C locale steps in, which maps ASCII letters only.
    static const locale_t locale = unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    std::string result;
    while (!text.empty())
        AppendUtf8(result, map(TakeCharacter(text), locale));
    return result;
}

} // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator, bool skipEmpty)
{
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator matches nowhere, so the text stays one piece.
        const size_t end = separator.empty() ? text.npos : text.find(separator);
        if (const std::string_view piece = text.substr(0, end); !piece.empty() || !skipEmpty)
            pieces.emplace_back(piece);
        if (end == text.npos)
            return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, bool skipEmpty)
{
    return Split(text, std::string_view(&separator, 1), skipEmpty);
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i)
        result.append(i > 0 ? separator : "").append(pieces[i]);
    return result;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    // Matches are all found in the original text, so `to` may contain `from`; an empty `from`
    // changes nothing.
    return Join(Split(text, from), to);
}

std::string_view TrimView(std::string_view text, std::string_view characters)
{
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    // The view points into the caller's text. When every byte is trimmed, npos + 1 wraps to 0 and
    // the result is empty.
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string Trim(std::string_view text, std::string_view characters) { return std::string(TrimView(text, characters)); }
std::string TrimStart(std::string_view text, std::string_view characters)
{
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}
std::string TrimEnd(std::string_view text, std::string_view characters)
{
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}
bool IsBlank(std::string_view text) { return TrimView(text).empty(); }
bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
bool ContainsIgnoreCase(std::string_view text, std::string_view part) { return Contains(ToLower(text), ToLower(part)); }
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }
std::string ToUpper(std::string_view text) { return MapCase(text, towupper_l); }
std::string ToLower(std::string_view text) { return MapCase(text, towlower_l); }

char32_t TakeUtf8(std::string_view& text) { return TakeCharacter(text); }

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string result;
    while (!text.empty())
        result += TakeCharacter(text);
    return result;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string result;
    for (const char32_t character : text)
        AppendUtf8(result, character);
    return result;
}

void AppendUtf8(std::string& text, char32_t character)
{
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    constexpr unsigned Leads[] = {0, 0xC0, 0xE0, 0xF0};
    // U+20AC has two following bytes: E0 | 2 gives E2, then come 82 and AC.
    text += static_cast<char>(Leads[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

size_t Length(std::string_view text) { return DecodeUtf8(text).size(); }
// Cuts between code points, never inside a sequence; a length past the end keeps every character.
std::string Truncate(std::string_view text, size_t length) { return EncodeUtf8(DecodeUtf8(text).substr(0, length)); }

} // namespace Engine::Strings
