/*
 * Plays the content download through its popup, through the downloader itself and through a
 * chapter change, and checks what the player reads and which callbacks arrive. The connection is
 * simulated by one setting that a case switches off and on between taps, so the order of setting
 * and tap decides which step fails. The popup cases follow its state with Reaches before they tap,
 * because the same Action button serves the question, the retry and the finished download.
 */
#include "engine/platform/Settings.h"
#include "engine/text/Localization.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/downloads/AddressableContentDownloader.h"
#include "game/boot/downloads/DownloadPopupUI.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/loading/SceneLoadingUI.h"
#include "game/data/areas/AreaId.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

using testing::HasSubstr;
using State = DownloadPopupUI::State;
using DownloadPlay = GameTest;
using DownloadSize = EngineTest;

TEST_F(DownloadSize, ReadsInMegabytesWithOneDecimalAsTheLanguageWritesIt)
{
    // A megabyte here is 1024 * 1024 bytes: 13,107,200 / 1,048,576 = 12.5, while a decimal
    // megabyte would give 13.1.
    EXPECT_EQ(DownloadPopupUI::FormatMB(13'107'200), "12.5 MB");
    EXPECT_EQ(DownloadPopupUI::FormatMB(0), "0.0 MB");
    Localization::Select(*Localization::FindLocale("de"));
    EXPECT_EQ(DownloadPopupUI::FormatMB(13'107'200), "12,5 MB");
    // Ends the case in the language whose decimal point the other size checks in this file expect.
    Localization::Select(*Localization::FindLocale("en"));
}

bool Reaches(Player& player, State state)
{
    // Gives false when the stepping ends without the state being met, so callers assert on it
    // before they tap.
    return player.StepUntil([state] { return DownloadPopupUI::Instance->CurrentState() == state; });
}

TEST_F(DownloadPlay, TheDialogAsksFailsOfflineAndSailsOnRetry)
{
    Start([](Player& player) {
        const Action sail(Owner::Process(), [] { LevelManager::Instance->LoadChapter(ChapterId::Chapter2); });
        DownloadPopupUI::Show("Chapter2 Scenes", "The Far Shore", sail);
        ASSERT_TRUE(Reaches(player, State::Ask));
        player.Advance(0.5);
        EXPECT_THAT(player.Reads("Download Popup/Message"), HasSubstr("12.5 MB"));
        player.Screenshot("download_ask");

        // The size has already been read at this point, so it is the download and not the size
        // query that meets the missing connection.
        Settings::Set("network.reachable", false);
        player.Tap("Download Popup/Action");
        ASSERT_TRUE(Reaches(player, State::Failed));

        Settings::Set("network.reachable", true);
        player.Tap("Download Popup/Action");
        // Far enough into the retry for the download to be running, when the button must not start
        // a second one.
        player.Advance(1.3);
        EXPECT_FALSE(player.CanTap("Download Popup/Action"));
        player.Screenshot("download_progress");
        ASSERT_TRUE(Reaches(player, State::Done));

        player.Tap("Download Popup/Action");
        ASSERT_TRUE(player.StepUntil([] { return SceneLoadingUI::Instance->IsShowing; }));
        WaitForControl(player);
        player.Screenshot("chapter2");
    });
    // The second start checks what was saved: the chapter key counts from zero, so Chapter2 is
    // stored as 1 while two chapters are unlocked.
    Start([](Player&) {
        EXPECT_EQ(Scenes::Active()->Name(), "Chapter2");
        EXPECT_EQ(SaveSystem::GetInt("CurrentChapterKey"), 1);
        EXPECT_EQ(LevelManager::Instance->GetTotalUnlockedChapterCount(), 2);
    });
}

TEST_F(DownloadPlay, AFailedSizeQueryIsNoSuccess)
{
    Start([](Player& player) {
        std::string heard;
        const Owner process = Owner::Process();
        // Both callbacks write to one string, so a completion that came by mistake would show up
        // in the final comparison.
        DownloadPopupUI::Show("Atlantis", "Atlantis", {process, [&] { heard += "complete"; }},
                              {process, [&] { heard += "dismissed"; }});
        ASSERT_TRUE(Reaches(player, State::Failed));
        player.Tap("Download Popup/Action");
        ASSERT_TRUE(Reaches(player, State::Failed));
        player.Tap("Download Popup/Close");
        player.Advance(1);

        AddressableContentDownloader& downloader = *AddressableContentDownloader::Instance;
        // A failed query still answers, with size 0, and the mandatory download still calls its
        // last action. Together they make "dismissed", " 0" and " goes on".
        downloader.GetDownloadSize("Atlantis", {process, [&](int64_t size) { heard += fmt::format(" {}", size); }});
        downloader.StartMandatoryDownload("Atlantis", {}, {}, {process, [&] { heard += " goes on"; }});
        player.Advance(1);
        EXPECT_EQ(heard, "dismissed 0 goes on");
        EXPECT_FALSE(downloader.IsContentDownloaded("Atlantis"));
    });
}

TEST_F(DownloadPlay, AChapterThatIsNotOnTheDeviceIsFetchedBehindTheLoadingScreen)
{
    Start([](Player& player) {
        Settings::Set("network.reachable", false);
        LevelManager::Instance->GoToAnotherChapter();
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Alert/Title"); }));
        player.Advance(0.5);
        EXPECT_EQ(player.Reads("Alert/Title"), "No connection");
        player.Screenshot("download_offline");

        Settings::Set("network.reachable", true);
        player.Tap("Alert/Okay");
        player.Advance(1);
        // The label ends with the total size, so the check does not depend on how much has arrived
        // after one second.
        EXPECT_THAT(player.Reads("Loading Screen/Bar/Label"), testing::EndsWith("/12.5 MB"));
        WaitForControl(player);
        EXPECT_EQ(Scenes::Active()->Name(), "Chapter2");
    });
}

} // namespace
} // namespace Pelanor
