/*
 * Runs several launches of the game against one data folder and checks what one launch leaves for
 * the next: the meat balance, the profile with its backup and corrupt copies, and the reminders.
 * Between launches the tests damage, swap or delete files, or let time pass. The beforeStart hook
 * stays set until it is replaced, so a test that expected a load error has to clear it before a
 * launch that should load without one.
 */
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SaveSystemImportExportUI.h"
#include "game/data/currencies/CurrencyManager.h"
#include "sdk/ads/AdManager.h"
#include "sdk/core/User.h"
#include "services/notifications/Notifications.h"
#include "tests/support/GameTest.h"

#include <set>

namespace Pelanor {
namespace {

using ComingBack = GameTest;

Ref<Currency> Meat() { return CurrencyManager::Instance->MeatCurrency; }

TEST_F(ComingBack, ADamagedProfileResumesFromTheNestAndADeletedOneStartsAfresh)
{
    Start([](Player& player) {
        Meat()->AddToAccount(15'999);
        Teleport(player, {0, 0, -3});
        player.WalkTo("Nest");
        player.Advance(2);
    });
    const Path profile = DataFolder() / "Profile.bin";
    // The profile is plain JSON text, which is what lets these tests compare it and edit it as a
    // string.
    EXPECT_THAT(Files::Read(profile).value(), testing::StartsWith(R"({"dataItems":{")"));

    // No JSON begins with the byte 0x89, so parsing fails at once. The launch must then fall back
    // on the backup and keep the bad bytes under .corrupt.
    ASSERT_TRUE(Files::Replace(profile, "\x89 garbage"));
    beforeStart = [](Player& player) { player.ExpectError("Could not load save file: "); };
    Launch([](Player& player) {
        WaitForControl(player);
        player.Advance(2);
        // The display cuts and does not round: 15,999 is 15.999K and shows as 15.99K, where
        // rounding would give 16K.
        EXPECT_EQ(player.Reads("Meat Balance"), "15.99K");
        player.Screenshot("resumed_from_backup");
    });
    EXPECT_EQ(Files::Read(DataFolder() / "Profile.bin.corrupt"), "\x89 garbage");

    // Only the profile goes, not its backup. A balance of 0 therefore shows that a missing profile
    // means a new game, while a damaged one is restored.
    std::filesystem::remove(profile);
    beforeStart = nullptr;
    Start([](Player&) { EXPECT_EQ(Meat()->CurrencyInAccount(), 0); });
}

TEST_F(ComingBack, AHollowProfileNeverCostsTheBackupItsMeat)
{
    Start([](Player&) { Meat()->AddToAccount(5000); });
    const Path profile = DataFolder() / "Profile.bin", backup = DataFolder() / "Profile.bin.backup";
    const std::string good = Files::Read(profile).value();
    const auto holdsTheMeat = testing::AllOf(testing::HasSubstr(R"("Meat_save_data":"5000")"),
                                             testing::HasSubstr(R"("SaveDataMigrationVersion":"2")"));
    ASSERT_THAT(good, holdsTheMeat);
    // The backup is written by hand, so the checks below start from known contents whatever the
    // first launch put there.
    ASSERT_TRUE(Files::Replace(backup, good));

    // One that has lost its items goes the way of an unreadable one.
    ASSERT_TRUE(Files::Replace(profile, "{}"));
    beforeStart = [](Player& player) { player.ExpectError("Could not load save file: "); };
    Launch([](Player& player) {
        WaitForControl(player);
        EXPECT_EQ(Meat()->CurrencyInAccount(), 5000);
    });
    EXPECT_EQ(Files::Read(profile.string() + ".corrupt"), "{}");
    EXPECT_THAT(Files::Read(backup).value(), holdsTheMeat);

    // One whose version is garbage loads, yet nothing backs it up in that run: not the migrations that it sets off,
    // nor entering the nest.
    ASSERT_TRUE(Files::Replace(backup, good));
    // Both edits keep the JSON well formed, so the load succeeds with an unreadable amount and
    // version. The balance of 0 below proves that this profile was used, since the backup would
    // have given 5000.
    ASSERT_TRUE(Files::Replace(profile, Strings::Replace(Strings::Replace(good, R"("5000")", R"("sea")"),
                                                         R"("SaveDataMigrationVersion":"2")",
                                                         R"("SaveDataMigrationVersion":"weed")")));
    beforeStart = nullptr;
    Launch([](Player& player) {
        WaitForControl(player);
        EXPECT_EQ(Meat()->CurrencyInAccount(), 0);
        Teleport(player, {0, 0, -3});
        player.WalkTo("Nest");
        player.Advance(2);
    });
    EXPECT_EQ(Files::Read(backup), good);
}

TEST_F(ComingBack, AnImportedSaveOutlastsWhateverTheGameSavesOnItsWayOut)
{
    // The overlay's buttons, on a screen of the default size.
    constexpr Vec2 Import{160, 330}, Export{380, 330}, Confirm{270, 255}, Close{270, 180};
    Start([&](Player& player) {
        const auto press = [&](std::initializer_list<Vec2> buttons) {
            SaveSystem::ShowImportExportUI();
            player.Step(2);
            for (const Vec2 button : buttons)
                player.TapAt(button);
            player.Step(2);
        };
        // 7 is exported, 100 more makes 107, then the export is imported and the game asks to
        // quit. If a save on the way out overwrote the import, the next launch would find 107
        // instead of 7.
        Meat()->AddToAccount(7);
        press({Export, Close});
        EXPECT_EQ(Time::Scale(), 1);
        Meat()->AddToAccount(100);
        press({Import, Confirm});
        EXPECT_TRUE(Application::IsQuitRequested());
    });
    Start([](Player&) { EXPECT_EQ(Meat()->CurrencyInAccount(), 7); });
}

TEST_F(ComingBack, EachLaunchReplacesTheFifteenReminders)
{
    const Play check = [](Player&) {
        const std::vector<Json> reminders = Services::Notifications::All();
        // This has to be an ASSERT: back() below is undefined on an empty list.
        ASSERT_EQ(reminders.size(), 15u);
        // The set drops duplicates, so 15 entries mean that no two reminders share a text.
        std::set<std::string> texts;
        for (const Json& reminder : reminders)
            texts.insert(reminder["text"].AsString());
        EXPECT_EQ(texts.size(), 15u);
        EXPECT_EQ(DateTime::Parse(reminders.back()["fireTime"].AsString()),
                  Clock::Now().Date().AddDays(13).AddHours(18));
    };
    Start(check);
    // Two days later there must again be 15 reminders, not 30, and the last one has to move on
    // with the clock: 13 days after the new date, at 18:00.
    StayAway(TimeSpan::FromDays(2));
    Start(check);
}

TEST_F(ComingBack, OnlyALongPauseEndsWithAnInterstitial)
{
    WriteSettings("remoteConfig: {values: {PD_ON: '0'}}");
    Start([](Player& player) {
        Orvanta::AdManager::EnablePauseAd = true;
        Orvanta::User::SetStage(5);
        // The short pause comes first, so no interstitial from the long one can still be on screen
        // when its absence is checked.
        for (const auto& [seconds, shows] : {std::pair(30, false), {100, true}}) {
            player.Minimise(seconds);
            player.Advance(1);
            EXPECT_EQ(player.Sees("Simulated Interstitial"), shows) << seconds;
        }
    });
}

} // namespace
} // namespace Pelanor
