/*
 * Drives the running game through a simulated player and checks what ads, update popups and
 * purchases do to their caller, to the log and to stored user data. Small objects derived from
 * Lifetime send a request as they are built and gather the answers, while the player steps time
 * and taps the simulated ads and store. Settings that must hold from the beginning are written
 * before Start, and the rest are changed inside its body. The tests from the version gate on call
 * the rules directly without starting a game. They share static tables and the device language, so
 * each one sets up what it reads.
 */
#include "analytics/sdk/AnalyticsManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/time/GamePlayDataManager.h"
#include "game/shops/ads/AdManager.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/ads/AppOpenAdManager.h"
#include "sdk/core/AppUpdateNotifyManager.h"
#include "sdk/core/User.h"
#include "sdk/iap/IapCurrencyInfo.h"
#include "sdk/iap/IapManager.h"
#include "sdk/iap/PaymentManager.h"
#include "sdk/iap/PurchaseHelper.h"
#include "sdk/statics/DataBase.h"
#include "services/ads/AdServices.h"
#include "tests/support/GameTest.h"

namespace Orvanta {

namespace RireroRid::IAP_v2 {
// Sets the currency that catalogue items use to pick their price, id and token, without a store or
// InitCurrencyCode. The value is static and outlives a test, so a test that reads items has to set
// it first.
struct PurchaseHelperProbe {
    static void Price(ECurrencyCode currency) { PurchaseHelper::s_CurrencyCodeEnum = currency; }
};
} // namespace RireroRid::IAP_v2

namespace {

using IAP_v2::PurchaseHelperProbe;

using Ads = GameTest;
using Purchases = GameTest;
using GameAds = Pelanor::AdManager;

/// Asks for a rewarded video the way a feature does, and notes what comes of it.
struct Request : Lifetime {
    // Both callbacks append to the same string, so one comparison checks what came, how often and
    // in which order: a reward paid twice would read "paid paid closed". They capture this, so a
    // Request has to stay where it was built while an answer is due.
    Request()
    {
        GameAds::Instance->ShowRewardedAd(Pelanor::RVAdID::RV_PLAYER_REVIVE, {this, [this] { outcome += "paid "; }},
                                          {this, [this] { outcome += "closed"; }});
    }
    // Steps the game until the request is over and returns false when the time runs out first, so
    // a test can also use it to show that no answer has come yet.
    bool Ends(Player& player, double seconds = 10)
    {
        return player.StepUntil([&] { return IsOver(); }, seconds);
    }
    // The closing answer marks the end because it comes with or without a reward. "paid " alone
    // does not count as over.
    bool IsOver() const { return outcome.ends_with("closed"); }

    std::string outcome;
};

// Starts buying the same consumable as it is built and keeps each answer. An empty list means the
// store is still open or silent, and a second answer to one purchase would show up as a second
// entry.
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
    // Declared before the callback that is tied to it. The callback writes to locals by reference,
    // so the function waits for the answer before it returns.
    Lifetime caller;
    bool done = false, shown = false;
    GameAds::Instance->ShowInterstitial(GameAds::ISAdID::IS_Reward_Chest, {&caller, [&](bool) { done = true; }});
    // The screen is looked at on each step, because the ad can be gone by the time the caller is
    // answered. The |= keeps a single sighting.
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
        // Asked for while the first video is still on screen. It has to be closed without pay, and
        // must not take over or lose the reward of the first.
        Request second;
        ASSERT_TRUE(watched.Ends(player));
        EXPECT_EQ(watched.outcome, "paid closed");
        EXPECT_EQ(second.outcome, "closed");

        player.Advance(1);
        Request skipped;
        // Closing the video before its end gives the closing answer without the reward. Of the
        // three requests only the first was watched through, hence the watch count of 1 below.
        player.Tap("Simulated Video/Close");
        ASSERT_TRUE(skipped.Ends(player));
        EXPECT_EQ(skipped.outcome, "closed");
        EXPECT_EQ(Pelanor::GamePlayDataManager::Instance->TotalRvAdWatchCount, 1);
    });
}

TEST_F(Ads, InAnOldVersionTheRewardWaitsForTheUpdatePopupAndTheStoreOpensBeforeItGoesOn)
{
    // A minimum of 99.0.0 lies above the running version, which brings up the update popup once
    // the video has been watched.
    WriteSettings("remoteConfig: {values: {ADS_NR: 99.0.0, USPATH_A: 'https://example.org/get'}}");
    Start([](Player& player) {
        Lifetime listener;
        // -1 tells a store that never opened from a count of zero. The counts are taken inside the
        // handler because both lines are in the log a moment later, and the order could no longer
        // be read from it.
        int answeredWhenOpened = -1, goneOnWhenOpened = -1;
        Application::OnUrlOpened.Subscribe(&listener, [&](const std::string&) {
            answeredWhenOpened = player.Logged("CALLBACK | ShowNotiPopup, code: REWARED");
            goneOnWhenOpened = player.Logged("PROC | code: REWARED,  proc 1");
        });
        Request watched;
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Update"); }, 40));
        EXPECT_EQ(player.Logged("CALL | ShowNotiPopup, code: REWARED"), 1);
        // The video is over by now, but neither the reward nor the closing answer may arrive while
        // the popup waits for a press.
        EXPECT_EQ(watched.outcome, "");

        player.Tap("Update");
        player.Advance(1);
        EXPECT_EQ(answeredWhenOpened, 1);
        EXPECT_EQ(goneOnWhenOpened, 0);
        EXPECT_EQ(player.Logged("PROC | code: REWARED,  proc 1"), 1);
        EXPECT_EQ(watched.outcome, "paid closed");
    });
}

TEST_F(Ads, AForcedUpdatePopupOpensTheStoreAtEveryPressAndLetsTheRewardGoOnOnce)
{
    // MVF_ON is the one setting that differs from the test above. With it the popup stays up after
    // a press instead of closing.
    WriteSettings("remoteConfig: {values: {ADS_NR: 99.0.0, MVF_ON: '1', USPATH_A: 'https://example.org/get'}}");
    Start([](Player& player) {
        Lifetime listener;
        int opened = 0;
        Application::OnUrlOpened.Subscribe(&listener, [&](const std::string&) { ++opened; });
        Request watched;
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Update"); }, 40));
        for (int press = 1; press <= 2; ++press) {
            player.Tap("Update");
            player.Advance(1);
            EXPECT_EQ(opened, press);
            EXPECT_TRUE(player.Sees("Update")) << "a forced popup stays";
        }
        player.Screenshot("sdk-forced-update");
        // Checked after two presses: the store opened twice, yet the reward was paid and the
        // waiting step went on once.
        EXPECT_EQ(watched.outcome, "paid closed");
        EXPECT_EQ(player.Logged("PROC | code: REWARED,  proc 1"), 1);
    });
}

TEST_F(Ads, AfterAVideoAMinimumVersionPartThatIsNoNumberAsksForAnUpdateAndOneTheAppLacksDoesNot)
{
    WriteSettings("remoteConfig: {values: {ADS_NR: '0', USPATH_A: 'https://example.org/get'}}");
    Start([](Player& player) {
        const std::string version = Application::Version();
        const struct {
            std::string minimum;
            bool asks;
        } cases[] = {{version, false}, {version + ".1", false}, {version + "b", true}, {"x." + version, true}};
        for (const auto& [minimum, asks] : cases) {
            // Written into the loaded row, so one running game can go through all the cases. The
            // next video has to pick up the new value.
            Statics::DataBase::Get<Statics::RemoteConfig>("ADS_NR")->value = minimum;
            // The log keeps growing over the loop, so each case compares with the count from
            // before its own video.
            const int popups = player.Logged("CALL | ShowNotiPopup");
            Request watched;
            if (asks) {
                ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Not Now"); }, 40)) << minimum;
                player.Tap("Not Now");
            }
            // Reached with or without a popup. Declining the update must not cost the player the
            // reward.
            ASSERT_TRUE(watched.Ends(player)) << minimum;
            EXPECT_EQ(player.Logged("CALL | ShowNotiPopup") - popups, asks ? 1 : 0) << minimum;
            EXPECT_EQ(watched.outcome, "paid closed") << minimum;
            player.Advance(6);
        }
    });
}

TEST_F(Ads, ATapOnAnAdIsNotedAndChangesNothingElse)
{
    Start([](Player& player) {
        Request video;
        player.Advance(1);
        // A tap on the advertised product neither ends the video early nor spoils the reward,
        // unlike a tap on Close.
        player.Tap("Simulated Video/Product");
        ASSERT_TRUE(video.Ends(player));
        EXPECT_EQ(video.outcome, "paid closed");
        EXPECT_EQ(player.Logged("OnRewardedAdClickedEvent"), 1);

        GameAds::Instance->ShowBanner();
        player.Advance(1);
        player.Tap("Simulated Banner/Frame/Card/Product");
        EXPECT_EQ(player.Logged("OnBannerAdClickedEvent"), 1);
        EXPECT_TRUE(player.Sees("Simulated Banner"));
    });
}

TEST_F(Ads, AVideosCloseSetsTheInterstitialCooldownByHowLongAgoTheLastAdEnded)
{
    // The built-in rows: a 60-second cooldown, of which 20 seconds are left after a video that came late in it.
    Start([](Player& player) {
        // A reference to the stored time, so after each video it reads what the closing wrote. The
        // copy called before, taken inside watch, keeps the value from ahead of the video.
        DateTime& lastAd = User::LastAdTime();
        const auto watch = [&](double lastAdSecondsBefore) {
            lastAd = Clock::Now().AddSeconds(-lastAdSecondsBefore);
            const DateTime before = lastAd, started = Clock::Now();
            Request video;
            EXPECT_TRUE(video.Ends(player));
            return std::tuple(before, started, Clock::Now());
        };

        // The last ad ended 100 seconds ago, past the 60-second cooldown. On closing, the stored
        // time is set to 40 seconds before now, so the difference is 20 - 60 = -40 and 20 seconds
        // are left to wait.
        const auto [lateBefore, lateStart, lateEnd] = watch(100);
        EXPECT_NEAR((lastAd - lateEnd).TotalSeconds(), 20 - 60, 1) << "the next interstitial 20 seconds on";

        // Here 10 of the 60 seconds have passed. The stored time moves forward by the length of
        // the video, so after it still only 10 seconds count as passed and 50 are left.
        const auto [earlyBefore, earlyStart, earlyEnd] = watch(10);
        EXPECT_NEAR((lastAd - earlyBefore).TotalSeconds(), (earlyEnd - earlyStart).TotalSeconds(), 1)
            << "the video's own time does not count";

        Statics::DataBase::Parse<Statics::RemoteConfig>(
            R"([{"key": "string", "value": "string"}, {"key": "IS_ITV_A_ON", "value": "0"}])");
        // The same 100 seconds as in the first case, so the changed row alone accounts for the
        // difference: the stored time is now the end of the video instead of 40 seconds before it.
        const auto [offBefore, offStart, offEnd] = watch(100);
        EXPECT_NEAR((lastAd - offEnd).TotalSeconds(), 0, 1) << "without style A the whole cooldown starts again";
    });
}

TEST_F(Ads, AnInterstitialThatFailsToLoadIsAskedForAgainAfterAWaitThatDoublesUpToAMinute)
{
    Start([](Player& player) {
        std::vector<DateTime> failures;
        Lifetime watcher;
        Services::Mediation::EventsOf(Services::Mediation::Format::Interstitial).LoadFailed.Subscribe(&watcher, [&] {
            failures.push_back(Clock::Now());
        });
        Settings::Set("ads.state", "failing");
        AdManager::LoadInterstitial();
        // Eight failures give the seven gaps compared below. The waits add up to 2 + 4 + 8 + 16 +
        // 32 + 64 + 64 = 190 seconds, so the limit of 240 leaves room for the loads themselves.
        ASSERT_TRUE(player.StepUntil([&] { return failures.size() >= 8; }, 240));
        const double expected[] = {2, 4, 8, 16, 32, 64, 64};
        for (size_t i = 0; i < std::size(expected); ++i)
            EXPECT_NEAR((failures[i + 1] - failures[i]).TotalSeconds(), expected[i], 0.5) << "retry " << i + 1;
    });
}

TEST_F(Ads, WithNothingLoadedOnlyASkipTicketPays)
{
    WriteSettings("ads: {state: failing}");
    // Loading can already fail while the game starts, so the errors have to be allowed before
    // Start runs its body.
    beforeStart = [](Player& player) { player.AllowError("[Orvanta."); };
    Start([](Player& player) {
        Request unfilled;
        // The two waits add up: the request is still open after 4 seconds and has to be closed,
        // unpaid, by 6.
        EXPECT_FALSE(unfilled.Ends(player, 4));
        ASSERT_TRUE(unfilled.Ends(player, 2));
        EXPECT_EQ(unfilled.outcome, "closed");

        EXPECT_FALSE(GameAds::Instance->IsRewardedAdAvailable());
        Pelanor::CurrencyManager::Instance->SkipKeyCurrency->AddToAccount(1);
        EXPECT_TRUE(GameAds::Instance->IsRewardedAdAvailable());
        // The temporary is read in the same expression that builds it, with no game step between,
        // so the ticket has to pay at once. It is used up by this, as the next line checks.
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
        // Two seconds into the cooldown no ad appears, but the helper still expects the caller to
        // be answered.
        EXPECT_FALSE(ShowsInterstitial(player));
        player.Advance(61);
        EXPECT_TRUE(ShowsInterstitial(player));
        // The cooldown is waited out once more, so that only the removed ads can be what stops the
        // next one.
        player.Advance(61);
        User::SetNoAds(true);
        EXPECT_FALSE(ShowsInterstitial(player));
    });
}

TEST_F(Ads, TheInterstitialGateSkipsTheFirstCooldownAndLetsTheOpeningCallAndTheCountThroughPerWindow)
{
    // Ads start at stage 3 with 60 seconds between them, and 600;3 stands for three impressions
    // per 600 seconds, as the message logged further down puts it.
    WriteSettings("remoteConfig: {values: {IS_ON: '1', IS_START_LV: '3', IS_INTERVAL: '60', IS_N_SECSHOW: '600;3'}}");
    Start([](Player& player) {
        const auto lastAdAgo = [](double seconds) { User::LastAdTime() = Clock::Now().AddSeconds(-seconds); };
        ASSERT_TRUE(AdManager::IsFirstInterstitial());
        // Stage 2 is below the start stage, so the checked call is refused. With false as the
        // second argument the same stage passes.
        EXPECT_FALSE(AdManager::CheckInterstitial(2, true));
        EXPECT_TRUE(AdManager::CheckInterstitial(2, false));
        EXPECT_TRUE(AdManager::IsFirstInterstitial()) << "only a checked call past the stage rule uses it up";

        // The last ad is put at this very moment, so the cooldown cannot have passed and only the
        // rule for the first one can let the call through.
        lastAdAgo(0);
        EXPECT_TRUE(AdManager::CheckInterstitial(3, true)) << "the first one skips the cooldown";
        EXPECT_FALSE(AdManager::IsFirstInterstitial());
        lastAdAgo(30);
        EXPECT_FALSE(AdManager::CheckInterstitial(3, true));
        lastAdAgo(61);
        // The check itself does not restart the cooldown: three calls pass in a row with the last
        // ad left at 61 seconds ago. The refusal after them therefore comes from the count and not
        // from the interval.
        for (int call = 1; call <= 3; ++call)
            EXPECT_TRUE(AdManager::CheckInterstitial(3, true)) << call;
        EXPECT_FALSE(AdManager::CheckInterstitial(3, true));
        EXPECT_EQ(player.Logged("More than 3 impressions were called per 600 seconds."), 1);
        EXPECT_EQ(AdManager::CurrentAdCounter(), 4);

        // The cooldown is never shorter than 5 seconds.
        Statics::DataBase::Get<Statics::RemoteConfig>("IS_INTERVAL")->value = "2";
        // Four seconds would be enough for the configured 2 but fall short of the lower limit of
        // 5. Six pass both.
        lastAdAgo(4);
        EXPECT_FALSE(AdManager::IsIntervalOver());
        lastAdAgo(6);
        EXPECT_TRUE(AdManager::IsIntervalOver());

        Statics::DataBase::Get<Statics::RemoteConfig>("IS_ON")->value = "0";
        // With ads switched off, even a call that skips the checks at a high stage is refused.
        EXPECT_FALSE(AdManager::CheckInterstitial(9, false));
    });
}

TEST_F(Ads, TheBannerWaitsForTheLastPanelThatSuppressesIt)
{
    Start([](Player& player) {
        GameAds& ads = *GameAds::Instance;
        const Ref<SceneObject> first = SceneObject::Create("First"), second = SceneObject::Create("Second");
        ads.SuppressBanner(first);
        ads.SuppressBanner(second);
        // Asked for while two panels hold the banner back. The wish is remembered, as the banner
        // comes up later without a second ShowBanner.
        ads.ShowBanner();
        ads.UnsuppressBanner(first);
        EXPECT_FALSE(ads.IsBannerVisible());
        Destroy(second);
        player.Step();
        // The first panel is released a second time, when it no longer holds anything back. The
        // destroyed one must not count either, though nobody released it, so the banner may now
        // show.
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
        // Puts the app in the background for the given time, then watches for two seconds for an
        // opening ad. The extra four seconds keep one absence from running into the next.
        const auto showsAdAfter = [&](double seconds) {
            player.Minimise(seconds);
            const bool shown = player.StepUntil([&] { return player.Sees("Simulated Opening Ad"); }, 2);
            player.Advance(4);
            return shown;
        };
        User::SetStage(5);
        EXPECT_FALSE(showsAdAfter(30));
        EXPECT_TRUE(showsAdAfter(80));
        // The purchase is left open on purpose. The same 80 seconds that brought an ad just before
        // must bring none while the store is up.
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
        // Called twice with no step between. A single paid event below shows that one ad came up
        // and not two.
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
        // Loaded by hand, since the failed load at the start is not repeated on its own.
        ads.LoadAd();
        ASSERT_TRUE(player.StepUntil([&] { return ads.IsAdAvailable(); }, 2));
        Settings::Set("appOpenAds.failDisplay", true);
        ads.ShowAdIfAvailable();
        player.Step(2);
        EXPECT_EQ(player.Logged("reason: The ad could not be shown."), 1);
        EXPECT_FALSE(player.Sees("Simulated Opening Ad"));
        EXPECT_TRUE(player.StepUntil([&] { return ads.IsAdAvailable(); }, 2)) << "a failed show asks for the next";

        Settings::Set("appOpenAds.failDisplay", false);
        // The ad itself still shows. Its earning arrives without a value, which has to log one
        // error and leave the revenue listeners alone.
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
        // A second purchase while the store is open is refused within its constructor, so the
        // temporary already holds the answer. The lock checked next still belongs to the first
        // purchase.
        EXPECT_EQ(Purchase().results, std::vector{EBuyResult::Fail});
        EXPECT_TRUE(AdsHelper::Paused::IsLocked(AdsHelper::Paused::InAppPurchase)) << "no resume ad over the store";
        player.Tap("Simulated Store/Decline");
        player.Advance(1);
        EXPECT_EQ(cancelled.results, std::vector{EBuyResult::Fail});
        EXPECT_FALSE(AdsHelper::Paused::IsLocked(AdsHelper::Paused::InAppPurchase));
        // These are counted before the third purchase, which would log them again. TryBuy has run
        // twice by now, yet each step appears once, so the refused call never got as far as
        // Co_TryBuy.
        for (const char* step : {"[Orvanta.PurchaseHelper.TryBuy] CALL | Co_TryBuy",
                                 "[Orvanta.PurchaseHelper.Co_TryBuy] PROC | InitCurrencyCode",
                                 "[Orvanta.PurchaseHelper.Co_TryBuy] CALL | PurchaseConsumable",
                                 "CALLBACK | PurchaseConsumable | result: False",
                                 "[Orvanta.PurchaseHelper.TryBuy] CALLBACK | Co_TryBuy | result: Fail"})
            EXPECT_EQ(player.Logged(step), 1) << step;

        Purchase bought;
        player.Tap("Simulated Store/Accept");
        player.Advance(1);
        EXPECT_EQ(bought.results, std::vector{EBuyResult::Success});
        EXPECT_EQ(User::PurchaseCount(), 1);
        std::string price;
        // This is the text of the store, with the currency code in front. Without readable store
        // prices the catalogue gives "$1.99" instead.
        EXPECT_TRUE(PurchaseHelper::TryGetLocalPrice(EProductCategory::Consumable, EProductName::Diapack1, price));
        EXPECT_EQ(price, "USD 1.99");
    });
}

TEST_F(Purchases, OfAProductTheCategoryLacksFailAtOnceWithoutTakingTheLock)
{
    Start([](Player& player) {
        std::vector<EBuyResult> results;
        Lifetime caller;
        PurchaseHelper::TryBuy(EProductCategory::Subscription, EProductName::NoAds,
                               {&caller, [&](EBuyResult answer) { results.push_back(answer); }});
        // No step lies between the call and this check: the answer has to come from inside TryBuy.
        EXPECT_EQ(results, std::vector{EBuyResult::Fail});
        EXPECT_FALSE(PurchaseHelper::IsProcessing());
        EXPECT_FALSE(AdsHelper::Paused::IsLocked(AdsHelper::Paused::InAppPurchase));
        EXPECT_EQ(player.Logged("not found purchaseItem.  category: Subscription,  name: NoAds"), 1);
    });
}

TEST_F(Purchases, PriceTheCatalogueInDollarsWhenTheStoreCannotReadPrices)
{
    WriteSettings("store: {failPrices: true}");
    Start([](Player& player) {
        ASSERT_TRUE(player.StepUntil([] { return IapManager::IsInitialized(); }, 5));
        // A purchase does this on its way, but none is made here, and an item has no price until
        // the currency is known.
        PurchaseHelper::InitCurrencyCode();
        std::string price;
        EXPECT_TRUE(PurchaseHelper::TryGetLocalPrice(EProductCategory::Consumable, EProductName::Diapack1, price));
        EXPECT_EQ(price, "$1.99");
        // A failed lookup also overwrites the text from the call before with "-", so a caller
        // never keeps the price of another product.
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
        // The limit is 10 seconds. At 5 there must be no answer yet, and at 11 exactly one failure
        // and one warning.
        player.Advance(5);
        EXPECT_TRUE(purchase.results.empty());
        player.Advance(6);
        EXPECT_EQ(purchase.results, std::vector{EBuyResult::Fail});
        EXPECT_EQ(player.Logged(LogLevel::Warning, "The store did not answer within 10 seconds"), 1);
        // Nothing holds the next one back.
        EXPECT_FALSE(PurchaseHelper::IsProcessing());
    });
}

TEST_F(Purchases, FailBehindTheUpdatePopupInAnOldVersion)
{
    // Purchases have their own minimum version in IAP_CIS, apart from the ADS_NR used after
    // videos.
    WriteSettings("remoteConfig: {values: {IAP_CIS: 99.0.0, USPATH_A: 'https://example.org/get'}}");
    Start([](Player& player) {
        player.AllowError("[Orvanta.");
        Purchase purchase;
        // The popup stands in front of the store, so turning the update down ends the purchase as
        // failed.
        player.Tap("Not Now");
        player.Advance(1);
        EXPECT_EQ(purchase.results, std::vector{EBuyResult::Fail});
    });
}

TEST_F(Purchases, BuyPastTheGateInACurrentVersionAfterAskingAboutTheExemption)
{
    WriteSettings("remoteConfig: {values: {IAP_CIS: 0.0.1, USPATH_A: 'https://example.org/get'}}");
    Start([](Player& player) {
        player.AllowError("[Orvanta.");
        Purchase purchase;
        player.Tap("Simulated Store/Accept");
        player.Advance(1);
        EXPECT_EQ(purchase.results, std::vector{EBuyResult::Success});
        // The question about the exemption is asked once even though the version is new enough to
        // pass without it.
        EXPECT_EQ(player.Logged(LogLevel::Info, "[Orvanta.AppUpdateNotifyManager.IsIBID]"), 1);
    });
}

TEST_F(Purchases, ReportTheDollarPriceOfTheIdWithItsOwnToken)
{
    Start([](Player& player) {
        player.AllowError("[Orvanta.");
        std::vector<PaymentPurchaseInfo> reported;
        Lifetime listener;
        AnalyticsManager::OnPurchaseSuccess.Subscribe(
            &listener, [&](const PaymentPurchaseInfo& info) { reported.push_back(info); });
        Purchase bought;
        player.Tap("Simulated Store/Accept");
        player.Advance(1);
        ASSERT_EQ(bought.results, std::vector{EBuyResult::Success});
        ASSERT_EQ(reported.size(), 1u);
        const PaymentPurchaseInfo& info = reported[0];
        EXPECT_EQ(info.ProductCategory, "Consumable");
        EXPECT_EQ(info.ProductId, "pelanor.con.usd.diapack1_1.99");
        EXPECT_EQ(info.TokenId, "0d61d5") << "the token at the id's place in its category";
        EXPECT_EQ(info.DollerPrice, "1.99");
        // The dollar price as a whole number of hundredths: 1.99 becomes 199.
        EXPECT_EQ(info.PriceAmountIncrease100Times, 199);
        EXPECT_EQ(info.CurrencyCode, "USD");
    });
}

// Parts compare as numbers, left to right, over the parts both versions have.
TEST(VersionGate, CallsAVersionOutdatedOnlyAtTheFirstSmallerPart)
{
    struct Case {
        const char* current;
        const char* minimum;
        bool outdated;
    };
    // 1.10.3 passes 1.2.0 because 10 is more than 2 as a number, though not as text. 1.9.9 fails
    // against 2 at the first part, and 1.4.9 against 1.5 at the second, so the 9 no longer
    // matters. 1.2 passes 1.2.3 since the third part has no partner. Against 1.a, 1.0 passes but
    // 0.9 fails, because 0 is below 1 before the letter is reached.
    for (const Case& c : {Case{"1.10.3", "1.2.0", false},
                          {"1.9.9", "2", true},
                          {"1.2", "1.2.3", false},
                          {"1.0", "1.a", false},
                          {"1.4.9", "1.5", true},
                          {"1.5", "1.5", false},
                          {"0.9", "1.a", true}})
        EXPECT_EQ(VersionGate::IsOlder(c.current, c.minimum), c.outdated) << c.current << " against " << c.minimum;
}

TEST(Catalogue, ParsesIdsIntoCategoryNameAndPrice)
{
    struct Case {
        std::string_view id;
        EProductCategory category;
        EProductName name;
        std::string_view price;
    };
    // Marks a row that must not enter the catalogue. Its name still tells which product has to be
    // missing, so each name is used by one row, apart from those without a known name.
    constexpr auto Refused = EProductCategory::Unknown;
    // The accepted rows show what may vary: a longer prefix, an upper-case currency and text after
    // the price. The refused ones each break one thing: a price of 10.00 or 5, no price, an
    // upper-case category, the currency eur, an unknown name, no name at all, or no prefix.
    const Case cases[] = {
        {"pelanor.con.usd.diapack1_1.99", EProductCategory::Consumable, EProductName::Diapack1, "1.99"},
        {"com.kestra.pelanor.non.usd.noads_3.99", EProductCategory::Nonconsumable, EProductName::NoAds, "3.99"},
        {"pelanor.sub.usd.bundle1_2.33", EProductCategory::Subscription, EProductName::Bundle1, "2.33"},
        {"pelanor.con.usd.meatpack1_0.66", EProductCategory::Consumable, EProductName::Meatpack1, "0.66"},
        {"pelanor.con.USD.gempack1_0.99", EProductCategory::Consumable, EProductName::Gempack1, "0.99"},
        {"pelanor.con.usd.pearlpack1_1.99_1.99", EProductCategory::Consumable, EProductName::Pearlpack1, "1.99"},
        {"pelanor.con.usd.bundle2_10.00", Refused, EProductName::Bundle2, ""},
        {"pelanor.con.usd.bundle3_5", Refused, EProductName::Bundle3, ""},
        {"pelanor.con.usd.diapack2", Refused, EProductName::Diapack2, ""},
        {"pelanor.CON.usd.diapack3_0.99", Refused, EProductName::Diapack3, ""},
        {"pelanor.con.eur.meatpack2_0.99", Refused, EProductName::Meatpack2, ""},
        {"pelanor.con.usd.nothing_0.99", Refused, EProductName::Unknown, ""},
        {"pelanor.con.usd_0.99", Refused, EProductName::Unknown, ""},
        {"con.usd.pearlpack2_0.99", Refused, EProductName::Pearlpack2, ""},
    };
    std::vector<IAP_v2::RawData> rows;
    for (const Case& c : cases)
        rows.push_back({c.id, "token"});
    // Well formed except for its empty token, which is enough to keep it out.
    rows.push_back({"pelanor.non.usd.gempack2_0.99", ""});
    IAP_v2::DataBase::CollectItems(rows);
    PurchaseHelperProbe::Price(ECurrencyCode::usd);

    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id));
        // Every category is tried, so a row filed under the wrong one fails as well as a row that
        // is missing.
        for (const EProductCategory category : EnumValues<EProductCategory>()) {
            const PurchaseItem* item = IAP_v2::DataBase::TryGetItem(category, c.name);
            // The second condition is for refused rows: their expected category is Unknown, and a
            // lookup under Unknown must find nothing too.
            ASSERT_EQ(item != nullptr, category == c.category && category != Refused);
            if (item) {
                EXPECT_EQ(item->Price(), c.price);
                EXPECT_EQ(item->ProductId(), c.id);
            }
        }
    }
    EXPECT_FALSE(IAP_v2::DataBase::TryGetItem(EProductCategory::Nonconsumable, EProductName::Gempack2))
        << "a row without a token";
    EXPECT_FALSE(IAP_v2::DataBase::GetAllItemEnumerator(EProductCategory::Unknown));
    // The four consumables accepted above: diapack1, meatpack1, gempack1 and pearlpack1.
    EXPECT_EQ(IAP_v2::DataBase::GetAllItemEnumerator(EProductCategory::Consumable)->size(), 4u);
}

TEST(Catalogue, ALaterRowOfTheSameProductReplacesItsPriceAndReadsOtherCurrenciesAsDollars)
{
    const IAP_v2::RawData rows[] = {
        {"pelanor.con.usd.diapack1_1.99", "first"},       {"pelanor.con.usd.diapack1_2.99", "second"},
        {"pelanor.con.idr.diapack2_9.99", "rupiah"},      {"pelanor.con.usd.diapack2_4.99", "dollar"},
        {"pelanor.con.idr.diapack3_9.99", "rupiah only"},
    };
    // A later row replaces an earlier one of the same product and currency, so diapack1 ends at
    // 2.99. Rows in different currencies stand side by side, as diapack2 has one in rupiah and one
    // in dollars.
    IAP_v2::DataBase::CollectItems(rows);
    const auto item = [](EProductName name) {
        return IAP_v2::DataBase::TryGetItem(EProductCategory::Consumable, name);
    };
    PurchaseHelperProbe::Price(ECurrencyCode::unknown);
    EXPECT_EQ(item(EProductName::Diapack1)->Price(), "-") << "no price before the store's currency is known";
    EXPECT_EQ(item(EProductName::Diapack1)->ProductId(), "");

    PurchaseHelperProbe::Price(ECurrencyCode::usd);
    EXPECT_EQ(item(EProductName::Diapack1)->Price(), "2.99");
    EXPECT_EQ(item(EProductName::Diapack1)->TrackerToken(), "second");
    EXPECT_EQ(item(EProductName::Diapack2)->TrackerToken(), "dollar");
    EXPECT_EQ(item(EProductName::Diapack3)->TrackerToken(), "rupiah only") << "the only currency there is";

    // The rows are not collected again. An item picks its row when it is read, so a change of
    // currency takes effect at once.
    PurchaseHelperProbe::Price(ECurrencyCode::idr);
    EXPECT_EQ(item(EProductName::Diapack2)->TrackerToken(), "rupiah");
    EXPECT_EQ(item(EProductName::Diapack1)->TrackerToken(), "second") << "dollars when the currency is not listed";
}

TEST(CurrencySigns, AreLearntFromThePriceTextOnlyForACodeNotKnownYet)
{
    IapCurrencyInfoManager& currencies = IapCurrencyInfoManager::Instance();
    ASSERT_TRUE(currencies.IsInited);
    // The order matters. The first row teaches the sign of PLN from what is left of the text
    // without the number and the non-breaking space, and the third shows that a later text no
    // longer changes it. BRL keeps R$ although its text has no such sign, so its code was known
    // beforehand.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"PLN", "12,99\u00A0zł", "zł"},
        {"CHF", "CHF 5.90", "CHF"},
        {"PLN", "zloty 3", "zł"},
        {"BRL", "anything 1", "R$"},
    };
    for (const auto& [code, text, sign] : cases)
        EXPECT_EQ(currencies.TryAddCurrencyInfoFromProductLocalPriceString(code, text)->CurrencySign, sign) << text;
    EXPECT_EQ(currencies.GetCurrencyInfo("PLN")->CurrencySign, "zł");
    // An empty code or an empty price text yields nothing, and the failed attempt leaves no entry
    // for NOK behind.
    EXPECT_FALSE(currencies.TryAddCurrencyInfoFromProductLocalPriceString("", "1.99"));
    EXPECT_FALSE(currencies.TryAddCurrencyInfoFromProductLocalPriceString("NOK", ""));
    EXPECT_FALSE(currencies.GetCurrencyInfo("NOK"));
    // A price of zero gives an empty text and not "$0.00".
    EXPECT_EQ(IapManager::GetLocalizePriceStringWithCulture({"USD", "$"}, {0}), "");
}

TEST(CurrencySigns, PlainPricesUseTheDeviceLanguagesDecimalMark)
{
    // Amounts are in hundredths. A whole amount loses its decimals, and thousands are not grouped:
    // 120000 becomes "1200".
    const std::tuple<std::string_view, int64_t, std::string_view> cases[] = {
        {"en-US", 199, "1.99"}, {"de-DE", 199, "1,99"}, {"fr-FR", 2999, "29,99"}, {"de-DE", 120000, "1200"}};
    for (const auto& [language, price, expected] : cases) {
        Settings::Set("device.language", std::string(language));
        EXPECT_EQ(IapCurrencyInfoManager::GetPlainPriceStringWithCulture({price}), expected) << language;
    }
}

TEST(FakePrice, IsHigherUnlessTheDiscountIsEverything)
{
    // Half off means the full price was 499 / 0.5 = 998, which the dollar ending lifts to 999.
    EXPECT_NEAR(IapManager::CalcFakePrice("USD", {499}, 50).hundredths, 999, 1);
    // A discount of 100 percent would divide by zero, so the price comes back unchanged.
    EXPECT_EQ(IapManager::CalcFakePrice("USD", {499}, 100).hundredths, 499);
}

TEST(FakePrice, KeepsTheWholePartTidyAndEndsAsTheCurrencyDoes)
{
    // The price is divided by what the discount leaves, the whole part is cut to its leading
    // digits, and the ending of the currency is put on. USD 9999 at 50 gives 19998, whole part
    // 199, cut to 190, so 19099. JPY 1234500 has the whole part 12345, cut to 12300. Endings
    // differ: SGD 2000 becomes 2098, BRL 1180 becomes 1190, and the unlisted XYZ drops from 398 to
    // 300.
    const std::tuple<std::string_view, int64_t, float, int64_t> cases[] = {
        {"USD", 199, 50, 399},   {"USD", 499, 80, 2499},      {"USD", 9999, 50, 19099},
        {"USD", 4999, 0, 4999},  {"KRW", 120000, 50, 240000}, {"JPY", 1234500, 0, 1230000},
        {"SGD", 1000, 50, 2098}, {"BRL", 590, 50, 1190},      {"XYZ", 199, 50, 300},
    };
    for (const auto& [code, price, discount, expected] : cases)
        EXPECT_EQ(IapManager::CalcFakePrice(code, {price}, discount).hundredths, expected) << code << " " << price;
}

} // namespace
} // namespace Orvanta
