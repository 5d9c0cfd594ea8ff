/*
 * Fetches values from the test-group service and writes them over the built-in remote-config rows.
 * Init creates the service's object and starts the service. UpdateRemoveConfig asks for fresh
 * values; once the answer is in, ApplyValues cleans each one, updates its row and passes the test
 * status to AnalyticsManager. The caller's callback runs last, so it already sees the new rows.
 */
#include "analytics/sdk/AbConfigHelper.h"

#include "analytics/sdk/AnalyticsManager.h"
#include "sdk/statics/DataBase.h"
#include "sdk/util/LogClassPrinter.h"
#include "services/analytics/AnalyticsServices.h"

namespace Orvanta::Core::ABTestHelper {
namespace {

using namespace Services;

constexpr std::string_view ServiceTemplate = "services/TestGroupService";

LogClassPrinter s_Log("AbConfigHelper", "#ee82ee");

// Control characters and non-ASCII bytes go too, while commas stay: `["a, b"]` becomes `a,b`.
std::string CleanValue(std::string_view key)
{
    static constexpr std::string_view Removed = "\"'[]{}\\|";
    std::string value = TestGroups::GetRemoteValue(key);
    std::erase_if(value,
                  [](unsigned char c) { return c <= ' ' || c >= 0x7F || Contains(Removed, static_cast<char>(c)); });
    return value;
}

bool ApplyValues()
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("UpdateRemoveConfig");
    const auto rows = Statics::DataBase::GetValues<Statics::RemoteConfig>(Statics::DataBase::TYPE_BY::KEY);
    if (rows.empty()) {
        log.End("not found remoteconfig. isChanged: FALSE");
        return false;
    }

    bool isChanged = false;
    for (const auto& row : rows) {
        const std::string value = CleanValue(row->key);
        log.Proc(fmt::format("key: {},  cur: {},  new: {}", row->key, row->value, value));
        // An empty answer keeps the row's present value. Otherwise the row is written, and counts
        // as changed if the old text differs: "30" against a cleaned "40" does, "30" against "30"
        // does not.
        if (!value.empty() && std::exchange(row->value, value) != value)
            isChanged = true;
    }
    // AB_TEST holds the name of another key, whose value is looked up in turn: "speed", with "B"
    // under the key speed, gives SetABStatus("speed", "B").
    if (const std::string test = CleanValue("AB_TEST"); !test.empty())
        AnalyticsManager::Instance().SetABStatus(test, CleanValue(test));
    log.End(fmt::format("isChanged: {}", isChanged ? "True" : "False"));
    return isChanged;
}

} // namespace

void AbConfigHelper::Init()
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("Init");
    if (!PrefabExists(ServiceTemplate))
        return log.Error("Failed to load the test-group service's template.");
    const Ref<SceneObject> service = Instantiate(Prefab<>(std::string(ServiceTemplate)));
    if (!service)
        return log.Error("Failed to create the test-group service's object.");
    service->SetName(Engine::Path(ServiceTemplate).filename().string());
    // A late answer comes after the first scene change; the service's object must still be there for it.
    service->KeepAcrossScenes();
    // Both early returns above leave the service uninitialized, so it starts only once its object
    // exists.
    TestGroups::Initialize();
    log.End(fmt::format("result: {}", IsInited() ? "True" : "False"));
}

bool AbConfigHelper::IsInited() { return TestGroups::IsInitialized(); }

void AbConfigHelper::UpdateRemoveConfig(Callback<bool> done)
{
    s_Log.GetFuncPrinter("UpdateRemoveConfig").Call("UpdateRemoteConfig");
    TestGroups::UpdateRemoteConfig({Owner::Process(), [done] { done(ApplyValues()); }});
}

} // namespace Orvanta::Core::ABTestHelper
