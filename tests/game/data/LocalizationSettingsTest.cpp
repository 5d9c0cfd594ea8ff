/*
 * Runs the choice, storing and reloading of the player's language against the real localization
 * resources. A startup choice takes the saved code first and the device language next, and a later
 * change writes through to both the save and the preferences. The tests plant values in those
 * stores directly, then read the outcome through LocalizationSettings, so the key names used here
 * must match the ones it uses.
 */
#include "game/data/localization/LocalizationSettings.h"

#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/text/Font.h"
#include "framework/save/SaveSystem.h"
#include "game/data/localization/ImprovedSystemLocaleSelector.h"
#include "game/data/localization/LocalizationManager.h"
#include "tests/support/EngineTest.h"

using namespace Pelanor;

namespace {

class LocalizationSettingsTest : public EngineTest {
protected:
    // The fixture is built anew for each test, so the manager exists before a test body reads its
    // Instance.
    LocalizationSettingsTest() { LocalizationManager::InitializeSingletonFromResources(); }
};

TEST_F(LocalizationSettingsTest, StartsInTheSavedLanguageElseTheDevices)
{
    // An unknown saved code such as "xx" gives way to the device, whose "de-AT" settles for plain
    // "de". With neither usable, as for "sv-SE", the selector returns null, written here as
    // "none".
    const struct {
        std::string saved, device, expected;
    } cases[] = {
        {"", "sv-SE", "none"},    {"ja", "de-DE", "ja"},    {"xx", "de-AT", "de"},
        {"", "zh-TW", "zh-Hant"}, {"", "zh-CN", "zh-Hans"}, {"", "pt-PT", "pt-BR"},
    };
    for (const auto& [saved, device, expected] : cases) {
        Preferences::SetString("selected-locale", saved);
        Settings::Set("device.language", device);
        const Locale* locale = ImprovedSystemLocaleSelector::GetStartupLocale(Localization::Locales());
        EXPECT_EQ(locale ? locale->Code : "none", expected);
    }
    // The order of the cases matters: "sv-SE" gives nothing and "ja" comes from the save, so "de"
    // is the first code taken from the device. The Chinese and Portuguese cases after it do not
    // replace it.
    EXPECT_EQ(LocalizationSettings::GetDefaultLocaleCode(), "de") << "only the first one from the device is kept";
    EXPECT_EQ(LocalizationSettings::GetCurrentLocaleCode(), "pt-BR");
}

TEST_F(LocalizationSettingsTest, AChangeIsStoredInBothPlacesAndReordersTheFonts)
{
    // A reference to the live list, so it shows each reordering; the copy below keeps the order to
    // compare with.
    const std::vector<Ref<Font>>& fallbacks = Assets::Load<Font>("fonts/reading")->Fallbacks;
    const std::vector<Ref<Font>> authored = fallbacks;

    EXPECT_TRUE(LocalizationSettings::ChangeLocaleByCode("ja"));
    EXPECT_EQ(fallbacks.back(), authored.front());
    EXPECT_TRUE(LocalizationSettings::ChangeLocaleByCode("fr"));
    EXPECT_EQ(fallbacks, authored);

    // Codes are matched by case, and index 14 selects nothing, so French stays in force after both
    // calls.
    EXPECT_FALSE(LocalizationSettings::ChangeLocaleByCode("FR"));
    LocalizationSettings::ChangeLocal(14);
    EXPECT_EQ(LocalizationSettings::GetCurrentLocaleCode(), "fr");
    EXPECT_EQ(SaveSystem::GetString("SelectedLocaleCode"), "fr");
    EXPECT_EQ(SaveSystem::GetInt("selected-locale"), 1);
    // Reloading first makes the next two checks look at what was stored.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("SelectedLocaleCode"), "fr");
    EXPECT_EQ(Preferences::GetString("selected-locale"), "fr");

    // The refused locale does not leave French in place: the language ends up as English.
    ExpectError("Cannot change locale sv. Because it isn't allowed.");
    LocalizationSettings::ChangeLocale({"sv"});
    EXPECT_EQ(LocalizationSettings::GetCurrentLocaleCode(), "en");
}

TEST_F(LocalizationSettingsTest, EachSourceOfTheSavedCodeOutranksTheOneBefore)
{
    EXPECT_EQ(LocalizationSettings::GetSavedLocaleCode(), "");
    SaveSystem::SetInt("selected-locale", 2);
    // An unknown code at this rank is passed over, so the index 2 saved above still decides and
    // reads as "ar".
    Preferences::SetString("selected-locale", "xx");
    EXPECT_EQ(LocalizationSettings::GetSavedLocaleCode(), "ar");
    Preferences::SetString("selected-locale", "de");
    EXPECT_EQ(LocalizationSettings::GetSavedLocal(), 5);
    Preferences::SetString("SelectedLocaleCode", "it");
    EXPECT_EQ(LocalizationSettings::GetSavedLocaleCode(), "it");
    // The highest source is returned as it stands, even when no locale has that code. Asked for an
    // index instead, the settings answer 2, the number saved at the start.
    SaveSystem::SetString("SelectedLocaleCode", "xx");
    EXPECT_EQ(LocalizationSettings::GetSavedLocaleCode(), "xx");
    EXPECT_EQ(LocalizationSettings::GetSavedLocal(), 2);
}

TEST_F(LocalizationSettingsTest, EveryKindOfRecordHasATitleOfItsOwn)
{
    const LocalizationAchievementFields& fields = LocalizationManager::Instance->AchievementFields;
    std::set<std::string> titles;
    // insert() reports false in its second part for a title already seen, so two kinds that share
    // a text fail here by name.
    for (const RecordType type : EnumValues<RecordType>())
        EXPECT_TRUE(titles.insert(fields.GetTitle(type).Get()).second) << EnumName(type);
    EXPECT_EQ(fields.GetTitle(RecordType::None), fields.Error);
    EXPECT_EQ(fields.GetTitle(RecordType::KillSpecificEnemy).Get("Snail"), "Defeat Snail");
}

} // namespace
