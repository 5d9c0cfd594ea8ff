#pragma once

#include "engine/text/Localization.h"
#include "game/Prelude.h"

namespace Pelanor {

struct LanguageByCode;

/// A row of the language picker.
struct LanguageOption {
    std::string Code;
    std::string DisplayName;
    int LocaleIndex = -1;
    /// The choice that is not applied yet.
    bool IsSelected = false;
    /// The language in use.
    bool IsActive = false;
};

/// Lists the languages that the player may choose, and switches between them.
namespace LanguageSettingsController {

/// Without a code, the language in use is the selected one.
std::vector<LanguageOption> GetLanguageOptions(std::string_view selectedLocaleCode);
/// The name of the language in use.
std::string GetSelectedLanguage();
/// False when nothing was switched.
bool SelectLanguage(std::string_view localeCode);
std::string GetNativeDisplayName(const LanguageByCode* language, const Locale* locale);

} // namespace LanguageSettingsController

} // namespace Pelanor
