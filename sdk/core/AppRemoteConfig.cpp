// The application's fetch of remote values, and their merge into the static tables.

#include "analytics/sdk/AnalyticsManager.h"
#include "engine/platform/Device.h"
#include "sdk/core/App.h"
#include "sdk/core/TestMetrics.h"
#include "sdk/statics/DataBase.h"
#include "services/backend/Backend.h"

namespace Orvanta {
namespace {

using namespace Services;
using Statics::DataBase;
using Statics::RemoteConfig;

void Merge(const std::string& key, const std::string& value)
{
    if (const auto row = DataBase::Get<RemoteConfig>(key)) {
        Log::Info("Update Remote {} : {}", key, value);
        row->value = value;
    } else {
        Log::Info("Adding new key to Remote Config cache: {} with value: {}", key, value);
        DataBase::AddRemoteConfig(key, value);
    }
}

void SetABStatusIfComplete(const std::string& test, const std::string& group)
{
    if (!test.empty() && !group.empty())
        AnalyticsManager::Instance().SetABStatus(test, group);
}

void ApplyTestGroupOverride(const Json& settings, const TextValues& values)
{
    if (settings.Contains("testGroup")) {
        const std::string group = JsonViews::Text(settings["testGroup"]);
        AnalyticsSuite::SetUserProperty("testGroup", group);
        AnalyticsManager::Instance().SetTestGroup(group);
        AnalyticsManager::Instance().SetExParamFunc("testGroup", [group] { return group; });
        Log::Info("[UpdateRemoteConfig] ABTest Override SetUserProperty - {}: {}", "testGroup", group);
    }
    if (settings.Contains("AB_TEST")) {
        const std::string test = JsonViews::Text(settings["AB_TEST"]);
        Log::Info("[UpdateRemoteConfig] ABTest Override Check - abTestKey: {}, abTestValue: {}", test,
                  values.ValueOr(test));
        SetABStatusIfComplete(test, values.ValueOr(test));
    }
}

/// False when the test settings could not be read.
bool UpdateRemoteConfig(const TextValues& values)
{
    for (const auto& [key, value] : values)
        Merge(key, value);

    const std::string test = values.ValueOr("AB_TEST");
    Log::Info("[UpdateRemoteConfig] ABTest Begin - remoteKey_AbTest: {}, remoteValue_AbTest: {}", test,
              values.ValueOr(test));
    SetABStatusIfComplete(test, values.ValueOr(test));

    const std::string text = values.ValueOr("cfg_testing");
    Log::Info("[UpdateRemoteConfig] ABTest Override Begin - remoteValue_TestGroup: {}", text);
    if (!text.empty()) {
        std::string error;
        const std::optional<Json> settings = Json::Parse(text, &error);
        if (!settings) {
            Log::Error("[UpdateRemoteConfig] ABTest - {}", error);
            return false;
        }
        if (!settings->IsObject())
            Log::Error("[UpdateRemoteConfig] ABTest Failed Override - remoteValue_TestGroup: {}", text);
        ApplyTestGroupOverride(*settings, values);
    }
    Log::Info("[UpdateRemoteConfig] ABTest Override End");
    return true;
}

std::string StatusAfterFetch(RemoteConfigService::FetchStatus fetch)
{
    using enum RemoteConfigService::FetchStatus;
    const std::string now = Clock::Now().ToString();
    Log::Info(fetch == Success ? "Fetch completed successfully!" : "Fetch encountered an error.");
    if (fetch == Success) {
        Log::Info("Remote data loaded and ready (last fetch time {}).", now);
        return UpdateRemoteConfig(RemoteConfigService::Activate()) ? "success" : "exception";
    }
    Log::Info(fetch == Throttled ? "Fetch throttled until " + now : "Fetch failed for unknown reason");
    return fetch == Throttled ? "throttled" : "failure";
}

} // namespace

void App::InitRemoteConfig(Action callback)
{
    IsDoneRemoteConfig = false;
    RemoteConfigFetchStatus = "pending";
    TextValues defaults;
    for (const auto& row : DataBase::GetValues<RemoteConfig>(DataBase::TYPE_BY::KEY))
        defaults[row->key] = row->value;
    RemoteConfigService::SetDefaults(std::move(defaults));

    AnalyticsSuite::SetUserProperty("device_model", AsKey(Device::Model()));
    // An answer after start-up gave up waiting is still merged.
    const auto onRemoteConfigFetchComplete = [callback](RemoteConfigService::FetchStatus fetch) {
        MarkRemoteConfigDone(StatusAfterFetch(fetch));
        callback();
    };
    RemoteConfigService::Fetch({this, onRemoteConfigFetchComplete});
}

void App::MarkRemoteConfigDone(const std::string& status)
{
    RemoteConfigFetchStatus = status;
    IsDoneRemoteConfig = true;
    Log::Info("[Orvanta.App.MarkRemoteConfigDone] status: {}", status);
    try {
        OnRemoteConfigFetchStatusChanged.Raise();
    } catch (const std::exception& error) {
        Log::Warning("[Orvanta.App.MarkRemoteConfigDone] handler failed: {}", error.what());
    }
}

} // namespace Orvanta
