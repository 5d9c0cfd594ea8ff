/*
 * Plays through the shop of a running game and checks what the player would see against the
 * balances, records and save entries underneath. A test seeds the save first, then hands Start a
 * script that taps, advances game time and checks; further Start calls in the same test relaunch
 * on what the earlier run saved. The scripts mostly go through OpenShop, which first clears the
 * greeting popups so that the bar's button can be tapped. Balances run on within a script, so many
 * expected numbers depend on the purchases before them. The second half adds helpers that look
 * inside the shop's own tree, which also reach pages that are closed.
 */
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/chests/shop/ShopChestData.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/records/GameplayRecords.h"
#include "game/data/upgrades/PowerUpData.h"
#include "game/objectives/tutorials/HandUIIndicator.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/shops/cards/PackCards.h"
#include "game/shops/catalogue/ShopData.h"
#include "game/shops/chests/ShopChestUnlockUI.h"
#include "game/shops/deals/DealPacks.h"
#include "game/shops/screen/NavButton.h"
#include "game/shops/screen/ShopUI.h"
#include "game/shops/sections/CurrencySection.h"
#include "game/shops/sections/PackSections.h"
#include "game/shops/sections/SectionUnlockers.h"
#include "game/ui/buttons/PopupButtonLoader.h"
#include "game/ui/feedback/HudCover.h"
#include "game/world/bases/PlayerBaseOperations.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

using ShopScreen = GameTest;

// Needs a running game, so it is called inside the Start scripts. The instance is looked up on
// every call, so a test that launches twice reads the manager of the moment and not one kept from
// the first run.
CurrencyManager& Money() { return *CurrencyManager::Instance; }
const ShopData& Shop() { return *PurchaseManager::Instance->ShopData(); }
// The key of the first chest in the shop's list, which is the one on the Reef card: opening that
// card with keys lowers this balance. Reordering the chests would point the key tests at another
// card.
Ref<Currency> SilverKeys() { return Shop().m_ShopChests.front()->m_KeyCurrency; }

/// The offers that greet a grown-up player stand in the way of the bar.
void DismissStartingPopups(Player& player)
{
    // At most 40 rounds of 0.25 s, so 10 s of game time. Popups can follow one another, so a round
    // that hid one is followed by another round. Running out of rounds is not reported here; a
    // popup still in the way then shows up as a failed tap later.
    for (int i = 0; i < 40; ++i) {
        player.Advance(0.25);
        bool shown = false;
        for (const char* name :
             {"Movie Night", "Welcome Pack", "Daily Reward", "Welcome Back", "Treasure Chests", "Notice"}) {
            const Ref<SceneObject> object = SceneObject::Find(name);
            // A popup that has not been created is not found, and the null object then gives a
            // null panel, which the next check skips.
            const Ref<UIPanel> panel = object ? object->GetComponent<UIPanel>() : nullptr;
            if (panel && panel->IsVisible()) {
                panel->PlayHide();
                shown = true;
            }
        }
        // The wait ends in the sixth round at the earliest, after 1.5 s, so that a popup which
        // needs a moment to start is not missed. The manager must be idle too, since between two
        // popups none may be visible although more are to come.
        if (!shown && !StartingPopupManager::Instance->IsCurrentlyRunning && i > 4)
            return;
    }
}

// The bar's button must already be unlocked, which is why the callers seed SSK_ShopButtonUnlock. A
// failed ASSERT_TRUE returns from this helper alone; the calling script goes on with its next
// line.
void OpenShop(Player& player)
{
    DismissStartingPopups(player);
    player.Tap("Shop Button");
    // The instance is tested before its visibility because the shop may not exist until its first
    // opening.
    ASSERT_TRUE(player.StepUntil([] { return ShopUI::Instance && ShopUI::Instance->IsVisible(); }, 3));
    player.Advance(1);
}

/// Also what is scrolled out of sight.
std::string TextAt(std::string_view path)
{
    const Ref<SceneObject> object = SceneObject::Find(path);
    return object ? object->GetComponent<Text>()->GetText() : "";
}

// Reads the stored selection and not the list in memory, so the tests see what a relaunch would
// find. "Deal_Meat,Deal_GemBlue,Deal_Gem" gives three keys in the order they were stored.
std::vector<std::string> SelectedKeys() { return Strings::Split(SaveSystem::GetString("SelectedDealPacksKeys"), ','); }

// One long session whose diamonds are carried from step to step: 0, then 100 from the first pack,
// 450 after the area pack, back to 100, then exactly the price of a boost, and 0 in the end.
// Moving or dropping a step shifts the numbers that follow.
TEST_F(ShopScreen, SellsDiamondsFromTheBarAtRealPrices)
{
    Seed("SSK_ShopButtonUnlock", "1");
    // Enough experience for the sections used below to be open; with 30, as in the next test,
    // Boosts and Bundles are still locked.
    Seed("Experience_save_data", "400");
    // Both area packs start as not bought, which gives the slider the two cards counted further
    // down.
    Seed("Area 2 Packpurchased key", "0");
    Seed("Area 3 Packpurchased key", "0");
    Start([](Player& player) {
        OpenShop(player);
        player.Screenshot("shop_top");
        // A taller phone shows more of the scroll, and the strip of buttons still fits.
        const Vec2i size(Screen::Size());
        // The multiplication comes first, so the whole-number division loses next to nothing: a
        // width of 1080 gives 22680 / 9 = 2520. Dividing 21 by 9 first would give 2 and a screen
        // of 2160.
        Screen::SetSize({size.x, size.x * 21 / 9});
        player.Advance(0.3);
        player.Screenshot("shop_tall");
        EXPECT_TRUE(player.CanTap("Nav/Treasury"));
        // Back to the first size before the shopping starts, so the taps below meet the usual
        // layout.
        Screen::SetSize(size);
        player.Advance(0.3);
        EXPECT_EQ(TextAt("Diamond Group/Pack 0/Buy/Label"), "USD 1.99");
        EXPECT_EQ(TextAt("Starter Pack/Buy/Label"), "USD 2.99");

        // The section buttons glide to their section and light up.
        player.Tap("Nav/Treasury");
        player.Advance(0.5);
        EXPECT_TRUE(SceneObject::Find("Nav/Treasury")->GetComponent<NavButton>()->IsSelected());
        player.Screenshot("shop_treasury");

        player.AllowError("[Orvanta.");
        player.Tap("Diamond Group/Pack 0/Buy");
        player.Tap("Simulated Store/Decline");
        player.Tap("Alert/Okay");
        // Nothing may be credited for a purchase that was turned down. The same pack is bought
        // again right after, so a refusal must also leave it for sale.
        EXPECT_EQ(Money().DiamondCurrency->CurrencyInAccount(), 0);

        player.Tap("Diamond Group/Pack 0/Buy");
        player.Tap("Simulated Store/Accept");
        player.Tap("Reward Panel/Collect", 5);
        player.Advance(2);
        EXPECT_EQ(Money().DiamondCurrency->CurrencyInAccount(), 100);
        // Two attempts were made on this pack, yet the record stands at 1: the declined one does
        // not count as a purchase.
        EXPECT_EQ(GameplayRecords::Instance->GetRecord(RecordType::IAPPurchase), 1);

        // An area's pack leaves the slider once bought; the slider shows the newest first.
        player.Tap("Nav/Offers");
        player.Advance(0.5);
        const Ref<AreaPacksTab> areas = FindComponent<AreaPacksTab>();
        // An assertion and not an expectation, because the lines below read the current card and
        // need one to be there.
        ASSERT_EQ(areas->CardCount(), 2);
        EXPECT_EQ(areas->GetCurrentPackUI()->Pack()->Name(), "Area 3 Pack");
        player.Screenshot("shop_area_packs");
        player.Tap("Area Packs/Slides/Area Pack/Buy");
        player.Tap("Simulated Store/Accept");
        player.Tap("Reward Panel/Collect", 5);
        player.Advance(1);
        EXPECT_TRUE(SaveSystem::GetBool("Area 3 Packpurchased key"));
        EXPECT_EQ(areas->CardCount(), 1);
        EXPECT_EQ(areas->GetCurrentPackUI()->Pack()->Name(), "Area 2 Pack");
        // The area pack brings 350 diamonds on top of the 100 from before.
        EXPECT_EQ(Money().DiamondCurrency->CurrencyInAccount(), 450);
        // Takes the pack's 350 off again, so the steps below start from a round 100.
        Money().DiamondCurrency->DeductFromAccount(350);

        // A pack priced in diamonds asks first; a cancel costs nothing.
        player.Tap("Nav/Treasury");
        player.Advance(0.5);
        player.Tap("Supplies Tab");
        player.Advance(0.5);
        player.Tap("Meat Group/Pack 1/Buy");
        player.Advance(0.5);
        player.Screenshot("shop_confirm_buy");
        // The button carries the price in diamonds. The 100 in the account cover the 10, so this
        // question appears and not the top-up that meets a player who is short.
        EXPECT_EQ(player.Reads("Confirm Buy/Okay/Label"), "10");
        player.Tap("Confirm Buy/Cancel");
        player.Advance(0.5);
        EXPECT_EQ(Money().DiamondCurrency->CurrencyInAccount(), 100);

        player.Tap("Nav/Chests");
        player.Advance(0.5);
        player.Tap("Chests Section/Cards/Royal/Info");
        player.Advance(0.6);
        player.Screenshot("shop_odds");
        EXPECT_TRUE(player.Sees("Chest Odds/Row 3"));
        // Seeing row 3 alone would also pass with a longer list; the two checks together fix where
        // the list ends.
        EXPECT_FALSE(player.Sees("Chest Odds/Row 4")) << "a rarity that never comes is not listed";
        player.Tap("Chest Odds/Close");
        player.Advance(0.5);

        // A boost that costs the whole balance leaves nothing.
        const Ref<PowerUpData> attack = Shop().m_PowerUps.front();
        // Empties the account and then puts in just the price of the next tier, read from the
        // data, so the test holds when that price is tuned. It relies on the cancelled purchase
        // having left 100.
        Money().DiamondCurrency->DeductFromAccount(100);
        Money().DiamondCurrency->AddToAccount(attack->GetNextStat().m_PriceInfo.Price);
        player.Tap("Nav/Boosts");
        player.Advance(0.5);
        player.Tap("Boosts Section/Attack/Buy");
        player.Advance(0.5);
        player.Screenshot("shop_boost_confirm");
        player.Tap("Power-up Confirm/Buy");
        player.Advance(0.5);
        // Tier and label are checked separately: the tier shows that the upgrade was applied, the
        // label that the open card was redrawn after it.
        EXPECT_EQ(attack->CurrentTier, 1);
        EXPECT_EQ(Money().DiamondCurrency->CurrencyInAccount(), 0);
        EXPECT_EQ(player.Reads("Boosts Section/Attack/Level/Label"), "Level 1/20");

        // A bundle that removes ads takes the sign off every bundle, and the remove-ads card away.
        player.Tap("Nav/Bundles");
        player.Advance(0.5);
        EXPECT_TRUE(player.Sees("Captain Bundle/No Ads"));
        player.Tap("Reef Bundle/Buy");
        player.Tap("Simulated Store/Accept");
        player.Tap("Reward Panel/Collect", 5);
        player.Advance(1);
        EXPECT_TRUE(SaveSystem::GetBool("ad_removed"));
        // The Captain Bundle was not the one bought. It loses its sign because the saved ad
        // removal applies to the other bundles as well.
        EXPECT_FALSE(player.Sees("Captain Bundle/No Ads"));
        // Asks for the card's own active flag, which does not depend on where the page is
        // scrolled. A check of what is on screen could pass merely because the Offers section is
        // out of view.
        EXPECT_FALSE(SceneObject::Find("Offers Section")
                         ->GetTransform()
                         ->FindDescendant("No Ads")
                         ->GetSceneObject()
                         ->IsActiveSelf());
    });
}

// Runs the same save at two levels of experience, 30 and then 400, to show that a button is locked
// along with its section and works again once the section is there.
TEST_F(ShopScreen, ButtonsOfSectionsThatTheLevelHidesStayLockedUntilTheyOpen)
{
    Seed("SSK_ShopButtonUnlock", "1");
    Seed("Experience_save_data", "30");
    Start([](Player& player) {
        OpenShop(player);
        for (const char* button : {"Nav/Boosts", "Nav/Bundles"}) {
            EXPECT_EQ(SceneObject::Find(button)->GetComponent<NavButton>()->CurrentVisualState(),
                      NavButton::VisualState::Locked)
                << button;
            EXPECT_FALSE(player.CanTap(button)) << button << " leads to a section that is not there";
        }
        player.Screenshot("shop_sections_locked");
        // The first run ends before the new experience is seeded, so that the second launch reads
        // 400 and the running game does not work on with its 30.
        player.Kill();
    });
    Seed("Experience_save_data", "400");
    Start([](Player& player) {
        OpenShop(player);
        ASSERT_TRUE(player.CanTap("Nav/Boosts"));
        player.Tap("Nav/Boosts");
        player.Advance(0.5);
        EXPECT_TRUE(SceneObject::Find("Nav/Boosts")->GetComponent<NavButton>()->IsSelected());
        EXPECT_TRUE(player.Sees("Boosts Section/Attack/Buy"));
    });
}

// Three launches on one save: a level too low for deals that then rises, a day of claiming, and a
// return after more than a day at a higher level. The selection and the claim times pass from one
// to the next through the save.
TEST_F(ShopScreen, DealsFollowTheLevelAndTheDay)
{
    Seed("SSK_ShopButtonUnlock", "1");
    Seed("Experience_save_data", "30");
    Start([](Player& player) {
        DealPacksList& deals = *Shop().m_DealPacksData;
        EXPECT_TRUE(deals.SelectedDeals().empty());
        // A listener that reads the empty selection while it is announced must not start another draw.
        int announced = 0;
        deals.OnSelectedDealsChanged.Subscribe(Owner::Process(), [&] {
            ++announced;
            EXPECT_TRUE(deals.SelectedDeals().empty());
        });
        EXPECT_TRUE(deals.SelectedDeals().empty());
        // The read above finds nothing selected, tries a draw and announces it once. The listener
        // reads the selection as well; if that read drew again, the count would go past 1 or the
        // calls would nest without end.
        EXPECT_EQ(announced, 1);
        // The listener writes to a local counter and expects an empty selection, so it has to go
        // before the experience below fills the list.
        deals.OnSelectedDealsChanged.UnsubscribeAll(Owner::Process());

        Money().XpCurrency->AddToAccount(40);
        // 30 + 40 = 70 experience crosses the level at which deals open, and three are chosen. The
        // wait allows for the level-up to be worked through.
        ASSERT_TRUE(player.StepUntil([&] { return Count(deals.SelectedDeals()) == 3; }, 5));
        EXPECT_EQ(SelectedKeys().size(), 3u);
        // The first place goes to the mandatory meat deal, so it can be named. The others come
        // from a draw, and for them just the number of keys is checked.
        EXPECT_EQ(SelectedKeys()[0], "Deal_Meat");
        player.Kill();
    });
    // A claim time that cannot be parsed, for the deal that is claimed last in the next launch. It
    // is put in between two runs, so the coming launch is the first to read it.
    Seed("Deal_GemBlueLastClaimed", "not a time");
    // The pool's draw, fixed so that the third deal wants a video.
    Seed("SelectedDealPacksKeys", "Deal_Meat,Deal_GemBlue,Deal_Gem");
    // The cards are numbered from 0 in the order of the seeded keys: Deal 0 is the meat, Deal 1
    // the blue gems and Deal 2 the one that wants a video.
    Start([](Player& player) {
        EXPECT_EQ(SelectedKeys().size(), 3u) << "kept across a launch";
        OpenShop(player);
        player.Tap("Nav/Deals");
        player.Advance(0.6);
        player.Screenshot("shop_deals_three");
        // With three deals the last card is Deal 2, so a visible Deal 3 would be a fourth.
        EXPECT_FALSE(player.Sees("Deals Section/Cards/Deal 3"));

        // The count is kept in the save, so the checks compare with the value at this point
        // instead of a fixed number.
        const int64_t watched = SaveSystem::GetInt("RvAdWatchCount");
        player.Tap("Deal 0/Claim");
        ASSERT_TRUE(player.StepUntil([&] { return SaveSystem::GetInt("RvAdWatchCount") == watched + 1; }, 10));
        player.Tap("Reward Panel/Collect", 5);
        player.Advance(1);
        EXPECT_TRUE(player.Sees("Deal 0/Resting"));

        // A skip ticket stands in for the video, and counts as one.
        Money().SkipKeyCurrency->AddToAccount(1);
        // Read after the ticket was added, so the claim must bring it down by exactly one. If the
        // player had 2 before, it stands at 3 here and must end at 2.
        const int64_t tickets = Money().SkipKeyCurrency->CurrencyInAccount();
        player.Tap("Deal 2/Claim");
        // The first claim made it one more than at the start, and this one makes it two, although
        // a ticket was spent instead.
        ASSERT_TRUE(player.StepUntil([&] { return SaveSystem::GetInt("RvAdWatchCount") == watched + 2; }, 10));
        EXPECT_EQ(Money().SkipKeyCurrency->CurrencyInAccount(), tickets - 1);
        player.Tap("Reward Panel/Collect", 5);
        player.Advance(1);

        // The unreadable clock counts as never claimed.
        const int64_t blue = Money().GemBlueCurrency->CurrencyInAccount();
        player.Tap("Deal 1/Claim");
        player.Tap("Reward Panel/Collect", 5);
        player.Advance(1);
        // The claim goes through and pays its 5 blue gems, so the seeded text neither blocks the
        // deal nor leaves it resting.
        EXPECT_EQ(Money().GemBlueCurrency->CurrencyInAccount(), blue + 5);
        player.Screenshot("shop_deals_claimed");
        player.Kill();
    });
    Seed("Experience_save_data", "400");
    // One hour more than a day, so a new day has begun whatever the hour at which the last run
    // ended.
    StayAway(TimeSpan::FromHours(25));
    Start([](Player& player) {
        // Six deals at 400 experience against three at the lower level. The three keys saved by
        // the last run would still be here had the launch kept them.
        EXPECT_EQ(SelectedKeys().size(), 6u) << "a level crossed while away draws again";
        const std::string before = SaveSystem::GetString("SelectedDealPacksKeys");
        OpenShop(player);
        player.Advance(1);
        EXPECT_FALSE(player.Sees("Deal 0/Resting")) << "a new day frees every deal";
        const int64_t start = std::stoll(SaveSystem::GetString("All Deals Time Up Key"));
        // The saved start must lie within the last minute. One left over from the run before would
        // be about 25 hours old and fail, so this shows that the clock of the deals was started
        // anew.
        EXPECT_GT(start, Clock::UtcNow().ticks - TimeSpan::FromMinutes(1).ticks);
        EXPECT_EQ(SelectedKeys().size(), 6u);
        (void)before;
    });
}

// Follows ten chests opened with keys from the tap to the last reward, then relaunches with the
// five keys left over and turns to buying with diamonds.
TEST_F(ShopScreen, KeysOpenUpToTenChestsAndTheRestWait)
{
    Seed("SSK_ShopButtonUnlock", "1");
    Seed("Experience_save_data", "400");
    // The balance and the amount ever earned are two separate entries, and the one below keeps the
    // total in step with these 15 keys.
    Seed("SilverKey_save_data", "15");
    Seed("cum_SilverKey_save_data", "15");
    Start([](Player& player) {
        ASSERT_EQ(SilverKeys()->CurrencyInAccount(), 15);
        OpenShop(player);
        player.Screenshot("shop_keys");
        // Keys owned against keys used in one go: 15 held, 10 taken, because one opening stops at
        // ten chests.
        EXPECT_EQ(TextAt("Chests Section/Cards/Reef/Open With Key/Label"), "<sprite=40>15/10");
        // While there are keys for a chest, its card offers them in place of the diamond price.
        EXPECT_FALSE(player.Sees("Chests Section/Cards/Reef/Buy"));
        player.Tap("Chests Section/Cards/Reef/Open With Key");
        // Noted straight after the tap, as the moment from which the burst is timed further down.
        const double opened = Time::Real();
        // Keys and record change with the tap, before the chest has opened on screen: 15 - 10 = 5
        // keys, and ten openings counted though the button was tapped once.
        EXPECT_EQ(SilverKeys()->CurrencyInAccount(), 5);
        EXPECT_EQ(GameplayRecords::Instance->GetRecord(RecordType::ShopChestOpen), 10);
        player.Advance(1.5);
        player.Screenshot("shop_chest_opening");
        EXPECT_TRUE(ShopChestUnlockUI::Instance->PreparedRewards().empty()) << "rolled at the burst";
        // The list fills when the rewards are rolled, so its first non-empty moment marks the
        // burst. Expected at 0.25 + 2.8 = 3.05 s, it falls well inside the 1.5 s already passed
        // plus these 4 s.
        ASSERT_TRUE(player.StepUntil([] { return !ShopChestUnlockUI::Instance->PreparedRewards().empty(); }, 4));
        // The burst comes 2.8 s into the chest's show.
        EXPECT_NEAR(Time::Real() - opened, 0.25 + 2.8, 0.15);
        player.Advance(1.5);
        player.Screenshot("shop_chest_rewards");
        EXPECT_FALSE(ShopUI::Instance->IsVisible()) << "the shop is not reopened";

        // Amounts of a currency are added up across the openings.
        const RewardList& rewards = ShopChestUnlockUI::Instance->PreparedRewards();
        std::vector<std::string> currencies;
        for (const auto& reward : rewards)
            if (const auto currency = std::dynamic_pointer_cast<CurrencyRewardData>(reward))
                currencies.push_back(currency->Currency()->CurrencyName);
        std::vector<std::string> unique = currencies;
        // Sorting is needed because unique merges just neighbouring equals. It returns the
        // leftover tail, which is empty when no name repeats; the sorted names A, A, B would leave
        // a tail of one and fail the check.
        std::ranges::sort(unique);
        EXPECT_EQ(std::ranges::unique(unique).begin(), unique.end());
        // Without this, a roll with no currency in it would pass the check for repeats without
        // testing anything.
        EXPECT_FALSE(currencies.empty());

        // Every roll of the ten reaches the player, however many cards that takes.
        std::vector<std::pair<Ref<Currency>, int64_t>> expected;
        // The target balances are worked out before Continue is tapped and held as copies, so they
        // do not depend on the reward list afterwards. This works because no currency appears
        // twice: with 10 in the account and two cards of 3 and 4, the targets would be 13 and 14
        // while the account ended at 17.
        for (const auto& reward : rewards)
            if (const auto currency = std::dynamic_pointer_cast<CurrencyRewardData>(reward))
                expected.emplace_back(currency->Currency(),
                                      currency->Currency()->CurrencyInAccount() + currency->GetRewardAmount());
        player.Tap("Shop Chest Reveal/Continue", 6);
        // Leaves time for the cards of ten openings; the single chests in the tests below get 6 s.
        player.Advance(12);
        player.Screenshot("shop_ten_chests");
        player.Tap("Shop Chest Reveal/Collect", 10);
        player.Advance(3);
        for (const auto& [currency, balance] : expected)
            EXPECT_EQ(currency->CurrencyInAccount(), balance) << currency->CurrencyName;
    });
    Start([](Player& player) {
        OpenShop(player);
        // The 5 keys that were left have come through the relaunch. With fewer than ten, the label
        // shows the plain count without the "/10".
        EXPECT_EQ(TextAt("Chests Section/Cards/Reef/Open With Key/Label"), "<sprite=40>5");
        // Too few diamonds for the big chest lead to the diamond top-up, and nothing is taken.
        player.Tap("Chests Section/Cards/Royal/Buy");
        player.Advance(0.6);
        EXPECT_TRUE(player.Sees("Diamond Top-up"));
        // Still the ten from the keys, so the failed purchase has opened nothing.
        EXPECT_EQ(GameplayRecords::Instance->GetRecord(RecordType::ShopChestOpen), 10);
        player.Screenshot("shop_top_up_link");

        // The top-up leads on to the shop's diamonds.
        player.Tap("Diamond Top-up/To Shop");
        player.Advance(1.5);
        EXPECT_FALSE(player.Sees("Diamond Top-up"));
        // Being able to tap the pack shows that the page has moved to the diamonds; merely closing
        // the top-up would leave the chests in view.
        EXPECT_TRUE(player.CanTap("Diamond Group/Pack 0/Buy"));

        // A chest without keys still follows the balance while the shop stays open.
        const auto priceColour = [](std::string_view path) {
            return SceneObject::Find(path)->GetComponent<Text>()->GetColor();
        };
        // Red marks a price that the balance does not cover.
        EXPECT_EQ(priceColour("Chests Section/Cards/Royal/Buy/Label"), Color(1, 0, 0, 1));
        Money().DiamondCurrency->AddToAccount(3000);
        // No time is advanced after the diamonds arrive, so the label must follow the change of
        // balance itself and not a later refresh.
        EXPECT_EQ(priceColour("Chests Section/Cards/Royal/Buy/Label"), Color(1, 1, 1, 1));
        EXPECT_EQ(priceColour("Chests Section/Cards/Royal/Buy Ten/Price"), Color(1, 1, 1, 1));
    });
}

// Covers the guided way to the first chest: the overlay points at the bar's button, then at the
// key button on the card, and lets go once that is tapped. The second half takes the key away
// halfway and checks that input and scrolling are given back.
TEST_F(ShopScreen, AFirstKeyLeadsToTheChestAndAMissingOneEndsTheLead)
{
    Seed("SSK_ShopButtonUnlock", "1");
    Seed("Experience_save_data", "400");
    Start([](Player& player) {
        DismissStartingPopups(player);
        const Ref<WorldUITutorialHandler> overlay = WorldUITutorialHandler::Instance;
        SilverKeys()->AddToAccount(1);
        // Input is blocked from the moment the key arrives, although the overlay gets its target
        // about 2.6 s later. A player can therefore not wander off in between.
        EXPECT_TRUE(overlay->IsUiBlocked());
        player.Advance(2.6);
        ASSERT_TRUE(player.StepUntil([&] { return overlay->Target() != nullptr; }, 1));
        EXPECT_EQ(overlay->Target()->GetSceneObject()->Name(), "Shop Button");
        player.Screenshot("shop_tutorial_bar");
        player.Tap("Shop Button");
        ASSERT_TRUE(player.StepUntil(
            [&] { return overlay->Target() && overlay->Target()->GetSceneObject()->Name() == "Open With Key"; }, 6));
        // The page is held still while the overlay points at the card, since scrolling would move
        // the button away from under it. Tapping the button gives the scrolling back.
        EXPECT_FALSE(ShopUI::Instance->ScrollRect()->IsEnabled());
        player.Screenshot("shop_tutorial_key");
        player.Tap("Chests Section/Cards/Reef/Open With Key");
        EXPECT_TRUE(ShopUI::Instance->ScrollRect()->IsEnabled());
        EXPECT_TRUE(player.StepUntil([] { return ShopChestUnlockUI::Instance->IsVisible(); }, 2));
        player.Tap("Shop Chest Reveal/Continue", 6);
        player.Advance(6);
        player.Tap("Shop Chest Reveal/Collect", 5);
        player.Advance(2);

        // The second key leads again; this time the key is gone before the card is reached.
        SilverKeys()->AddToAccount(1);
        player.Advance(2.6);
        ASSERT_TRUE(player.StepUntil([&] { return overlay->Target() != nullptr; }, 1));
        // The key goes while the overlay already points at the bar. The tap still opens the shop,
        // but there is no longer a chest that could be opened with it.
        SilverKeys()->DeductFromAccount(1);
        player.Tap("Shop Button");
        player.Advance(3);
        // Both locks must be released here. The tap on the key button that normally frees them
        // will not come, and the player would be stuck in a shop that cannot be scrolled.
        EXPECT_FALSE(overlay->IsUiBlocked());
        EXPECT_TRUE(ShopUI::Instance->ScrollRect()->IsEnabled());
        player.Tap("Shop Screen/Close");
        EXPECT_TRUE(player.StepUntil([] { return !ShopUI::Instance->IsVisible(); }, 2));
    });
}

// What a new key does depends on how many of its kind were ever earned and not on the balance, so
// the script writes TotalCumulativeAmount directly to set up each case.
TEST_F(ShopScreen, LaterKeysLeadWithoutDimmingOrNotAtAll)
{
    Seed("SSK_ShopButtonUnlock", "1");
    Seed("Experience_save_data", "400");
    Start([](Player& player) {
        DismissStartingPopups(player);
        const Ref<WorldUITutorialHandler> overlay = WorldUITutorialHandler::Instance;
        const Ref<Currency> pearlKeys = Shop().m_ShopChests[1]->m_KeyCurrency;

        // A third reef key ever, twice, and a key spent: none leads, not even once the shop opens.
        for (int i = 0; i < 2; ++i) {
            // Set back in each round, so that both gains count as the third key ever. Otherwise
            // the second round would test the fourth.
            SilverKeys()->TotalCumulativeAmount = 2;
            SilverKeys()->AddToAccount(1);
        }
        // A total of 1 is what a first key leaves behind. With it set, the deduction shows that
        // losing a key starts no lead even when the total looks right.
        SilverKeys()->TotalCumulativeAmount = 1;
        SilverKeys()->DeductFromAccount(1);
        EXPECT_FALSE(overlay->IsUiBlocked());
        player.Advance(3);
        // Three seconds is longer than the 2.6 s or so a lead needs to show its target, so one
        // that was merely delayed would be noticed.
        EXPECT_EQ(overlay->Target(), nullptr);
        OpenShop(player);
        player.Advance(3);
        EXPECT_EQ(overlay->Target(), nullptr);
        player.Tap("Shop Screen/Close");
        ASSERT_TRUE(player.StepUntil([] { return !ShopUI::Instance->IsVisible(); }, 2));
        // Moves the reef total from the 1 set above to a number past the first two keys, which are
        // the ones that lead.
        SilverKeys()->TotalCumulativeAmount = 4;

        // The second pearl key leads without dimming: nothing is blocked, and the bar's button goes on to the chest.
        pearlKeys->TotalCumulativeAmount = 1;
        // Raises the total from 1 to 2, so it counts as the second pearl key.
        pearlKeys->AddToAccount(1);
        EXPECT_FALSE(overlay->IsUiBlocked());
        player.Advance(2.6);
        EXPECT_FALSE(overlay->IsUiBlocked());
        EXPECT_EQ(overlay->Target(), nullptr);
        player.Tap("Shop Button");
        const Ref<Transform> pearlKey = SceneObject::Find("Chests Section/Cards/Pearl/Open With Key")->GetTransform();
        // Compares the object itself and not its name, because the button on the Reef card is
        // called "Open With Key" too.
        EXPECT_TRUE(player.StepUntil([&] { return overlay->Target() == pearlKey; }, 6))
            << "the lead goes on to its chest";
        player.Tap("Chests Section/Cards/Pearl/Open With Key");
        player.Tap("Shop Chest Reveal/Continue", 6);
        player.Advance(6);
        player.Tap("Shop Chest Reveal/Collect", 5);
        player.Advance(2);

        // A first reef key while the shop is open: dropped, and the input is not left blocked.
        if (!ShopUI::Instance->IsVisible())
            player.Tap("Shop Button");
        ASSERT_TRUE(player.StepUntil([] { return ShopUI::Instance->IsVisible(); }, 3));
        // With the total back at 0, the next key counts as the first ever, which is the case that
        // blocks input.
        SilverKeys()->TotalCumulativeAmount = 0;
        SilverKeys()->AddToAccount(1);
        // The block comes at once, as it does outside the shop. It must be gone after 2.6 s, when
        // the lead is dropped instead of getting a target.
        EXPECT_TRUE(overlay->IsUiBlocked());
        player.Advance(2.6);
        EXPECT_FALSE(overlay->IsUiBlocked());
        EXPECT_EQ(overlay->Target(), nullptr);
    });
}

// The free pack is reached by two routes, a counter's plus button and a direct call after a
// relaunch. The rest period that starts with the claim must be found again in the second run.
TEST_F(ShopScreen, AFreePackOpensOnItsCurrencyAndRestsAcrossARestart)
{
    Seed("SSK_ShopButtonUnlock", "1");
    Seed("Experience_save_data", "400");
    Seed("Pearl_save_data", "0");
    // Nothing in the account but 5 earned in the past: the pearls count as known to the player
    // although the balance is 0.
    Seed("cum_Pearl_save_data", "5");
    Start([](Player& player) {
        DismissStartingPopups(player);
        // A counter's plus button leads there, creating the shop on first use. The counter hides its button; a
        // layout that shows it gets this.
        const Ref<SceneObject> counter = InstantiateYaml(R"({name: Counter Root, rect: {}, Canvas: {}, children: [
            {prefab: ui/currency_pill_plus, CurrencyLabelButton: {TargetCurrency: Pearl Currency, m_CurrencyText: Amount,
             m_CurrencyIcon: Icon, m_AmountTxt: Amount, m_InfinityIcon: Icon, m_PlusButton: Plus}}]})");
        player.Advance(0.2);
        EXPECT_FALSE(player.Sees("Counter Root/Pill/Plus"));
        // The search goes through the counter's own tree, which still reaches the button while it
        // is hidden.
        counter->GetTransform()->FindDescendant("Plus")->GetSceneObject()->SetActive(true);
        player.Tap("Counter Root/Pill/Plus");
        // The counter has done its work with the tap, and removing it keeps it from covering the
        // shop.
        Destroy(counter);
        player.Advance(2);
        player.Screenshot("shop_pearls");
        ASSERT_TRUE(ShopUI::Instance && ShopUI::Instance->IsVisible());
        EXPECT_TRUE(player.Sees("Pearls Packs"));
        EXPECT_TRUE(player.CanTap("Cyan Pearls Group/Pack 0/Buy"));
        EXPECT_EQ(player.Reads("Cyan Pearls Group/Pack 0/Buy/Label"), "FREE");

        const int64_t pearls = Money().PearlCurrencyCyan->CurrencyInAccount();
        player.Tap("Cyan Pearls Group/Pack 0/Buy");
        player.Tap("Reward Panel/Collect", 5);
        player.Advance(1);
        // The free pack pays 3 pearls, measured against the balance taken just before the tap.
        EXPECT_EQ(Money().PearlCurrencyCyan->CurrencyInAccount(), pearls + 3);
        EXPECT_TRUE(SaveSystem::HasKey("Pack_PearlLastClaimed"));
        player.Kill();
    });
    Start([](Player& player) {
        DismissStartingPopups(player);
        // In this run nobody has tapped a button that would create the shop, so it has to be made
        // before its instance is used.
        ASSERT_TRUE(PopupButtonLoader::EnsurePopup<ShopUI>());
        ShopUI::Instance->ShowPacks(Money().PearlCurrencyCyan);
        player.Advance(2);
        EXPECT_TRUE(player.Sees("Cyan Pearls Group/Pack 0/Rest"));
        // Just the hours are compared, because the minutes depend on how long the run took to get
        // here.
        EXPECT_TRUE(player.Reads("Cyan Pearls Group/Pack 0/Rest/Label").starts_with("11h."))
            << player.Reads("Cyan Pearls Group/Pack 0/Rest/Label");
        player.Screenshot("shop_pearl_resting");
        const int64_t pearls = Money().PearlCurrencyCyan->CurrencyInAccount();
        player.Tap("Cyan Pearls Group/Pack 0/Buy");
        player.Advance(1);
        // A tap on the resting pack is let through by the script and must change nothing; the
        // balance stays where it was.
        EXPECT_EQ(Money().PearlCurrencyCyan->CurrencyInAccount(), pearls) << "resting";

        // A currency's packs come with its first gain.
        const Ref<Transform> green =
            SceneObject::Find("Pearls Packs")->GetTransform()->FindDescendant("Green Pearls Group");
        EXPECT_FALSE(green->GetSceneObject()->IsActiveSelf());
        Money().PearlCurrencyGreen->AddToAccount(2);
        player.Advance(0.5);
        // The same object is kept from before the gain, so this shows that the hidden group was
        // switched on by the first green pearls.
        EXPECT_TRUE(green->GetSceneObject()->IsActiveSelf());
    });
}

// The tab's badge counts the free pearl pack from the start, so that pack is on show before any pearl is earned; the
// other pearls wait for their first gain, and a page left with nothing says so.
TEST_F(ShopScreen, ThePearlPageShowsTheFreePackFirstAndSaysWhenItIsEmpty)
{
    Seed("SSK_ShopButtonUnlock", "1");
    Seed("Experience_save_data", "400");
    Start([](Player& player) {
        // The point of the test is a player who has never earned this pearl, so a save that
        // already held some would make the checks below meaningless.
        ASSERT_EQ(Money().PearlCurrencyCyan->TotalCumulativeAmount, 0);
        OpenShop(player);
        player.Tap("Nav/Treasury");
        player.Advance(0.5);
        player.Tap("Pearls Tab");
        player.Advance(0.6);
        player.Screenshot("shop_pearls_first");
        EXPECT_EQ(player.Reads("Cyan Pearls Group/Pack 0/Buy/Label"), "FREE");
        EXPECT_TRUE(player.CanTap("Cyan Pearls Group/Pack 0/Buy"));
        EXPECT_EQ(player.Reads("Pearls Tab/Notification/Dot/Count"), "1");
        EXPECT_FALSE(player.Sees("Green Pearls Group"));
        EXPECT_FALSE(player.Sees("Pearls Packs/Empty Note"));

        // As when every pack of it has turned infinite.
        SceneObject::Find("Cyan Pearls Group")->SetActive(false);
        player.Advance(0.2);
        player.Screenshot("shop_pearls_empty");
        EXPECT_TRUE(player.Sees("Pearls Packs/Empty Note"));
        // The first gain of another pearl brings its group onto the page, and with something to
        // show again the note has to go.
        Money().PearlCurrencyGreen->AddToAccount(1);
        player.Advance(0.5);
        EXPECT_TRUE(player.Sees("Green Pearls Group"));
        EXPECT_FALSE(player.Sees("Pearls Packs/Empty Note"));
    });
}

// The one test here that does not seed the unlock of the shop button, since it is about earning
// it: 25 experience is too little, 45 is enough.
TEST_F(ShopScreen, TheShopOpensAtTheNestOnceTheCrabHasGrown)
{
    Seed("Experience_save_data", "25");
    Start([](Player& player) {
        DismissStartingPopups(player);
        PlayerBaseOperations::Instance->PlayerEnterBaseEvent.Raise();
        player.Advance(1);
        EXPECT_FALSE(player.CanTap("Shop Button")) << "too little experience yet";
        // 25 + 20 = 45. Entering the base is raised again below because the unlock is tried on
        // entry.
        Money().XpCurrency->AddToAccount(20);
        PlayerBaseOperations::Instance->PlayerEnterBaseEvent.Raise();
        ASSERT_TRUE(player.StepUntil([] { return SaveSystem::GetBool("SSK_ShopButtonUnlock"); }, 8));
        const Ref<HandUIIndicator> hand = SceneObject::Find("Shop Hand")->GetComponent<HandUIIndicator>();
        ASSERT_TRUE(player.StepUntil([&] { return hand->IsVisible(); }, 5));
        player.Advance(0.5);
        player.Screenshot("shop_unlocked");
        player.Tap("Shop Button");
        EXPECT_TRUE(player.StepUntil([] { return ShopUI::Instance->IsVisible(); }, 3));
        // The hand has shown the way and must leave once the shop is open.
        EXPECT_FALSE(hand->IsVisible());
    });
}

TEST_F(ShopScreen, SectionsOpenWithTheLevel)
{
    Seed("SSK_ShopButtonUnlock", "1");
    Seed("Experience_save_data", "30");
    Start([](Player& player) {
        OpenShop(player);
        // Held from before the level-up, so the same button can be checked while the shop is
        // closed and after it opens again.
        const Ref<NavButton> deals = SceneObject::Find("Nav/Deals")->GetComponent<NavButton>();
        EXPECT_EQ(deals->CurrentVisualState(), NavButton::VisualState::Locked);
        EXPECT_FALSE(player.Sees("Deals Section"));
        EXPECT_FALSE(player.Sees("Bundles Section"));
        EXPECT_FALSE(player.Sees("Boosts Section"));
        player.Screenshot("shop_level_two");
        player.Tap("Shop Screen/Close");
        player.Advance(0.5);

        Money().XpCurrency->AddToAccount(40);
        // 30 + 40 = 70 experience makes level 3, from which deals, bundles and boosts are expected
        // to be open.
        ASSERT_TRUE(player.StepUntil([] { return PlayerLevelManager::Instance->CurrentPlayerXPLevel() == 3; }, 5));
        player.Advance(0.5);
        EXPECT_NE(deals->CurrentVisualState(), NavButton::VisualState::Locked) << "the deals' rule lets it know";
        DismissStartingPopups(player);
        // The level-up may put its reward over the bar, at no fixed moment. Up to ten rounds of
        // half a second claim the reward if it is there and try the button when it is free.
        for (int i = 0; i < 10 && !ShopUI::Instance->IsVisible(); ++i) {
            if (player.CanTap("Level Up Reward/Claim")) {
                player.Tap("Level Up Reward/Claim");
                player.Tap("Reward Panel/Collect", 5);
            }
            player.Advance(0.5);
            if (player.CanTap("Shop Button"))
                player.Tap("Shop Button");
        }
        ASSERT_TRUE(ShopUI::Instance->IsVisible());
        player.Advance(1);
        // The button's badge: the news of the unlock on top of the deals to claim; a tap reads the news.
        const int claimable = std::ranges::count_if(Shop().m_DealPacksData->SelectedDeals(),
                                                    [](const DealPackPtr& deal) { return deal->CanClaim; });
        // Without a deal to claim, the badge would have nothing left to show after the news is
        // read, and the second comparison would have no dot to look at.
        ASSERT_GT(claimable, 0);
        EXPECT_EQ(player.Reads("Nav/Deals/Notification/Dot/Count"), std::to_string(claimable + 1));
        player.Tap("Nav/Deals");
        player.Advance(0.5);
        // One less than before: with two deals to claim the badge goes from 3 to 2, as opening the
        // section takes away the news and leaves the deals.
        EXPECT_EQ(player.Reads("Nav/Deals/Notification/Dot/Count"), std::to_string(claimable));
        EXPECT_TRUE(player.Sees("Deals Section"));
        EXPECT_TRUE(deals->IsSelected());
        player.Tap("Nav/Bundles");
        player.Advance(0.5);
        EXPECT_TRUE(player.Sees("Bundles Section"));
        // Saved so that a later launch knows the unlock has been seen to and does not treat it as
        // news again.
        EXPECT_TRUE(SaveSystem::GetBool("Deals IsUnlockedAlready"));
    });
}

TEST_F(ShopScreen, ASectionOrTabThatOpensLaterSaysSoOnce)
{
    Seed("SSK_ShopButtonUnlock", "1");
    Seed("Experience_save_data", "30");
    Start([](Player& player) {
        // Opening the shop creates the components looked for below. It is then closed, which is
        // why they are searched for with inactive objects included.
        OpenShop(player);
        player.Tap("Shop Screen/Close");
        player.Advance(0.5);
        const Ref<BundleTabUnlocker> bundles = FindComponent<BundleTabUnlocker>(Inactive::Include);
        ASSERT_TRUE(bundles && !bundles->IsUnlocked());
        int unlocks = 0;
        bundles->OnUnlock.Subscribe(Owner::Process(), [&] { ++unlocks; });
        // Brings the total to 70 and then to 270. The first gain unlocks the bundles and the
        // second stays above the same limit, so the count must remain at 1 after both.
        for (const int xp : {40, 200}) {
            Money().XpCurrency->AddToAccount(xp);
            player.Advance(0.5);
            EXPECT_TRUE(bundles->IsUnlocked());
            EXPECT_EQ(unlocks, 1) << "after " << xp << " more experience";
        }

        // A currency earned for the first time announces its tab before the tab shows.
        const Ref<CurrencyTabsUnlocker> tabs = FindComponent<CurrencyTabsUnlocker>(Inactive::Include);
        Ref<Currency> fresh;
        // Takes the first of these that has never been earned, as a currency the player already
        // knows would announce nothing. If all three were known, the assertion below stops the
        // test.
        for (const char* name : {"Resummon Currency", "Gem Blue Currency", "Pearl Black Currency"})
            if (const Ref<Currency> currency = Assets::Load<Currency>(name); currency->TotalCumulativeAmount == 0) {
                fresh = currency;
                break;
            }
        ASSERT_TRUE(fresh);
        // Holds one entry per announcement, telling whether the tab was already active at that
        // moment.
        std::vector<bool> shownWhenAnnounced;
        tabs->OnTabUnlocked.Subscribe(Owner::Process(), [&](Ref<CurrencyTab> tab) {
            shownWhenAnnounced.push_back(tab->GetSceneObject()->IsActiveSelf());
        });
        fresh->AddToAccount(1);
        fresh->AddToAccount(1);
        // One entry for two gains, and that entry false: the tab is announced a single time, while
        // it is still hidden.
        EXPECT_EQ(shownWhenAnnounced, std::vector<bool>{false});
        EXPECT_TRUE(tabs->Unlocked().back()->GetSceneObject()->IsActiveSelf());
    });
}

TEST_F(ShopScreen, AreaPacksFollowSwipesAndTheirDots)
{
    Seed("SSK_ShopButtonUnlock", "1");
    Seed("Experience_save_data", "400");
    Seed("Area 2 Packpurchased key", "0");
    Seed("Area 3 Packpurchased key", "0");
    Start([](Player& player) {
        OpenShop(player);
        player.Tap("Nav/Offers");
        player.Advance(0.6);
        const Ref<PanelSlider> slider = FindComponent<PanelSlider>();
        ASSERT_EQ(slider->PanelCount(), 2);
        // The newest pack is the last page of the strip, and the slider starts on it. With two
        // pages that is index 1.
        EXPECT_EQ(slider->CurrentIndex(), 1);
        EXPECT_TRUE(player.Sees("Area Packs/Dots/Dot 1/On"));
        EXPECT_FALSE(player.Sees("Area Packs/Dots/Dot 0/On"));
        // There is one dot per page, so two pages leave no third dot.
        EXPECT_FALSE(player.Sees("Area Packs/Dots/Dot 2"));
        player.Screenshot("shop_area_dots");

        // A swipe to the right goes back, and holds the page still while the finger is down.
        // From the card's picture, which is no button.
        const Vec2 start =
            RectOf(FindComponent<AreaPacksTab>()->GetCurrentPackUI()->GetTransform()->FindDescendant("Icon"))
                ->ScreenCenter();
        // Turns 300 units of the canvas layout into pixels of the current screen, so the swipe
        // covers the same share of any display. On a screen half as wide as the reference it is
        // 150 pixels.
        const Vec2 step = Vec2(Screen::Size()) / Canvas::ReferenceSize * 300.0f;
        player.Drag(start, start + Vec2(step.x, 0));
        player.Advance(0.3);
        EXPECT_EQ(slider->CurrentIndex(), 0);
        EXPECT_TRUE(player.Sees("Area Packs/Dots/Dot 0/On"));
        // The page's own scrolling must be back once the finger is lifted, or the shop could no
        // longer be scrolled after a swipe.
        EXPECT_TRUE(SceneObject::Find("Shop Screen/Canvas/Body/Safe/Scroll")->GetComponent<ScrollView>()->Vertical);
        // At the first page a further swipe that way does nothing; a short one never counts.
        player.Drag(start, start + Vec2(step.x, 0));
        // A tenth of the full swipe, towards the page that does exist. At the first page it would
        // lead to index 1 if it counted.
        player.Drag(start, start - Vec2(step.x / 10, 0));
        player.Advance(0.3);
        EXPECT_EQ(slider->CurrentIndex(), 0);

        player.Tap("Area Packs/Dots/Dot 1");
        player.Advance(0.4);
        EXPECT_EQ(slider->CurrentIndex(), 1);
        // The strip has glided so that the second page stands where the first stood.
        const Ref<RectTransform> window = RectOf(SceneObject::Find("Area Packs/Slides"));
        const Ref<AreaPackUI> shown = FindComponent<AreaPacksTab>()->GetCurrentPackUI();
        // The index alone does not show that the strip has moved, so the card's centre must also
        // lie within a pixel of the window's.
        EXPECT_NEAR(RectOf(shown)->ScreenCenter().x, window->ScreenCenter().x, 1);
        // With two pages, 0 and 1 are valid. Requests outside that are ignored and not cut to the
        // nearest page: otherwise the -1 would leave the slider at 0.
        slider->SlideTo(5);
        slider->SlideTo(-1);
        EXPECT_EQ(slider->CurrentIndex(), 1);
    });
}

} // namespace
} // namespace Pelanor

namespace Pelanor {
namespace {

/// Also on a page that is not open.
Ref<SceneObject> InShop(std::string_view name)
{
    // Searches below the shop's own root, so an object of the same name elsewhere in the scene is
    // not picked up. The shop must exist when this is called.
    const Ref<Transform> found = ShopUI::Instance->GetTransform()->FindDescendant(name);
    return found ? found->GetSceneObject() : nullptr;
}

/// The cards of a currency's group that are set up, in order.
std::vector<Ref<CurrencyPackUI>> ShownCards(std::string_view group)
{
    std::vector<Ref<CurrencyPackUI>> cards;
    // Inactive children are included and then filtered by their own flag. Cards on a closed page
    // are thus still counted, while unused cards of the group are left out.
    for (const Ref<CurrencyPackUI>& card : InShop(group)->GetComponentsInChildren<CurrencyPackUI>(Inactive::Include))
        if (card->GetSceneObject()->IsActiveSelf())
            cards.push_back(card);
    return cards;
}

TEST_F(ShopScreen, EveryStorePackHasItsPriceAndAnEndlessOneTakesItsCurrencysPacksAway)
{
    Seed("SSK_ShopButtonUnlock", "1");
    Seed("Experience_save_data", "400");
    Start([](Player& player) {
        // One of each, because a currency's packs appear after its first gain; without these,
        // groups in the table below would stay hidden.
        Money().GemCurrency->AddToAccount(1);
        Money().SkipKeyCurrency->AddToAccount(1);
        Money().PearlCurrencyCyan->AddToAccount(1);
        OpenShop(player);
        player.Tap("Nav/Bundles");
        player.Advance(0.5);
        player.Screenshot("shop_bundles");
        // A product missing from the store's table would read "---", and a card short of its list would drop a pack.
        const std::pair<std::string_view, Ref<Currency>> groups[] = {{"Diamond Group", Money().DiamondCurrency},
                                                                     {"Diamond Chest Group", Money().DiamondCurrency},
                                                                     {"Meat Group", Money().MeatCurrency},
                                                                     {"Gems Group", Money().GemCurrency},
                                                                     {"Cyan Pearls Group", Money().PearlCurrencyCyan},
                                                                     {"Skip Tickets Group", Money().SkipKeyCurrency}};
        for (const auto& [group, currency] : groups) {
            ShopUI::Instance->ShowPacks(currency);
            player.Advance(0.5);
            const std::vector<Ref<CurrencyPackUI>> cards = ShownCards(group);
            ASSERT_FALSE(cards.empty()) << group;
            const CurrencyPacksList& list = *cards.front()->GetComponentInParent<CurrencyTab>()->CurrencyPacksList();
            // Every pack in the data must have found a card: a list of five shown on four cards
            // would fail here.
            EXPECT_EQ(cards.size(), list.m_Data.size()) << group;
            int sold = 0;
            for (const Ref<CurrencyPackUI>& card : cards) {
                ASSERT_TRUE(card->CurrencyPack) << group;
                const CurrencyPack& pack = *card->CurrencyPack;
                // Packs paid in diamonds or given away have no store price, so the label check is
                // for the others alone.
                if (!pack.IsIAP)
                    continue;
                ++sold;
                const std::string price = card->GetTransform()
                                              ->FindDescendant("Buy")
                                              ->FindDescendant("Label")
                                              ->GetComponent<Text>()
                                              ->GetText();
                EXPECT_TRUE(price.starts_with("USD ") && price != "USD ---") << group << ": " << pack.DisplayName;
            }
            // Keeps the loop from passing when no pack of the group was for sale in the store,
            // since then no price would have been compared.
            EXPECT_GE(sold, 2) << group;
        }
        player.Screenshot("shop_skip_tickets");
        ShopUI::Instance->ShowPacks(Money().DiamondCurrency);
        player.Advance(0.5);
        player.ScrollTo("Diamond Chest Group/Pack 1");
        player.Screenshot("shop_diamond_chests");
        ShopUI::Instance->ShowPacks(Money().MeatCurrency);
        player.Advance(1);
        player.Screenshot("shop_supplies");

        // The wallet lists what has been earned: gems and tickets, but no green pearls yet.
        const auto listed = [](std::string_view row) {
            // Reads the row's own flag, so it also answers while the wallet is scrolled away or
            // its page is closed.
            return InShop("Wallet")->GetTransform()->FindDescendant(row)->GetSceneObject()->IsActiveSelf();
        };
        EXPECT_TRUE(listed("Meat") && listed("Gems") && listed("Skip Tickets"));
        EXPECT_FALSE(listed("Green Pearls"));
        player.ScrollTo("Wallet/Rows/Skip Tickets");
        player.Advance(0.3);
        player.Screenshot("shop_wallet");
        // Measured before the green pearls arrive, to be compared with the height after the shop
        // was shown again.
        const float wallet = RectOf(InShop("Wallet"))->Height();
        Money().PearlCurrencyGreen->AddToAccount(1);
        // The wallet brings its rows up to date when the shop is shown, so it is closed and
        // reopened between the gain and the check.
        ShopUI::Instance->PlayHide();
        player.Advance(1);
        ShopUI::Instance->ShowPacks(Money().MeatCurrency);
        player.Advance(1);
        EXPECT_TRUE(listed("Green Pearls")) << "listed at the next showing";
        EXPECT_FLOAT_EQ(RectOf(InShop("Wallet"))->Height(), wallet + 90) << "a row and its spacing";

        const std::vector<Ref<CurrencyPackUI>> gems = ShownCards("Gems Group");
        const auto endless = std::ranges::find_if(gems, [](const Ref<CurrencyPackUI>& card) {
            return card->CurrencyPack->CurrencyRewardData->GiveInfinity();
        });
        ASSERT_NE(endless, gems.end());
        // The endless pack is found by what it gives and not by its place in the list, so its path
        // is put together from the name of the card that holds it.
        const std::string path = fmt::format("Gems Group/{}", (*endless)->GetSceneObject()->Name());
        ShopUI::Instance->ShowPacks(Money().GemCurrency);
        player.Advance(1);
        player.ScrollTo(path + "/Buy");
        EXPECT_TRUE(player.Sees(path + "/Infinity"));
        EXPECT_FALSE(player.Sees(path + "/Amount"));
        player.Screenshot("shop_endless_gems");
        player.Tap(path + "/Buy");
        player.Tap("Simulated Store/Accept");
        player.Tap("Reward Panel/Collect", 5);
        player.Advance(1);
        EXPECT_TRUE(Money().GemCurrency->HasInfinity());
        // With endless gems there is no use for further gem packs, so the whole group goes, not
        // just the card that was bought.
        EXPECT_FALSE(InShop("Gems Group")->IsActiveSelf()) << "no gem pack is left to sell";
        player.Kill();
    });
    Start([](Player& player) {
        EXPECT_TRUE(Money().GemCurrency->HasInfinity());
        DismissStartingPopups(player);
        ASSERT_TRUE(PopupButtonLoader::EnsurePopup<ShopUI>());
        ShopUI::Instance->ShowPacks(Money().MeatCurrency);
        player.Advance(1);
        // Nothing is bought in this run, so the group must be hidden from the saved state when the
        // shop is set up. The meat group below shows that the page itself is there.
        EXPECT_FALSE(InShop("Gems Group")->IsActiveSelf());
        EXPECT_TRUE(player.Sees("Meat Group"));
    });
}

// A name sits where each language puts it, not after a translated word.
TEST_F(ShopScreen, AChestsGuaranteeTakesTheNounsFormForItsCount)
{
    // The royal chest promises an epic within 3 opens and a legendary within 15; Arabic says 3 with a plural and 15
    // with a singular.
    struct Case {
        const char* language;
        const char* three;
        const char* fifteen;
    };
    for (const Case& c :
         {Case{"en", "within 3 opens", "within 15 opens"}, Case{"ar", "خلال 3 فتحات", "خلال 15 فتحة"}}) {
        // Adds the language to any failure inside the loop, as the checks are the same for both
        // passes.
        SCOPED_TRACE(c.language);
        Seed("SSK_ShopButtonUnlock", "1");
        // The doubled braces are fmt's way of writing single ones: the result is device:
        // {language: en}. The settings have to be written before Start, as the language is wanted
        // from launch.
        WriteSettings(fmt::format("device: {{language: {}}}\n", c.language));
        Start([&](Player& player) {
            OpenShop(player);
            // Just the part with the number is compared, because the rest of the sentence names
            // the rarity and differs by language.
            EXPECT_THAT(player.Reads("Cards/Royal/Pity/First"), testing::HasSubstr(c.three));
            EXPECT_THAT(player.Reads("Cards/Royal/Pity/Second"), testing::HasSubstr(c.fifteen));
        });
    }
}

// Compares rectangles on screen instead of pictures, in two languages, since the length of the
// word decides how much room the count has.
TEST_F(ShopScreen, AFreeChestsCountSitsOnItsButtonClearOfItsWordAndOfTheButtonBeside)
{
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        Seed("SSK_ShopButtonUnlock", "1");
        WriteSettings(fmt::format("device: {{language: {}}}\n", language));
        Start([&](Player& player) {
            OpenShop(player);
            int seen = 0;
            for (const char* card : {"Reef", "Pearl"}) {
                const Ref<SceneObject> found = SceneObject::Find(fmt::format("Cards/{}", card));
                ASSERT_TRUE(found) << card;
                const Ref<Transform> root = found->GetTransform(), watch = root->FindDescendant("Watch");
                const auto box = [](const Ref<Transform>& part) { return RectOf(part)->ScreenRect(); };
                const Ref<Transform> count = watch->FindDescendant("Notification");
                // A card that offers no free chest has no count to measure. The number of counts
                // seen is checked after the loop, so skipping both cards does not pass.
                if (!player.Sees(fmt::format("Cards/{}/Watch/Notification", card)))
                    continue;
                ++seen;
                const Rect badge = box(count);
                const Ref<Text> word = watch->FindDescendant("Label")->GetSceneObject()->GetComponent<Text>();
                // Measures the box of the word itself; the label's own rectangle may be wider than
                // its text and would report overlaps that nobody sees.
                EXPECT_FALSE(badge.Overlaps(HudCover::WordBox(*word))) << card;
                for (const char* other : {"Buy", "Open With Key", "Pity"})
                    if (const Ref<Transform> part = root->FindDescendant(other);
                        part->GetSceneObject()->IsActiveInHierarchy())
                        EXPECT_FALSE(badge.Overlaps(box(part))) << card << " " << other;
            }
            EXPECT_GT(seen, 0);
        });
    }
}

TEST_F(ShopScreen, ConfirmationsPlaceTheNameAsTheLanguageWants)
{
    // One row per language with the whole expected sentences, since the place of the name changes:
    // English puts the meat after the verb, German and Japanese before it.
    struct Case {
        const char* language;
        const char* title;
        const char* message;
        const char* boost;
        const char* deal;
    };
    const Case cases[] = {
        {"en", "Buy Meat", "Do you want to buy this Meat?", "Power up Bonus Attack for good?", "Free Meat"},
        {"de", "Fleisch kaufen", "Möchtest du Fleisch kaufen?", "Bonusangriff für immer verstärken?", "Fleisch gratis"},
        {"ja", "肉を購入", "肉を購入しますか？", "ボーナス攻撃を永久にパワーアップしますか？", "無料の肉"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Seed("SSK_ShopButtonUnlock", "1");
        Seed("Experience_save_data", "400");
        WriteSettings(fmt::format("device: {{language: {}}}\n", c.language));
        Start([&](Player& player) {
            // Enough diamonds for the pack and the boost, so each tap leads to its confirmation
            // and not to the top-up.
            Money().DiamondCurrency->AddToAccount(500);
            // The deal's name is read from the data without opening its section, so this check
            // does not need the deals to be on show.
            EXPECT_EQ(Shop().m_DealPacksData->m_MandatoryDeals.front()->GetLocalizedName(), c.deal);
            OpenShop(player);
            player.Tap("Nav/Treasury");
            player.Advance(0.5);
            player.Tap("Supplies Tab");
            player.Advance(0.5);
            player.Tap("Meat Group/Pack 1/Buy");
            player.Advance(0.5);
            EXPECT_EQ(player.Reads("Confirm Buy/Title"), c.title);
            EXPECT_EQ(player.Reads("Confirm Buy/Message"), c.message);
            // The dialog must be closed before the bar of sections can be used, and cancelling
            // also keeps the diamonds for the boost.
            player.Tap("Confirm Buy/Cancel");
            player.Advance(0.5);
            player.Tap("Nav/Boosts");
            player.Advance(0.5);
            player.Tap("Boosts Section/Attack/Buy");
            player.Advance(0.5);
            EXPECT_EQ(player.Reads("Power-up Confirm/Message"), c.boost);
        });
    }
}

} // namespace
} // namespace Pelanor
