/*
 * Plays the Gallery scene through the scripted player and compares what the screen shows with what
 * the scene objects report. One test opens a board of buttons with F11 and presses them in turn;
 * the other moves the crab into a zone and out again. Both name the scene in options before
 * Launch, since the game is started from those options. Time passes only when the player advances
 * or steps, so the waits between an action and its check are part of the test.
 */
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/layout/LayoutHelpers.h"
#include "game/ui/motion/LODGroupExt.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

using GalleryHelpers = GameTest;

TEST_F(GalleryHelpers, TheBoardLaysARowOutOnceAndCountsMaskables)
{
    options.scene = "Gallery";
    Launch([](Player& player) {
        player.Advance(1);
        player.PressKey(Key::F11);
        player.Advance(0.5);
        ASSERT_TRUE(player.Sees("UI Shell/Board/Row"));
        // This is the transform of the whole UI Shell, so the cards and the row are searched for
        // by name from there down.
        const Ref<Transform> board = SceneObject::Find("UI Shell")->GetTransform();
        const Ref<RectTransform> first = RectOf(board->FindDescendant("Card 0"));
        const Ref<RectTransform> last = RectOf(board->FindDescendant("Card 3"));
        EXPECT_EQ(first->ScreenCenter(), last->ScreenCenter()) << "piled while the row's layout is off";

        player.Tap("UI Shell/Board/Rebuild");
        player.Step(10);
        EXPECT_GT(last->ScreenCenter().x, first->ScreenCenter().x + 100);
        // The cards stay spread although the layout is off again, so the rebuild was a single pass
        // and not a layout left running.
        EXPECT_FALSE(board->FindDescendant("Row")->GetComponent<HorizontalLayout>()->IsEnabled());

        player.Tap("UI Shell/Board/Scan");
        EXPECT_GT(SceneObject::Find("UI Shell")->GetComponent<MaskableUIFInder>()->activeMaskableElements.size(), 5u);
        EXPECT_EQ(player.Logged("active/enabled maskable elements."), 1);
        EXPECT_TRUE(player.Reads("UI Shell/Board/Status").ends_with("maskable graphics"));
        player.Tap("UI Shell/Board/Detail");
        const Ref<LODGroup> palm = SceneObject::Find("Far Palm")->GetComponent<LODGroup>();
        // The level depends on where the camera stands, so it is read here and the checks below
        // hold for either level: the detailed renderer must be on at 0 and off at 1.
        const int level = LODGroupExt::GetVisibleLOD(*palm);
        EXPECT_EQ(palm->CurrentLevel(), level);
        EXPECT_EQ(palm->GetTransform()->Find("Detailed")->GetComponent<Renderer>()->IsEnabled(), level == 0);
        EXPECT_TRUE(player.Reads("UI Shell/Board/Status").starts_with(fmt::format("Palm detail {} of 1", level)));
        player.Screenshot("gallery_ui_helpers");

        player.Tap("UI Shell/Board/Close");
        player.Advance(0.5);
        EXPECT_FALSE(player.Sees("UI Shell/Board/Row"));
    });
}

TEST_F(GalleryHelpers, TheLevelSignPopsUpWhileTheCrabStandsBesideIt)
{
    options.scene = "Gallery";
    Launch([](Player& player) {
        player.Advance(1);
        const Ref<Transform> sign = SceneObject::Find("Level Sign Zone")->GetTransform()->FindDescendant("Pop");
        EXPECT_FALSE(sign->GetSceneObject()->IsActiveSelf());
        const Ref<Transform> crab = SceneObject::Find("Crab")->GetTransform();
        const Vec3 home = crab->Position();
        crab->SetPosition(SceneObject::Find("Level Sign Zone")->GetTransform()->Position());
        player.Advance(0.6);
        EXPECT_TRUE(sign->GetSceneObject()->IsActiveInHierarchy());
        EXPECT_NEAR(sign->LocalScale().x, 1, 0.01f);
        player.Screenshot("gallery_level_sign");
        crab->SetPosition(home);
        player.Advance(0.5);
        // Asks for the object's own switch, not the hierarchy's, so a parent that was turned off
        // could not pass for a sign that went away.
        EXPECT_FALSE(sign->GetSceneObject()->IsActiveSelf());
    });
}

} // namespace
} // namespace Pelanor
