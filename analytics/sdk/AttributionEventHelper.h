#pragma once

#include "analytics/sdk/AnalyticsManager.h"
#include "analytics/sdk/TokenTrackerEvents.h"

#include <set>

namespace Orvanta::Core::AnalyticsV3 {

/// Builds the attribution service's events. Most are sent once per installation.
class AnalyticsManager::AttributionEventHelper {
public:
    static void TrackEvent(const std::string& eventName, bool allowDuplicate,
                           const OrderedMap<std::string, std::string>& extra = {});

    /// Also reports this session's start, and every later one.
    static void AppFirstOpen();
    /// Any thread: the send itself waits for the main thread.
    static void OnSessionStarted();
    static void AdRevenuePaid(const AdRevenuePaidInfo& info);
    /// The counts read already include the impression being reported.
    static void AdImpression(EAdType adType, const std::string& adUnitId);
    static void TrySendAdImpressionWithToken(ESpecificValueStyle style, int value);
    static void StageEnd(int stage, bool isSuccess);
    static void SendStageEvent(ESpecificActionStyle action, int stage);
    static void UserLevelStart(int level);
    static void SendUserLevelEvent(ESpecificActionStyle action, int level);

private:
    static LogClassPrinter _logPrinter;
    static const OrderedMap<ESpecificValueStyle, std::set<int>> _adImpressionTargetValues;
};

} // namespace Orvanta::Core::AnalyticsV3

namespace Orvanta {
using AttributionEventHelper = Core::AnalyticsV3::AnalyticsManager::AttributionEventHelper;
} // namespace Orvanta
