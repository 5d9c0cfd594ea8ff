/*
 * Translates the hub's events into calls of the outside services, one class per kind and service.
 * The senders call these methods after their own checks, such as whether the hub is up, so little
 * is checked again here apart from ad types a service has no name for. What the adapters keep
 * between events is two name tables and one reused parameter map. Some test group events also take
 * on the hub's extra parameters just before they go out.
 */
#include "analytics/sdk/EventAdapters.h"

#include "analytics/sdk/AnalyticsManager.h"
#include "analytics/sdk/AttributionEventHelper.h"
#include "analytics/sdk/SuiteEventHelper.h"
#include "services/analytics/AnalyticsServices.h"

namespace Orvanta {
namespace {

using namespace Services;

// Returns nothing so that a void method can leave with "return Unsupported(...)"; the event is
// dropped with a log line.
void Unsupported(const FuncLogPrinter& log, EAdType adType)
{
    log.Stop(fmt::format("Unsupported ad type. adType: {}", EnumName(adType)));
}

/// The hub's extra parameters go after the event's own and replace any of the same name.
void ApplyExtraParameters(TextValues& parameters)
{
    // Read anew at each send, so a parameter set later reaches only the events after it.
    for (const auto& [name, value] : AnalyticsManager::Instance().ExtraParameters())
        parameters[name] = value;
}

} // namespace

EventAdapterLog::EventAdapterLog(std::string className) : _log(std::move(className), AnalyticsManager::LogColor) {}

AdEventAdapter::AdEventAdapter() : EventAdapterLog("AnalyticsV3.AdEvent.Adapter") {}
PaymentEventAdapter::PaymentEventAdapter() : EventAdapterLog("AnalyticsV3.PaymentEvent.Adapter") {}
MeaningfulEventAdapter::MeaningfulEventAdapter() : EventAdapterLog("AnalyticsV3.MeaningfulEvent.Adapter") {}
FunnelEventAdapter::FunnelEventAdapter() : EventAdapterLog("AnalyticsV3.FunnelEvent.Adapter") {}
StageEventAdapter::StageEventAdapter() : EventAdapterLog("AnalyticsV3.StageEvent.Adapter") {}
UserLevelEventAdapter::UserLevelEventAdapter() : EventAdapterLog("AnalyticsV3.UserLevelEvent.Adapter") {}
VerboseEventAdapter::VerboseEventAdapter() : EventAdapterLog("AnalyticsV3.VerboseEvent.Adapter") {}
CustomEventAdapter::CustomEventAdapter() : EventAdapterLog("AnalyticsV3.CustomEvent.Adapter") {}

// Ad events

void AdEventAdapter_Attribution::CallAd(EAdType, const std::string&)
{
    // The base requires this method, but this adapter passes an ad on only through its revenue.
    _log.GetFuncPrinter("CallAd").Log("Do nothing.");
}

void AdEventAdapter_Attribution::RevenuePaid(const AdRevenuePaidInfo& info)
{
    AttributionEventHelper::AdRevenuePaid(info);
}

AdEventAdapter_TestGroupService::AdEventAdapter_TestGroupService()
{
    // A banner has a service type but no event name. Its revenue is therefore reported while its
    // CallAd ends as unsupported; a type in neither table is refused by both methods.
    _eventNameSet[EAdType::Interstitial] = "ad_is";
    _eventNameSet[EAdType::RewardedVideo] = "ad_rv";
    _serviceAdTypeSet[EAdType::Banner] = "banner";
    _serviceAdTypeSet[EAdType::Interstitial] = "interstitial";
    _serviceAdTypeSet[EAdType::RewardedVideo] = "reward";
}

void AdEventAdapter_TestGroupService::CallAd(EAdType adType, const std::string& placement)
{
    const std::string eventName = _eventNameSet.ValueOr(adType);
    if (eventName.empty())
        return Unsupported(_log.GetFuncPrinter("CallAd"), adType);
    // RevenuePaid sends the same event name; the action, "call" or "revenue", tells the two apart.
    TestGroups::CustomEvent(eventName, {{"action", "call"}, {"placement", placement}});
}

void AdEventAdapter_TestGroupService::RevenuePaid(const AdRevenuePaidInfo& info)
{
    const std::string serviceAdType = _serviceAdTypeSet.ValueOr(info.AdType);
    if (serviceAdType.empty())
        return Unsupported(_log.GetFuncPrinter("RevenuePaid"), info.AdType);
    // Sent before the event name is looked up, so that a banner, which has none, still has its
    // revenue reported.
    TestGroups::AdRevenue(serviceAdType, info.NetworkName, info.AdUnitId, info.Placement, info.Revenue);

    const std::string eventName = _eventNameSet.ValueOr(info.AdType);
    if (eventName.empty())
        return;
    // A rewarded video thus gives two calls: ad revenue of type "reward" and the event "ad_rv"
    // with the details. The values are text, so the revenue is turned into a string.
    TestGroups::CustomEvent(eventName, {{"action", "revenue"},
                                        {"unit_id", info.AdUnitId},
                                        {"placement", info.Placement},
                                        {"network_name", info.NetworkName},
                                        {"network_placement", info.NetworkPlacement},
                                        {"revenue", Numbers::ToString(info.Revenue)}});
}

void AdEventAdapter_DesignService::CallAd(EAdType, const std::string&)
{
    _log.GetFuncPrinter("CallAd").Log("Do nothing.");
}

void AdEventAdapter_DesignService::RevenuePaid(const AdRevenuePaidInfo& info)
{
    // The names are this service's own: a rewarded video is "reward_video" here but "reward" for
    // the test group service.
    std::string_view adType;
    switch (info.AdType) {
    case EAdType::Banner: adType = "banner"; break;
    case EAdType::Interstitial: adType = "interstitial"; break;
    case EAdType::RewardedVideo: adType = "reward_video"; break;
    default: return Unsupported(_log.GetFuncPrinter("RevenuePaid"), info.AdType);
    }
    // The parts are joined by colons, as in "AdsInvImp:banner:unit1:netA"; the amount itself is
    // not sent.
    DesignEvents::NewDesignEvent(fmt::format("AdsInvImp:{}:{}:{}", adType, info.AdUnitId, info.NetworkName));
}

void AdEventAdapter_Suite::CallAd(EAdType adType, const std::string& placement)
{
    SuiteEventHelper::SendAdEvent(adType, placement, "call");
}

void AdEventAdapter_Suite::RevenuePaid(const AdRevenuePaidInfo& info) { SuiteEventHelper::AdRevenuePaid(info); }

// Payment events

void PaymentEventAdapter_TestGroupService::Purchase(const PaymentPurchaseInfo& info)
{
    TestGroups::InAppPurchase("Android", info.CurrencyCode, info.Price(), info.ProductId, info.ProductCategory);
}

void PaymentEventAdapter_TestGroupService::VerbosePurchase(const PaymentPurchaseInfo& info)
{
    TextValues parameters{{"platform", "Android"},
                          {"currency", info.CurrencyCode},
                          {"price", Numbers::ToString(info.Price())},
                          {"productId", info.ProductId},
                          {"productCategory", info.ProductCategory}};
    // Goes last, so an extra parameter named "price" would take the place of the purchase's own
    // price.
    ApplyExtraParameters(parameters);
    TestGroups::CustomEvent("verbose_purchase", parameters);
}

void PaymentEventAdapter_DesignService::Purchase(const PaymentPurchaseInfo& info)
{
    // Takes PriceAmountIncrease100Times where the test group service gets Price(); the two values
    // are not interchangeable.
    DesignEvents::NewBusinessEvent(info.CurrencyCode, info.PriceAmountIncrease100Times, info.ProductName,
                                   info.ProductId, info.ProductCategory);
}

void PaymentEventAdapter_DesignService::VerbosePurchase(const PaymentPurchaseInfo& info)
{
    // Only logged; this adapter reports a purchase to the service through Purchase alone.
    _log.GetFuncPrinter("VerbosePurchase").Log(info.ToString());
}

void PaymentEventAdapter_Suite::Purchase(const PaymentPurchaseInfo& info) { SuiteEventHelper::Purchase(info); }

void PaymentEventAdapter_Suite::VerbosePurchase(const PaymentPurchaseInfo& info)
{
    SuiteEventHelper::VerbosePurchase(info);
}

// Meaningful events

void MeaningfulEventAdapter_TestGroupService::Send(const std::string& eventName,
                                                   const AnalyticsStringParamList* strings,
                                                   const AnalyticsLongParamList* longs,
                                                   const AnalyticsDoubleParamList* doubles)
{
    // Each list pointer may be null, so they are gathered into one set before use.
    const AnalyticsParamSet parameters = AnalyticsParamSet::Of(strings, longs, doubles);
    TextValues values = parameters.CopiedTo<TextValues>();
    ApplyExtraParameters(values);
    TestGroups::CustomEvent(eventName, values);
}

void MeaningfulEventAdapter_DesignService::Send(const std::string& eventName, const AnalyticsStringParamList* strings,
                                                const AnalyticsLongParamList* longs,
                                                const AnalyticsDoubleParamList* doubles)
{
    const AnalyticsParamSet parameters = AnalyticsParamSet::Of(strings, longs, doubles);
    // The parameters travel as JSON, without the hub's extra ones that the test group adapter
    // adds.
    DesignEvents::NewDesignEvent(eventName, std::nullopt, parameters.CopiedTo<Json>());
}

void MeaningfulEventAdapter_Suite::Send(const std::string& eventName, const AnalyticsStringParamList* strings,
                                        const AnalyticsLongParamList* longs, const AnalyticsDoubleParamList* doubles)
{
    const AnalyticsParamSet parameters = AnalyticsParamSet::Of(strings, longs, doubles);
    SuiteEventHelper::MeaningfulEvent(eventName, parameters);
}

// Funnel events

void FunnelEventAdapter_TestGroupService::Send(const std::string& category, const std::string& action,
                                               const std::string& eventLog)
{
    // The log part stands before the action, unlike in the argument order: category "tutorial",
    // action "done" and log "step1" become "tutorial_step1_done".
    TestGroups::CustomEvent(fmt::format("{}_{}_{}", category, eventLog, action));
}

void FunnelEventAdapter_DesignService::Send(const std::string& category, const std::string& action,
                                            const std::string& eventLog)
{
    // Same order as for the test group service, but with colons: "tutorial:step1:done".
    DesignEvents::NewDesignEvent(fmt::format("{}:{}:{}", category, eventLog, action));
}

// Stage events

void StageEventAdapter_Attribution::End(int stage, bool isSuccess, int)
{
    // The score is not passed on: the attribution helper is told only the stage and its outcome.
    AttributionEventHelper::StageEnd(stage, isSuccess);
}

void StageEventAdapter_TestGroupService::End(int stage, bool isSuccess, int score)
{
    // Stage and score both go as text; the design service below gets the score as a number.
    TestGroups::ProgressionEvent(isSuccess, "stage", std::to_string(stage), std::to_string(score));
}

void StageEventAdapter_DesignService::End(int stage, bool isSuccess, int score)
{
    // Stage 12 won with 300 points gives Complete, "12" and 300; the two arguments between stage
    // and score are left empty.
    DesignEvents::NewProgressionEvent(isSuccess ? ProgressionStatus::Complete : ProgressionStatus::Fail,
                                      std::to_string(stage), {}, {}, score);
}

void StageEventAdapter_Suite::End(int stage, bool isSuccess, int score)
{
    SuiteEventHelper::EndStage(stage, isSuccess, score);
}

// Verbose events

void VerboseEventAdapter_TestGroupService::Send(const std::string& eventName, const AnalyticsStringParamList* strings,
                                                const AnalyticsLongParamList* longs,
                                                const AnalyticsDoubleParamList* doubles)
{
    const AnalyticsParamSet parameters = AnalyticsParamSet::Of(strings, longs, doubles);
    // The map outlives the send, so keys of the previous event would go out with this one if it
    // were not cleared.
    _paramSet.clear();
    // Added to a copy: a list the caller sends again would otherwise carry this send's test status. The caller's own
    // keys keep their values.
    AnalyticsStringParamList texts = parameters.StringParamList;
    const AnalyticsManager& hub = AnalyticsManager::Instance();
    texts.Add("ab_status", hub.IsOnABTest ? "on" : "off");
    texts.Add("ab_config", hub.ABTestConfig);

    texts.CopyTo(_paramSet);
    parameters.LongParamList.CopyTo(_paramSet);
    parameters.DoubleParamList.CopyTo(_paramSet);
    // Comes after the event's own values, so that the hub's replace those of the same name,
    // "ab_status" included.
    ApplyExtraParameters(_paramSet);
    TestGroups::CustomEvent(eventName, _paramSet);
}

// User level events

void UserLevelEventAdapter_Attribution::Init() { _log.GetFuncPrinter("Init").Log("CALLED"); }

void UserLevelEventAdapter_Attribution::Start(int level) { AttributionEventHelper::UserLevelStart(level); }

} // namespace Orvanta
