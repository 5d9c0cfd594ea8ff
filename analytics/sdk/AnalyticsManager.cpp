#include "analytics/sdk/AnalyticsManager.h"

#include "analytics/sdk/AttributionEventHelper.h"
#include "analytics/sdk/SuiteEventHelper.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "sdk/util/LogClassPrinter.h"
#include "services/analytics/AnalyticsServices.h"

namespace Orvanta {
namespace {

LogClassPrinter s_Log("AnalyticsManager", AnalyticsManager::LogColor);

/// "NEW" for as long as the player runs the version that they installed.
void SetVersionCohort()
{
    const std::string version = Application::Version();
    const bool isNew = Preferences::GetString("C_V", version) == version;
    Services::DesignEvents::SetCustomDimension01(isNew ? "NEW" : "OLD");
    if (isNew)
        Preferences::SetString("C_V", version);
}

} // namespace

AnalyticsManager& AnalyticsManager::Instance()
{
    static AnalyticsManager instance;
    return instance;
}

void AnalyticsManager::Init()
{
    if (IsInited)
        return;
    UserLevelEvent.Init();
    const Owner process = Owner::Process();
    AdEventSender::OnRevenuePaid.Subscribe(process, [](const AdRevenuePaidInfo& info) { OnAdRevenuePaid.Raise(info); });
    PaymentEventSender::OnPurchaseSuccess.Subscribe(
        process, [](const PaymentPurchaseInfo& info) { OnPurchaseSuccess.Raise(info); });

    Services::DesignEvents::Initialize();
    Services::DesignEvents::SubscribeImpressionRevenue();
    AttributionEventHelper::AppFirstOpen();
    SetVersionCohort();
    IsInited = true;
}

void AnalyticsManager::InitAnalyticsUserProperties() { SuiteEventHelper::InitUserProperties(); }

void AnalyticsManager::SetABStatus(const std::string& abTestKey, const std::string& abTestValue)
{
    s_Log.Log("SetABStatus", fmt::format("abTestKey: {},  abTestValue: {}", abTestKey, abTestValue));
    IsOnABTest = true;
    ABTestConfig = abTestKey + "_" + abTestValue;
}

void AnalyticsManager::SetTestGroup(const std::string& testGroup)
{
    s_Log.Log("SetTestGroup", "testGroup: " + testGroup);
    TestGroup = testGroup;
}

void AnalyticsManager::SetExParamFunc(const std::string& paramName, Provider provider)
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("SetExParamFunc");
    log.Begin("paramName: " + paramName);
    if (paramName.empty())
        return;
    log.End(provider ? "Register" : "Unregister");
    if (provider)
        _exParamFuncSet[paramName] = std::move(provider);
    else
        _exParamFuncSet.erase(paramName);
}

OrderedMap<std::string, std::string> AnalyticsManager::ExtraParameters() const
{
    OrderedMap<std::string, std::string> parameters;
    for (const auto& [name, provider] : _exParamFuncSet) {
        try {
            if (std::string value = provider(); !value.empty())
                parameters[name] = std::move(value);
        } catch (const std::exception& error) {
            s_Log.Warning("ExtraParameters", fmt::format("{}: {}", name, error.what()));
        }
    }
    return parameters;
}

} // namespace Orvanta
