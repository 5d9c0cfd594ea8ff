/*
 * Plays the upgrade screen through real launches: it hands the player currency, taps the UI, and
 * compares the labels with the PlayerUpgradeData asset behind them. Tiers count from zero while
 * the screen counts levels from one, so CurrentTier 1 reads as level 2. Several tests change the
 * loaded asset in memory to set up locks, prices and maximum tiers, which works because the screen
 * reads that same asset. Balances are given as the exact price of a tier, so a remainder of 0
 * proves what was charged.
 */
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/stats/StatsManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/progression/upgrades/PlayerUpgradeData.h"
#include "game/progression/upgrades/PlayerUpgradeUI.h"
#include "tests/support/GameTest.h"

namespace Pelanor {

namespace {

Ref<Currency> Meat() { return CurrencyManager::Instance->MeatCurrency; }

// Repeated loads in a launch reach the same asset, so a change made through one result is seen
// through the next.
Ref<PlayerUpgradeData> Upgrades() { return Assets::Load<PlayerUpgradeData>("Player Upgrades"); }

TEST_F(GameTest, MeatBuysAStrongerClaw)
{
    Seed("SSK_UpgradeButtonUnlock", "1");
    Start([](Player& player) {
        // Tier 0 is the starting state, so tier 1 is the first one that costs anything. Price and
        // damage are read before buying, since both checks below compare against them.
        const int64_t price = Upgrades()->AttackDamage->GetTier(1).PriceIn(Meat());
        const float damage = StatsManager::Instance->GetStatValue(StatsType::BASE_ATTACK);
        Meat()->AddToAccount(price);
        player.Advance(1);
        EXPECT_EQ(player.Reads("Upgrade Button/Notification"), std::to_string(Upgrades()->NoOfAvailableUpgrade()));

        player.Tap("Upgrade Button");
        player.Advance(1);
        EXPECT_EQ(PlayerUpgradeUI::Instance->GetUpgradeStatItemPlayerList().size(), 6u);
        player.Screenshot("upgrade-screen");
        player.Tap("Upgrade Screen/Buy");
        EXPECT_EQ(Meat()->CurrencyInAccount(), 0);
        EXPECT_TRUE(player.Reads("Upgrade Screen/Level").starts_with("2/"));
        EXPECT_GT(StatsManager::Instance->GetStatValue(StatsType::BASE_ATTACK), damage);

        player.Tap("Upgrade Screen/Close");
        player.Advance(1);
        EXPECT_TRUE(player.CanTap("Upgrade Button"));
    });
    // A new launch has to get the tier from the save, as nothing is bought here.
    Start([](Player&) { EXPECT_EQ(Upgrades()->AttackDamage->CurrentTier, 1); });
}

TEST_F(GameTest, UpgradeRowsShowLocksTheMaximumAndFurtherPrices)
{
    Start([](Player& player) {
        const PlayerUpgradeData& stats = *Upgrades();
        // Sets the flag on every stat, not just the claw, so the claw's row is the one that shows
        // a lock.
        for (const Ref<UpgradableStatSo>& stat : stats.UpgradableStats)
            stat->m_IsLockedByAnother = stat == stats.AttackDamage;
        // The 2 is a level of Health, the number the row must print. One upgrade of Health below
        // is enough to meet it.
        stats.AttackDamage->m_TierLocks = {{.Type = LockType::LockedByStat, .LockedByStat = {stats.Health, 2}}};
        // The last tier's index is TierCount - 1; nothing can be bought after it, so the button
        // reads MAX.
        stats.Storage->CurrentTier = stats.Storage->TierCount - 1;
        // Index 1 is the next tier to buy. A second price in gems must show up both in the row and
        // as a gem balance at the top.
        stats.MovementSpeed->UpgradeStatTiers[1].PriceInfos.push_back({CurrencyManager::Instance->GemCurrency, 1234});
        stats.Health->SetRecommendedLevel(3);
        Meat()->AddToAccount(500);

        PlayerUpgradeUI::Instance->PlayShow();
        player.Advance(1);
        player.Screenshot("upgrade-rows");
        EXPECT_TRUE(player.Reads("Upgrade Screen/Needed Level").ends_with(" 2"));
        EXPECT_EQ(player.Reads("Upgrade Screen/Other Prices"), "1234");
        EXPECT_TRUE(player.Sees("Upgrade Screen/Balances/Gem"));
        EXPECT_TRUE(player.Sees("Upgrade Screen/Recommended"));
        // The first button that shows is the cargo's.
        EXPECT_EQ(player.Reads("Upgrade Screen/Buy"), "MAX");

        // Upgrades through the data, not through a tap, with the screen open: the claw's lock must
        // vanish within one step.
        Upgrades()->UpgradeStat(stats.Health);
        player.Step();
        EXPECT_FALSE(player.Sees("Upgrade Screen/Lock"));
    });
}

TEST_F(GameTest, AnAdPaysForOneClawUpgradeButNeverPastALock)
{
    Seed("SSK_UpgradeButtonUnlock", "1");
    // Starts the claw at tier 12, so meat buys 13, the ad pays for 14, and the last purchase
    // reaches 15.
    Seed("PlayerDamage", "12");
    Start([](Player& player) {
        const Ref<UpgradableStatSo> damage = Upgrades()->AttackDamage;
        Meat()->AddToAccount(damage->GetTier(13).PriceIn(Meat()));
        player.Tap("Upgrade Button");
        player.Advance(1);
        player.Tap("Upgrade Screen/Buy");
        player.Advance(0.5);
        // The next claw is out of reach, so the ad is offered, but only after a pause.
        EXPECT_TRUE(player.Sees("Upgrade Screen/Watch Ad"));
        // Visible but not yet tappable half a second after the purchase; two more seconds make it
        // available.
        EXPECT_FALSE(player.CanTap("Upgrade Screen/Watch Ad"));
        player.Advance(2);
        player.Screenshot("upgrade-ad");
        player.Tap("Upgrade Screen/Watch Ad", 0);
        EXPECT_TRUE(player.StepUntil([&] { return damage->CurrentTier == 14; }, 20));
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Upgrade Screen/Close"); }, 10));
        // Still 0 after the tier went up, so the ad took the place of the price.
        EXPECT_EQ(Meat()->CurrencyInAccount(), 0);
        EXPECT_FALSE(player.Sees("Upgrade Screen/Watch Ad"));

        // Past a level lock the ad would buy nothing, so it is not offered.
        damage->m_IsLockedByAnother = true;
        // The lock bites on the step after tier 15: going from 14 to 15 still works with meat, and
        // level 99 is then out of reach for the next one.
        damage->m_TierLocks = {{.StatTier = 15, .Type = LockType::LockedByPlayerLevel, .RequiredPlayerLevel = 99}};
        player.Tap("Upgrade Screen/Close");
        player.Advance(1);
        Meat()->AddToAccount(damage->GetTier(15).PriceIn(Meat()));
        player.Tap("Upgrade Button");
        player.Advance(1);
        player.Tap("Upgrade Screen/Buy");
        player.Advance(2.5);
        EXPECT_EQ(damage->CurrentTier, 15);
        player.Screenshot("upgrade-ad-locked");
        EXPECT_FALSE(player.Sees("Upgrade Screen/Watch Ad"));
    });
}

TEST_F(GameTest, ATapBesideTheUpgradeScreenClosesItOnlyWhileALessonAllowsIt)
{
    Start([](Player& player) {
        PlayerUpgradeUI& screen = *PlayerUpgradeUI::Instance;
        // The order matters: the first pass must leave the screen open, so the second calls
        // PlayShow on a screen that is already up and then closes it.
        for (const bool closes : {false, true}) {
            screen.PlayShow();
            player.Advance(1);
            screen.SetModalVisibilityOnClick(closes);
            // A point close to the screen's corner, beside the panel.
            player.TapAt({5, 5});
            player.Advance(1);
            EXPECT_EQ(screen.IsVisible(), !closes) << closes;
        }
    });
}

} // namespace

} // namespace Pelanor
