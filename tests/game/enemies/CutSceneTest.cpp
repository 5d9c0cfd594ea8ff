#include "game/objectives/cutscenes/CutSceneController.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

using OpeningFight = GameTest;

Ref<Transform> Named(const char* path) { return SceneObject::Find(path)->GetTransform(); }

TEST_F(OpeningFight, PipHopsCloserATentacleSlamsBesideTheRaftAndTheCrabLeapsAndLosesItsClaw)
{
    Launch([](Player& player) {
        const Ref<CutSceneController>& scene = CutSceneController::Instance;
        const auto hopped = [] { return Math::Distance(Named("Pip")->Position(), Vec3{0.8f, 0.3f, -0.35f}) < 0.05f; };
        ASSERT_TRUE(player.StepUntil([&] { return scene && scene->IsWaitingForTap(); }, 60));
        // Its friend has hopped closer, and landed.
        EXPECT_TRUE(hopped());
        player.Tap("Tap Area");
        player.Advance(2.7);
        player.Screenshot("enemies/opening wind-up");
        ASSERT_TRUE(player.StepUntil([&] { return scene->IsWaitingForTap(); }, 10));

        // The arm rose with the storm and struck at the crab, low over the water beside it.
        const Ref<Transform> tip = Named("Lasher/Tip");
        const Ref<Transform> crab = Named("Zode/Crab");
        EXPECT_LT(tip->Position().y, 1.5f);
        EXPECT_LT(Math::Distance(Math::Flat(tip->Position()), Math::Flat(crab->Position())), 4);
        player.Screenshot("enemies/opening lash");

        player.Tap("Tap Area");
        player.Advance(0.6);
        // Held at the top of the leap, without its left claw.
        EXPECT_GT(crab->Position().y, 2);
        EXPECT_EQ(crab->FindDescendant("ClawL")->LocalScale(), Math::Zero);
        player.Screenshot("enemies/opening leap");
        player.Advance(0.75);
        // Back on the raft as the blow falls.
        EXPECT_LT(Math::Distance(crab->Position(), Vec3{-0.6f, 0.3f, -0.3f}), 0.3f);
    });
}

} // namespace
} // namespace Pelanor
