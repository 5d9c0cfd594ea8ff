#pragma once

#include "sdk/Prelude.h"

/// Asks for consent to advertising at start-up. Each wait on the service ends after 10 seconds; the form itself waits
/// for the player.
namespace Orvanta::ConsentHelper {

/// Calls back exactly once, whatever happens.
void RunConsentProc(Action done);
bool IsInited();
bool CanRequestAds();

} // namespace Orvanta::ConsentHelper
