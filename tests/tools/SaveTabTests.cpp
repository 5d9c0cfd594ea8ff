#include "engine/console/DebugConsole.h"
#include "engine/core/Files.h"
#include "engine/platform/Application.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SaveSystemWebClient.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/ui/settings/PauseMenuUI.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

int64_t Meat() { return CurrencyManager::Instance->MeatCurrency->CurrencyInAccount(); }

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
        EXPECT_TRUE(Files::Exists(Application::DataFolder() / "SaveSlots/a-b.json"));
        EXPECT_EQ(player.Reads("SaveTab/Status"), "Saved \"a-b\".");
        Remember("meat", std::to_string(Meat()));

        CurrencyManager::Instance->MeatCurrency->AddToAccount(500);
        player.Tap("SaveTab/Slot a-b/Load");
        player.Screenshot("save_tab_confirm");
        player.Tap("SaveTab/Slot a-b/Load and close");
        EXPECT_TRUE(Application::IsQuitRequested());
        EXPECT_TRUE(Files::Exists(Application::DataFolder() / "SaveSlots/Auto - before last load.json"));
        player.Step();
        player.Screenshot("save_tab_locked");
        EXPECT_FALSE(player.CanTap("SaveTab/Slot a-b/Load"));
    });
    Start([this](Player& player) {
        EXPECT_EQ(std::to_string(Meat()), Recall("meat"));
        EXPECT_TRUE(DebugConsole::IsInitialized());
        OpenSaveTab(player);
        EXPECT_TRUE(player.Sees("SaveTab/Slot Auto - before last load"));
    });
}

TEST_F(GameTest, ProgressTravelsByCodeAfterEverythingIsDeleted)
{
    WriteSettings("saveTransfer: {secret: a test key}");
    Start([this](Player& player) {
        CurrencyManager::Instance->MeatCurrency->AddToAccount(4321);
        Remember("meat", std::to_string(Meat()));
        OpenSaveTab(player);
        player.Tap("SaveTab/Transfer");
        player.Tap("SaveTab/Upload and get code");
        ASSERT_TRUE(player.StepUntil([] { return !Kestra::SaveSystemWebClient::IsBusy; }, 10));
        player.Step();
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
        EXPECT_NE(std::to_string(Meat()), Recall("meat"));
        OpenSaveTab(player);
        player.Tap("SaveTab/Transfer");
        player.Tap("SaveTab/Code Field");
        player.TypeText(Recall("code"));
        player.Tap("SaveTab/Download");
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("SaveTab/Load and close"); }, 10));
        player.Screenshot("save_tab_download");
        player.Tap("SaveTab/Load and close");
        EXPECT_TRUE(Application::IsQuitRequested());
    });
    Start([this](Player&) { EXPECT_EQ(std::to_string(Meat()), Recall("meat")); });
}

} // namespace
} // namespace Pelanor
