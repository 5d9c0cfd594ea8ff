/*
 * Plays the developer board of the Gallery scene and the console options behind it. The first test
 * taps through the board and the cheat panel, and its order matters: the cheats are offered only
 * after the console has been requested, and each tap in the panel starts from the page the one
 * before it left open. The second skips the interface and calls the options directly.
 */
#include "engine/console/DebugConsole.h"
#include "engine/core/Files.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ui/settings/PauseMenuUI.h"
#include "tests/support/Playtest.h"
#include "tools/teleport/Teleport.h"
#include "tools/utilities/DevUtilities.h"

using namespace Engine;

namespace {

// The result of Find is used without a check, so the name must belong to an object in the scene.
Vec3 PlaceOf(std::string_view name) { return SceneObject::Find(name)->GetTransform()->Position(); }

class DevToolsBoardTest : public Playtest {
protected:
    DevToolsBoardTest() { options.scene = "Gallery"; }
};

TEST_F(DevToolsBoardTest, TheBoardTeleportsCapturesClicksAndOpensTheCheatsOnceTheConsoleIs)
{
    Launch([](Player& player) {
        player.Step(2);
        player.PressKey(Key::F4);
        player.Step();
        player.Screenshot("devtools_board_locked");
        // Before the console is requested the board already has its own tools, but no way to the
        // cheats.
        EXPECT_TRUE(player.Sees("Board/Capture"));
        EXPECT_FALSE(player.Sees("Board/Cheats"));

        // The pause menu's hidden switch.
        Pelanor::PauseMenuUI::OnDebugConsoleRequested.Raise();
        // The board is still open from before, so it is closed and opened again to show what the
        // request changed.
        player.PressKey(Key::F4);
        player.Step();
        player.PressKey(Key::F4);
        player.Step();
        player.Screenshot("devtools_board");

        player.Tap("Board/Headland");
        player.Step();
        // Flat leaves out the height, so only the distance along the ground counts, and the limit
        // of 1 allows for a landing slightly off the anchor.
        EXPECT_LT(Math::Length(Math::Flat(PlaceOf("Crab") - PlaceOf("Headland Anchor"))), 1.0f);
        player.Tap("Board/Jetty");
        player.Step();
        // Here the crab is expected one unit further along z than the anchor itself, unlike at the
        // headland.
        EXPECT_LT(Math::Length(Math::Flat(PlaceOf("Crab") - (PlaceOf("Jetty Anchor") + Vec3(0, 0, 1)))), 1.0f);

        // Both captures go to the same path, so the second writes over the first and the folder
        // still holds one file. The size limit catches a file with next to nothing in it.
        const Path capture = Application::DataFolder() / "Screenshots/render_texture.png";
        player.Tap("Board/Capture");
        ASSERT_TRUE(Files::Exists(capture));
        const auto firstSize = std::filesystem::file_size(capture);
        player.Tap("Board/Capture");
        EXPECT_GT(firstSize, 1000u);
        EXPECT_EQ(Files::List(capture.parent_path()).size(), 1u);

        player.Tap("Board/Click All");
        EXPECT_EQ(player.Reads("Board/Status"), "Lamp clicks: 3");

        player.Tap("Board/Cheats");
        player.Step();
        player.Screenshot("cheat_groups");
        player.Tap("Cheat Panel/Crab");
        player.Step();
        EXPECT_EQ(player.Reads("Cheat Panel/Title"), "Crab");
        player.Tap("Cheat Panel/Giant crab/Execute");
        // The cheat works within the tap, so the scale can be read before another frame runs.
        EXPECT_FLOAT_EQ(SceneObject::Find("Crab")->GetTransform()->LocalScale().x, 2);
        player.Step(20);
        player.Screenshot("cheat_items");
        // Back leads to the list of groups, which is where the next group and Close are found.
        player.Tap("Cheat Panel/Back");
        player.Tap("Cheat Panel/World");
        player.Step();
        player.Screenshot("cheat_world");
        player.Tap("Cheat Panel/Back");
        player.Tap("Cheat Panel/Close");
        player.Step();
        EXPECT_FALSE(player.Sees("Cheat Panel/Title"));
    });
}

// The gallery has none of the gameplay scene's managers, as during boot, when the console may already be open.
TEST_F(DevToolsBoardTest, OptionsOfAbsentManagersWarnAndDoNothing)
{
    Launch([](Player& player) {
        player.Step(2);
        // Pairs of category and label, both needed to find an option.
        const std::vector<std::pair<std::string, std::string>> options{
            {"Game", "AddRandomItems"}, {"Dungeon", "EnterFirstDungeon"},
            {"XP", "NextSkin"},         {"Objective", "NextObjective"},
            {"Game", "ClearStorage"},   {"Game", "PrintForageInfo"},
            {"Game", "GoOtherChapter"}, {"Achievements", "ResetDailySeason"}};
        for (const auto& [category, label] : options) {
            const Engine::DebugConsole::Option* option = Engine::DebugConsole::Find(category, label);
            ASSERT_NE(option, nullptr) << label;
            // Runs set on a copy of the option, so the call does not depend on the console's own
            // entry staying in place.
            Engine::DebugConsole::Option(*option).set(0);
        }
        // The total has to match the list: eight options, eight warnings.
        EXPECT_EQ(player.Logged(LogLevel::Warning, "is not available in this scene"), static_cast<int>(options.size()));
    });
}

} // namespace
