/*
 * Passes a rating request on to analytics and gives the caller no answer.
 */
#include "sdk/core/InappReview.h"

#include "analytics/sdk/AnalyticsManager.h"

namespace Orvanta::Core {

void InappReview::Show() { AnalyticsManager::Instance().VerboseEvent().Send("prompt_ratings"); }

} // namespace Orvanta::Core
