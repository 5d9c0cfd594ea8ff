/*
 * Plays the console's save presets through two launches. The first starts from one preset, checks
 * the flags it brought and the content of the stored presets, then picks another one in the save
 * tab. The second is given no preset and expects the chapter of the one picked, so it depends on
 * what the first left behind.
 */
#include "engine/console/DebugConsole.h"
#include "engine/core/Json.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/areas/AreaId.h"
#include "game/dungeons/DungeonManager.h"
#include "tests/support/GameTest.h"
#include "tools/savetab/SaveTabStores.h"

namespace Pelanor {
namespace {

class SavePresetTest : public GameTest {};

TEST_F(SavePresetTest, PresetsStartPlayTestsAndLoadFromTheEditor)
{
    Launch(Preset("Hub Unlocked"), [](Player& player) {
        WaitForControl(player);
        EXPECT_TRUE(DebugConsole::IsInitialized());
        EXPECT_TRUE(SaveSystem::GetBool("Dungeon_HubUnlocked"));
        EXPECT_TRUE(SaveSystem::GetBool("SSK_TutorialComplete"));
        std::vector<std::string> names;
        for (const DevTools::SaveTab::SavePreset& preset : DevTools::SaveTab::SavePresetStore::Load()) {
            names.push_back(preset.Name);
            EXPECT_TRUE(preset.HasSummary) << preset.Name;
            // A finished tutorial without the onboarded mark hides the bottom bar after every load, a dungeon's
            // way home too, until the crab next walks onto a nest.
            const Json items = Json::Parse(preset.Json).value_or(Json()).Get("dataItems");
            // The mark has to be the string "1". An absent key reads as "" here and fails with the
            // preset's name.
            if (items.Contains("SSK_TutorialComplete"))
                EXPECT_EQ(items.Find("SSK_Onboarded") ? items.Get("SSK_Onboarded").AsString() : "", "1") << preset.Name;
        }
        // Compares order as well as names, so adding, removing or reordering a preset means
        // changing this list.
        EXPECT_EQ(names, (std::vector<std::string>{"After Tutorial", "Chapter 2", "Hub Unlocked"}));

        player.Tap("Console/Handle");
        player.Tap("Console/Tab Save");
        player.Tap("SaveTab/Presets");
        player.Screenshot("save_tab_presets");
        // This tap only asks. The next one confirms, and it replaces the save that the second
        // launch starts from.
        player.Tap("SaveTab/Preset Chapter 2/Load");
        player.Tap("SaveTab/Preset Chapter 2/Load and close");
    });
    Launch([](Player& player) {
        WaitForControl(player);
        EXPECT_EQ(LevelManager::Instance->CurrentChapterId(), ChapterId::Chapter2);
    });
}

} // namespace
} // namespace Pelanor
