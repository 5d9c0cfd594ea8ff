#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Base64 over a text's UTF-16 little-endian bytes, as the SDK's files hold it.
namespace Orvanta::ExtensionMethod {

std::string EncodeToBase64(std::string_view text);
/// Nothing when it is not base64.
std::optional<std::string> DecodeFromBase64(std::string_view base64);

} // namespace Orvanta::ExtensionMethod
