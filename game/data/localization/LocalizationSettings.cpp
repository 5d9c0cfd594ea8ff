/*
 * Switches the language and keeps the choice in two stores, the save and the preferences. Changes
 * by index or by code are first resolved to a listed locale by TryGetAvailableLocale and then end
 * in ChangeLocale, which selects the locale and writes both stores. The selected code is read from
 * the save first, though a separate reader asks the preferences alone for use at startup. The
 * default code has its own key and is written only while that key is missing.
 */
#include "game/data/localization/LocalizationSettings.h"

#include "engine/platform/Preferences.h"
#include "framework/save/SaveSystem.h"
#include "game/data/localization/LocalizationManager.h"

namespace Pelanor::LocalizationSettings {
namespace {

constexpr std::string_view SelectedCodeKey = "SelectedLocaleCode";
/// An index in the save, but a code in the preferences.
constexpr std::string_view SelectedLocaleKey = "selected-locale";
constexpr std::string_view DefaultCodeKey = "DefaultLocaleCode";

// An empty text in the save counts as missing and lets the preferences answer.
std::string FromSaveOrPreferences(std::string_view key)
{
    const std::string saved = SaveSystem::GetString(key);
    return saved.empty() ? Preferences::GetString(key) : saved;
}

} // namespace

void ChangeLocale(const Locale& selectedLocale)
{
    const bool allowed = LocalizationManager::IsLanguageAvailable(selectedLocale.Code);
    if (!allowed)
        Log::Error("Cannot change locale {}. Because it isn't allowed.", selectedLocale.Code);
    // A refused locale with nothing to replace it changes nothing; this also keeps `front` below
    // from being called on an empty list.
    if (!allowed && Localization::Locales().empty())
        return;
    const Locale& locale = allowed ? selectedLocale : Localization::Locales().front();

    // The fonts come first, since whoever hears of the change may measure a text at once.
    if (LocalizationManager::Instance)
        LocalizationManager::Instance->ApplyFontFallbackOrder(locale.Code);
    Localization::Select(locale);

    // What is stored is the locale in effect, which after a refusal is the replacement and not the
    // one asked for.
    SaveSystem::SetString(SelectedCodeKey, locale.Code);
    // An index points elsewhere once the list of locales changes, so GetSavedLocaleCode turns to
    // it last.
    SaveSystem::SetInt(SelectedLocaleKey, Localization::IndexOf(locale.Code));
    SaveSystem::Save();
    Preferences::SetString(SelectedCodeKey, locale.Code);
    Preferences::SetString(SelectedLocaleKey, locale.Code);
    Preferences::Save();
}

bool ChangeLocaleByCode(std::string_view localeCode)
{
    const Locale* locale = nullptr;
    int localeIndex = -1;
    if (!TryGetAvailableLocale(localeCode, locale, localeIndex))
        return false;
    ChangeLocale(*locale);
    return true;
}

void ChangeLocal(int localId)
{
    if (const Locale* locale = nullptr; TryGetAvailableLocale(localId, locale))
        ChangeLocale(*locale);
}

bool TryGetAvailableLocale(int localeIndex, const Locale*& locale)
{
    locale = nullptr;
    if (localeIndex < 0 || localeIndex >= std::ssize(Localization::Locales()))
        return false;
    const Locale& entry = Localization::Locales()[localeIndex];
    if (entry.Code.empty())
        return false;
    locale = &entry;
    return true;
}

bool TryGetAvailableLocale(std::string_view localeCode, const Locale*& locale, int& localeIndex)
{
    // Both results are reset first, so a caller that ignores the false finds null and -1 and no
    // leftover from an earlier lookup.
    locale = nullptr;
    localeIndex = -1;
    if (localeCode.empty())
        return false;
    const auto& locales = Localization::Locales();
    for (int i = 0; i < std::ssize(locales); ++i)
        if (!locales[i].Code.empty() && locales[i].Code == localeCode) {
            locale = &locales[i];
            localeIndex = i;
            return true;
        }
    return false;
}

// The engine selects a locale on the first ask, so there is never none for the saved or default code to stand in for.
std::string GetCurrentLocaleCode() { return Localization::Selected().Code; }

std::string GetSavedLocaleCode()
{
    if (std::string code = FromSaveOrPreferences(SelectedCodeKey); !code.empty())
        return code;
    const Locale* locale = nullptr;
    int localeIndex = -1;
    // The one key holds a code in the preferences and an index in the save, so each goes to its
    // own overload. The -1 for a missing index fails the range check, where a 0 would pass for the
    // first locale.
    if (TryGetAvailableLocale(Preferences::GetString(SelectedLocaleKey), locale, localeIndex) ||
        TryGetAvailableLocale(SaveSystem::GetInt(SelectedLocaleKey, -1), locale))
        return locale->Code;
    return {};
}

std::string GetSavedLocaleCodeFromPreferences()
{
    const std::string code = Preferences::GetString(SelectedCodeKey);
    // Either key holds a code here. It is returned without a look at the available locales, so the
    // caller has to check it, as GetStartupLocale does.
    return code.empty() ? Preferences::GetString(SelectedLocaleKey) : code;
}

int GetSavedLocal()
{
    const Locale* locale = nullptr;
    int localeIndex = -1;
    // The index is looked up afresh from the code; the stored one serves only when that code is
    // empty or no longer listed.
    return TryGetAvailableLocale(GetSavedLocaleCode(), locale, localeIndex) ? localeIndex
                                                                            : SaveSystem::GetInt(SelectedLocaleKey);
}

std::string GetDefaultLocaleCode()
{
    const std::string code = FromSaveOrPreferences(DefaultCodeKey);
    return code.empty() ? GetCurrentLocaleCode() : code;
}

void SaveDefaultLocaleCodeToPreferencesIfNeeded(std::string_view localeCode)
{
    // The key's presence decides and not its value, so the first code stored stays even if the
    // device's language changes later.
    if (localeCode.empty() || Preferences::HasKey(DefaultCodeKey))
        return;
    Preferences::SetString(DefaultCodeKey, localeCode);
    Preferences::Save();
}

} // namespace Pelanor::LocalizationSettings
