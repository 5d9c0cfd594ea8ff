/*
 * Checks when the daily gift can be claimed and what it pays, by moving the game's clock and
 * reading the save. One test starts from a save with enough experience, the other from a fresh one
 * that is too low for the popup.
 */
#include "framework/save/SaveSystem.h"
#include "game/chests/daily/DailyRewardPopupUI.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "tests/support/GameTest.h"

using namespace Pelanor;

class DailyRewardTest : public GameTest {};

TEST_F(DailyRewardTest, TheGiftComesBackEighteenHoursAfterItsClaim)
{
    Seed("Experience_save_data", "20000");
    // A last claim at tick 0 lies so far back that the gift is due at launch.
    Seed("DailyReward_LastClaimTick", "0");
    Start([](Player& player) {
        const int64_t before = SaveSystem::GetLong("Diamond_save_data");
        player.Advance(2);
        player.Screenshot("daily_reward");
        player.Tap("Daily Reward/Claim", 10);
        EXPECT_EQ(SaveSystem::GetLong("Diamond_save_data"), before + 15);

        const Ref<DailyRewardPopupUI> popup = FindComponent<DailyRewardPopupUI>();
        // 17.9 hours fall just short of the eighteen; the 0.2 added next makes 18.1 and crosses
        // the line.
        Clock::Advance(TimeSpan::FromHours(17.9));
        EXPECT_FALSE(popup->IsAvailableNow());
        Clock::Advance(TimeSpan::FromHours(0.2));
        EXPECT_TRUE(popup->IsAvailableNow());
    });
}

TEST_F(DailyRewardTest, BelowItsLevelNothingIsWrittenAndLockedFeaturesGiveNoCard)
{
    Start([](Player& player) {
        player.Advance(3);
        EXPECT_FALSE(player.Sees("Daily Reward/Claim"));
        ASSERT_LT(PlayerLevelManager::Instance->CurrentPlayerXPLevel(), 10);
        // A missing key shows that the waiting time has not been started for a player who can't
        // claim yet.
        EXPECT_FALSE(SaveSystem::HasKey("DailyReward_LastClaimTick"));

        // Dungeons and re-summoning are still locked: only the plain gifts show.
        FindComponent<DailyRewardPopupUI>(Inactive::Include)->ForceShow();
        player.Advance(1);
        EXPECT_EQ(SceneObject::Find("Daily Reward")->GetTransform()->FindDescendant("Gifts")->ChildCount(), 2);
        player.Tap("Daily Reward/Claim");
    });
}
