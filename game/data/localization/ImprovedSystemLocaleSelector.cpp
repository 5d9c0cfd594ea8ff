/*
 * Registers a startup selector that settles the first locale. It reads the player's choice from
 * the preferences alone and takes it if it is both available and allowed; otherwise it turns to
 * the device's locale.
 */
#include "game/data/localization/ImprovedSystemLocaleSelector.h"

#include "engine/core/Loop.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/localization/LocalizationSettings.h"

namespace Pelanor::ImprovedSystemLocaleSelector {

ENGINE_AT_STARTUP(Localization::AddStartupSelector(0, GetStartupLocale));

const Locale* GetStartupLocale(std::span<const Locale> availableLocales)
{
    const std::string savedCode = LocalizationSettings::GetSavedLocaleCodeFromPreferences();
    const auto saved = std::ranges::find(availableLocales, savedCode, &Locale::Code);
    // With nothing saved the code is empty, which is not on the allowed list, so the device's
    // locale is tried next.
    if (saved != availableLocales.end() && LocalizationManager::IsLanguageAvailable(savedCode))
        return &*saved;

    const Locale* system = Localization::SystemLocale();
    if (!system || !LocalizationManager::IsLanguageAvailable(system->Code))
        return nullptr;
    // Reached only when no saved choice could be used; a default that is already stored stays as
    // it is.
    LocalizationSettings::SaveDefaultLocaleCodeToPreferencesIfNeeded(system->Code);
    return system;
}

} // namespace Pelanor::ImprovedSystemLocaleSelector
