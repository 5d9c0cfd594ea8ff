#pragma once

#include "sdk/Prelude.h"
#include "services/ads/AdServices.h"

/// Asks for consent to advertising at start-up. Each wait on the service ends after 10 seconds; the form itself waits
/// for the player.
namespace Orvanta {
namespace Ads::ConsentHelper {

using FormDismissed = Callback<const std::optional<Services::AdError>&>;

/// Calls back exactly once, whatever happens.
void RunConsentProc(Action done);
/// Updates the consent information; false after an error or the time-out.
void Init(Callback<bool> done);
/// Shows the form unless ads may already be requested; calls back once with a load error, if any.
void LoadAndShowConsentFormIfRequired(FormDismissed onDismissed);
bool CanRequestAds();
bool IsInited();
/// Calls back after that many seconds of game time.
Routine Co_TimeoutHandler(float seconds, Action onTimeout);

} // namespace Ads::ConsentHelper

namespace ConsentHelper = Ads::ConsentHelper;

} // namespace Orvanta
