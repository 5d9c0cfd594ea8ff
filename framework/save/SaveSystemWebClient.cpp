#include "framework/save/SaveSystemWebClient.h"

#include "engine/core/DateTime.h"
#include "engine/core/Encoding.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/WebRequest.h"
#include "framework/save/SaveDataFile.h"
#include "framework/save/SaveSystem.h"

namespace Kestra {
namespace {

constexpr float TimeoutSeconds = 20;
const std::string InvalidSave = "The save data is empty or invalid.";

int64_t _serverTimeOffsetSeconds = 0;

struct ErrorResponse {
    explicit ErrorResponse(std::string_view body)
    {
        const Json json = Json::Parse(body).value_or(Json());
        error = json["error"].AsString();
        serverTime = json["serverTime"].AsLong();
        if (json.IsObject())
            retryAfter = std::max(json["retryAfter"].AsInt(), 1);
    }

    std::string error;
    int64_t serverTime = 0;
    int retryAfter = 60;
};

std::string DescribeError(const WebResponse& response, std::string_view url, std::string_view projectCode)
{
    const ErrorResponse record(response.body);
    switch (response.status) {
    case 0: return fmt::format("Could not reach the save server at {}. {}", url, response.error);
    case 400: return InvalidSave;
    case 401:
        return record.error == "clock_skew"
                   ? "The server rejected the request time. Check the device clock and try again."
                   : "The server rejected the request. Check that Web Secret is the shared key used by every project.";
    case 404:
        if (record.error == "invalid_project")
            return fmt::format("Web Project Code \"{}\" must be 4 uppercase letters.", projectCode);
        if (record.error == "save_not_found")
            return "No save found for that code.";
        break;
    case 413: return "The save is too large for the server.";
    case 429: return fmt::format("Too many requests. Try again in {} seconds.", record.retryAfter);
    }
    return fmt::format("Save server error ({}). {}", response.status, response.error);
}

Task<WebResponse> SendSigned(WebRequest request, bool retryOnClockSkew)
{
    const std::string timestamp =
        std::to_string(Numbers::SaturatingAdd(Clock::UtcNow().ToUnixSeconds(), _serverTimeOffsetSeconds));
    request.headers["X-Kes-Timestamp"] = timestamp;
    request.headers["X-Kes-Signature"] = SaveSystemWebClient::Sign(SaveSystemConfig::WebSecret(), request.method,
                                                                   request.UrlPath(), timestamp, request.body);

    const WebResponse response = co_await request.Fetch();
    if (response.status != 401 || !retryOnClockSkew)
        co_return response;
    const ErrorResponse record(response.body);
    if (record.error != "clock_skew")
        co_return response;
    _serverTimeOffsetSeconds = Numbers::SaturatingAdd(record.serverTime, -Clock::UtcNow().ToUnixSeconds());
    co_return co_await SendSigned(request, false);
}

/// Posts a body, or gets without one; the result is the reply's member of that name.
Routine Send(std::string suffix, std::string body, std::string member, SaveSystemWebClient::OnDone onDone)
{
    SaveSystem::Init();
    const SaveSystemConfig& config = SaveSystem::Instance->Config();
    if (config.WebBaseUrl().empty() || config.m_WebProjectCode.empty() || config.WebSecret().empty()) {
        onDone(false, "Online saves are not set up. Fill the Web fields on the SaveSystem singleton.");
        co_return;
    }

    const std::string url = fmt::format("{}/{}/saves{}", Strings::TrimEnd(config.WebBaseUrl(), "/"),
                                        Encoding::EscapeUrl(config.m_WebProjectCode), suffix);
    WebRequest request = body.empty() ? WebRequest::Get(url) : WebRequest::Post(url, body);
    request.timeout = TimeoutSeconds;
    SaveSystemWebClient::IsBusy = true;
    const WebResponse response = co_await SendSigned(request, true);
    SaveSystemWebClient::IsBusy = false;

    const Json reply = Json::Parse(response.body).value_or(Json());
    if (!response.Succeeded())
        onDone(false, DescribeError(response, url, config.m_WebProjectCode));
    else if (!reply[member].IsString())
        onDone(false, "The save server's reply could not be read.");
    else
        onDone(true, reply[member].AsString());
}

} // namespace

void SaveSystemWebClient::Export(const std::string& saveJson, OnDone onDone)
{
    if (!SaveDataFile::IsValidJson(saveJson)) {
        onDone(false, InvalidSave);
        return;
    }
    const Json request = Json::Object({{"data", saveJson},
                                       {"deviceName", Device::Name()},
                                       {"deviceModel", Device::Model()},
                                       {"platform", "Linux"},
                                       {"appVersion", Application::Version()}});
    Routines::Start(Owner::Process(), Send("", request.Dump(), "code", onDone));
}

void SaveSystemWebClient::Import(std::string_view code, OnDone onDone)
{
    if (const std::optional<std::string> normalized = NormalizeCode(code))
        Routines::Start(Owner::Process(), Send("/" + *normalized, "", "data", onDone));
    else
        onDone(false, fmt::format("Enter the {}-character save code.", CodeLength));
}

std::optional<std::string> SaveSystemWebClient::NormalizeCode(std::string_view code)
{
    std::string normalized = Strings::ToUpper(Strings::TrimView(code));
    if (normalized.size() != CodeLength || normalized.find_first_not_of(CodeAlphabet) != normalized.npos)
        return std::nullopt;
    return normalized;
}

std::string SaveSystemWebClient::Sign(std::string_view secret, std::string_view method, std::string_view path,
                                      std::string_view timestamp, std::string_view body)
{
    const std::string bodyHash = Encoding::ToHex(Encoding::Sha256(body));
    return Encoding::ToHex(
        Encoding::HmacSha256(secret, fmt::format("{}\n{}\n{}\n{}", method, path, timestamp, bodyHash)));
}

} // namespace Kestra
