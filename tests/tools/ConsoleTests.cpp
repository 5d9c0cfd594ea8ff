#include "engine/console/DebugConsole.h"
#include "engine/platform/Application.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Slider.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/areas/AreaId.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/ui/settings/PauseMenuUI.h"
#include "tests/support/GameTest.h"
#include "tools/teleport/Teleport.h"

namespace Pelanor {
namespace {

void Open(Player& player, std::string_view category)
{
    if (!DebugConsole::IsPanelVisible())
        player.Tap("Console/Handle");
    if (player.CanTap("Console/Back"))
        player.Tap("Console/Back");
    player.ScrollTo(fmt::format("Console/Options/{}", category));
    player.Tap(fmt::format("Console/Options/{}", category));
}

TEST_F(GameTest, TheConsoleStaysUnlockedUntilTheSaveIsCleared)
{
    Start([](Player& player) {
        player.PressKey(Key::F1);
        EXPECT_FALSE(DebugConsole::IsInitialized());
        PauseMenuUI::OnDebugConsoleRequested.Raise();
        Open(player, "Currency");
        player.Tap("Console/CurrencyAmount/Input");
        player.TypeText("5");
        player.PressKey(Key::Enter);
        player.Tap("Console/AddMeat");
        player.Screenshot("console");
        EXPECT_EQ(std::to_string(CurrencyManager::Instance->MeatCurrency->CurrencyInAccount()),
                  player.Reads("Console/CurrencyAmount/Input"));
        EXPECT_NE(CurrencyManager::Instance->MeatCurrency->CurrencyInAccount(), 100);

        Open(player, "SaveSystem");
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
        Open(player, "SaveSystem");
        player.Tap("Console/ClearData");
        player.Kill();
    });
    Start([](Player&) { EXPECT_FALSE(DebugConsole::IsInitialized()); });
}

TEST_F(GameTest, TheHiddenSwitchNeedsEverythingOffAndTheMusicAtZero)
{
    Start([](Player& player) {
        player.Tap("Pause Button");
        player.Tap("Sound/Switch");
        player.Tap("Privacy");
        EXPECT_FALSE(DebugConsole::IsInitialized()) << "haptics on";
        player.Tap("Haptics/Switch");
        const Ref<Slider> volume = SceneObject::Find("Volume")->GetComponentInChildren<Slider>(Inactive::Include);
        volume->SetValue(0.01f);
        player.Tap("Privacy");
        EXPECT_FALSE(DebugConsole::IsInitialized()) << "music at 0.01";
        volume->SetValue(0);
        player.Tap("Privacy");
        EXPECT_TRUE(DebugConsole::IsInitialized());
        EXPECT_EQ(SaveSystem::GetInt("DebugConsoleUnlocked"), 1);
    });
    Start([](Player& player) {
        EXPECT_TRUE(DebugConsole::IsInitialized());
        player.PressKey(Key::F1);
        EXPECT_TRUE(DebugConsole::IsPanelVisible());
        player.Screenshot("console_after_restart");
        Open(player, "Game");
        player.ScrollTo("Console/ToggleWater");
        player.Screenshot("console_game");
    });
}

TEST_F(GameTest, AreaButtonsComeAndGoAndMoveTheCrab)
{
    Start([](Player& player) {
        PauseMenuUI::OnDebugConsoleRequested.Raise();
        EXPECT_EQ(TeleportSystem::Teleporter::Instance()->GetSceneObject(),
                  LevelController::Instance->PlayerEntity->GetSceneObject());
        EXPECT_EQ(DebugConsole::Find("Area Movement", "Ch2-Area2"), nullptr);
        Open(player, "Area Movement");
        player.Tap("Console/ToggleAreaTeleport");
        player.Step();
        ASSERT_NE(DebugConsole::Find("Area Movement", "Ch1-Area3"), nullptr);
        player.Screenshot("console_areas");

        player.Tap("Console/Ch1-Area3");
        const Vec3 at = LevelController::Instance->PlayerEntity->GetTransform()->Position();
        EXPECT_NEAR(at.z, 44 * 2 - 7, 5);

        player.Tap("Console/Ch2-Area2");
        // Pressed again while the chapter loads: ignored, so only one load runs.
        player.Tap("Console/Ch2-Area2");
        WaitForControl(player);
        player.Step(3);
        EXPECT_EQ(LevelManager::Instance->CurrentChapterId(), ChapterId::Chapter2);
        const Ref<SceneObject> marker = SceneObject::Find("Area 2/Player Test Placement");
        ASSERT_TRUE(marker);
        const Vec3 crab = LevelController::Instance->PlayerEntity->GetTransform()->Position();
        EXPECT_LT(glm::distance(Vec3(crab.x, 0, crab.z), marker->GetTransform()->Position()), 1.5f);
        EXPECT_EQ(LevelManager::Instance->ChapterLoadedCounter, 2);

        Open(player, "Area Movement");
        // The list keeps where it was scrolled to.
        player.ScrollTo("Console/ToggleAreaTeleport");
        player.Tap("Console/ToggleAreaTeleport");
        player.Step();
        EXPECT_EQ(DebugConsole::Find("Area Movement", "Ch1-Area3"), nullptr);
    });
}

} // namespace
} // namespace Pelanor
