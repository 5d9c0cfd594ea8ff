/*
 * Converts raw bytes to and from text forms, and computes digests through OpenSSL. In and Out
 * bridge between strings and the unsigned bytes that OpenSSL expects, and each output string gets
 * its full size before it is written to. Decoders return nothing for malformed input, except
 * UnescapeUrl, which leaves a broken escape as it stands.
 */
#include "engine/core/Encoding.h"

#include "engine/core/Strings.h"

#include <charconv>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace Engine::Encoding {
namespace {

const unsigned char* In(std::string_view bytes)
{
    // An empty view may hold a null pointer, so it is swapped for a valid one.
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

} // namespace

std::string ToBase64(std::string_view bytes)
{
    // Four characters for every three bytes or part of them: 4 bytes give 8. OpenSSL also writes a
    // closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    std::string packed(text);
    std::erase_if(packed, [](char c) { return Strings::WhiteSpace.find(c) != std::string_view::npos; });
    const size_t end = packed.find_last_not_of('=') + 1;
    const size_t padding = packed.size() - end;
    // Equals signs may stand only at the end, two at most.
    if (packed.size() % 4 != 0 || padding > 2 || packed.find('=') < end)
        return std::nullopt;
    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(packed), static_cast<int>(packed.size())) != std::ssize(bytes))
        return std::nullopt;
    // The decoder counts padding as zero bytes. "TQ==" decodes to three, of which the last two are
    // dropped here.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes)
{
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::optional<std::string> FromHex(std::string_view text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::string bytes(text.size() / 2, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + i * 2;
        // Both characters must be used up; "4g" would stop after the first.
        if (std::from_chars(pair, pair + 2, Out(bytes)[i], 16).ptr != pair + 2)
            return std::nullopt;
    }
    return bytes;
}

std::string EscapeUrl(std::string_view text)
{
    std::string result;
    for (const unsigned char c : text) {
        // The unsigned type and the limit of 128 keep bytes of multi-byte characters away from
        // isalnum, so they are always escaped.
        if ((c < 128 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~')
            result += static_cast<char>(c);
        else
            result += fmt::format("%{:02X}", c);
    }
    return result;
}

std::string UnescapeUrl(std::string_view text)
{
    std::string result;
    while (!text.empty()) {
        // A percent sign without two hex digits after it is copied as it is, so "100%" stays
        // unchanged. A plus sign is not turned into a space.
        const auto byte = text[0] == '%' && text.size() >= 3 ? FromHex(text.substr(1, 2)) : std::nullopt;
        result += byte ? byte->front() : text[0];
        text.remove_prefix(byte ? 3 : 1);
    }
    return result;
}

std::string Sha256(std::string_view bytes)
{
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(In(bytes), bytes.size(), Out(digest));
    return digest;
}

std::string HmacSha256(std::string_view key, std::string_view message)
{
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    HMAC(EVP_sha256(), In(key), static_cast<int>(key.size()), In(message), message.size(), Out(digest), nullptr);
    return digest;
}

bool SecretsEqual(std::string_view a, std::string_view b)
{
    // The sizes have to match first, because the comparison reads a.size() bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

} // namespace Engine::Encoding
