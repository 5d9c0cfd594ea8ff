/*
 * Drives the debug console through its on-screen buttons in whole launches of the game. The
 * console starts locked: F1 does not wake it until an event or a hidden gesture in the pause menu
 * does. The unlock is kept in the save, so the launches of one test build on each other and their
 * order matters. Open reaches a category from any state of the panel, and the area test pairs it
 * with ExpectInClearViewAtItsNest to check where a teleport leaves the crab.
 */
#include "engine/console/DebugConsole.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/SightLine.h"
#include "engine/ui/Slider.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/areas/AreaId.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/ui/settings/PauseMenuUI.h"
#include "game/world/areas/AreaDetectorManager.h"
#include "tests/support/GameTest.h"
#include "tools/teleport/Teleport.h"

namespace Pelanor {
namespace {

// Works from a closed panel, from the list of categories and from inside another category. Back
// comes first to return to that list, and ScrollTo comes before Tap because the entry may lie
// outside the visible part.
void Open(Player& player, std::string_view category)
{
    if (!DebugConsole::IsPanelVisible())
        player.Tap("Console/Handle");
    if (player.CanTap("Console/Back"))
        player.Tap("Console/Back");
    player.ScrollTo(fmt::format("Console/Options/{}", category));
    player.Tap(fmt::format("Console/Options/{}", category));
}

/// Where an area button puts the crab: beside that area's own nest, with no tall scenery between it and the camera.
void ExpectInClearViewAtItsNest(Player& player, std::string_view nest)
{
    // Soon, before the crab wanders off to hunt, once the camera has caught up.
    player.Advance(0.5);
    const Vec3 crab = LevelController::Instance->PlayerEntity->GetTransform()->Position();
    const Ref<SceneObject> base = SceneObject::Find(nest);
    // A failed ASSERT leaves this helper only; the calling test goes on with its next step.
    ASSERT_TRUE(base) << nest;
    EXPECT_LT(glm::distance(crab, base->GetTransform()->Position()), 6) << nest;
    // Along the camera's line of sight, which keeps its angle while the camera catches up with a jump.
    const Vec3 eye = crab - Camera::Main()->GetTransform()->Forward() * 30.0f;
    // The segment runs from 0.4 above the crab to a point 30 units back towards the camera. Only
    // scenery whose bounds are centred within 12 units of the crab is checked.
    for (const Ref<SeeThroughScenery>& scenery : FindComponents<SeeThroughScenery>())
        for (const Ref<Renderer>& renderer : scenery->GetComponentsInChildren<Renderer>())
            if (glm::distance(renderer->WorldBounds().center, crab) < 12)
                EXPECT_FALSE(renderer->WorldBounds().TouchesSegment(crab + Vec3(0, 0.4f, 0), eye))
                    << nest << ": " << renderer->GetSceneObject()->Name() << " hides the crab";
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
        // An untouched amount adds 100, so any other total shows that the typed 5 reached the
        // option.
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
    // No event is raised this time: F1 and the buttons work because the first launch left the
    // unlock in the save.
    Start([](Player& player) {
        player.PressKey(Key::F1);
        Open(player, "SaveSystem");
        player.Tap("Console/ClearData");
        player.Kill();
    });
    // With the save cleared by the launch before, the console is locked again.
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
        // Nearly silent is not enough. At 0.01 the tap on Privacy is refused, and only exactly 0
        // unlocks.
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
        // The teleporter has to sit on the player's own object, or the area buttons would move
        // something else.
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
        // 44 * 2 - 7 is 81, so the crab may land anywhere from 76 to 86 along z.
        EXPECT_NEAR(at.z, 44 * 2 - 7, 5);
        ExpectInClearViewAtItsNest(player, "Nest 3");

        player.Tap("Console/Ch2-Area2");
        // Pressed again while the chapter loads: ignored, so only one load runs.
        player.Tap("Console/Ch2-Area2");
        // Another chapter's area meanwhile would be looked for in the wrong chapter: refused.
        player.Tap("Console/Ch1-Area3");
        EXPECT_EQ(player.Logged("press Ch1-Area3 again once it has loaded"), 1);
        WaitForControl(player);
        player.Step(3);
        EXPECT_EQ(LevelManager::Instance->CurrentChapterId(), ChapterId::Chapter2);
        const Ref<SceneObject> marker = SceneObject::Find("Area 2/Player Test Placement");
        ASSERT_TRUE(marker);
        const Vec3 crab = LevelController::Instance->PlayerEntity->GetTransform()->Position();
        // The crab's height is set to 0 first, so that only the distance along the ground counts.
        EXPECT_LT(glm::distance(Vec3(crab.x, 0, crab.z), marker->GetTransform()->Position()), 1.5f);
        // One load for the start and one for Chapter 2; a second tap that got through would make
        // it 3.
        EXPECT_EQ(LevelManager::Instance->ChapterLoadedCounter, 2);

        for (int area = 1; area <= 5; ++area) {
            Open(player, "Area Movement");
            player.ScrollTo(fmt::format("Console/Ch2-Area{}", area));
            player.Tap(fmt::format("Console/Ch2-Area{}", area));
            ExpectInClearViewAtItsNest(player, area == 1 ? "Area 1/Nest" : fmt::format("Nest {}", area));
            // Told where it is, so that the heat of the flats does not follow it into the snow.
            EXPECT_EQ(AreaDetectorManager::Instance->CurrentArea.ToString(), fmt::format("Ch2_Area{}", area));
        }

        Open(player, "Area Movement");
        // The list keeps where it was scrolled to.
        player.ScrollTo("Console/ToggleAreaTeleport");
        // The same button that added the area buttons takes them away.
        player.Tap("Console/ToggleAreaTeleport");
        player.Step();
        EXPECT_EQ(DebugConsole::Find("Area Movement", "Ch1-Area3"), nullptr);
    });
}

} // namespace
} // namespace Pelanor
