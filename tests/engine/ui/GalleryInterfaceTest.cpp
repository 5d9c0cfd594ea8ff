/*
 * Plays the Gallery scene through simulated taps, typing and steering, from opening the settings
 * to walking the crab.
 */
#include "engine/scene/SceneObject.h"
#include "tests/support/Playtest.h"

using namespace Engine;

TEST_F(Playtest, GalleryWidgetsAndJoystickWorkThroughRealInput)
{
    options.scene = "Gallery";
    Launch([](Player& player) {
        player.Tap("Sample HUD/Settings");
        // The stick must refuse here; the same direction moves the crab once the Widget Sheet has
        // been closed.
        EXPECT_FALSE(player.HoldStick({0, 1}));
        player.Tap("Crab Name");
        player.TypeText("Pinchy");
        player.Tap("Pickers/Beach");
        player.Tap("Wreck Bay");
        EXPECT_EQ(player.Reads("Pickers/Beach"), "Wreck Bay");
        EXPECT_EQ(player.Reads("Crab Name"), "Pinchy");
        player.Tap("Widget Sheet/Close");

        const Ref<Transform> crab = SceneObject::FindWithTag("Player").at(0)->GetTransform();
        const float start = crab->Position().z;
        player.Steer({0, 1}, 0.6);
        EXPECT_GT(crab->Position().z, start + 1);
    });
}
