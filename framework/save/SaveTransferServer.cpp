// The service's side of a save transfer, for pelanor-server and the stand-in. Uploads are files in its data folder.

#include "engine/core/DateTime.h"
#include "engine/core/Encoding.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/WebRequest.h"
#include "framework/save/SaveDataFile.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SaveSystemWebClient.h"

namespace Kestra {
namespace {

// Counts either way from the server's clock: at 10000, timestamps from 9880 to 10120 pass.
constexpr int64_t AllowedSkewSeconds = 120;
// 1,048,576 bytes, measured on the whole request body, so the JSON around the save counts too.
constexpr size_t LargestUpload = 1 << 20;

// Each refusal carries the server's time, from which the client works out its offset after a
// clock_skew.
WebResponse Refuse(int status, std::string_view error)
{
    return {status, Json::Object({{"error", error}, {"serverTime", Clock::UtcNow().ToUnixSeconds()}}).Dump()};
}

std::optional<WebResponse> CheckSender(const WebRequest& request)
{
    const std::string secret = SaveSystemConfig::WebSecret();
    const std::string timestamp = request.Header("X-Kes-Timestamp");
    const std::string expected =
        SaveSystemWebClient::Sign(secret, request.method, request.UrlPath(), timestamp, request.body);
    // The signature is tested before the time, so clock_skew answers only a sender whose signature
    // matched. With no secret set, every request is refused here.
    if (secret.empty() || !Encoding::SecretsEqual(request.Header("X-Kes-Signature"), expected))
        return Refuse(401, "bad_signature");

    const int64_t now = Clock::UtcNow().ToUnixSeconds();
    // An unreadable timestamp counts as 0, far outside the window, and ends as clock_skew.
    const int64_t sent = Numbers::Parse<int64_t>(timestamp).value_or(0);
    if (sent < now - AllowedSkewSeconds || sent > now + AllowedSkewSeconds)
        return Refuse(401, "clock_skew");
    return std::nullopt;
}

WebResponse Upload(const Path& folder, const std::string& body)
{
    if (body.size() > LargestUpload)
        return Refuse(413, "too_large");
    const std::string data = Json::Parse(body).value_or(Json()).Get("data").AsString();
    if (!SaveDataFile::IsValidJson(data))
        return Refuse(400, "invalid_save");

    RandomSource random(std::hash<std::string>()(Random::NewGuid()));
    std::string code(SaveSystemWebClient::CodeLength, ' ');
    // Draws all six characters again while the project already has a file of that name. The
    // alphabet's 31 characters allow about 887 million codes.
    do {
        for (char& character : code)
            character = SaveSystemWebClient::CodeAlphabet[random.Range(0, Count(SaveSystemWebClient::CodeAlphabet))];
    } while (Files::Exists(folder / code));
    if (!Files::Replace(folder / code, data))
        return Refuse(500, "storage");
    return {200, Json::Object({{"code", code}}).Dump()};
}

WebResponse Download(const Path& folder, std::string_view code)
{
    // Normalizing first means that only six letters or digits can become the file name. A
    // malformed code gets the same answer as an unknown one.
    const std::optional<std::string> normalized = SaveSystemWebClient::NormalizeCode(code);
    const std::optional<std::string> data = normalized ? Files::Read(folder / *normalized) : std::nullopt;
    return data ? WebResponse{200, Json::Object({{"data", *data}}).Dump()} : Refuse(404, "save_not_found");
}

/// Paths start with the project's code, so this gets whatever no other route takes.
WebResponse AnswerSaveTransfer(const WebRequest& request)
{
    // "/ABCD/saves/ABC234" gives ABCD, saves and ABC234; an upload has just the first two.
    const std::vector<std::string> steps = Strings::Split(request.UrlPath(), '/', true);
    const bool uploads = request.method == "POST" && steps.size() == 2;
    const bool downloads = request.method == "GET" && steps.size() == 3;
    // The counts are tested first, since `steps[1]` would not exist in a shorter path.
    if (!(uploads || downloads) || steps[1] != "saves")
        return Refuse(404, "not_found");
    if (const std::optional<WebResponse> refusal = CheckSender(request))
        return *refusal;

    const std::string& project = steps[0];
    // The project names a folder, so nothing but four letters A to Z gets past this point.
    if (project.size() != 4 || !std::ranges::all_of(project, [](char c) { return c >= 'A' && c <= 'Z'; }))
        return Refuse(404, "invalid_project");
    const Path folder = Application::DataFolder() / "SaveTransfers" / project;
    return uploads ? Upload(folder, request.body) : Download(folder, steps[2]);
}

} // namespace

SERVER_ROUTE("/", AnswerSaveTransfer);

} // namespace Kestra
