/*
 * Plays one level-up from the experience grant to the end of its sequence and holds it to the
 * order the player sees: the reward panels, then the banner with the new level, then the quest
 * list again.
 */
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/data/currencies/CurrencyManager.h"
#include "tests/support/GameTest.h"

namespace Pelanor {

namespace {

TEST_F(GameTest, TheBannerAnnouncesTheNewLevelAfterTheRewardAndThenLetsTheSequenceEnd)
{
    Start([](Player& player) {
        player.Advance(1);
        EXPECT_TRUE(player.Sees("Quest List"));
        CurrencyManager::Instance->XpCurrency->AddToAccount(25);
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Level Up Reward/Claim"); }));
        EXPECT_FALSE(player.Sees("Level Banner/Ribbon"));
        player.Tap("Level Up Reward/Claim");
        player.Tap("Reward Panel/Collect");
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Level Banner/Ribbon"); }, 5));
        player.Advance(0.5);
        player.Screenshot("level-banner");
        EXPECT_EQ(player.Reads("Level Banner/Ribbon/Star/Number"), "2");
        EXPECT_FALSE(player.Sees("Quest List"));
        // The sequence still counts as running while the banner is up, so the quest list may only
        // return once IsRunning has turned false.
        EXPECT_TRUE(LevelUpActionsController::Instance->IsRunning());
        ASSERT_TRUE(player.StepUntil([] { return !LevelUpActionsController::Instance->IsRunning(); }, 4));
        EXPECT_FALSE(player.Sees("Level Banner/Ribbon"));
        EXPECT_TRUE(player.Sees("Quest List"));
    });
}

} // namespace

} // namespace Pelanor
