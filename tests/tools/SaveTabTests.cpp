/*
 * Plays the save tab through its controls: storing and loading slots, replacing, renaming and
 * deleting them, and moving progress by a share code. Some tests span several starts of the game,
 * because loading and deleting all progress end in a quit and their effect shows in the next
 * start. Values needed across that gap travel as strings through Remember and Recall. Results are
 * read from the status line, the card texts and the files in the data folder.
 */
#include "engine/console/DebugConsole.h"
#include "engine/core/Files.h"
#include "engine/platform/Application.h"
#include "engine/text/Text.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SaveSystemWebClient.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/ui/settings/PauseMenuUI.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

// Uses the manager's instance without a check, so call it only inside a started game.
int64_t Meat() { return CurrencyManager::Instance->MeatCurrency->CurrencyInAccount(); }

/// Every text of the save tab's first card of that name, one after another.
std::string AllText(std::string_view card)
{
    // Climbs from each text through its ancestors and takes it at the first one with the wanted
    // name. The break keeps a text from being added twice when two ancestors share that name.
    // Texts under every object so named are joined, and with none the result is empty.
    std::string all;
    for (const Ref<Text>& text : FindComponents<Text>())
        for (Ref<Transform> at = text->GetTransform(); at; at = at->Parent())
            if (at->Name() == card) {
                all += text->GetText() + "\n";
                break;
            }
    return all;
}

// Takes only the steps still needed, so it works from a fresh start as well as from one where the
// console is already set up, as in the second start of the next test.
void OpenSaveTab(Player& player)
{
    if (!DebugConsole::IsInitialized())
        PauseMenuUI::OnDebugConsoleRequested.Raise();
    if (!DebugConsole::IsPanelVisible())
        player.Tap("Console/Handle");
    player.Tap("Console/Tab Save");
}

TEST_F(GameTest, ASlotIsStoredAndLoadedBackAfterABackup)
{
    Start([this](Player& player) {
        OpenSaveTab(player);
        player.Screenshot("save_tab_empty");
        player.Tap("SaveTab/Slot Name");
        player.TypeText("a/b");
        player.Tap("SaveTab/Save");
        // A slash cannot stay in a file name, so the file, the status line and the card all carry
        // "a-b".
        EXPECT_TRUE(Files::Exists(Application::DataFolder() / "SaveSlots/a-b.json"));
        EXPECT_EQ(player.Reads("SaveTab/Status"), "Saved \"a-b\".");
        // Read before the 500 is added, so this is the amount the slot holds. The second start
        // must show it without the 500.
        Remember("meat", std::to_string(Meat()));

        CurrencyManager::Instance->MeatCurrency->AddToAccount(500);
        // This only opens the question. "Load and close" answers it, which stores the backup and
        // requests the quit.
        player.Tap("SaveTab/Slot a-b/Load");
        player.Screenshot("save_tab_confirm");
        player.Tap("SaveTab/Slot a-b/Load and close");
        EXPECT_TRUE(Application::IsQuitRequested());
        EXPECT_TRUE(Files::Exists(Application::DataFolder() / "SaveSlots/Auto - before last load.json"));
        // The quit is only requested, so frames still run. By the next one the slot must no longer
        // offer its load.
        player.Step();
        player.Screenshot("save_tab_locked");
        EXPECT_FALSE(player.CanTap("SaveTab/Slot a-b/Load"));
    });
    Start([this](Player& player) {
        EXPECT_EQ(std::to_string(Meat()), Recall("meat"));
        // Nothing raised the console's event in this start: it comes up by itself after the load,
        // whereas after a full deletion, in the last test, it does not.
        EXPECT_TRUE(DebugConsole::IsInitialized());
        OpenSaveTab(player);
        EXPECT_TRUE(player.Sees("SaveTab/Slot Auto - before last load"));
    });
}

TEST_F(GameTest, SlotsAreReplacedRenamedAndDeletedWithAConfirmation)
{
    Start([](Player& player) {
        // Written straight to the folder before the tab opens, so the tab meets an unreadable
        // file. Its card stays, but offers neither Load nor Share.
        ASSERT_TRUE(Files::Replace(Application::DataFolder() / "SaveSlots/Broken.json", "{not a save"));
        OpenSaveTab(player);
        EXPECT_THAT(AllText("Slot Broken"), testing::HasSubstr("Unreadable save"));
        EXPECT_FALSE(player.CanTap("SaveTab/Slot Broken/Load"));
        EXPECT_FALSE(player.CanTap("SaveTab/Slot Broken/Share"));

        player.Tap("SaveTab/Slot Name");
        // Nothing is left of this once dots and spaces are cut from the ends, so it cannot become
        // a name.
        player.TypeText(" ... ");
        player.Tap("SaveTab/Save");
        EXPECT_EQ(player.Reads("SaveTab/Status"), "Use letters or numbers in the slot name.");
        player.Tap("SaveTab/Slot Name");
        // Whatever stays of the refused text is only dots and spaces, which are cut from the front
        // of the new name.
        player.PressKey(Key::Backspace);
        player.TypeText("BROKEN");
        player.Tap("SaveTab/Save");
        // The match ignores case, so the tab asks first. The message quotes the typed spelling,
        // and after the answer the file carries it as well.
        EXPECT_THAT(AllText("Card"), testing::HasSubstr("A slot named \"BROKEN\" already exists."));
        player.Tap("SaveTab/Replace");
        EXPECT_TRUE(Files::Exists(Application::DataFolder() / "SaveSlots/BROKEN.json"));
        EXPECT_FALSE(player.Sees("SaveTab/Slot Broken"));

        player.Tap("SaveTab/Slot Name");
        player.TypeText("Beach");
        player.Tap("SaveTab/Save");
        player.Tap("SaveTab/Slot Beach/Rename");
        player.Tap("SaveTab/Slot Beach/New Name");
        // The field opens with the old name in it: five presses take off the five letters of
        // "Beach".
        for (int i = 0; i < 5; ++i)
            player.PressKey(Key::Backspace);
        player.TypeText("broken");
        player.Tap("SaveTab/Slot Beach/Rename");
        // Unlike the question above, a refused rename quotes the stored spelling, not the typed
        // "broken". The field stays open for another try.
        EXPECT_EQ(player.Reads("SaveTab/Status"), "A slot named \"BROKEN\" already exists.");
        EXPECT_TRUE(player.Sees("SaveTab/Slot Beach/New Name"));
        player.Screenshot("save_tab_rename");
        player.Tap("SaveTab/Slot Beach/Cancel");

        // The first tap asks and the second, on a button of the same name, deletes.
        player.Tap("SaveTab/Slot Beach/Delete");
        player.Tap("SaveTab/Slot Beach/Delete");
        EXPECT_EQ(player.Reads("SaveTab/Status"), "Deleted \"Beach\".");
        EXPECT_FALSE(Files::Exists(Application::DataFolder() / "SaveSlots/Beach.json"));

        // A slot whose file goes while its load waits for the answer is refused, and the question closes.
        player.Tap("SaveTab/Slot Name");
        player.TypeText("Gone");
        player.Tap("SaveTab/Save");
        player.Tap("SaveTab/Slot Gone/Load");
        ASSERT_TRUE(Files::Remove(Application::DataFolder() / "SaveSlots/Gone.json"));
        player.Tap("SaveTab/Slot Gone/Load and close");
        EXPECT_EQ(player.Reads("SaveTab/Status"), "That save is empty or not valid.");
        EXPECT_FALSE(Application::IsQuitRequested());
        EXPECT_FALSE(player.Sees("SaveTab/Slot Gone"));
    });
}

TEST_F(GameTest, ProgressTravelsByCodeAfterEverythingIsDeleted)
{
    // The transfer takes its secret from the settings, so they are written before the first start.
    WriteSettings("saveTransfer: {secret: a test key}");
    Start([this](Player& player) {
        CurrencyManager::Instance->MeatCurrency->AddToAccount(4321);
        Remember("meat", std::to_string(Meat()));
        OpenSaveTab(player);
        player.Tap("SaveTab/Transfer");
        player.Tap("SaveTab/Upload and get code");
        // The upload takes several frames, so the test steps until the client is idle. The further
        // step gives the tab a frame to take in the answer before the clipboard is read.
        ASSERT_TRUE(player.StepUntil([] { return !Kestra::SaveSystemWebClient::IsBusy; }, 10));
        player.Step();
        // No copy button was tapped: the upload puts the code on the clipboard itself.
        const std::string code = Clipboard::GetText();
        EXPECT_EQ(code.size(), 6u);
        EXPECT_THAT(*Files::Read(Application::DataFolder() / "SaveShareHistory.json"), testing::HasSubstr(code));
        Remember("code", code);
        player.Screenshot("save_tab_transfer");

        player.Tap("SaveTab/Tools");
        player.Tap("SaveTab/Delete all progress");
        player.Screenshot("save_tab_tools");
        player.Tap("SaveTab/Delete and close");
        EXPECT_TRUE(Application::IsQuitRequested());
    });
    Start([this](Player& player) {
        EXPECT_FALSE(DebugConsole::IsInitialized());
        // Proves that the progress is really gone, as otherwise the match in the third start would
        // say nothing about the download.
        EXPECT_NE(std::to_string(Meat()), Recall("meat"));
        OpenSaveTab(player);
        player.Tap("SaveTab/Transfer");
        player.Tap("SaveTab/Code Field");
        player.TypeText(Recall("code"));
        player.Tap("SaveTab/Download");
        // Waits for the button, not for the client, because only a finished download makes it
        // available.
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("SaveTab/Load and close"); }, 10));
        player.Screenshot("save_tab_download");
        player.Tap("SaveTab/Load and close");
        EXPECT_TRUE(Application::IsQuitRequested());
    });
    Start([this](Player&) { EXPECT_EQ(std::to_string(Meat()), Recall("meat")); });
}

} // namespace
} // namespace Pelanor
