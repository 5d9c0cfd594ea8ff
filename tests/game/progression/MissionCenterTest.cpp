#include "engine/core/DateTime.h"
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/Currency.h"
#include "game/progression/missions/AchievementCollection.h"
#include "game/progression/missions/MissionCenterManager.h"
#include "game/progression/missions/MissionCenterUI.h"
#include "tests/support/GameTest.h"

namespace Pelanor {

namespace {

TEST_F(GameTest, MissionsTeachThemselvesOnceUnlocked)
{
    Start([](Player& player) {
        player.Advance(4);
        MissionCenterManager::Instance->ForceUnlock();
        player.Advance(8);
        for (const char* step : {"Mission Button", "Mission Screen/Daily/Claim", "Mission Screen/Daily/Chest"}) {
            player.Screenshot("mission-tutorial");
            player.Tap(step);
            player.Advance(2);
        }
        EXPECT_TRUE(SaveSystem::HasKey("MissionCenterOnboardingKey"));
        EXPECT_TRUE(MissionCenterManager::Instance->DailyAchievements->Rewards[0].IsClaimed());
    });
}

TEST_F(GameTest, MissionsPayPointsForChestsAndStartOverTheNextDay)
{
    Seed("SSK_MissionCenterUnlocked", "1");
    Start([](Player& player) {
        const Ref<AchievementCollection> daily = MissionCenterManager::Instance->DailyAchievements;
        player.Advance(4);
        EXPECT_TRUE(MissionCenterUI::Instance->IsVisible());
        player.Advance(1.5f);
        player.Tap("Mission Screen/Daily/Claim");
        player.Advance(1.5f);
        player.Screenshot("missions");
        EXPECT_EQ(daily->RewardCurrency->CurrencyInAccount(), 20);
        player.Tap("Mission Screen/Gifts Tab");
        player.Advance(0.5f);
        player.Screenshot("mission-gifts");
        player.Tap("Mission Screen/Daily Tab");
        player.Tap("Mission Screen/Daily/Chest");
        EXPECT_TRUE(daily->Rewards[0].IsClaimed());

        Clock::Advance(TimeSpan::FromDays(365.5));
        player.Advance(1);
        EXPECT_EQ(daily->RewardCurrency->CurrencyInAccount(), 0);
        EXPECT_FALSE(daily->Rewards[0].IsClaimed());
        EXPECT_NEAR(daily->GetRemainingTime().TotalHours(), 12, 0.1);
        EXPECT_EQ(daily->CountCollectableRewards(), 1);
        EXPECT_EQ(MissionCenterManager::Instance->AttendanceBonusCollection->TodaysDayNo(), 2);

        // Set back a year, the day neither waits a year nor loses its points.
        daily->RewardCurrency->AddToAccount(5);
        Clock::Advance(TimeSpan::FromDays(-365));
        player.Advance(1);
        EXPECT_EQ(daily->RewardCurrency->CurrencyInAccount(), 5);
        EXPECT_LE(daily->GetRemainingTime().TotalHours(), 24.01);
        EXPECT_GT(daily->GetRemainingTime().TotalHours(), 23.9);
    });
}

} // namespace

} // namespace Pelanor
