/*
 * Turns the allowed languages into rows for the picker and hands a choice on to
 * LocalizationSettings. Nothing is kept between calls: the code in use is read afresh each time,
 * so rows made before a switch still carry their old flags.
 */
#include "game/ui/settings/LanguageSettingsController.h"

#include "game/data/localization/LocalizationManager.h"
#include "game/data/localization/LocalizationSettings.h"

namespace Pelanor {

std::vector<LanguageOption> LanguageSettingsController::GetLanguageOptions(std::string_view selectedLocaleCode) const
{
    const std::string current = LocalizationSettings::GetCurrentLocaleCode();
    // This view may point into `current`, which therefore has to stay alive until the loop is
    // done.
    const std::string_view target = selectedLocaleCode.empty() ? current : selectedLocaleCode;
    std::vector<LanguageOption> options;
    for (const LanguageByCode& language : LocalizationManager::Instance->AllowedLanguages()) {
        if (language.Code.empty())
            continue;
        const Locale* locale = nullptr;
        int localeIndex = -1;
        // An allowed language without an available locale gets no row. With "en" in use and "de"
        // marked, the "en" row is active and the "de" row selected.
        if (LocalizationSettings::TryGetAvailableLocale(language.Code, locale, localeIndex))
            options.emplace_back(language.Code, GetNativeDisplayName(&language, locale), localeIndex,
                                 language.Code == target, language.Code == current);
    }
    return options;
}

std::string LanguageSettingsController::GetSelectedLanguage() const
{
    const std::string current = LocalizationSettings::GetCurrentLocaleCode();
    const Locale* locale = Localization::FindLocale(current);
    for (const LanguageByCode& language : LocalizationManager::Instance->AllowedLanguages())
        if (language.Code == current)
            return language.DisplayName;
    return locale ? GetNativeDisplayName(nullptr, locale) : current;
}

bool LanguageSettingsController::SelectLanguage(std::string_view localeCode) const
{
    // The language in use counts as no switch, so a caller that reloads on true does not do so for
    // nothing.
    if (localeCode.empty() || localeCode == LocalizationSettings::GetCurrentLocaleCode())
        return false;
    return LocalizationSettings::ChangeLocaleByCode(localeCode);
}

// The name from the allowed list wins, then the locale's native name in title case, then its plain
// name. With neither argument the result is empty.
std::string LanguageSettingsController::GetNativeDisplayName(const LanguageByCode* language, const Locale* locale)
{
    if (language && !language->DisplayName.empty())
        return language->DisplayName;
    if (!locale)
        return {};
    return locale->NativeName.empty() ? locale->Name : Localization::ToTitle(locale->NativeName);
}

} // namespace Pelanor
