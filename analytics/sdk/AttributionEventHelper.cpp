/*
 * Builds the attribution service's events and decides which of them go out. The session, ad, stage
 * and level methods compose a name and pass it to TrackEvent, which adds the user's id and play
 * time and marks one-time events in Preferences. Ad revenue goes through LogAdRevenue instead,
 * after the impression has been checked against the target counts. AppFirstOpen belongs in a
 * run-once path, as each call adds another subscription to the session tracker.
 */
#include "analytics/sdk/AttributionEventHelper.h"

#include "analytics/sdk/AnalyticsManager.h"
#include "analytics/sdk/SessionTimeTracker.h"
#include "analytics/sdk/TokenTrackerEvents.h"
#include "engine/platform/Preferences.h"
#include "sdk/core/User.h"
#include "sdk/util/LogClassPrinter.h"
#include "sdk/util/MainThreadJobQueue.h"
#include "services/analytics/AnalyticsServices.h"

namespace Orvanta::Core::AnalyticsV3 {
namespace {

using namespace Services;

/// How the attribution service numbers whoever mediated an impression.
enum MediationNetwork { SecondNetwork = 1, MediationService = 3, DirectMonetization = 13 };

// The own network comes first, whatever the ad type; a native ad of its own would otherwise be
// numbered as SecondNetwork. After that the type matters: an impression from AdNetworks::Second
// gives 1 for native and app-open ads, but 3 for a banner.
MediationNetwork MediationNetworkOf(const AdRevenuePaidInfo& info)
{
    if (info.NetworkName == AdNetworks::Own)
        return DirectMonetization;
    if (info.AdType == EAdType::Native)
        return info.NetworkName == AdNetworks::Mediation ? MediationService : SecondNetwork;
    return info.AdType == EAdType::AppOpen && info.NetworkName == AdNetworks::Second ? SecondNetwork : MediationService;
}

// Without a backend id the "fbid" key is absent, not empty.
TextValues UserValues()
{
    return User::BACKEND_UID().empty() ? TextValues() : TextValues{{"fbid", User::BACKEND_UID()}};
}

// Rounds instead of cutting off: 12.7 becomes "13".
std::string WholeSeconds(double seconds) { return fmt::format("{:.0f}", seconds); }

} // namespace

LogClassPrinter AttributionEventHelper::_logPrinter("AnalyticsV3.", AnalyticsManager::LogColor);

// The impression counts at which an event is sent, for each style. A style without an entry sends
// nothing.
const OrderedMap<ESpecificValueStyle, std::set<int>> AttributionEventHelper::_adImpressionTargetValues = {
    {ESpecificValueStyle::AdImpression_Interstitial, {5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
    {ESpecificValueStyle::AdImpression_All, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
    {ESpecificValueStyle::AdImpression_RewardedVideo, {1, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
};

void AttributionEventHelper::OnSessionStarted()
{
    // The session tracker may raise its event on another thread; the send belongs on the main one.
    MainThreadJobQueue::Enqueue([] {
        // The length of the last session is read when the job runs, not when it is queued.
        // Duplicates are allowed because every session reports one.
        AttributionEventHelper::TrackEvent(
            "last_session_time", true,
            {{"time_second", WholeSeconds(SessionTimeTracker::GetLastSessionPlayTimeSeconds())}});
    });
}

void AttributionEventHelper::TrackEvent(const std::string& eventName, bool allowDuplicate, const TextValues& extra)
{
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("TrackEvent");
    log.Begin(fmt::format("token: {}, allowDuplicate: {}", eventName, allowDuplicate ? "True" : "False"));
    if (eventName.empty())
        return log.Stop("eventName is null or empty");
    // The mark is kept per event name. A send that allows duplicates neither checks nor writes it,
    // so it does not block a later one-time send of the same name.
    const std::string sentKey = fmt::format("{}_event_cache_{}", Attribution::Name, eventName);
    if (!allowDuplicate && Preferences::HasKey(sentKey))
        return log.Stop("Already sent event.");

    TextValues values = UserValues();
    values["session_playtime"] = WholeSeconds(SessionTimeTracker::GetElapsedTimeSeconds());
    // Applied last, so a caller's value replaces a common one of the same name, such as
    // "session_playtime".
    for (const auto& [name, value] : extra)
        values[name] = value;
    Attribution::SendEvent(eventName, values);
    // Written after the send: if the process ends in between, the event is repeated at the next
    // chance instead of lost.
    if (!allowDuplicate)
        Preferences::SetInt(sentKey, 1);
}

void AttributionEventHelper::AppFirstOpen()
{
    TrackEvent("app_first_open", false);
    MainThreadJobQueue::Instance();
    // The subscription below hears later sessions only, so the one already running is reported by
    // hand.
    OnSessionStarted();
    SessionTimeTracker::OnSessionStarted.Subscribe(Owner::Process(), OnSessionStarted);
}

void AttributionEventHelper::AdRevenuePaid(const AdRevenuePaidInfo& info)
{
    // Banner, app-open and native ads stop inside this call, yet their revenue is still logged
    // below.
    AdImpression(info.AdType, info.AdUnitId);
    TextValues values = UserValues();
    values["country"] = info.CountryCode;
    values["ad_unit"] = info.AdUnitId;
    values["ad_type"] = info.AdFormat;
    values["placement"] = info.Placement;
    Attribution::LogAdRevenue(info.NetworkName, MediationNetworkOf(info), "USD", info.Revenue, values);
}

void AttributionEventHelper::AdImpression(EAdType adType, const std::string& adUnitId)
{
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("AdImpression");
    log.Begin(fmt::format("adType: {},  adUnitId: {}", EnumName(adType), adUnitId));
    if (adType == EAdType::RewardedVideo)
        TrySendAdImpressionWithToken(ESpecificValueStyle::AdImpression_RewardedVideo, User::RvImpressionCount());
    else if (adType == EAdType::Interstitial)
        TrySendAdImpressionWithToken(ESpecificValueStyle::AdImpression_Interstitial, User::IsImpressionCount());
    else
        return log.Stop(fmt::format("Unsupported ad type. adType: {}", EnumName(adType)));
    // One impression can send two events: a rewarded video that is the 5th of its kind and the
    // 10th overall meets a target in both styles.
    TrySendAdImpressionWithToken(ESpecificValueStyle::AdImpression_All, User::AdImpressionCount());
}

void AttributionEventHelper::TrySendAdImpressionWithToken(ESpecificValueStyle style, int value)
{
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("TrySendAdImpressionWithToken");
    log.Begin(fmt::format("style: {},  value: {}", EnumName(style), value));
    const auto targets = _adImpressionTargetValues.find(style);
    // The count must equal a target. One that goes from 9 to 11 between calls skips the event for
    // 10, and no later call makes up for it.
    if (targets == _adImpressionTargetValues.end() || !targets->second.contains(value))
        return log.Stop("Not a target value");
    TrackEvent(fmt::format("{}_{}", EnumName(style), value), false);
}

void AttributionEventHelper::StageEnd(int stage, bool isSuccess)
{
    // A failed stage sends nothing and leaves no mark, so a later success is still reported.
    if (isSuccess)
        SendStageEvent(ESpecificActionStyle::End, stage);
}

void AttributionEventHelper::SendStageEvent(ESpecificActionStyle action, int stage)
{
    // Sent once per action and stage: winning stage 3 again finds the mark from the first win and
    // stops in TrackEvent.
    TrackEvent(fmt::format("Level_{}_{}", EnumName(action), stage), false);
}

void AttributionEventHelper::UserLevelStart(int level) { SendUserLevelEvent(ESpecificActionStyle::Start, level); }

void AttributionEventHelper::SendUserLevelEvent(ESpecificActionStyle action, int level)
{
    // The level is part of the name, so each level has its own mark and is reported once per
    // action.
    TrackEvent(fmt::format("User_Level_{}_{}", EnumName(action), level), false);
}

} // namespace Orvanta::Core::AnalyticsV3
