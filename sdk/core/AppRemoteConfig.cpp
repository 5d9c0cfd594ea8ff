// The application's fetch of remote values, and their merge into the static tables.

#include "analytics/sdk/AnalyticsManager.h"
#include "engine/platform/Device.h"
#include "sdk/core/App.h"
#include "sdk/core/TestMetrics.h"
#include "sdk/statics/DataBase.h"
#include "sdk/util/JsonViews.h"
#include "services/backend/Backend.h"

namespace Orvanta::Core {
namespace {

using namespace Services;
using Statics::DataBase;
using Statics::RemoteConfig;

std::string RemoteValue(std::string_view key) { return RemoteConfigService::GetValue(key).value_or(""); }

void SetABStatusIfComplete(const std::string& key, const std::string& value)
{
    if (!key.empty() && !value.empty())
        AnalyticsManager::Instance().SetABStatus(key, value);
}

// Copies one fetched key into the static table. An existing row keeps its value when the service
// has none for the key, while a key without a row is added, with empty text if it has no value.
void MergeKey(const std::string& key)
{
    const std::optional<std::string> value = RemoteConfigService::GetValue(key);
    if (const auto row = DataBase::Get<RemoteConfig>(key)) {
        Log::Info("Update Remote {} : {}", key, value.value_or(""));
        row->value = value.value_or(row->value);
    } else {
        Log::Info("Adding new key to Remote Config cache: {} with value: {}", key, value.value_or(""));
        DataBase::AddRemoteConfig(key, value.value_or(""));
    }
}

void ReadTestSettings()
{
    // The lookup takes two steps: the value of AB_TEST is itself the name of a key. If AB_TEST
    // holds "shop_b", the status sent is "shop_b" with whatever value the key "shop_b" has. An
    // empty name or value sends nothing.
    const std::string abTestKey = RemoteValue("AB_TEST");
    const std::string abTestValue = RemoteValue(abTestKey);
    Log::Info("[UpdateRemoteConfig] ABTest Begin - remoteKey_AbTest: {}, remoteValue_AbTest: {}", abTestKey,
              abTestValue);
    SetABStatusIfComplete(abTestKey, abTestValue);

    const std::string testGroup = RemoteValue("cfg_testing");
    Log::Info("[UpdateRemoteConfig] ABTest Override Begin - remoteValue_TestGroup: {}", testGroup);
    if (!testGroup.empty()) {
        std::string error;
        const std::optional<Json> parsed = Json::Parse(testGroup, &error);
        // Unreadable JSON leaves through the exception, which UpdateRemoteConfig catches; the
        // merge then counts as failed although the keys themselves were already copied.
        if (!parsed)
            throw std::runtime_error(error);
        if (!parsed->IsObject())
            Log::Error("[UpdateRemoteConfig] ABTest Failed Override - remoteValue_TestGroup: {}", testGroup);
        if (parsed->Contains("testGroup")) {
            const std::string group = JsonViews::Text((*parsed)["testGroup"]);
            AnalyticsSuite::SetUserProperty("testGroup", group);
            AnalyticsManager::Instance().SetTestGroup(group);
            // The getter outlives this function, so it shares ownership of a copy of the settings
            // instead of referring to the local `parsed`.
            const auto settings = std::make_shared<const Json>(*parsed);
            AnalyticsManager::Instance().SetExParamFunc(
                "testGroup", [settings] { return JsonViews::Text((*settings)["testGroup"]); });
            Log::Info("[UpdateRemoteConfig] ABTest Override SetUserProperty - {}: {}", "testGroup", group);
        }
        // Runs after the plain AB_TEST lookup above, so a test named inside the group settings is
        // reported second. Its value still comes from the remote values, not from this JSON.
        if (parsed->Contains("AB_TEST")) {
            const std::string key = JsonViews::Text((*parsed)["AB_TEST"]);
            const std::string value = RemoteValue(key);
            Log::Info("[UpdateRemoteConfig] ABTest Override Check - abTestKey: {}, abTestValue: {}", key, value);
            SetABStatusIfComplete(key, value);
        }
    }
    Log::Info("[UpdateRemoteConfig] ABTest Override End");
}

} // namespace

// First link of a chain of callbacks: setting the defaults leads to FetchDataAsync, that to
// OnRemoteConfigFetchComplete, and that to `callback`. The state is reset before the first call,
// so an answer given at once is not overwritten by "pending".
void App::InitRemoteConfig(Action callback)
{
    _remoteConfigDoneCallback = callback;
    IsDoneRemoteConfig = false;
    RemoteConfigFetchStatus = "pending";
    TextValues defaults;
    // The defaults come from the static rows, so the tables have to be loaded before this runs;
    // Co_Start awaits Co_InitStatics well before InitBackend.
    for (const auto& row : DataBase::GetValues<RemoteConfig>(DataBase::TYPE_BY::KEY))
        defaults[row->key] = row->value;
    RemoteConfigService::SetDefaults(std::move(defaults), {this, [this] { FetchDataAsync(); }});
}

void App::FetchDataAsync()
{
    AnalyticsSuite::SetUserProperty("device_model", AsKey(Device::Model()));
    RemoteConfigService::Fetch(TimeSpan(), {this, &App::OnRemoteConfigFetchComplete});
}

void App::OnRemoteConfigFetchComplete(RemoteConfigService::TaskState task)
{
    using enum RemoteConfigService::TaskState;
    using RemoteConfigService::FetchFailureReason;
    using RemoteConfigService::LastFetchStatus;
    // The task state is only logged. The status and the path taken below depend on the service's
    // own record of the last fetch.
    if (task == Canceled)
        Log::Info("Fetch canceled.");
    else if (task == Faulted)
        Log::Info("Fetch encountered an error.");
    else
        Log::Info("Fetch completed successfully!");

    const RemoteConfigService::FetchInfo& info = RemoteConfigService::Info();
    Log::Info("{}", EnumName(info.lastFetchStatus));
    std::string status = "failure";
    switch (info.lastFetchStatus) {
    case LastFetchStatus::Success:
        // Fetched values are merged only once activation has answered, so this branch returns and
        // leaves both the status and the callback to the lambda.
        RemoteConfigService::Activate({this, [this] {
                                           Log::Info("Remote data loaded and ready (last fetch time {}).",
                                                     RemoteConfigService::Info().fetchTime.ToString());
                                           UpdateRemoteConfig();
                                           // UpdateRemoteConfig runs to its end before this line,
                                           // so the flag describes this merge and not an earlier
                                           // one.
                                           MarkRemoteConfigDone(_updateRemoteConfigOk ? "success" : "exception");
                                           if (_remoteConfigDoneCallback)
                                               _remoteConfigDoneCallback();
                                       }});
        return;
    case LastFetchStatus::Failure:
        if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
            Log::Info("Fetch throttled until {}", info.throttledEndTime.ToString());
            status = "throttled";
        } else if (info.lastFetchFailureReason == FetchFailureReason::Error) {
            Log::Info("Fetch failed for unknown reason");
        }
        break;
    case LastFetchStatus::Pending: Log::Info("Latest Fetch call still pending."); break;
    }
    // Reached by failed, throttled and still pending fetches. They also report an end and run the
    // callback, otherwise InitBackend would wait until its budget ran out.
    MarkRemoteConfigDone(status);
    if (_remoteConfigDoneCallback)
        _remoteConfigDoneCallback();
}

void App::UpdateRemoteConfig()
{
    _updateRemoteConfigOk = false;
    bool failed = false;
    for (const std::string& key : RemoteConfigService::Keys()) {
        // Caught key by key, so one bad value does not keep the remaining keys from being merged.
        try {
            MergeKey(key);
        } catch (const std::exception& error) {
            Log::Error("[UpdateRemoteConfig] key({}) - {}", key, error.what());
            failed = true;
        }
    }
    try {
        ReadTestSettings();
    } catch (const std::exception& error) {
        // Exceptions carry no stack trace here, so only the two line breaks before it remain.
        Log::Error("[UpdateRemoteConfig] ABTest - {}\n\n", error.what());
        // Leaves `_updateRemoteConfigOk` false, which OnRemoteConfigFetchComplete turns into the
        // status "exception".
        return;
    }
    if (!failed) {
        _updateRemoteConfigOk = true;
        IsDoneRemoteConfig = true;
    }
}

void App::MarkRemoteConfigDone(const std::string& status)
{
    // Status and flag are set before the event, so subscribers read the final values. This can run
    // twice for one fetch: InitBackend marks "timeout", and a late answer then replaces that
    // status and raises the event again.
    RemoteConfigFetchStatus = status;
    IsDoneRemoteConfig = true;
    Log::Info("[Orvanta.App.MarkRemoteConfigDone] status: {}", status);
    // A throwing subscriber is logged and goes no further, so the caller still gets to run its
    // done callback.
    try {
        if (OnRemoteConfigFetchStatusChanged.HasSubscribers())
            OnRemoteConfigFetchStatusChanged.Raise();
    } catch (const std::exception& error) {
        Log::Warning("[Orvanta.App.MarkRemoteConfigDone] handler failed: {}", error.what());
    }
}

} // namespace Orvanta::Core
