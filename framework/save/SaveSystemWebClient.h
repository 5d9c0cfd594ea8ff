#pragma once

#include "framework/Prelude.h"

#include <optional>

namespace Kestra {

struct SaveSystemConfig;

/// Moves a save between devices through the save-transfer service, by signed requests.
// It sits beside the store in Kestra, not in a namespace of the store's name: that name is the store class's own.
class SaveSystemWebClient {
public:
    static constexpr int CodeLength = 6;
    /// Without the characters that are easily misread.
    static constexpr std::string_view CodeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

    // What goes over the wire, member by member.
    struct ExportRequest {
        std::string data;
        std::string deviceName;
        std::string deviceModel;
        std::string platform;
        std::string appVersion;
        FIELDS(data, deviceName, deviceModel, platform, appVersion)
    };
    struct ExportResponse {
        std::string code;
        FIELDS(code)
    };
    struct ImportResponse {
        std::string data;
        FIELDS(data)
    };
    struct ErrorResponse {
        std::string error;
        int64_t serverTime = 0;
        int retryAfter = 0;
        FIELDS(error, serverTime, retryAfter)
    };

    /// On success the result is the code, or the profile; otherwise it is a message for the user.
    using OnDone = Callback<bool, const std::string&>;

    static void Export(const std::string& saveJson, OnDone onDone);
    /// Only downloads: the caller passes the profile to `SaveSystem::Import`.
    static void Import(std::string_view code, OnDone onDone);

    static std::optional<std::string> NormalizeCode(std::string_view code);
    static std::string Sign(std::string_view secret, std::string_view method, std::string_view path,
                            std::string_view timestamp, std::string_view body);

private:
    /// Learned from a server that rejects the device's clock; kept for the rest of the process.
    static inline int64_t _serverTimeOffsetSeconds = 0;

public:
    /// Set from a request's start to its outcome. Nothing refuses a second request meanwhile: callers disable theirs.
    static inline bool IsBusy = false;

private:
    static void Send(std::string method, std::string path, std::string body, OnDone onDone);
    static Routine SendSigned(const SaveSystemConfig& config, std::string method, std::string path, std::string body,
                              bool retryOnClockSkew, OnDone onDone);
    static std::string DescribeError(int status, const std::optional<ErrorResponse>& record,
                                     std::string_view transportError, std::string_view url,
                                     std::string_view projectCode);
};

} // namespace Kestra
