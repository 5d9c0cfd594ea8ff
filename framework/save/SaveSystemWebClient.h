#pragma once

#include "framework/Prelude.h"

#include <optional>

namespace Kestra {

/// Moves a save between devices through the save-transfer service, by signed requests.
class SaveSystemWebClient {
public:
    static constexpr int CodeLength = 6;
    /// Without the characters that are easily misread.
    static constexpr std::string_view CodeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

    /// On success the result is the code, or the profile; otherwise it is a message for the user.
    using OnDone = Callback<bool, const std::string&>;

    static void Export(const std::string& saveJson, OnDone onDone);
    /// Only downloads: the caller passes the profile to `SaveSystem::Import`.
    static void Import(std::string_view code, OnDone onDone);

    static std::optional<std::string> NormalizeCode(std::string_view code);
    static std::string Sign(std::string_view secret, std::string_view method, std::string_view path,
                            std::string_view timestamp, std::string_view body);

    static inline bool IsBusy = false;
};

} // namespace Kestra
