#pragma once

#include "engine/text/Localization.h"
#include "game/Prelude.h"

namespace Pelanor::ImprovedSystemLocaleSelector {

/// The language to start in: the player's choice, else the device's; null when neither is allowed.
const Locale* GetStartupLocale(std::span<const Locale> availableLocales);

} // namespace Pelanor::ImprovedSystemLocaleSelector
