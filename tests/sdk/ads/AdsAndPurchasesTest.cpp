#include "analytics/sdk/AnalyticsManager.h"
#include "engine/platform/Settings.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/time/GamePlayDataManager.h"
#include "game/shops/ads/AdManager.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/ads/AppOpenAdManager.h"
#include "sdk/core/User.h"
#include "sdk/iap/IapManager.h"
#include "sdk/iap/PurchaseHelper.h"
#include "sdk/statics/DataBase.h"
#include "tests/support/GameTest.h"

namespace Orvanta {
namespace {

using Ads = GameTest;
using Purchases = GameTest;
using GameAds = Pelanor::AdManager;

/// Asks for a rewarded video the way a feature does, and notes what comes of it.
struct Request : Lifetime {
    Request()
    {
        GameAds::Instance->ShowRewardedAd(Pelanor::RVAdID::RV_PLAYER_REVIVE, {this, [this] { outcome += "paid "; }},
                                          {this, [this] { outcome += "closed"; }});
    }
    bool Ends(Player& player, double seconds = 10)
    {
        return player.StepUntil([&] { return IsOver(); }, seconds);
    }
    bool IsOver() const { return outcome.ends_with("closed"); }

    std::string outcome;
};

struct Purchase : Lifetime {
    Purchase()
    {
        PurchaseHelper::TryBuy(EProductCategory::Consumable, EProductName::Diapack1,
                               {this, [this](EBuyResult answer) { results.push_back(answer); }});
    }

    std::vector<EBuyResult> results;
};

/// Whether an interstitial really showed; the caller is answered either way.
bool ShowsInterstitial(Player& player)
{
    Lifetime caller;
    bool done = false, shown = false;
    GameAds::Instance->ShowInterstitial(GameAds::ISAdID::IS_Reward_Chest, {&caller, [&](bool) { done = true; }});
    EXPECT_TRUE(player.StepUntil([&] {
        shown |= player.Sees("Simulated Interstitial");
        return done;
    }));
    return shown;
}

TEST_F(Ads, AVideoPaysOnlyWhenWatchedThroughAndOnlyItsOwnCaller)
{
    Start([](Player& player) {
        Request watched;
        player.Advance(1);
        player.Screenshot("sdk-video");
        Request second;
        ASSERT_TRUE(watched.Ends(player));
        EXPECT_EQ(watched.outcome, "paid closed");
        EXPECT_EQ(second.outcome, "closed");

        player.Advance(1);
        Request skipped;
        player.Tap("Simulated Video/Close");
        ASSERT_TRUE(skipped.Ends(player));
        EXPECT_EQ(skipped.outcome, "closed");
        EXPECT_EQ(Pelanor::GamePlayDataManager::Instance->TotalRvAdWatchCount, 1);
    });
}

TEST_F(Ads, AVideosCloseSetsTheInterstitialCooldownByHowLongAgoTheLastAdEnded)
{
    // The built-in rows: a 60-second cooldown, of which 20 seconds are left after a video that came late in it.
    Start([](Player& player) {
        DateTime& lastAd = User::LastAdTime();
        const auto watch = [&](double lastAdSecondsBefore) {
            lastAd = Clock::Now().AddSeconds(-lastAdSecondsBefore);
            const DateTime before = lastAd, started = Clock::Now();
            Request video;
            EXPECT_TRUE(video.Ends(player));
            return std::tuple(before, started, Clock::Now());
        };

        const auto [lateBefore, lateStart, lateEnd] = watch(100);
        EXPECT_NEAR((lastAd - lateEnd).TotalSeconds(), 20 - 60, 1) << "the next interstitial 20 seconds on";

        const auto [earlyBefore, earlyStart, earlyEnd] = watch(10);
        EXPECT_NEAR((lastAd - earlyBefore).TotalSeconds(), (earlyEnd - earlyStart).TotalSeconds(), 1)
            << "the video's own time does not count";

        Statics::DataBase::Parse<Statics::RemoteConfig>(
            R"([{"key": "string", "value": "string"}, {"key": "IS_ITV_A_ON", "value": "0"}])");
        const auto [offBefore, offStart, offEnd] = watch(100);
        EXPECT_NEAR((lastAd - offEnd).TotalSeconds(), 0, 1) << "without style A the whole cooldown starts again";
    });
}

TEST_F(Ads, WithNothingLoadedOnlyASkipTicketPays)
{
    WriteSettings("ads: {state: failing}");
    beforeStart = [](Player& player) { player.AllowError("[Orvanta."); };
    Start([](Player& player) {
        Request unfilled;
        EXPECT_FALSE(unfilled.Ends(player, 4));
        ASSERT_TRUE(unfilled.Ends(player, 2));
        EXPECT_EQ(unfilled.outcome, "closed");

        EXPECT_FALSE(GameAds::Instance->IsRewardedAdAvailable());
        Pelanor::CurrencyManager::Instance->SkipKeyCurrency->AddToAccount(1);
        EXPECT_TRUE(GameAds::Instance->IsRewardedAdAvailable());
        EXPECT_EQ(Request().outcome, "paid closed");
        EXPECT_FALSE(GameAds::HasSkipKey());
    });
}

TEST_F(Ads, InterstitialsKeepTheirIntervalAndStopWithRemoveAds)
{
    Start([](Player& player) {
        User::SetStage(5);
        EXPECT_TRUE(ShowsInterstitial(player));
        player.Advance(2);
        EXPECT_FALSE(ShowsInterstitial(player));
        player.Advance(61);
        EXPECT_TRUE(ShowsInterstitial(player));
        player.Advance(61);
        User::SetNoAds(true);
        EXPECT_FALSE(ShowsInterstitial(player));
    });
}

TEST_F(Ads, TheBannerWaitsForTheLastPanelThatSuppressesIt)
{
    Start([](Player& player) {
        GameAds& ads = *GameAds::Instance;
        const Ref<SceneObject> first = SceneObject::Create("First"), second = SceneObject::Create("Second");
        ads.SuppressBanner(first);
        ads.SuppressBanner(second);
        ads.ShowBanner();
        ads.UnsuppressBanner(first);
        EXPECT_FALSE(ads.IsBannerVisible);
        Destroy(second);
        player.Step();
        ads.UnsuppressBanner(first);
        player.Advance(1);
        EXPECT_TRUE(player.Sees("Simulated Banner"));
        ads.HideBanner();
        player.Step();
        EXPECT_FALSE(player.Sees("Simulated Banner"));
    });
}

TEST_F(Ads, ALongAbsenceEndsWithAnAdUnlessAPurchaseCausedIt)
{
    Start([](Player& player) {
        const auto showsAdAfter = [&](double seconds) {
            player.Minimise(seconds);
            const bool shown = player.StepUntil([&] { return player.Sees("Simulated Opening Ad"); }, 2);
            player.Advance(4);
            return shown;
        };
        User::SetStage(5);
        EXPECT_FALSE(showsAdAfter(30));
        EXPECT_TRUE(showsAdAfter(80));
        Purchase purchase;
        player.Advance(1);
        EXPECT_FALSE(showsAdAfter(80));
    });
}

TEST_F(Ads, AnOpeningAdShowsOneAtATimeReportsItsEarningsAndLoadsTheNextWhenClosed)
{
    Start([](Player& player) {
        AppOpenAdManager& ads = AppOpenAdManager::Instance();
        ASSERT_TRUE(player.StepUntil([&] { return ads.IsAdAvailable(); }, 5));
        std::vector<AdRevenuePaidInfo> paid;
        Lifetime listener;
        AnalyticsManager::OnAdRevenuePaid.Subscribe(&listener,
                                                    [&](const AdRevenuePaidInfo& info) { paid.push_back(info); });
        ads.ShowAdIfAvailable();
        ads.ShowAdIfAvailable();
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Simulated Opening Ad"); }, 2));
        ASSERT_EQ(paid.size(), 1u) << "the second request finds one on screen";
        EXPECT_EQ(paid[0].AdType, EAdType::AppOpen);
        EXPECT_EQ(paid[0].Placement, "APP_OPEN");
        EXPECT_FLOAT_EQ(static_cast<float>(paid[0].Revenue), 0.0015f) << "1,500 micros";
        player.Advance(6);
        EXPECT_TRUE(player.StepUntil([&] { return ads.IsAdAvailable(); }, 5)) << "the next is asked for on closing";
    });
}

TEST_F(Ads, AnOpeningAdThatFailsToLoadOrShowIsSkippedOrAskedForAgain)
{
    WriteSettings("appOpenAds: {state: failing}");
    beforeStart = [](Player& player) { player.AllowError("[Orvanta."); };
    Start([](Player& player) {
        AppOpenAdManager& ads = AppOpenAdManager::Instance();
        player.Advance(3);
        EXPECT_FALSE(ads.IsAdAvailable()) << "a failed load is not tried again";
        EXPECT_GE(player.Logged("Failed to load ad. reason: "), 1);
        ads.ShowAdIfAvailable();
        player.Advance(1);
        EXPECT_FALSE(player.Sees("Simulated Opening Ad"));
        EXPECT_EQ(player.Logged("is not ad available"), 1);

        Settings::Set("appOpenAds.state", "working");
        ads.LoadAd();
        ASSERT_TRUE(player.StepUntil([&] { return ads.IsAdAvailable(); }, 2));
        Settings::Set("appOpenAds.failDisplay", true);
        ads.ShowAdIfAvailable();
        player.Step(2);
        EXPECT_EQ(player.Logged("reason: The ad could not be shown."), 1);
        EXPECT_FALSE(player.Sees("Simulated Opening Ad"));
        EXPECT_TRUE(player.StepUntil([&] { return ads.IsAdAvailable(); }, 2)) << "a failed show asks for the next";

        Settings::Set("appOpenAds.failDisplay", false);
        Settings::Set("appOpenAds.earningUnknown", true);
        std::vector<AdRevenuePaidInfo> paid;
        Lifetime listener;
        AnalyticsManager::OnAdRevenuePaid.Subscribe(&listener,
                                                    [&](const AdRevenuePaidInfo& info) { paid.push_back(info); });
        ads.ShowAdIfAvailable();
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Simulated Opening Ad"); }, 2));
        EXPECT_EQ(player.Logged(LogLevel::Error, "value is null"), 1);
        EXPECT_TRUE(paid.empty()) << "an earning without a value is not reported";
    });
}

TEST_F(Purchases, CanBeCancelledAndTriedAgain)
{
    Start([](Player& player) {
        player.AllowError("[Orvanta.");
        Purchase cancelled;
        player.Advance(1);
        player.Screenshot("sdk-store");
        EXPECT_EQ(Purchase().results, std::vector{EBuyResult::Fail});
        player.Tap("Simulated Store/Decline");
        player.Advance(1);
        EXPECT_EQ(cancelled.results, std::vector{EBuyResult::Fail});

        Purchase bought;
        player.Tap("Simulated Store/Accept");
        player.Advance(1);
        EXPECT_EQ(bought.results, std::vector{EBuyResult::Success});
        EXPECT_EQ(User::PurchaseCount(), 1);
        std::string price;
        EXPECT_TRUE(PurchaseHelper::TryGetLocalPrice(EProductCategory::Consumable, EProductName::Diapack1, price));
        EXPECT_EQ(price, "USD 1.99");
    });
}

TEST_F(Purchases, PriceTheCatalogueInDollarsWhenTheStoreCannotReadPrices)
{
    WriteSettings("store: {failPrices: true}");
    Start([](Player& player) {
        ASSERT_TRUE(player.StepUntil([] { return IapManager::IsInitialized(); }, 5));
        PurchaseHelper::InitCurrencyCode();
        std::string price;
        EXPECT_TRUE(PurchaseHelper::TryGetLocalPrice(EProductCategory::Consumable, EProductName::Diapack1, price));
        EXPECT_EQ(price, "$1.99");
        EXPECT_FALSE(PurchaseHelper::TryGetLocalPrice(EProductCategory::Subscription, EProductName::Diapack1, price));
        EXPECT_EQ(price, "-");
    });
}

TEST_F(Purchases, FailAfterAWhileWhenTheStoreNeverAnswers)
{
    WriteSettings("store: {state: absent}");
    Start([](Player& player) {
        player.AllowError("[Orvanta.");
        Purchase purchase;
        player.Advance(5);
        EXPECT_TRUE(purchase.results.empty());
        player.Advance(6);
        EXPECT_EQ(purchase.results, std::vector{EBuyResult::Fail});
        EXPECT_EQ(player.Logged(LogLevel::Warning, "The store did not answer within 10 seconds"), 1);
        // Nothing holds the next one back.
        EXPECT_FALSE(PurchaseHelper::IsProcessing);
    });
}

TEST_F(Purchases, FailBehindTheUpdatePopupInAnOldVersion)
{
    WriteSettings("remoteConfig: {values: {IAP_CIS: 99.0.0, USPATH_A: 'https://example.org/get'}}");
    Start([](Player& player) {
        player.AllowError("[Orvanta.");
        Purchase purchase;
        player.Tap("Not Now");
        player.Advance(1);
        EXPECT_EQ(purchase.results, std::vector{EBuyResult::Fail});
    });
}

TEST(FakePrice, IsHigherUnlessTheDiscountIsEverything)
{
    EXPECT_NEAR(IapManager::CalcFakePrice("USD", {499}, 50).hundredths, 999, 1);
    EXPECT_EQ(IapManager::CalcFakePrice("USD", {499}, 100).hundredths, 499);
}

} // namespace
} // namespace Orvanta
