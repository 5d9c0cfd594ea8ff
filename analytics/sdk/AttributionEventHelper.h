#pragma once

#include "analytics/sdk/AnalyticsParams.h"

/// Builds the attribution service's events. Most are sent once per installation.
namespace Orvanta::AttributionEventHelper {

void TrackEvent(const std::string& eventName, bool allowDuplicate,
                const OrderedMap<std::string, std::string>& extra = {});

/// Also reports this session's start, and every later one.
void AppFirstOpen();
void AdRevenuePaid(const AdRevenuePaidInfo& info);
void StageEnd(int stage, bool isSuccess);
void UserLevelStart(int level);

} // namespace Orvanta::AttributionEventHelper
