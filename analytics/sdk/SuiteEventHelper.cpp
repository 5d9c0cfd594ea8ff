#include "analytics/sdk/SuiteEventHelper.h"

#include "analytics/sdk/AnalyticsManager.h"
#include "analytics/sdk/DeviceInfo.h"
#include "analytics/sdk/SessionTimeTracker.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/text/Localization.h"
#include "sdk/core/App.h"
#include "sdk/core/User.h"
#include "sdk/util/LogClassPrinter.h"
#include "services/analytics/AnalyticsServices.h"

#include <deque>
#include <functional>

namespace Orvanta {
namespace {

using namespace Services;

constexpr float SendInterval = 0.2f;

struct ReservedData {
    std::string EventName;
    Json ParamList;
};

LogClassPrinter _logPrinter("AnalyticsV3", AnalyticsManager::LogColor);
std::deque<ReservedData> _eventQueue;
RoutineHandle _coUpdate;
bool _isInitedUserProperties = false;

Routine Co_Update()
{
    for (;; co_await Seconds(SendInterval)) {
        if (_eventQueue.empty())
            continue;
        AnalyticsSuite::LogEvent(_eventQueue.front().EventName, _eventQueue.front().ParamList);
        _eventQueue.pop_front();
    }
}

void Send(const std::string& eventName, Json parameters)
{
    _eventQueue.push_back({eventName, std::move(parameters)});
    if (!_coUpdate.IsRunning())
        _coUpdate = App::Coroutine(Co_Update());
}

/// Unlike `CopyTo`, this keeps empty texts.
template<class T>
void Append(Json& parameters, const AnalyticsParamList<T>& list)
{
    for (const auto& [key, value] : list)
        if (!parameters.Contains(key))
            parameters.Set(key, value);
}

void Refresh()
{
    SuiteEventHelper::SetUserProperties();
    SuiteEventHelper::SetDefaultParameter();
}

void SendPurchase(const std::string& eventName, const PaymentPurchaseInfo& info)
{
    _logPrinter.Log("Purchase", fmt::format("event: {}. {}", eventName, info.ToString()));
    Refresh();
    Send(eventName, Json::Object({{"currency", "USD"},
                                  {"amount", info.DollerPrice},
                                  {"product_category", info.ProductCategory},
                                  {"product_name", info.ProductName},
                                  {"product_id", info.ProductId}}));
}

std::string FirstCallKey(EAdType adType) { return fmt::format("av3_am_feh_{}_if", EnumName(adType)); }

/// Each provider is asked on every refresh, so the suite gets the figures of that moment.
const OrderedMap<std::string, std::function<std::string()>>& CommonUserPropertyFuncList()
{
    using Installation = DeviceInstallationInfo;
    using Numbers::ToString;
    static const OrderedMap<std::string, std::function<std::string()>> _commonUserPropertyFuncList = {
        {"install_date", [] { return Installation::InstallationDate().ToString("yyyy-MM-dd"); }},
        {"install_version", [] { return Installation::FirstInstallVersion(); }},
        {"transactions", [] { return ToString(User::PurchaseCount()); }},
        {"total_iap_rev", [] { return Localization::DeviceNumber(User::TotalIapRev()); }},
        {"total_ads_rev", [] { return Localization::DeviceNumber(User::TotalIaaRev()); }},
        {"rv_counts", [] { return ToString(User::RvImpressionCount()); }},
        {"is_counts", [] { return ToString(User::IsImpressionCount()); }},
        {"cohort", [] { return ToString(Installation::GetDaysSinceInstallation()); }},
        {"cohort_day", [] { return ToString(Installation::GetActiveDaysCount()); }},
        {"total_play_time",
         [] {
             // Before the tracker starts there is no play time to read.
             const double playTime =
                 SessionTimeTracker::IsInitialized() ? SessionTimeTracker::GetUserTotalPlayTimeSeconds() : 0;
             return ToString(Numbers::FloorToInt(static_cast<float>(playTime)));
         }},
        {"traffic_source", [] { return Installation::UserAcquisitionChannel(); }},
        {"ab_config", [] { return AnalyticsManager::Instance().ABTestConfig; }},
        {"lv_current", [] { return ToString(User::Level()); }},
        {"stage_current", [] { return ToString(User::CurStage()); }},
        {"stage_max", [] { return ToString(User::Stage()); }},
        // The dashboards know this total by that name.
        {"avg_ecpm", [] { return ToString(User::TotalAdRvRev()); }},
        {"last_ecpm", [] { return ToString(User::LastRvRev()); }},
        {fmt::format("{}_id", Attribution::Name), [] { return DeviceInfoManager::AttributionId(); }},
    };
    return _commonUserPropertyFuncList;
}

} // namespace

void SuiteEventHelper::InitUserProperties()
{
    if (!std::exchange(_isInitedUserProperties, true))
        Refresh();
}

void SuiteEventHelper::SetUserProperties()
{
    for (const auto& [name, provider] : CommonUserPropertyFuncList())
        if (!name.empty() && provider)
            if (const std::string value = provider(); !value.empty())
                AnalyticsSuite::SetUserProperty(name, value);
    for (const auto& [name, provider] : AnalyticsManager::Instance().UserPropertyFuncSet())
        if (!name.empty() && provider)
            if (const std::string value = provider(); !value.empty())
                AnalyticsSuite::SetUserProperty(name, value);
}

void SuiteEventHelper::SetDefaultParameter()
{
    AnalyticsSuite::SetDefaultEventParameters(
        Json::Object({{"campaign_name", DeviceInstallationInfo::UserAcquisitionCampaign()}}));
}

void SuiteEventHelper::AdRevenuePaid(const AdRevenuePaidInfo& info)
{
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("AdRevenuePaid");
    if (!App::IsInitedBackend)
        return log.Stop("The suite is not initialized.");
    Refresh();
    const Json parameters = Json::Object({{"ad_platform", Strings::ToLower(AdNetworks::Mediation)},
                                          {"ad_source", info.NetworkName},
                                          {"ad_unit_name", info.AdUnitId},
                                          {"ad_format", EnumName(info.AdType)},
                                          {"ad_placement", info.Placement},
                                          {"ad_network_placement", info.NetworkPlacement},
                                          {"currency", "USD"},
                                          {"revenue", info.Revenue},
                                          {"value", info.Revenue}});
    Send("ad_impression", parameters);
    if (info.AdType == EAdType::Interstitial || info.AdType == EAdType::RewardedVideo)
        Send("ad_impression_import", parameters);
    log.End("eventName: ad_impression");
}

void SuiteEventHelper::SendAdEvent(EAdType adType, const std::string& placement, const std::string& action,
                                   const AnalyticsStringParamList& extra)
{
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("SendAdEvent");
    log.Begin(fmt::format("adType: {},  placement: {}, isFirst: {}", EnumName(adType), placement,
                          IsFirst(adType) ? "True" : "False"));
    Refresh();
    if (adType != EAdType::RewardedVideo)
        return log.Stop(fmt::format("Unsupported ad type. adType: {}", EnumName(adType)));

    Json parameters =
        Json::Object({{"action", action}, {"placement", placement}, {"is_first", IsFirst(adType) ? 1 : 0}});
    Append(parameters, extra);
    Send("ad_rewarded", parameters);
    ChangeToNotFirst(adType);
}

void SuiteEventHelper::Purchase(const PaymentPurchaseInfo& info) { SendPurchase("iap_purchase", info); }

void SuiteEventHelper::VerbosePurchase(const PaymentPurchaseInfo& info) { SendPurchase("verbose_purchase", info); }

void SuiteEventHelper::MeaningfulEvent(const std::string& eventName, const AnalyticsParamSet& parameters)
{
    if (eventName.empty())
        return _logPrinter.GetFuncPrinter("MeaningfulEvent").Stop("EventName is null or empty");
    Refresh();
    Json all = Json::Object();
    Append(all, parameters.StringParamList);
    Append(all, parameters.LongParamList);
    Append(all, parameters.DoubleParamList);
    Send(eventName, all);
}

void SuiteEventHelper::EndStage(int stage, bool isSuccess, int score)
{
    _logPrinter.Log("EndStage",
                    fmt::format("stage: {},  isSuccess: {},  score: {}", stage, isSuccess ? "True" : "False", score));
    Send("level_end", Json::Object({{"stage", stage}, {"is_success", isSuccess ? 1 : 0}, {"score", score}}));
}

bool SuiteEventHelper::IsFirst(EAdType adType) { return !Preferences::HasKey(FirstCallKey(adType)); }

void SuiteEventHelper::ChangeToNotFirst(EAdType adType) { Preferences::SetInt(FirstCallKey(adType), 1); }

} // namespace Orvanta
