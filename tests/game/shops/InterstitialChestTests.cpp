/*
 * Sends a player to the nest and follows what comes of it: the remove-ads offer, the countdown,
 * the simulated interstitial and the fallen chest. Saved values and remote settings are put in
 * place before Start, so the game comes up with them. The spacing between chances is read from the
 * static _NextRewardTime, which one test also sets directly. The drop list and the effect of a
 * rewarded video are checked on the manager without any walking.
 */
#include "engine/core/Time.h"
#include "framework/save/SaveSystem.h"
#include "game/chests/drops/RewardDropContainerManager.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/shops/ads/AdManager.h"
#include "game/shops/interstitial/InterstitialRewardChestManager.h"
#include "game/shops/offers/CurrencyOfferData.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

constexpr Vec3 NestSpot{0, 0, -11};
constexpr Vec3 OpenSand{0, 0, -3};

InterstitialRewardChestManager& Chest() { return *InterstitialRewardChestManager::Instance; }

class InterstitialChest : public GameTest {
protected:
    // Passing over the open sand first makes this a fresh arrival even for a player already
    // standing at the nest. The half second at each stop gives the game time to notice the move.
    static void EnterTheNest(Player& player)
    {
        Teleport(player, OpenSand);
        player.Advance(0.5);
        Teleport(player, NestSpot);
        player.Advance(0.5);
    }
};

TEST_F(InterstitialChest, SpillsMeatWholeAndEveryOtherUnitAlone)
{
    Start([](Player&) {
        CurrencyManager& money = *CurrencyManager::Instance;
        // The 5000 meat become one drop and the 4 pearls four drops of 1, so 1 + 4 = 5 entries,
        // with the meat first as in the input.
        const std::vector<DroppableItemContainer> drops =
            Chest().BuildDropList({{money.MeatCurrency, 5000}, {money.PearlCurrencyCyan, 4}});
        ASSERT_EQ(drops.size(), 5u);
        EXPECT_EQ(drops[0].Amount, 5000);
        EXPECT_TRUE(drops[0].UseCustomDrop());
        EXPECT_EQ(drops[0].GetCargoSpace(), 0);
        for (size_t i = 1; i < drops.size(); ++i)
            EXPECT_EQ(drops[i].Amount, 1);
    });
}

TEST_F(InterstitialChest, OffersRemoveAdsFirstThenCountsDownAndDropsAChest)
{
    // Experience 6 is above the minimum of 5 set on the next line, so only the delay holds back
    // the first entry.
    Seed("Experience_save_data", "6");
    WriteSettings("remoteConfig: {values: {is_chest_min_xp: '5', is_chest_initial_delay: '5', IS_START_LV: '0'}}");
    Start([](Player& player) {
        EnterTheNest(player);
        EXPECT_FALSE(player.Sees("No Ads Offer")) << "not before the first delay";
        player.Advance(5);
        EnterTheNest(player);
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("No Ads Offer/Keep Ads"); }, 2));
        player.Screenshot("interstitial_choice");
        // The flag is already saved while the offer is still open, before any answer.
        EXPECT_TRUE(SaveSystem::GetBool("No Ad Popup Showed"));
        player.Tap("No Ads Offer/Keep Ads");
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Ad Countdown"); }, 2));
        player.Advance(1);
        player.Screenshot("interstitial_countdown");
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Simulated Interstitial"); }, 5));
        ASSERT_TRUE(player.StepUntil([&] { return !player.Sees("Simulated Interstitial"); }, 40));
        // Taken once the interstitial has gone, so the 500 seconds below count from its end.
        const float shownAt = Time::Now();
        player.Advance(1.5);
        player.Screenshot("interstitial_chest");
        EXPECT_GT(InterstitialRewardChestManager::_NextRewardTime, shownAt + 500) << "the next chance after a pause";
        EXPECT_TRUE(FindComponent<RewardDropContainerManager>()) << "a chest has fallen";

        EnterTheNest(player);
        EXPECT_FALSE(player.Sees("No Ads Offer") || player.Sees("Ad Countdown")) << "not again so soon";
    });
}

TEST_F(InterstitialChest, AWatchedVideoMovesTheNextChanceEvenNearer)
{
    Start([](Player&) {
        // The start of 5000 seconds lies far beyond the expected 420, so the change made by the
        // event alone is plain to see.
        InterstitialRewardChestManager::_NextRewardTime = Time::Now() + 5000;
        AdManager::Instance->OnRewardedSuccess.Raise();
        EXPECT_NEAR(InterstitialRewardChestManager::_NextRewardTime, Time::Now() + 420, 1);
    });
}

TEST_F(InterstitialChest, NothingAfterRemoveAdsIsBought)
{
    // Enough experience and no initial delay leave the saved ad_removed flag to keep the offer
    // away.
    Seed("Experience_save_data", "6");
    Seed("ad_removed", "1");
    WriteSettings("remoteConfig: {values: {is_chest_min_xp: '5', is_chest_initial_delay: '0'}}");
    Start([](Player& player) {
        ASSERT_TRUE(PurchaseManager::Instance->HasPurchasedNoAds());
        player.Advance(1);
        EnterTheNest(player);
        player.Advance(1);
        EXPECT_FALSE(player.Sees("No Ads Offer") || player.Sees("Ad Countdown"));
    });
}

} // namespace
} // namespace Pelanor
