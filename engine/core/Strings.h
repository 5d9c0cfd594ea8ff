#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text.
namespace Engine::Strings {

/// An empty text gives one empty piece, unless empty pieces are skipped.
std::vector<std::string> Split(std::string_view text, std::string_view separator, bool skipEmpty = false);
std::vector<std::string> Split(std::string_view text, char separator, bool skipEmpty = false);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

inline constexpr std::string_view WhiteSpace = " \t\r\n\v\f";
std::string_view TrimView(std::string_view text, std::string_view characters = WhiteSpace);
std::string Trim(std::string_view text, std::string_view characters = WhiteSpace);
std::string TrimStart(std::string_view text, std::string_view characters = WhiteSpace);
std::string TrimEnd(std::string_view text, std::string_view characters = WhiteSpace);
/// Whether the text is empty or all white space.
bool IsBlank(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Unicode's one-to-one case mapping, the same in every language.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
/// Removes and returns the first code point of a text that is not empty, without allocating.
char32_t TakeUtf8(std::string_view& text);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& text, char32_t character);
/// Counts code points, as does Truncate.
size_t Length(std::string_view text);
std::string Truncate(std::string_view text, size_t length);

} // namespace Engine::Strings
