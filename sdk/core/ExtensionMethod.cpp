/*
 * Converts between UTF-8 text and base64 over UTF-16 bytes, low byte first. Encoding splits wide
 * characters into surrogate pairs and decoding joins them again, putting a replacement character
 * wherever a unit has no partner.
 */
#include "sdk/core/ExtensionMethod.h"

#include "engine/core/Encoding.h"
#include "engine/core/Strings.h"

namespace Orvanta::ExtensionMethod {
namespace {

using namespace Engine;

// Characters beyond 16 bits are split over a high and a low surrogate, ten bits in each.
constexpr char32_t FirstWide = 0x10000, HighSurrogate = 0xD800, LowSurrogate = 0xDC00, TenBits = 0x3FF;
constexpr char32_t Replacement = 0xFFFD;

// Clearing the low ten bits leaves the base of the range, so 0xD83D gives 0xD800, a high
// surrogate.
bool IsSurrogate(char32_t unit, char32_t kind) { return (unit & ~TenBits) == kind; }

} // namespace

std::string EncodeToBase64(std::string_view text)
{
    std::string bytes;
    const auto append = [&](char32_t unit) { bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)}; };
    for (const char32_t character : Strings::DecodeUtf8(text)) {
        if (character < FirstWide) {
            append(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D make 0xD83D. The low half
            // needs no subtraction, since 0x10000 has no bits there: 0x200 makes 0xDE00.
            append(HighSurrogate | (character - FirstWide) >> 10);
            append(LowSurrogate | (character & TenBits));
        }
    }
    return Encoding::ToBase64(bytes);
}

std::optional<std::string> DecodeFromBase64(std::string_view base64)
{
    const std::optional<std::string> bytes = Encoding::FromBase64(base64);
    if (!bytes)
        return std::nullopt;
    const auto unitAt = [&](size_t at) -> char32_t {
        // Covers an odd last byte and also the look ahead past the end, where the replacement is
        // no low surrogate and so leaves a final high one unpaired.
        if (at + 1 >= bytes->size())
            return Replacement;
        return static_cast<uint8_t>((*bytes)[at]) | static_cast<uint8_t>((*bytes)[at + 1]) << 8;
    };

    std::string text;
    for (size_t at = 0; at < bytes->size(); at += 2) {
        char32_t character = unitAt(at);
        if (IsSurrogate(character, HighSurrogate) && IsSurrogate(unitAt(at + 2), LowSurrogate)) {
            at += 2;
            character = FirstWide + ((character & TenBits) << 10 | (unitAt(at) & TenBits));
        } else if (IsSurrogate(character, HighSurrogate) || IsSurrogate(character, LowSurrogate)) {
            character = Replacement;
        }
        Strings::AppendUtf8(text, character);
    }
    return text;
}

} // namespace Orvanta::ExtensionMethod
