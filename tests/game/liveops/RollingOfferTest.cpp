/*
 * Drives the offer through the running game, then its unlock service alone. The first test is two
 * launches over one save: reaching level 3 shows the button, three entries are claimed by gift,
 * ads and purchase, and the second launch must find index 3 again before it tries time skips and
 * returns to the foreground. The second test goes past the popup and calls the service directly,
 * writing the callbacks' answers into one string whose order is then compared. The claim index is
 * read from the save and not from the manager, so a claim that was shown but not stored would
 * fail.
 */
#include "framework/save/SaveSystem.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/time/TimeManager.h"
#include "game/liveops/rolling/RollingRewardManager.h"
#include "game/liveops/rolling/RollingRewardUnlockService.h"
#include "game/shops/purchases/IAPItem.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

class RollingOffer : public GameTest {
protected:
    RollingOffer() { offersAway = false; }
};

int CurrentIndex() { return SaveSystem::GetInt(RollingRewardManager::CURRENT_INDEX_KEY); }

/// Taps the front card's button and collects what the panel shows.
void ClaimFront(Player& player, std::string_view button)
{
    // The index has to be noted before the tap, as it moves on before the reward is collected.
    const int before = CurrentIndex();
    player.Tap(fmt::format("Treasure Trail/Trail Card/{}", button));
    // ASSERT_TRUE leaves just this function, which must return void for it; the calling test
    // carries on after a failure here.
    ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Reward Panel/Collect"); }, 10));
    EXPECT_EQ(CurrentIndex(), before + 1);
    player.Tap("Reward Panel/Collect");
    // The claimed card shrinks away and the others slide one step along the trail.
    player.Advance(6);
}

TEST_F(RollingOffer, OpensAtLevelThreeAndIsClaimedStepByStep)
{
    Start([](Player& player) {
        ASSERT_TRUE(player.StepUntil([] { return !StartingPopupManager::Instance->IsCurrentlyRunning; }, 30));
        EXPECT_FALSE(player.Sees("Rolling Offer Button")) << "below its level";
        Currency& xp = *CurrencyManager::Instance->XpCurrency;
        // Adds exactly the missing xp: needing 50 with 20 in the account would add 30.
        xp.AddToAccount(LevelUpActionsController::Instance->GetXpNeededToReachLevel(3) - xp.CurrencyInAccount());
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Level Up Reward/Claim"); }));
        player.Tap("Level Up Reward/Claim");
        player.Tap("Reward Panel/Collect", 5);
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Feature Unlock/Feature Name"); }, 30));
        player.Advance(0.6);
        player.Screenshot("rolling_unlock");
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Rolling Offer Button"); }, 30));
        ASSERT_TRUE(player.StepUntil([] { return !LevelUpActionsController::Instance->IsRunning(); }));
        player.Screenshot("rolling_button");

        player.Tap("Rolling Offer Button");
        player.Advance(1.5);
        player.Screenshot("rolling_popup");
        const Ref<Currency> gems = CurrencyManager::Instance->GemCurrency;
        const int64_t gemsBefore = gems->CurrencyInAccount();
        ClaimFront(player, "Free");
        EXPECT_EQ(gems->CurrencyInAccount(), gemsBefore + 30);

        EXPECT_EQ(player.Reads("Treasure Trail/Trail Card/Watch"), "0/3");
        // Two ads only move the count. The third is left to ClaimFront, because it brings up the
        // reward panel, which that helper waits for. A changed label does not yet mean that the
        // button can be tapped again, hence two waits.
        for (const char* watched : {"1/3", "2/3"}) {
            player.Tap("Treasure Trail/Trail Card/Watch");
            ASSERT_TRUE(
                player.StepUntil([&] { return player.Reads("Treasure Trail/Trail Card/Watch") == watched; }, 20));
            ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Treasure Trail/Trail Card/Watch"); }, 20));
        }
        EXPECT_EQ(SaveSystem::GetInt(RollingRewardManager::CURRENT_AD_COUNT_KEY), 2);
        ClaimFront(player, "Watch");

        EXPECT_EQ(player.Reads("Treasure Trail/Trail Card/Buy"), "USD 1.99");
        // ClaimFront does not fit here, as the simulated store has to be accepted between the tap
        // and the reward panel.
        player.Tap("Treasure Trail/Trail Card/Buy");
        player.Tap("Simulated Store/Accept");
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Reward Panel/Collect"); }, 10));
        EXPECT_EQ(CurrentIndex(), 3);
        player.Tap("Reward Panel/Collect");
        player.Advance(6);
        player.Screenshot("rolling_after_claims");
        player.Tap("Treasure Trail/Close");
        player.Advance(1.5);
        EXPECT_TRUE(player.Sees("Rolling Offer Button/Timer"));
    });
    // The next launch offers it among the starting popups, and the flow goes on once it is closed.
    Start([](Player& player) {
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Treasure Trail/Close"); }, 20));
        EXPECT_EQ(CurrentIndex(), 3);
        player.Tap("Treasure Trail/Close");
        ASSERT_TRUE(player.StepUntil([] { return !StartingPopupManager::Instance->IsCurrentlyRunning; }, 30));
        EXPECT_TRUE(player.Sees("Rolling Offer Button"));

        // The console's skips move the cycle's start back, until the manager's clean-up lets go of them.
        const auto start = [] {
            return *RollingRewardTimerService::ReadTicks(RollingRewardTimerService::TIMER_START_KEY);
        };
        const int64_t before = start();
        TimeManager::FastForwardTimeByAMinute();
        TimeManager::FastForwardTimeByAnHour();
        EXPECT_EQ(before - start(), TimeSpan::TicksPerMinute + TimeSpan::TicksPerHour);
        RollingRewardManager::Instance->Cleanup();
        TimeManager::FastForwardTimeByAnHour();
        // The difference is still 61 minutes: the hour skipped after Cleanup did not reach the
        // cycle's start.
        EXPECT_EQ(before - start(), TimeSpan::TicksPerMinute + TimeSpan::TicksPerHour);
        // Sets the manager up again, as the checks below read its phase and remaining time.
        RollingRewardManager::Instance->Initialize();

        // Coming back to the foreground, or out of a pause, refreshes the clock at once, between two ticks.
        const RollingRewardManager& offer = *RollingRewardManager::Instance;
        for (const bool focus : {true, false}) {
            const int64_t remaining = offer.RemainingTicks();
            // The skipped hour may have ended the cycle, so the key follows the phase. Moving
            // either one back 10 minutes takes 10 minutes off the remaining time, because a
            // cycle's end is its start plus a fixed length.
            const std::string_view key = offer.IsInDelayPhase() ? RollingRewardTimerService::DELAY_END_KEY
                                                                : RollingRewardTimerService::TIMER_START_KEY;
            SaveSystem::SetString(
                key, std::to_string(*RollingRewardTimerService::ReadTicks(key) - 10 * TimeSpan::TicksPerMinute));
            if (focus)
                Loop::NotifyFocus(true);
            else
                Loop::NotifyPause(false);
            // A second of tolerance covers the time that passes between the two readings.
            EXPECT_NEAR(remaining - offer.RemainingTicks(), 10 * TimeSpan::TicksPerMinute, TimeSpan::TicksPerSecond)
                << focus;
        }
    });
}

// Each way answers its callback in its own order; "+" is an unlock, "-" is not yet.
TEST_F(RollingOffer, TheUnlockServiceAnswersAdsAndPurchasesInOrder)
{
    Start([](Player& player) {
        ASSERT_TRUE(player.StepUntil([] { return !StartingPopupManager::Instance->IsCurrentlyRunning; }, 30));
        using Type = RollingRewardData::UnlockType;
        using State = RollingRewardData::RewardState;
        RollingRewardUnlockService service;
        Lifetime owner;
        std::string heard;
        // Appends the caller's letter and the answer, two characters a call, so one string keeps
        // both who was answered and in which order. The callback writes to heard by reference and
        // is tied to owner.
        const auto listen = [&](char name) {
            return Callback<bool>{&owner, [&heard, name](bool unlocked) {
                                      heard += name;
                                      heard += unlocked ? '+' : '-';
                                  }};
        };
        // Type and item are set before Initialize, which puts the entry into the locked state with
        // no ads watched.
        const auto entry = [](Type type, int index, Ref<IAPItem> item = nullptr) {
            auto made = std::make_shared<RollingRewardData>();
            made->m_UnlockType = type;
            made->m_IAPItem = item;
            made->Initialize(index, State::Locked, 0);
            return made;
        };

        // Three ads asked for: each ad's close follows its success, so the last one answers yes and then no.
        const auto ads = entry(Type::RV, 1);
        ads->m_AllowMultiRV = true;
        ads->m_RequiredAdCount = 3;
        for (size_t ad = 1; ad <= 3; ++ad) {
            service.UnlockWithRV(ads, listen('a'));
            // Each ad answers twice at two characters, so ad 2 is over at 8. Waiting for both
            // answers keeps the next request from starting before this ad has closed.
            ASSERT_TRUE(player.StepUntil([&] { return heard.size() == ad * 4; }, 20));
        }
        EXPECT_EQ(heard, "a-a-a-a-a+a-");
        EXPECT_EQ(ads->State(), State::Unlocked);

        heard.clear();
        // An ad entry sent the purchase way is refused with a no and a warning, and there is no
        // store to answer.
        service.UnlockWithIAP(entry(Type::RV, 2), listen('w'));
        EXPECT_EQ(
            player.Logged(LogLevel::Warning, "Cannot unlock reward with IAP - invalid reward or unlock type,  False"),
            1);

        // A declined purchase answers no; a bought one unlocks every entry selling the item, and answers the pending
        // one.
        const Ref<IAPItem> diamonds = Assets::Load<IAPItem>("Diapack1 Item");
        // Both entries sell the same item. The decline answers 1 with no; the later purchase
        // unlocks both but calls back 2 alone, which gives 1- and then 2+.
        const auto first = entry(Type::IAP, 3, diamonds);
        const auto second = entry(Type::IAP, 4, diamonds);
        service.UnlockWithIAP(first, listen('1'));
        player.Tap("Simulated Store/Decline");
        player.Tap("Alert/Okay");
        EXPECT_EQ(first->State(), State::Locked);
        service.UnlockWithIAP(second, listen('2'));
        player.Tap("Simulated Store/Accept");
        player.Tap("Reward Panel/Collect", 5);
        EXPECT_EQ(heard, "w-1-2+");
        EXPECT_EQ(first->State(), State::Unlocked);
        EXPECT_EQ(second->State(), State::Unlocked);
        // Both entries reacted to the shared item's purchase, so they are cleaned up before the
        // test lets go of them.
        first->Cleanup();
        second->Cleanup();
    });
}

} // namespace
} // namespace Pelanor
