#include "services/backend/Backend.h"

#include "engine/content/Content.h"
#include "engine/core/Encoding.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"

namespace Services {
namespace {

TextValues s_RemoteValues;
TextValues s_Fetched;
bool s_SocialReady = false;

struct {
    std::string appId;
    bool hasKey = false;
    Attribution::Listener listener;
} s_Attribution;

/// A stable id that reveals nothing about the device's own.
std::string DerivedId(std::string_view purpose)
{
    // The purpose is hashed along with the device's id, so one device gets a different id for each
    // purpose, and the same one every time. The hash has 64 hex digits, of which the first 32 are
    // kept.
    return Encoding::ToHex(Encoding::Sha256(Device::UniqueId().append(purpose))).substr(0, 32);
}

void AnswerWithId(const StandIn& backend, std::string_view purpose, Callback<const std::string&> done)
{
    // The capture copies the view in `purpose`, not its text, so the text must live until the
    // answer comes. The callers here pass literals, which do.
    backend.Answer({Owner::Process(), [=](bool worked) { done(worked ? DerivedId(purpose) : ""); }});
}

/// Throttled fetches may try again after this.
constexpr double ThrottleMinutes = 60;

RemoteConfigService::FetchInfo s_FetchInfo;
DateTime s_LastFetched;

void AnswerLater(const StandIn& backend, Action done)
{
    // The outcome is dropped: `done` runs even when the service is failing, so its callers learn
    // nothing of a failure.
    backend.Answer({Owner::Process(), [done](bool) { done(); }});
}

/// How the fetch ended, with the service's record of it updated.
RemoteConfigService::TaskState ReadRemoteValues(bool worked)
{
    using namespace RemoteConfigService;
    // A failed fetch moves this time too. `s_LastFetched` moves only on success, and it is the one
    // that cache expiry is measured from.
    s_FetchInfo.fetchTime = Clock::Now();
    const auto fail = [](FetchFailureReason reason) {
        s_FetchInfo.lastFetchStatus = LastFetchStatus::Failure;
        s_FetchInfo.lastFetchFailureReason = reason;
        return TaskState::Faulted;
    };
    if (!worked)
        return fail(FetchFailureReason::Error);
    // The end time is set for callers to read through Info; nothing here holds back a fetch made
    // before it.
    if (Settings::GetBool(Backend.Key("throttled"))) {
        s_FetchInfo.throttledEndTime = Clock::Now().AddMinutes(ThrottleMinutes);
        return fail(FetchFailureReason::Throttled);
    }
    // The task completes although the fetch is recorded as pending, so a caller must look at Info
    // as well as the task's state. No values are read.
    if (Settings::GetBool(Backend.Key("pending"))) {
        s_FetchInfo.lastFetchStatus = LastFetchStatus::Pending;
        return TaskState::Completed;
    }
    // A file in the data folder that does not parse fails the fetch instead of falling back to the
    // content's file. When neither exists, the text is "{}", and the fetch succeeds without values
    // from a file.
    std::optional<std::string> text = Files::Read(Application::DataFolder() / "remote_values.json");
    const std::optional<Json> file =
        Json::Parse(text ? *text : Content::ReadText("services/remote_values.json").value_or("{}"));
    if (!file || !file->IsObject())
        return fail(FetchFailureReason::Error);
    // The setting comes second so that it wins: with "lives": 3 in the file and "lives": 5 in the
    // setting, the result is "5". A null is skipped, so it cannot blank the file's value. Strings
    // are kept without their quotes, and other values as JSON text, such as "true".
    for (const Json* source : {&*file, &Settings::Get(Backend.Key("values"))})
        for (const auto& [key, value] : source->Members())
            if (!value.IsNull())
                s_Fetched[key] = value.IsString() ? value.AsString() : value.Dump();
    s_FetchInfo.lastFetchStatus = LastFetchStatus::Success;
    s_FetchInfo.lastFetchFailureReason = FetchFailureReason::Unknown;
    s_LastFetched = s_FetchInfo.fetchTime;
    return TaskState::Completed;
}

WebResponse AnswerAccountStatus(const WebRequest&)
{
    const Json data = Json::Object({{"banned", Settings::GetBool(AccountService.Key("banned"))},
                                    {"multiBanned", Settings::GetBool(AccountService.Key("multiBanned"))}});
    return AccountService.Answer(
        WebResponse{200, Json::Object({{"code", 200}, {"message", "ok"}, {"data", data}}).Dump()});
}

WebResponse AnswerTestingAllowed(const WebRequest&)
{
    // Testing is allowed unless the setting says otherwise.
    const Json answer =
        Json::Object({{"allowed", Settings::GetBool(TestLabService.Key("allowed"), true)}, {"reason", "stand-in"}});
    return TestLabService.Answer(WebResponse{200, answer.Dump()});
}

WebResponse AnswerMetrics(const WebRequest& request)
{
    const std::optional<Json> metrics = Json::Parse(request.body);
    // Anything but a POST with a JSON object is turned away with 400 before it reaches the record.
    if (request.method != "POST" || !metrics || !metrics->IsObject())
        return {400, "{}"};
    MetricsService.Record(*metrics);
    return MetricsService.Answer(WebResponse{200, "{}"});
}

} // namespace

SERVER_ROUTE("/account/", AnswerAccountStatus);
SERVER_ROUTE("/testing-allowed", AnswerTestingAllowed);
SERVER_ROUTE("/metrics", AnswerMetrics);

// The slash at the end is cut so that a path starting with one, such as "/metrics", can be
// appended without doubling it.
std::string ServerAddress() { return Strings::TrimEnd(Settings::GetString("server.url", Web::LocalOrigin), "/"); }

void AnalyticsSuite::CheckDependencies(Callback<bool> available) { Backend.Answer(available); }

void AnalyticsSuite::GetInstanceId(Callback<const std::string&> done) { AnswerWithId(Backend, "analytics", done); }

void RemoteConfigService::SetDefaults(TextValues defaults, Action done)
{
    s_RemoteValues = std::move(defaults);
    AnswerLater(Backend, done);
}

void RemoteConfigService::Fetch(TimeSpan cacheExpiration, Callback<TaskState> done)
{
    // Freshness is settled at the call, not when the answer comes. After a success 10 minutes ago,
    // an expiration of 12 hours completes without reading, even if the service now fails, and
    // leaves Info as it was. After a failed or pending fetch the status is not Success, so the
    // next one reads again whatever the expiration.
    const bool fresh =
        s_FetchInfo.lastFetchStatus == LastFetchStatus::Success && Clock::Now() - s_LastFetched < cacheExpiration;
    Backend.Answer(
        {Owner::Process(), [=](bool worked) { done(fresh ? TaskState::Completed : ReadRemoteValues(worked)); }});
}

const RemoteConfigService::FetchInfo& RemoteConfigService::Info() { return s_FetchInfo; }

void RemoteConfigService::Activate(Action done)
{
    // Fetched values are laid over the current ones, so a default whose key was not fetched
    // survives.
    for (const auto& [key, value] : s_Fetched)
        s_RemoteValues[key] = value;
    AnswerLater(Backend, done);
}

std::vector<std::string> RemoteConfigService::Keys()
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : s_RemoteValues)
        keys.push_back(key);
    return keys;
}

std::optional<std::string> RemoteConfigService::GetValue(std::string_view key)
{
    const std::string* value = s_RemoteValues.Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

void Attribution::Init(std::string_view devKey, std::string_view appId, Listener listener)
{
    s_Attribution = {std::string(appId), !devKey.empty(), std::move(listener)};
}

void Attribution::SetIsDebug(bool debug) { Backend.Record(Json::Object({{"call", "debug"}, {"enabled", debug}})); }

void Attribution::EnableConsentDataCollection(bool enable)
{
    Backend.Record(Json::Object({{"call", "consentDataCollection"}, {"enabled", enable}}));
}

void Attribution::Start()
{
    Backend.Record(Json::Object({{"call", "start"}, {"app", s_Attribution.appId}, {"key", s_Attribution.hasKey}}));
    // The copy ties the answer to the listener of this call; a later Init does not change who
    // hears it.
    const Listener listener = s_Attribution.listener;
    const auto onAnswer = [listener](bool worked) {
        if (!worked)
            return listener.ConversionFailed("The service cannot be reached.");
        listener.RequestResponse(DerivedId("attribution"));
        const Json& data = Settings::Get(Backend.Key("conversionData"));
        // Text in the setting is passed on as it stands, since dumping it would quote it a second
        // time. Other JSON is dumped, and a missing value becomes an empty object.
        listener.ConversionData(data.IsNull() ? "{}" : data.IsString() ? data.AsString() : data.Dump());
    };
    Backend.Answer({Owner::Process(), onAnswer});
}

void Attribution::SetCustomerUserId(std::string_view id)
{
    Backend.Record(Json::Object({{"call", "customerUserId"}, {"id", id}}));
}

void Attribution::GetAdvertisingId(Callback<const std::string&> done)
{
    static constexpr StandIn Platform("advertisingId", StandIn::Reach::Device);
    AnswerWithId(Platform, "advertising", done);
}

void Social::Initialize(Action done)
{
    // A failure is silent: `done` does not run, and IsInitialized stays or becomes false. The flag
    // is set first so that `done` already sees it.
    const auto onAnswer = [done](bool worked) {
        s_SocialReady = worked;
        if (worked)
            done();
    };
    Backend.Answer({Owner::Process(), onAnswer});
}

bool Social::IsInitialized() { return s_SocialReady; }

void Social::ActivateApp() { Backend.Record(Json::Object({{"call", "activateApp"}})); }

void Social::SetAdvertiserTrackingEnabled(bool enabled)
{
    Backend.Record(Json::Object({{"call", "advertiserTracking"}, {"enabled", enabled}}));
}

} // namespace Services
