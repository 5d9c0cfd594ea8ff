/*
 * Sends a save or a save code as a signed HTTP request and reduces whatever comes back to a
 * success flag and a text. `Export` and `Import` check their input and open the store if needed,
 * then `Send` checks the settings and starts `SendSigned`, which signs, waits and may run once
 * more with a corrected clock. The outcome returns through nested callbacks: the one from `Send`
 * clears `IsBusy`, then the one from `Export` or `Import` reads the reply. Bad input or incomplete
 * settings are answered during the call, before any request.
 */
#include "framework/save/SaveSystemWebClient.h"

#include "engine/core/DateTime.h"
#include "engine/core/Encoding.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/WebRequest.h"
#include "framework/save/SaveDataFile.h"
#include "framework/save/SaveSystem.h"

namespace Kestra {
namespace {

// Applies to each attempt, so a request retried for its clock can wait about 40 seconds in all.
constexpr float TimeoutSeconds = 20;
const std::string InvalidSave = "The save data is empty or invalid.";
const std::string UnreadableReply = "The save server's reply could not be read.";

/// None when the text is no JSON object.
template<class Record>
std::optional<Record> ParseRecord(std::string_view body)
{
    const std::optional<Json> json = Json::Parse(body);
    if (!json || !json->IsObject())
        return std::nullopt;
    Record record;
    FromJson(*json, record);
    return record;
}

std::string SavesPath(std::string_view projectCode)
{
    // Escaped, so that a mistyped code reaches the service as a code it can refuse, not as another path.
    return "/" + Encoding::EscapeUrl(projectCode) + "/saves";
}

} // namespace

void SaveSystemWebClient::Export(const std::string& saveJson, OnDone onDone)
{
    if (!SaveDataFile::IsValidJson(saveJson)) {
        onDone(false, InvalidSave);
        return;
    }
    const ExportRequest request{.data = saveJson,
                                .deviceName = Device::Name(),
                                .deviceModel = Device::Model(),
                                .platform = std::string(Application::Platform),
                                .appVersion = Application::Version()};
    // `Send` reads the settings through `Instance`, so the store must be open by then.
    if (!SaveSystem::Instance)
        SaveSystem::Init();
    Send("POST", SavesPath(SaveSystem::Instance->Config().WebProjectCode()), ToJson(request).Dump(),
         {Owner::Process(), [onDone](bool ok, const std::string& text) {
              // `text` is the reply's body when `ok` is true and a finished message for the user
              // when it is not, so only a success is parsed. An empty code counts as a failure
              // too.
              const std::optional<ExportResponse> response = ok ? ParseRecord<ExportResponse>(text) : std::nullopt;
              if (!ok)
                  onDone(false, text);
              else if (!response || response->code.empty())
                  onDone(false, UnreadableReply);
              else
                  onDone(true, response->code);
          }});
}

void SaveSystemWebClient::Import(std::string_view code, OnDone onDone)
{
    const std::optional<std::string> normalized = NormalizeCode(code);
    if (!normalized) {
        onDone(false, fmt::format("Enter the {}-character save code.", CodeLength));
        return;
    }
    if (!SaveSystem::Instance)
        SaveSystem::Init();
    // The code needs no escaping: once normalized it holds only letters and digits.
    Send("GET", SavesPath(SaveSystem::Instance->Config().WebProjectCode()) + "/" + *normalized, "",
         {Owner::Process(), [onDone](bool ok, const std::string& text) {
              const std::optional<ImportResponse> response = ok ? ParseRecord<ImportResponse>(text) : std::nullopt;
              if (!ok)
                  onDone(false, text);
              else if (!response || response->data.empty())
                  onDone(false, UnreadableReply);
              else
                  onDone(true, response->data);
          }});
}

// " abc234 " becomes "ABC234", while "ABC10D" is refused for its 1 and 0. The server runs the
// codes it receives through this as well, so both ends accept the same ones.
std::optional<std::string> SaveSystemWebClient::NormalizeCode(std::string_view code)
{
    std::string normalized = Strings::ToUpper(Strings::TrimView(code));
    if (normalized.size() != CodeLength || normalized.find_first_not_of(CodeAlphabet) != normalized.npos)
        return std::nullopt;
    return normalized;
}

void SaveSystemWebClient::Send(std::string method, std::string path, std::string body, OnDone onDone)
{
    const SaveSystemConfig& config = SaveSystem::Instance->Config();
    if (config.WebBaseUrl().empty() || config.WebProjectCode().empty() || config.WebSecret().empty()) {
        onDone(false, "Online saves are not set up. Fill the Web fields on the SaveSystem singleton.");
        return;
    }
    IsBusy = true;
    Routines::Start(Owner::Process(), SendSigned(config, std::move(method), std::move(path), std::move(body), true,
                                                 {Owner::Process(), [onDone](bool ok, const std::string& text) {
                                                      // Cleared before the callback, so that whoever gets
                                                      // the outcome already sees the client idle and can
                                                      // start another request.
                                                      IsBusy = false;
                                                      onDone(ok, text);
                                                  }}));
}

Routine SaveSystemWebClient::SendSigned(const SaveSystemConfig& config, std::string method, std::string path,
                                        std::string body, bool retryOnClockSkew, OnDone onDone)
{
    // `path` begins with a slash, so those at the end of the base address are cut to avoid
    // doubling.
    const std::string url = std::string(Strings::TrimEnd(config.WebBaseUrl(), "/")) + path;
    // The offset comes from the server, so the sums saturate rather than wrap.
    const std::string timestamp =
        std::to_string(Numbers::SaturatingAdd(Clock::UtcNow().ToUnixSeconds(), _serverTimeOffsetSeconds));

    WebRequest request = body.empty() ? WebRequest::Get(url) : WebRequest::Post(url, body);
    request.method = method;
    request.timeout = TimeoutSeconds;
    request.headers["X-Kes-Timestamp"] = timestamp;
    // Signed over the path and body of the built request, because the server works out its own
    // signature from those it receives. The timestamp must be the very text sent in the header.
    request.headers["X-Kes-Signature"] =
        Sign(SaveSystemConfig::WebSecret(), method, request.UrlPath(), timestamp, request.body);

    const WebResponse response = co_await request.Fetch();
    if (response.Succeeded()) {
        onDone(true, response.body);
        co_return;
    }
    const std::optional<ErrorResponse> record = ParseRecord<ErrorResponse>(response.body);
    // The second attempt passes false, so there is at most one retry. `onDone` is left to that
    // attempt, which keeps `IsBusy` set across both.
    if (response.status == 401 && record && record->error == "clock_skew" && retryOnClockSkew) {
        // With the server at 1000 and the device at 700 the offset becomes 300, and the next
        // timestamp is 700 + 300 = 1000. Later requests use it from the start.
        _serverTimeOffsetSeconds = Numbers::SaturatingAdd(record->serverTime, -Clock::UtcNow().ToUnixSeconds());
        Routines::Start(Owner::Process(), SendSigned(config, method, path, body, false, onDone));
        co_return;
    }
    onDone(false, DescribeError(response.status, record, response.error, url, config.WebProjectCode()));
}

// Signs four lines: method, path, timestamp and the body's hash in hex. An empty body still adds
// its hash, so the count stays four. Client and server both call this, so a change of order or
// separator has to reach both at once.
std::string SaveSystemWebClient::Sign(std::string_view secret, std::string_view method, std::string_view path,
                                      std::string_view timestamp, std::string_view body)
{
    const std::string bodyHash = Encoding::ToHex(Encoding::Sha256(body));
    return Encoding::ToHex(
        Encoding::HmacSha256(secret, fmt::format("{}\n{}\n{}\n{}", method, path, timestamp, bodyHash)));
}

std::string SaveSystemWebClient::DescribeError(int status, const std::optional<ErrorResponse>& record,
                                               std::string_view transportError, std::string_view url,
                                               std::string_view projectCode)
{
    const std::string reason = record ? record->error : "";
    switch (status) {
    case 0: return fmt::format("Could not reach the save server at {}. {}", url, transportError);
    case 400: return InvalidSave;
    case 401:
        // A clock_skew gets this far only after the retry has been refused as well.
        return reason == "clock_skew"
                   ? "The server rejected the request time. Check the device clock and try again."
                   : "The server rejected the request. Check that Web Secret is the shared key used by every project.";
    case 404:
        if (reason == "invalid_project")
            return fmt::format("Web Project Code \"{}\" must be 4 uppercase letters.", projectCode);
        if (reason == "save_not_found")
            return "No save found for that code.";
        break;
    case 413: return "The save is too large for the server.";
    case 429:
        // A record with a wait of 0 is shown as 1 second; without a readable record the user is
        // told 60.
        return fmt::format("Too many requests. Try again in {} seconds.",
                           record ? std::max(record->retryAfter, 1) : 60);
    }
    return fmt::format("Save server error ({}). {}", status, transportError);
}

} // namespace Kestra
