#include "analytics/sdk/AttributionEventHelper.h"

#include "analytics/sdk/AnalyticsManager.h"
#include "analytics/sdk/SessionTimeTracker.h"
#include "analytics/sdk/TokenTrackerEvents.h"
#include "engine/platform/Preferences.h"
#include "sdk/core/User.h"
#include "sdk/util/LogClassPrinter.h"
#include "sdk/util/MainThreadJobQueue.h"
#include "services/analytics/AnalyticsServices.h"

namespace Orvanta {
namespace {

using namespace Services;

LogClassPrinter _logPrinter("AnalyticsV3.", AnalyticsManager::LogColor);

/// How the attribution service numbers whoever mediated an impression.
enum MediationNetwork { SecondNetwork = 1, MediationService = 3, DirectMonetization = 13 };

MediationNetwork MediationNetworkOf(const AdRevenuePaidInfo& info)
{
    if (info.NetworkName == AdNetworks::Own)
        return DirectMonetization;
    if (info.AdType == EAdType::Native)
        return info.NetworkName == AdNetworks::Mediation ? MediationService : SecondNetwork;
    return info.AdType == EAdType::AppOpen && info.NetworkName == AdNetworks::Second ? SecondNetwork : MediationService;
}

TextValues UserValues()
{
    return User::BACKEND_UID().empty() ? TextValues() : TextValues{{"fbid", User::BACKEND_UID()}};
}

std::string WholeSeconds(double seconds) { return fmt::format("{:.0f}", seconds); }

void OnSessionStarted()
{
    MainThreadJobQueue::Enqueue([] {
        AttributionEventHelper::TrackEvent(
            "last_session_time", true,
            {{"time_second", WholeSeconds(SessionTimeTracker::GetLastSessionPlayTimeSeconds())}});
    });
}

bool IsTargetValue(ESpecificValueStyle style, int value)
{
    if (value == 1)
        return style == ESpecificValueStyle::AdImpression_RewardedVideo;
    if (value == 5)
        return style != ESpecificValueStyle::AdImpression_All;
    return value >= 10 && value <= 100 && value % 10 == 0;
}

void TrySendAdImpressionWithToken(ESpecificValueStyle style, int value)
{
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("TrySendAdImpressionWithToken");
    log.Begin(fmt::format("style: {},  value: {}", EnumName(style), value));
    if (!IsTargetValue(style, value))
        return log.Stop("Not a target value");
    AttributionEventHelper::TrackEvent(fmt::format("{}_{}", EnumName(style), value), false);
}

void AdImpression(EAdType adType, const std::string& adUnitId)
{
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("AdImpression");
    log.Begin(fmt::format("adType: {},  adUnitId: {}", EnumName(adType), adUnitId));
    if (adType == EAdType::RewardedVideo)
        TrySendAdImpressionWithToken(ESpecificValueStyle::AdImpression_RewardedVideo, User::RvImpressionCount());
    else if (adType == EAdType::Interstitial)
        TrySendAdImpressionWithToken(ESpecificValueStyle::AdImpression_Interstitial, User::IsImpressionCount());
    else
        return log.Stop(fmt::format("Unsupported ad type. adType: {}", EnumName(adType)));
    TrySendAdImpressionWithToken(ESpecificValueStyle::AdImpression_All, User::AdImpressionCount());
}

} // namespace

void AttributionEventHelper::TrackEvent(const std::string& eventName, bool allowDuplicate, const TextValues& extra)
{
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("TrackEvent");
    log.Begin(fmt::format("token: {}, allowDuplicate: {}", eventName, allowDuplicate));
    if (eventName.empty())
        return log.Stop("eventName is null or empty");
    const std::string sentKey = fmt::format("{}_event_cache_{}", Attribution::Name, eventName);
    if (!allowDuplicate && Preferences::HasKey(sentKey))
        return log.Stop("Already sent event.");

    TextValues values = UserValues();
    values["session_playtime"] = WholeSeconds(SessionTimeTracker::GetElapsedTimeSeconds());
    for (const auto& [name, value] : extra)
        values[name] = value;
    Attribution::SendEvent(eventName, values);
    if (!allowDuplicate)
        Preferences::SetInt(sentKey, 1);
}

void AttributionEventHelper::AppFirstOpen()
{
    TrackEvent("app_first_open", false);
    MainThreadJobQueue::Instance();
    OnSessionStarted();
    SessionTimeTracker::OnSessionStarted.Subscribe(Owner::Process(), OnSessionStarted);
}

void AttributionEventHelper::AdRevenuePaid(const AdRevenuePaidInfo& info)
{
    AdImpression(info.AdType, info.AdUnitId);
    TextValues values = UserValues();
    values["country"] = info.CountryCode;
    values["ad_unit"] = info.AdUnitId;
    values["ad_type"] = info.AdFormat;
    values["placement"] = info.Placement;
    Attribution::LogAdRevenue(info.NetworkName, MediationNetworkOf(info), "USD", info.Revenue, values);
}

void AttributionEventHelper::StageEnd(int stage, bool isSuccess)
{
    if (isSuccess)
        TrackEvent(fmt::format("Level_{}_{}", EnumName(ESpecificActionStyle::End), stage), false);
}

void AttributionEventHelper::UserLevelStart(int level)
{
    TrackEvent(fmt::format("User_Level_{}_{}", EnumName(ESpecificActionStyle::Start), level), false);
}

} // namespace Orvanta
