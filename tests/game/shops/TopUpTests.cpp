/*
 * Plays top-up and purchase flows with a scripted player, tapping named UI paths against a
 * simulated store that can accept or decline. A flow starts from the interface or from a direct
 * popup call, passes through the store's dialog and any reward panel, and ends in checks on
 * balances, visible cards, events or the banner. Where a test starts a second session, that
 * session continues from what the first one left, which is how lasting effects are proved.
 * Managers and popups are reached through their Instance pointers inside a running session, so
 * settings and seeded values must be written before it starts.
 */
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/records/GameplayRecords.h"
#include "game/progression/upgrades/PlayerUpgradeUI.h"
#include "game/shops/ads/AdManager.h"
#include "game/shops/topup/TopUpUI.h"
#include "game/ui/ads/AdPopups.h"
#include "sdk/core/User.h"
#include "tests/analytics/Recorded.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

using TopUp = GameTest;

CurrencyManager& Money() { return *CurrencyManager::Instance; }

// Two purchases are chained here: real money buys diamonds, and diamonds buy meat. The first
// session covers the declined and the accepted payment, the second what survived the kill and the
// meat purchase itself.
TEST_F(TopUp, LeadsFromAnUpgradeThatIsTooDearThroughTheStoreToMeat)
{
    Start([](Player& player) {
        PlayerUpgradeUI::Instance->PlayShow();
        player.Tap("Upgrade Screen/Buy");
        player.Advance(0.6);
        player.Screenshot("top_up_meat");
        // Meat packs are paid for in diamonds, and the account holds none yet, so this tap leads
        // on to the diamond popup instead of a confirmation.
        player.Tap("Top-up/Buy");
        player.Advance(0.6);
        player.Screenshot("top_up_diamonds");
        EXPECT_EQ(player.Reads("Diamond Top-up/Small/Buy"), "USD 1.99");

        // Must come before the purchase begins, so that an error with this prefix is already
        // tolerated when the decline raises it.
        player.AllowError("[Orvanta.");
        player.Tap("Diamond Top-up/Small/Buy");
        player.Tap("Simulated Store/Decline");
        player.Tap("Alert/Okay");
        EXPECT_EQ(Money().DiamondCurrency->CurrencyInAccount(), 0);

        // The popup closes when a pack is tapped, so another attempt needs a new offer.
        TopUpUI::Offer(Money().DiamondCurrency, 10);
        player.Tap("Diamond Top-up/Small/Buy");
        player.Tap("Simulated Store/Accept");
        // Gives the accepted payment time to settle. The session is then killed with the reward
        // still uncollected, so the next one can find the diamonds only if they were stored
        // without the collect step.
        player.Advance(1);
        player.Kill();
    });
    Start([](Player& player) {
        EXPECT_EQ(Money().DiamondCurrency->CurrencyInAccount(), 100) << "paid for, though never collected";
        // Two purchases were attempted, but the record counts only the accepted one.
        EXPECT_EQ(GameplayRecords::Instance->GetRecord(RecordType::IAPPurchase), 1);
        TopUpUI::Offer(Money().MeatCurrency, 151);
        player.Tap("Top-up/Buy");
        player.Tap("Confirm Buy/Okay");
        player.Tap("Reward Panel/Collect", 5);
        player.Advance(2);
        // The pack chosen for a price of 151 leaves 900 meat, and its cost of 50 is taken from the
        // 100 diamonds, which leaves 50.
        EXPECT_EQ(Money().MeatCurrency->CurrencyInAccount(), 900);
        EXPECT_EQ(Money().DiamondCurrency->CurrencyInAccount(), 50);
    });
}

// Checks the removal twice: at once in the session that buys the bundle, and again after a
// restart, where a request for the banner must have no effect.
TEST_F(TopUp, ABundleRemovesAdsOnceAndForGood)
{
    Start([](Player& player) {
        // Asked for before the purchase, so that the later check is about a banner being taken
        // away and not one that was never requested.
        AdManager::Instance->ShowBanner();
        TopUpUI::Offer(Money().DiamondCurrency, 10);
        player.Tap("Diamond Top-up/Bundle/Buy");
        player.Tap("Simulated Store/Accept");
        player.Tap("Reward Panel/Collect", 6);
        player.Advance(2);
        EXPECT_FALSE(AdManager::Instance->IsBannerVisible());
    });
    Start([](Player&) {
        EXPECT_TRUE(PurchaseManager::Instance->HasPurchasedNoAds() && Orvanta::User::NoAds());
        EXPECT_EQ(PurchaseManager::Instance->ShopData()->m_BundlePackList->m_Data[2].GetValidRewards().size(), 3u);
        AdManager::Instance->ShowBanner();
        EXPECT_FALSE(AdManager::Instance->IsShowingBanner());
    });
}

// The seeded experience of 6 passes the configured minimum of 5, so the banner appears without the
// test asking for it. Lower the seed below 5 and the first wait should run out.
TEST_F(TopUp, AnExperiencedPlayerGetsTheBannerUntilBuyingItAway)
{
    Seed("Experience_save_data", "6");
    WriteSettings("remoteConfig: {values: {banner_enabled: 'true', banner_min_xp: '5', is_chest_min_xp: '5'}}");
    Start([](Player& player) {
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Simulated Banner"); }, 8));
        bool counted = false;
        // The callback writes to a local by reference, so the countdown has to finish before this
        // lambda returns. The wait further down sees to that.
        FindComponent<ISAdCountdownUI>()->ShowCountDownUI(3, {Owner::Process(), [&] { counted = true; }});
        player.Advance(1.5);
        player.Screenshot("ads_banner");
        // Of 3 seconds 1.5 have passed, and the 1.5 that remain are shown as 2. The wait of up to
        // 2 seconds that follows covers the rest.
        EXPECT_EQ(player.Reads("Ad Countdown/Label"), "AD IN 2s");
        EXPECT_TRUE(player.StepUntil([&] { return counted; }, 2));

        player.Tap("No Ads Button", 10);
        player.Advance(0.6);
        player.Screenshot("ads_choice");
        player.Tap("No Ads Offer/Buy");
        player.Tap("Simulated Store/Accept");
        player.Tap("Alert/Okay");
        player.Tap("Reward Panel/Collect", 5);
        player.Advance(2);
        EXPECT_FALSE(player.Sees("Simulated Banner") || player.Sees("No Ads Button"));
    });
}

} // namespace
} // namespace Pelanor

namespace Pelanor {
namespace {

// The second showing comes without closing the first, so a card left over from the meat list would
// push the count above one.
TEST_F(TopUp, EachShowingReplacesTheLastOnesPacks)
{
    Start([](Player& player) {
        CurrencyManager& money = *CurrencyManager::Instance;
        // Adds one for each card whose whole parent chain is active; a card that is present but
        // hidden adds zero.
        const auto shown = [] {
            int count = 0;
            for (const Ref<CurrencyPackUI>& card : CurrencyTopUpUI::Instance->GetComponentsInChildren<CurrencyPackUI>())
                count += card->GetSceneObject()->IsActiveInHierarchy();
            return count;
        };
        // The third argument asks for the full list. Without it, as in the pearl showing below,
        // only the pack that fits the price is offered.
        CurrencyTopUpUI::Instance->Show(money.MeatCurrency, 100, true);
        player.Advance(0.6);
        player.Screenshot("top_up_all_meat");
        const auto& meat = PurchaseManager::Instance->ShopData()->m_MeatPacksData->m_Data;
        EXPECT_EQ(shown(), Count(meat)) << "every meat pack";
        CurrencyTopUpUI::Instance->Show(money.PearlCurrencyCyan, 5);
        player.Advance(0.6);
        player.Screenshot("top_up_pearls");
        EXPECT_EQ(shown(), 1) << "the one pack that covers the price";
        player.Tap("Top-up/No Thanks");
        player.Advance(0.6);
    });
}

// Runs in the gallery scene, so the scene is set before the launch, and the popup is opened from
// the shops board instead of by play.
TEST_F(TopUp, TheKeyTopUpShowsInTheGalleryWithAPackPerSlot)
{
    options.scene = "Gallery";
    Launch([](Player& player) {
        player.Advance(1);
        player.PressKey(Key::F10);
        // The board starts the store, which answers within a few seconds.
        player.Advance(6);
        player.Tap("Shops Board/Key Top-up Button");
        player.Advance(0.6);
        player.Screenshot("top_up_keys");
        EXPECT_EQ(player.Reads("Key Top-up/Small/Buy/Label"), "USD 1.99") << "a real price";
        EXPECT_TRUE(player.Sees("Key Top-up/Small"));
        player.Tap("Key Top-up/No Thanks");
        player.Advance(0.6);
        EXPECT_FALSE(player.Sees("Key Top-up/Small"));
    });
}

} // namespace
} // namespace Pelanor

namespace Pelanor {
namespace {

// Returns the cards now on view, in the order the popup's hierarchy yields them. Hidden cards are
// left out, so an empty result means that nothing is offered.
std::vector<Ref<CurrencyPackUI>> ShownPacks()
{
    std::vector<Ref<CurrencyPackUI>> shown;
    for (const Ref<CurrencyPackUI>& card : CurrencyTopUpUI::Instance->GetComponentsInChildren<CurrencyPackUI>())
        if (card->GetSceneObject()->IsActiveInHierarchy())
            shown.push_back(card);
    return shown;
}

// The list and the look follow the currency; one the popup does not sell leaves only the way out.
TEST_F(TopUp, TheCurrencyChoosesTheListAndTheLook)
{
    Start([](Player& player) {
        const CurrencyManager& money = Money();
        const ShopData& shop = *PurchaseManager::Instance->ShopData();
        struct Case {
            Ref<Currency> currency;
            Ref<CurrencyPacksList> list;
            std::string look;
        };
        for (const Case& c : {Case{money.ResearchTicketCurrency, shop.m_ResearchTicketPacksData, "Meat Pack"},
                              Case{money.DungeonTicketCurrency, shop.m_DungeonTicketPacksData, "Meat Pack"},
                              Case{money.ResummonCurrency, shop.m_BossResummonPacksData, "Gem Pack"},
                              Case{money.PearlCurrencyPurple, shop.m_PearlPurplePacksData, "Pearl Pack"},
                              Case{money.GemBlueCurrency, shop.m_BlueGemPacksData, "Gem Pack"}}) {
            // No time is advanced between the cases, so Show itself has to swap the cards before
            // it returns. The same price goes to GetCheapestNeededPack below, which makes the
            // list's own choice the expected one.
            CurrencyTopUpUI::Instance->Show(c.currency, 1'000'000);
            const std::vector<Ref<CurrencyPackUI>> shown = ShownPacks();
            // Stops the session's script when the count is wrong, because the lines below read the
            // first element.
            ASSERT_EQ(shown.size(), 1u) << c.currency->Name();
            EXPECT_EQ(shown[0]->CurrencyPack, c.list->GetCheapestNeededPack({c.currency, 1'000'000}));
            EXPECT_EQ(shown[0]->GetSceneObject()->Name(), c.look) << c.currency->Name();
        }
        CurrencyTopUpUI::Instance->Show(money.DungeonTicketCurrency, 1, true);
        player.Advance(0.6);
        player.Screenshot("top_up_dungeon_tickets");
        EXPECT_EQ(ShownPacks().size(), shop.m_DungeonTicketPacksData->PacksOf(money.DungeonTicketCurrency).size());
        CurrencyTopUpUI::Instance->Show(money.XpCurrency, 10);
        player.Advance(0.6);
        EXPECT_TRUE(ShownPacks().empty());
        EXPECT_TRUE(player.Sees("Top-up/No Thanks"));
        player.Tap("Top-up/No Thanks");
        player.Advance(0.6);
    });
}

// The popup reports the tap at once, so the cancel that the store sends later always follows it.
TEST_F(TopUp, APackTapIsReportedBeforeTheStoresCancel)
{
    Start([](Player& player) {
        std::vector<std::string> heard;
        // Declared after the list, so it is destroyed first: the owner that the handlers are tied
        // to ends before the strings they write to.
        Lifetime owner;
        const Ref<DiamondTopUpUI> popup = DiamondTopUpUI::Instance;
        popup->OnPurchaseAttempted.Subscribe(&owner, [&] { heard.push_back("attempted"); });
        popup->OnPurchaseCancelled.Subscribe(&owner, [&] { heard.push_back("cancelled"); });
        popup->OnNoThanksClicked.Subscribe(&owner, [&] { heard.push_back("no thanks"); });
        TopUpUI::Offer(Money().DiamondCurrency, 10);
        player.Advance(0.6);
        EXPECT_EQ(PurchaseManager::Instance->GetLastIAPOffererName(), "DiamondTopUpUI");
        player.AllowError("[Orvanta.");
        player.Tap("Diamond Top-up/Small/Buy");
        // Compares the whole list before the store is answered, so a missing report, a second one
        // or an early cancel would all fail.
        EXPECT_EQ(heard, std::vector<std::string>{"attempted"});
        player.Tap("Simulated Store/Decline");
        player.Tap("Alert/Okay");
        EXPECT_EQ(heard, (std::vector<std::string>{"attempted", "cancelled"}));
        TopUpUI::Offer(Money().DiamondCurrency, 10);
        player.Advance(0.6);
        player.Tap("Diamond Top-up/No Thanks");
        player.Advance(0.6);
        EXPECT_EQ(heard.back(), "no thanks");
        // While the popup is up it is the named offerer. After hiding, any other name passes,
        // since what lies beneath is not the point here.
        EXPECT_NE(PurchaseManager::Instance->GetLastIAPOffererName(), "DiamondTopUpUI") << "it leaves as it hides";
    });
}

// The popup has closed long before the store answers, and the shop beneath, if any, is not what sold the pack.
TEST_F(TopUp, APurchaseIsCreditedToThePopupThatClosedBeforeTheStoreAnswered)
{
    Start([](Player& player) {
        // One currency pack and one bundle, each taken through the full round, because they raise
        // different sets of events.
        for (const std::string pack : {"Diamond Top-up/Small/Buy", "Diamond Top-up/Bundle/Buy"}) {
            TopUpUI::Offer(Money().DiamondCurrency, 10);
            player.Advance(0.6);
            player.Tap(pack);
            // Lets the popup hide while the store's dialog is still unanswered. From here the
            // current offerer is no longer the seller, so the credit has to come from what was
            // noted at the tap.
            player.Advance(0.6);
            ASSERT_FALSE(DiamondTopUpUI::Instance->IsVisible()) << pack;
            EXPECT_EQ(PurchaseManager::Instance->GetLastIAPOffererName(), "Unknown") << "it has left the list";
            player.Tap("Simulated Store/Accept");
            player.Tap("Reward Panel/Collect", 6);
            player.Advance(2);
        }
        std::vector<std::string> credited;
        for (const std::string& name : EventNames(Services::DesignEvents::Backend))
            if (name.starts_with("IAP:") || name.starts_with("CurrencyPurchase:"))
                credited.push_back(name);
        // Two IAP events and one CurrencyPurchase event make three. The popup's name sits in the
        // middle of the first kind, before the level, and at the end of the second, hence the two
        // ways of matching.
        ASSERT_EQ(credited.size(), 3u) << "two store purchases, one of them a currency pack";
        for (const std::string& name : credited)
            EXPECT_TRUE(name.starts_with("IAP:") ? name.find(":DiamondTopUpUI:XPLevel_") != std::string::npos
                                                 : name.ends_with(":DiamondTopUpUI"))
                << name;
    });
}

} // namespace
} // namespace Pelanor
