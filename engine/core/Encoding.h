#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Encodings and digests. Raw bytes travel in strings.
namespace Engine::Encoding {

std::string ToBase64(std::string_view bytes);
/// Skips white space; anything else that is not padded base64 is refused.
std::optional<std::string> FromBase64(std::string_view text);
/// Lower case.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);
/// Percent-encodes all but letters, digits and -._~
std::string EscapeUrl(std::string_view text);
std::string UnescapeUrl(std::string_view text);

/// Both give 32 raw bytes.
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view message);
/// Compares in a time that does not reveal where the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);

} // namespace Engine::Encoding
