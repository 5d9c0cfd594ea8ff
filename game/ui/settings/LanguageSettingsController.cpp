#include "game/ui/settings/LanguageSettingsController.h"

#include "game/data/localization/LocalizationManager.h"
#include "game/data/localization/LocalizationSettings.h"

namespace Pelanor {

namespace LanguageSettingsController {

std::vector<LanguageOption> GetLanguageOptions(std::string_view selectedLocaleCode)
{
    const std::string current = LocalizationSettings::GetCurrentLocaleCode();
    const std::string_view target = selectedLocaleCode.empty() ? current : selectedLocaleCode;
    std::vector<LanguageOption> options;
    for (const LanguageByCode& language : LocalizationManager::Instance->AllowedLanguages())
        if (const auto available = LocalizationSettings::TryGetAvailableLocale(language.Code))
            options.push_back({language.Code, GetNativeDisplayName(&language, available.locale), available.localeIndex,
                               language.Code == target, language.Code == current});
    return options;
}

std::string GetSelectedLanguage()
{
    const std::string current = LocalizationSettings::GetCurrentLocaleCode();
    const Locale* locale = Localization::FindLocale(current);
    for (const LanguageByCode& language : LocalizationManager::Instance->AllowedLanguages())
        if (language.Code == current)
            return language.DisplayName;
    return locale ? GetNativeDisplayName(nullptr, locale) : current;
}

bool SelectLanguage(std::string_view localeCode)
{
    if (localeCode.empty() || localeCode == LocalizationSettings::GetCurrentLocaleCode())
        return false;
    return LocalizationSettings::ChangeLocaleByCode(localeCode);
}

std::string GetNativeDisplayName(const LanguageByCode* language, const Locale* locale)
{
    if (language && !language->DisplayName.empty())
        return language->DisplayName;
    if (!locale)
        return {};
    return locale->NativeName.empty() ? locale->Name : Localization::ToTitle(locale->NativeName);
}

} // namespace LanguageSettingsController

} // namespace Pelanor
