/*
 * Answers which languages are allowed and what they are called, and reorders font fallbacks for a
 * locale. The fixed codes in AllowedLanguage decide what is allowed, while the asset's own list
 * only supplies display names; Validate holds the second to the first.
 */
#include "game/data/localization/LocalizationManager.h"

#include "engine/content/Register.h"
#include "engine/text/Font.h"

namespace Pelanor {

REGISTER(LocalizationManager, CommonFields, CommonDifficulty, AchievementFields, RarityPerkFields, StatFields,
         ItemFields, m_AllowedLanguages, m_FontFallbackReorders, m_DemoteLatinFallbackLocales);

bool LocalizationManager::IsLanguageAvailable(std::string_view locale)
{
    // The match is exact: "zh-Hans" and "pt-BR" are allowed, but "zh" and "pt" are not.
    return std::ranges::find(AllowedLanguage, locale) != AllowedLanguage.end();
}

std::string LocalizationManager::GetLanguageDisplayName(std::string_view code) const
{
    const auto language = std::ranges::find(m_AllowedLanguages, code, &LanguageByCode::Code);
    return language == m_AllowedLanguages.end() ? std::string(code) : language->DisplayName;
}

void LocalizationManager::ApplyFontFallbackOrder(std::string_view localeCode)
{
    const bool demote = std::ranges::count(m_DemoteLatinFallbackLocales, localeCode) > 0;
    for (const FontFallbackReorder& reorder : m_FontFallbackReorders) {
        const Ref<Font> latin = reorder.LatinFallback;
        if (!reorder.Font || !latin)
            continue;
        std::vector<Ref<Font>>& fallbacks = reorder.Font->Fallbacks;
        // Taken out before it is put back, so repeated calls move the font and add no second copy.
        // Demoted, the order Latin, A, B becomes A, B, Latin.
        std::erase(fallbacks, latin);
        fallbacks.insert(demote ? fallbacks.end() : fallbacks.begin(), latin);
    }
}

void LocalizationManager::Validate(Problems& problems) const
{
    // Checked in one direction: an allowed code without an entry is no error, since its display
    // name falls back to the code.
    for (const LanguageByCode& language : m_AllowedLanguages)
        if (!IsLanguageAvailable(language.Code))
            problems.Error("'{}' is not an allowed language code", language.Code);
}

} // namespace Pelanor
