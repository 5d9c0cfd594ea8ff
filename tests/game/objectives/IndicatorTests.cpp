#include "engine/text/TextWobble.h"
#include "game/objectives/hud/AreaInfoPopupUI.h"
#include "game/objectives/hud/ArrowIndicator.h"
#include "tests/support/GameTest.h"

using namespace Pelanor;

namespace {

using Indicators = GameTest;

} // namespace

TEST_F(Indicators, CrossingIntoAnAreaNamesItOnceForAFewSeconds)
{
    Start([](Player& player) {
        Teleport(player, {0, 0, 22.5f});
        Teleport(player, {0, 0, 25});
        player.Advance(0.6);
        ASSERT_TRUE(AreaInfoPopupUI::Instance->IsVisible());
        player.Screenshot("area_banner");
        EXPECT_EQ(player.Reads("Area Banner/Title"), "Tide Pools");
        EXPECT_EQ(player.Reads("Area Banner/Number"), "Area 2");
        // A second crossing while it shows is not announced.
        Teleport(player, {0, 0, 22.5f});
        player.Advance(0.3);
        EXPECT_EQ(player.Reads("Area Banner/Title"), "Tide Pools");
        ASSERT_TRUE(player.StepUntil([] { return !AreaInfoPopupUI::Instance->IsVisible(); }, 4));
        EXPECT_FALSE(AreaInfoPopupUI::Instance->IsPlaying());
    });
}

TEST_F(Indicators, TheGuideArrowPointsAwayFromTheCrabAndHidesNearItsTarget)
{
    Start([](Player& player) {
        const Ref<Transform> boat = SceneObject::Find("Map Boat")->GetTransform();
        ArrowIndicator::Instance->Show(boat);
        player.Advance(0.5);
        EXPECT_TRUE(player.Sees("Guide Arrow/Pointer"));
        EXPECT_FALSE(player.Sees("Quest Arrows/Objective Indicator"));
        player.Screenshot("guide_arrow");

        Teleport(player, boat->Position() + Vec3{0, 0, -1});
        player.Advance(1.5);
        EXPECT_FALSE(player.Sees("Guide Arrow/Pointer"));
        ArrowIndicator::Instance->Hide();
        EXPECT_TRUE(SceneObject::Find("Quest Arrows/Objective Indicator")->IsActiveSelf());
    });
}

TEST_F(Indicators, TheGullBarksWhileTheCrabIsNearAndTheBoardSpeaksUp)
{
    Start([](Player& player) {
        const Vec3 gull = SceneObject::Find("Chatty Gull")->GetTransform()->Position();
        Teleport(player, gull + Vec3{-2, 0, -1});
        // The letters bob while the line types, and rest once it is out.
        const Ref<TextWobble> wobble =
            SceneObject::Find("Chatty Gull")->GetComponentInChildren<TextWobble>(Inactive::Include);
        ASSERT_TRUE(player.StepUntil([&] { return wobble->IsEnabled(); }, 1));
        player.Advance(0.7);
        player.Screenshot("gull_bark_typing");
        EXPECT_TRUE(player.StepUntil([&] { return !wobble->IsEnabled(); }, 6));
        ASSERT_TRUE(player.Sees("Chatty Gull/Bubble"));
        EXPECT_FALSE(player.Reads("Chatty Gull/Label").empty());
        player.Screenshot("gull_bark");
        Teleport(player, gull + Vec3{-8, 0, -4});
        player.Advance(0.5);
        EXPECT_FALSE(player.Sees("Chatty Gull/Bubble"));

        Teleport(player, SceneObject::Find("Boss Board")->GetTransform()->Position() - Vec3{0, 0, 1.5f});
        player.Advance(1.5);
        EXPECT_EQ(player.Reads("Board Speech/Label"), "Who's next on the list?");
        EXPECT_NEAR(SceneObject::Find("Boss Board/Board Speech/Canvas/Bubble")->GetTransform()->LocalScale().x, 1,
                    0.01f);
        player.Screenshot("board_bubble");
    });
}
