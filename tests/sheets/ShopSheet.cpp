/*
 * Lists the pictures of the shop's contact sheet: its sections, purchase dialogs, top-up offers,
 * ad screens and the lesson that a first key starts. The helpers build Play functions, and the
 * table at the end pairs them with names. An entry's first function opens the screen through taps
 * or a direct call into the game and waits for it to settle. Its second, where there is one, ends
 * what would run on after the picture, such as an ad or a lesson.
 */
#include "game/chests/shop/ShopChestData.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/shops/ads/AdManager.h"
#include "game/shops/chests/ShopChestTutorial.h"
#include "game/shops/offers/AdOfferController.h"
#include "game/shops/topup/TopUpUI.h"
#include "game/ui/ads/AdPopups.h"
#include "tests/sheets/ScreenSheet.h"

using namespace Pelanor;

namespace {

// Looked up on each call rather than kept, so the table below can be built without the manager;
// the functions in it reach for it when they run.
CurrencyManager& Money() { return *CurrencyManager::Instance; }

void OpenShop(Player& player)
{
    player.Tap("Shop Button");
    player.Advance(1.2);
}

/// Opens the shop at one of its sections.
Play Section(std::string name)
{
    // The name is captured by value because the returned function runs long after this call.
    // Section("Deals") opens the shop and taps "Nav/Deals".
    return [name](Player& player) {
        OpenShop(player);
        player.Tap("Nav/" + name);
        player.Advance(0.8);
    };
}

/// Shows a panel again that popped up by itself at the start.
Play Again(std::string panel)
{
    return [panel](Player& player) {
        // The name must be that of an object in the scene with a UIPanel on it; neither lookup is
        // checked.
        SceneObject::Find(panel)->GetComponent<UIPanel>()->PlayShow();
        player.Advance(1);
    };
}

/// Ads are skipped with a ticket while one is left.
void SpendSkipTickets()
{
    // Deducts exactly the balance, so the account ends at zero whatever the profile was seeded
    // with.
    const Ref<Currency> tickets = Assets::Load<Currency>("Skip Ticket Currency");
    tickets->DeductFromAccount(tickets->CurrencyInAccount());
}

/// The lesson that a first key starts, at the point where its hand shows the key button. The chest's free open of the
/// day is spent, so that its button counts down beside the key button.
Play ChestLesson(std::string card)
{
    // The card name serves twice: "Reef" loads the asset "Reef Chest" here and finds the card
    // "Reef" in EndChestLesson, so both must be given the same one.
    return [card](Player& player) {
        PutAwayPopups();
        const Ref<ShopChestData> chest = Assets::Load<ShopChestData>(card + " Chest");
        chest->SetAdWatched(chest->m_PerDayAdLimit);
        chest->m_KeyCurrency->AddToAccount(1);
        // The key's arrival may start the lesson by itself, so it gets three seconds before the
        // overlay is asked.
        player.Advance(3);
        const Ref<WorldUITutorialHandler> overlay = WorldUITutorialHandler::Instance;
        // A hand that already points somewhere means that the lesson runs, and it is not started a
        // second time.
        if (!overlay->Target())
            ShopChestTutorial::Instance->ShowChestOpenTutorial(chest, true, 0, false);
        EXPECT_TRUE(player.StepUntil([&] { return overlay->Target() != nullptr; }, 3));
        player.Tap("Shop Button");
        // Waits for the hand to reach the key button by name, since opening the shop takes time
        // and the hand has another target before that.
        EXPECT_TRUE(player.StepUntil(
            [&] { return overlay->Target() && overlay->Target()->GetSceneObject()->Name() == "Open With Key"; }, 6));
        player.Advance(1.5);
    };
}

Play EndChestLesson(std::string card)
{
    return [card](Player& player) {
        player.Tap("Chests Section/Cards/" + card + "/Open With Key");
        player.Advance(1);
        // In the order the screens come: the reveal is skipped, its prize collected, then the shop
        // closed. A button that cannot be tapped is passed over, so a lesson that stopped early is
        // still cleared up.
        for (const char* button : {"Shop Chest Reveal/Skip", "Shop Chest Reveal/Collect", "Shop Screen/Close"})
            if (player.CanTap(button)) {
                player.Tap(button);
                player.Advance(2);
            }
    };
}

} // namespace

SCREEN_SHEET(Shop)
{
    return {
        {"shop", [](Player& player) { OpenShop(player); }},
        {"shop chests", Section("Chests")},
        {"shop deals", Section("Deals")},
        {"shop offers", Section("Offers")},
        {"shop bundles", Section("Bundles")},
        {"shop boosts", Section("Boosts")},
        {"shop diamonds", Section("Treasury")},
        {"shop supplies", Taps(Section("Treasury"), {"Supplies Tab"})},
        {"shop pearls", Taps(Section("Treasury"), {"Pearls Tab"})},
        {"chest odds", Taps(Section("Chests"), {"Chests Section/Cards/Royal/Info"})},
        {"confirm buy", Taps(Section("Treasury"), {"Supplies Tab", "Meat Group/Pack 1/Buy"})},
        {"boost confirm", Taps(Section("Boosts"), {"Boosts Section/Attack/Buy"})},
        {"simulated store", Taps(Section("Treasury"), {"Diamond Group/Pack 0/Buy"}, 0.8),
         [](Player& player) {
             // Declining brings up an alert, which needs a tap of its own once half a second has
             // let it appear.
             player.Tap("Simulated Store/Decline");
             player.Advance(0.5);
             player.Tap("Alert/Okay");
         }},
        {"top-up meat",
         [](Player& player) {
             // Three times the balance stays above what the account holds, unless that is empty:
             // with 200 meat the figure is 600.
             TopUpUI::Offer(Money().MeatCurrency, Money().MeatCurrency->CurrencyInAccount() * 3);
             player.Advance(0.8);
         }},
        {"top-up diamonds",
         [](Player& player) {
             TopUpUI::Offer(Money().DiamondCurrency, 500);
             player.Advance(0.8);
         }},
        {"try-out", Again("Frying Pan Try Out")},
        {"movie night", Again("Movie Night")},
        {"ad offer",
         [](Player& player) {
             AdOfferController::Instance->ShowAdOfferForCurrency(Money().MeatCurrency);
             player.Advance(1);
             // The call brings up a button, and the offer itself opens from there.
             player.Tap("Ad Offer Button/Offer");
             player.Advance(0.8);
         }},
        {"level pass",
         [](Player& player) {
             player.Tap("Level Pass Button");
             player.Advance(2.5);
         }},
        {"ad countdown",
         [](Player& player) {
             // The picture is taken one second into a countdown of 3; the close step waits three
             // more, so it has run out before the next screen.
             FindComponent<ISAdCountdownUI>()->ShowCountDownUI(3, {Owner::Process(), [] {}});
             player.Advance(1);
         },
         [](Player& player) { player.Advance(3); }},
        {"interstitial",
         [](Player& player) {
             // Spent before the ad is asked for, since a ticket left over would skip the very
             // screen to be drawn.
             SpendSkipTickets();
             AdManager::Instance->ShowInterstitial(AdManager::ISAdID::IS_Reward_Chest, {Owner::Process(), [](bool) {}});
             player.Advance(1);
         },
         [](Player& player) { player.Advance(5); }},
        {"chest lesson", ChestLesson("Reef"), EndChestLesson("Reef")},
        {"chest lesson pearl", ChestLesson("Pearl"), EndChestLesson("Pearl")},
        {"rewarded ad",
         [](Player& player) {
             SpendSkipTickets();
             AdManager::Instance->ShowRewardedAd(RVAdID::RV_Offer_Meat, {});
             player.Advance(1.5);
         },
         [](Player& player) { player.Advance(6); }},
    };
}
