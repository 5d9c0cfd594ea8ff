#pragma once

#include "engine/text/Localization.h"
#include "game/Prelude.h"

/// Changes the language and remembers the choice. It goes into the preferences as well as the save, since those outlast
/// a deleted or imported save and can be read before it is open.
namespace Pelanor::LocalizationSettings {

std::string GetSavedLocaleCodeFromPreferences();
void SaveDefaultLocaleCodeToPreferencesIfNeeded(std::string_view localeCode);
/// By index; one that is out of range changes nothing.
void ChangeLocal(int localId);

/// False when the index is outside the available list or its entry is empty.
bool TryGetAvailableLocale(int localeIndex, const Locale*& locale);
/// The first non-empty entry with that code, and its index; false, with index -1, for an empty or unknown code.
bool TryGetAvailableLocale(std::string_view localeCode, const Locale*& locale, int& localeIndex);

/// A locale that is not allowed is refused with an error, and the first available one is taken instead.
void ChangeLocale(const Locale& selectedLocale);
/// False, with nothing changed, when no locale has that code.
bool ChangeLocaleByCode(std::string_view localeCode);
/// The index of the player's choice.
int GetSavedLocal();
/// The player's choice; empty when there was none.
std::string GetSavedLocaleCode();
std::string GetCurrentLocaleCode();
/// The language that the device had when the game first ran.
std::string GetDefaultLocaleCode();

} // namespace Pelanor::LocalizationSettings
