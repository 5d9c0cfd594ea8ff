#include "engine/console/DebugConsole.h"
#include "engine/platform/Application.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/ui/settings/PauseMenuUI.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

TEST_F(GameTest, TheConsoleStaysUnlockedUntilTheSaveIsCleared)
{
    Start([](Player& player) {
        player.PressKey(Key::F1);
        EXPECT_FALSE(DebugConsole::IsInitialized());
        PauseMenuUI::OnDebugConsoleRequested.Raise();
        player.Tap("Console/Handle");
        player.Tap("Console/Currency");
        player.Tap("Console/CurrencyAmount/Input");
        player.TypeText("5");
        player.PressKey(Key::Enter);
        player.Tap("Console/AddMeat");
        player.Screenshot("console");
        EXPECT_EQ(std::to_string(CurrencyManager::Instance->MeatCurrency->CurrencyInAccount()),
                  player.Reads("Console/CurrencyAmount/Input"));
        EXPECT_NE(CurrencyManager::Instance->MeatCurrency->CurrencyInAccount(), 100);

        player.Tap("Console/Back");
        player.Tap("Console/SaveSystem");
        player.Tap("Console/ShowImportExportUI");
        player.Step(2);
        constexpr Vec2 exportButton{380, 330};
        player.TapAt(exportButton);
        player.Step(2);
        EXPECT_NE(Clipboard::GetText(), "");
        EXPECT_EQ(Time::Scale(), 0);
    });
    Start([](Player& player) {
        player.PressKey(Key::F1);
        player.Tap("Console/SaveSystem");
        player.Tap("Console/ClearData");
        player.Kill();
    });
    Start([](Player&) { EXPECT_FALSE(DebugConsole::IsInitialized()); });
}

} // namespace
} // namespace Pelanor
