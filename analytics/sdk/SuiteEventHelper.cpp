/*
 * Turns ad, purchase, stage and custom events into JSON parameters and puts them in one queue,
 * from which a routine hands them to the analytics suite one at a time. Most senders first call
 * `Refresh`, which gives the suite the current user properties and default parameter directly,
 * without going through the queue. An event may therefore reach the suite after a later refresh
 * has already changed those properties. The queue, the routine and the flags are shared by the
 * static methods.
 */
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

namespace Orvanta::Core::AnalyticsV3 {
namespace {

using namespace Services;
using Numbers::ToString;

// Seconds between two events, so at most about five go out per second. A burst of ten needs nine
// waits, or roughly 1.8 seconds.
constexpr float SendInterval = 0.2f;

/// Unlike `CopyTo`, this keeps empty texts.
template<class List>
void Append(Json& parameters, const List& list)
{
    // The first value for a key wins and later ones are dropped, so the order in which lists are
    // appended decides a clash.
    for (const auto& [key, value] : list)
        if (!parameters.Contains(key))
            parameters.Set(key, value);
}

void Refresh()
{
    SuiteEventHelper::SetUserProperties();
    SuiteEventHelper::SetDefaultParameter();
}

// Part of the stored preferences: changing this text or the names of the ad types would make the
// next call count as the first again on existing installations.
std::string FirstCallKey(EAdType adType) { return fmt::format("av3_am_feh_{}_if", EnumName(adType)); }

} // namespace

LogClassPrinter SuiteEventHelper::_logPrinter("AnalyticsV3", AnalyticsManager::LogColor);

using Installation = DeviceInstallationInfo;

/// Each provider is asked on every refresh, so the suite gets the figures of that moment.
const OrderedMap<std::string, std::function<std::string()>> SuiteEventHelper::_commonUserPropertyFuncList = {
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

// Runs on while the queue is empty. `continue` still passes through the wait in the loop header,
// so an idle queue is looked at once per interval and does not block the loop.
Routine SuiteEventHelper::Co_Update()
{
    for (;; co_await Seconds(SendInterval)) {
        if (_eventQueue.empty())
            continue;
        AnalyticsSuite::LogEvent(_eventQueue.front().EventName, _eventQueue.front().ParamList);
        // Removed only after the call, which reads the name and the parameters from this entry.
        _eventQueue.pop_front();
    }
}

// The parameters are converted at once, so the queued event keeps the values it had when it was
// sent.
void SuiteEventHelper::_Send(const std::string& eventName, const AnalyticsParamSet& parameters)
{
    Json paramList = Json::Object();
    // Texts come first, then whole numbers, then doubles. If `stage` were given both as a text and
    // as a long, the text would be kept.
    Append(paramList, parameters.StringParamList);
    Append(paramList, parameters.LongParamList);
    Append(paramList, parameters.DoubleParamList);
    _eventQueue.push_back({eventName, std::move(paramList)});
    // Without a host yet nothing starts; the next event tries again. A routine that ended with its host is started
    // anew, or the queue would never empty again.
    if (!_coUpdate.IsRunning())
        _coUpdate = App::Coroutine(Co_Update());
}

// Shared by both purchase events, which differ only in their name. The amount travels as a text
// parameter, next to a fixed currency.
void SuiteEventHelper::SendPurchase(const std::string& eventName, const PaymentPurchaseInfo& info)
{
    _logPrinter.Log("Purchase", fmt::format("event: {}. {}", eventName, info.ToString()));
    Refresh();
    AnalyticsParamSet parameters;
    parameters.StringParamList.Add("currency", "USD");
    parameters.StringParamList.Add("amount", info.DollerPrice);
    parameters.StringParamList.Add("product_category", info.ProductCategory);
    parameters.StringParamList.Add("product_name", info.ProductName);
    parameters.StringParamList.Add("product_id", info.ProductId);
    _Send(eventName, parameters);
}

// Only the first call refreshes; the flag is set before the work starts, so a nested call does
// nothing.
void SuiteEventHelper::InitUserProperties()
{
    if (!std::exchange(_isInitedUserProperties, true))
        Refresh();
}

// A property whose provider returns an empty text is not sent at all, so no blank value is passed
// to the suite. Entries without a name or a provider are skipped.
void SuiteEventHelper::SetUserProperties()
{
    for (const auto& [name, provider] : _commonUserPropertyFuncList)
        if (!name.empty() && provider)
            if (const std::string value = provider(); !value.empty())
                AnalyticsSuite::SetUserProperty(name, value);
    // The manager's own properties follow the common ones, so on an equal name theirs is the last
    // value set.
    for (const auto& [name, provider] : AnalyticsManager::Instance().UserPropertyFuncSet())
        if (!name.empty() && provider)
            if (const std::string value = provider(); !value.empty())
                AnalyticsSuite::SetUserProperty(name, value);
}

// Unlike the user properties, the campaign name is passed on even when it is empty.
void SuiteEventHelper::SetDefaultParameter()
{
    AnalyticsSuite::SetDefaultEventParameters(
        Json::Object({{"campaign_name", DeviceInstallationInfo::UserAcquisitionCampaign()}}));
}

void SuiteEventHelper::AdRevenuePaid(const AdRevenuePaidInfo& info)
{
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("AdRevenuePaid");
    // Before the backend is ready the impression is dropped for this service, not queued for
    // later.
    if (!App::IsInitedBackend)
        return log.Stop("The suite is not initialized.");
    Refresh();
    AnalyticsParamSet parameters;
    AnalyticsStringParamList& texts = parameters.StringParamList;
    texts.Add("ad_platform", Strings::ToLower(AdNetworks::Mediation));
    texts.Add("ad_source", info.NetworkName);
    texts.Add("ad_unit_name", info.AdUnitId);
    texts.Add("ad_format", std::string(EnumName(info.AdType)));
    texts.Add("ad_placement", info.Placement);
    texts.Add("ad_network_placement", info.NetworkPlacement);
    texts.Add("currency", "USD");
    parameters.DoubleParamList.Add("revenue", info.Revenue);
    // The same amount goes out under both `revenue` and `value`.
    parameters.DoubleParamList.Add("value", info.Revenue);
    _Send("ad_impression", parameters);
    // These two formats are reported a second time, with the same parameters, under another name.
    // Each such impression takes two places in the queue; other formats take one.
    if (info.AdType == EAdType::Interstitial || info.AdType == EAdType::RewardedVideo)
        _Send("ad_impression_import", parameters);
    log.End("eventName: ad_impression");
}

// Handles rewarded video only. Other types still refresh the properties, but then stop without
// queuing an event or marking the type as called.
void SuiteEventHelper::SendAdEvent(EAdType adType, const std::string& placement, const std::string& action,
                                   const AnalyticsStringParamList& extra)
{
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("SendAdEvent");
    log.Begin(fmt::format("adType: {},  placement: {}, isFirst: {}", EnumName(adType), placement,
                          IsFirst(adType) ? "True" : "False"));
    Refresh();
    if (adType != EAdType::RewardedVideo)
        return log.Stop(fmt::format("Unsupported ad type. adType: {}", EnumName(adType)));

    AnalyticsParamSet parameters;
    parameters.StringParamList.Add("action", action);
    parameters.StringParamList.Add("placement", placement);
    // The flag belongs to the ad type, not to the placement or the action: the first event of an
    // installation carries 1, and later ones carry 0 even for a new placement.
    parameters.LongParamList.Add("is_first", IsFirst(adType) ? 1 : 0);
    // `extra` should not contain `is_first`: texts are appended before whole numbers in `_Send`,
    // so its text would replace the number above.
    parameters.StringParamList.AddRange(extra);
    _Send("ad_rewarded", parameters);
    // Comes last, because `IsFirst` reads the same key for the log line and the parameter above.
    ChangeToNotFirst(adType);
}

void SuiteEventHelper::Purchase(const PaymentPurchaseInfo& info) { SendPurchase("iap_purchase", info); }

void SuiteEventHelper::VerbosePurchase(const PaymentPurchaseInfo& info) { SendPurchase("verbose_purchase", info); }

void SuiteEventHelper::MeaningfulEvent(const std::string& eventName, const AnalyticsParamSet& parameters)
{
    // Checked before the refresh, so a nameless event has no effect beyond the log line.
    if (eventName.empty())
        return _logPrinter.GetFuncPrinter("MeaningfulEvent").Stop("EventName is null or empty");
    Refresh();
    _Send(eventName, parameters);
}

// Does not refresh, so the suite keeps the user properties from the last sender that did. The
// success flag goes out as 1 or 0, since the parameter lists take texts, longs and doubles.
void SuiteEventHelper::EndStage(int stage, bool isSuccess, int score)
{
    _logPrinter.Log("EndStage",
                    fmt::format("stage: {},  isSuccess: {},  score: {}", stage, isSuccess ? "True" : "False", score));
    AnalyticsParamSet parameters;
    parameters.LongParamList.Add("stage", stage);
    parameters.LongParamList.Add("is_success", isSuccess ? 1 : 0);
    parameters.LongParamList.Add("score", score);
    _Send("level_end", parameters);
}

// Only the presence of the key counts; the stored 1 is not read here. The answer stays true until
// `ChangeToNotFirst` has run for that type.
bool SuiteEventHelper::IsFirst(EAdType adType) { return !Preferences::HasKey(FirstCallKey(adType)); }

void SuiteEventHelper::ChangeToNotFirst(EAdType adType) { Preferences::SetInt(FirstCallKey(adType), 1); }

} // namespace Orvanta::Core::AnalyticsV3
