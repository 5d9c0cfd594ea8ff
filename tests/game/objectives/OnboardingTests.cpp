#include "engine/content/Asset.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "tests/support/GameTest.h"
#include "tests/support/Opening.h"

using namespace Pelanor;

namespace {

using Onboarding = GameTest;

} // namespace

TEST_F(Onboarding, TheSecondRoundOfUpgradesStartsAtTheUpgradeButton)
{
    Start([&](Player& player) {
        Remember("index",
                 std::to_string(Assets::Load<MainObjectiveEventSO>("Upgrade Lesson Event")->ObjectiveNumber() - 1));
        player.Quit();
    });
    Seed("CurrentObjectiveIndex", Recall("index"));
    // The pointer holds the joystick until the button is tapped, so this launch does not wait for control.
    Launch([](Player& player) {
        const auto pointed = [] {
            if (!WorldUITutorialHandler::Instance)
                return false;
            const Ref<Transform> target = WorldUITutorialHandler::Instance->Target();
            return WorldUITutorialHandler::Instance->IsVisible() && target && target->Name() == "Upgrade Button";
        };
        ASSERT_TRUE(player.StepUntil(pointed, 30));
        player.Advance(0.6);
        player.Screenshot("upgrade_lesson");
        player.Tap("Upgrade Button");
        player.Advance(1);
        EXPECT_FALSE(pointed());
        EXPECT_TRUE(player.Sees("Upgrade Screen/Close"));
        player.Tap("Upgrade Screen/Close");
        WaitForControl(player);
    });
}
