#pragma once

#include "engine/text/Localization.h"
#include "game/Prelude.h"

namespace Pelanor {

struct LanguageByCode;

/// A row of the language picker; it never changes once made.
class LanguageOption {
public:
    LanguageOption() = default;
    LanguageOption(std::string code, std::string displayName, int localeIndex, bool isSelected, bool isActive)
        : m_Code(std::move(code)), m_DisplayName(std::move(displayName)), m_LocaleIndex(localeIndex),
          m_IsSelected(isSelected), m_IsActive(isActive)
    {}

    const std::string& Code() const { return m_Code; }
    const std::string& DisplayName() const { return m_DisplayName; }
    int LocaleIndex() const { return m_LocaleIndex; }
    /// The choice that is not applied yet.
    bool IsSelected() const { return m_IsSelected; }
    /// The language in use.
    bool IsActive() const { return m_IsActive; }

private:
    std::string m_Code;
    std::string m_DisplayName;
    int m_LocaleIndex = -1;
    bool m_IsSelected = false;
    bool m_IsActive = false;
};

/// Lists the languages that the player may choose, and switches between them.
class LanguageSettingsController {
public:
    static LanguageSettingsController& Instance()
    {
        static LanguageSettingsController instance;
        return instance;
    }

    /// Without a code, the language in use is the selected one.
    std::vector<LanguageOption> GetLanguageOptions(std::string_view selectedLocaleCode) const;
    /// The name of the language in use.
    std::string GetSelectedLanguage() const;
    /// False when nothing was switched.
    bool SelectLanguage(std::string_view localeCode) const;
    static std::string GetNativeDisplayName(const LanguageByCode* language, const Locale* locale);

private:
    LanguageSettingsController() = default;
};

} // namespace Pelanor
