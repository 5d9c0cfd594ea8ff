#pragma once

#include "analytics/sdk/AnalyticsParams.h"
#include "analytics/sdk/TokenTrackerEvents.h"

/// Builds the attribution service's events. Most are sent once per installation.
namespace Orvanta::AttributionEventHelper {

void TrackEvent(const std::string& eventName, bool allowDuplicate,
                const OrderedMap<std::string, std::string>& extra = {});

/// Also reports this session's start, and every later one.
void AppFirstOpen();
/// Any thread: the send itself waits for the main thread.
void OnSessionStarted();
void AdRevenuePaid(const AdRevenuePaidInfo& info);
/// The counts read already include the impression being reported.
void AdImpression(EAdType adType, const std::string& adUnitId);
void TrySendAdImpressionWithToken(ESpecificValueStyle style, int value);
void StageEnd(int stage, bool isSuccess);
void SendStageEvent(ESpecificActionStyle action, int stage);
void UserLevelStart(int level);
void SendUserLevelEvent(ESpecificActionStyle action, int level);

} // namespace Orvanta::AttributionEventHelper
