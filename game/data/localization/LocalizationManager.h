#pragma once

#include "framework/singletons/ScriptableSingletonBase.h"
#include "game/data/localization/LocalizationFields.h"

namespace Engine {
class Font;
}

namespace Pelanor {

/// An entry of the language picker.
struct LanguageByCode {
    std::string Code;
    std::string DisplayName;

    FIELDS(Code, DisplayName)
};

/// A font, and the Latin one among its fallbacks whose place depends on the language.
struct FontFallbackReorder {
    OptionalRef<Engine::Font> Font;
    OptionalRef<Engine::Font> LatinFallback;

    FIELDS(Font, LatinFallback)
};

/// The languages that the game allows, and the texts that many screens share.
class LocalizationManager : public ScriptableSingletonBase<LocalizationManager> {
    ENGINE_TYPE(LocalizationManager, Asset)

public:
    static bool IsLanguageAvailable(std::string_view locale);
    static std::span<const std::string_view> GetAllowedLanguageCodes() { return AllowedLanguage; }
    const std::vector<LanguageByCode>& AllowedLanguages() const { return m_AllowedLanguages; }
    /// A code without an entry stands for itself rather than failing the picker.
    std::string GetLanguageDisplayName(std::string_view code) const;

    /// Puts each Latin fallback last for the demoted locales, and first for all others.
    void ApplyFontFallbackOrder(std::string_view localeCode);

    void Validate(Problems& problems) const override;

    LocalizationFields CommonFields;
    LocalizationDifficulty CommonDifficulty;
    LocalizationAchievementFields AchievementFields;
    LocalizationRarityPerkFields RarityPerkFields;
    LocalizationStatFields StatFields;
    LocalizationItemFields ItemFields;

private:
    std::vector<LanguageByCode> m_AllowedLanguages;
    std::vector<FontFallbackReorder> m_FontFallbackReorders;
    std::vector<std::string> m_DemoteLatinFallbackLocales;

public:
    static constexpr std::array<std::string_view, 14> AllowedLanguage{
        "en", "fr", "ar", "zh-Hant", "zh-Hans", "de", "hi", "it", "ja", "ko", "pt-BR", "ru", "es", "tr"};
};

} // namespace Pelanor
