/*
 * Walks a scripted player through the trader and the currency converter, from the first trinket
 * banked to sales, wanted items and swaps. Progress is either played out, by picking things up and
 * carrying them to the nest, or seeded into the save before a session starts. The player is then
 * teleported to a stand, opens its screen by the button in the world, and balances, labels and
 * tappable buttons are compared with the expected trade. Repeated sessions within a test share the
 * save.
 */
#include "engine/render/LineRenderer.h"
#include "framework/save/SaveSystem.h"
#include "game/characters/pickups/BaseCollectible.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/shops/trader/Trader.h"
#include "game/ui/guide/LineIndicatorController.h"
#include "game/world/cargo/CargoStorage.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

using Trader = GameTest;

// Standing here banks the carried cargo. Pickups are therefore made at OpenSand, so that carrying
// and banking stay two separate steps.
constexpr Vec3 NestSpot{0, 0, -11};
constexpr Vec3 OpenSand{0, 0, -3};
constexpr Vec3 AtTrader{-8.3, 0, -10.3};
constexpr Vec3 AtConverter{-10.4, 0, 8.6};

Ref<Currency> Find(std::string_view name) { return Assets::Load<Currency>(name); }
Ref<Currency> SeaGlass() { return Find("Sea Glass Currency"); }
CurrencyManager& Money() { return *CurrencyManager::Instance; }
// Reads whether the line's renderer is enabled, not whether the line falls within the camera's
// view.
bool LineShows() { return LineIndicatorController::Instance->GetComponent<LineRenderer>()->IsEnabled(); }

// Puts one unit of the currency straight into the cargo, without relying on the player touching
// it. It is only carried after this: the account changes once the player reaches the nest.
void PickUp(Ref<Currency> currency, Vec3 at)
{
    const Ref<BaseCollectible> pickup = currency->GetCollectible();
    pickup->GetTransform()->SetPosition(at);
    pickup->SetValue(1, nullptr);
    CargoStorage::Instance->CollectCollectible(pickup);
}

// Meat is banked first as the counterexample, then a trinket. Whether chance drops are allowed
// serves throughout as the sign that the trader has arrived.
TEST_F(Trader, AppearsForTheFirstBankedTrinketAndBuysIt)
{
    Start([](Player& player) {
        EXPECT_FALSE(TraderNPCInteraction::AllowsProbabilityDrops()) << "chance drops wait for the trader";
        Teleport(player, OpenSand);
        PickUp(Money().MeatCurrency, OpenSand);
        player.Advance(1);
        Teleport(player, NestSpot);
        player.Advance(2);
        EXPECT_FALSE(TraderNPCInteraction::AllowsProbabilityDrops()) << "meat alone brings no trader";

        Teleport(player, OpenSand);
        PickUp(SeaGlass(), OpenSand);
        // The first trinket of its kind brings up a screen that has to be dismissed before play
        // goes on.
        player.Tap("Rare Item/Continue", 4);
        player.Advance(1);
        Teleport(player, NestSpot);
        // The arrival takes a while after banking, so it is polled for up to 5 seconds. Without a
        // trader the rest makes no sense, hence the assert.
        ASSERT_TRUE(player.StepUntil([] { return TraderNPCInteraction::AllowsProbabilityDrops(); }, 5));
        player.Advance(1);
        player.Screenshot("trader_focus");
        player.Advance(1.5);
        EXPECT_TRUE(LineShows()) << "the guide line leads to the trader";

        Teleport(player, AtTrader);
        player.Advance(1);
        player.Screenshot("trader_button");
        EXPECT_TRUE(SaveSystem::GetBool("ShowInteractableTutorial"));
        player.Tap("Trader NPC Structure/Zone/Interaction/Canvas/Button");
        player.Advance(1);
        player.Screenshot("trader_screen");
        // The number in brackets follows the balance: 1 before the sale and 0 after it, while the
        // number in front stays.
        EXPECT_EQ(player.Reads("Trader Screen/Row 0/Owned"), "1(1)");
        EXPECT_FALSE(player.CanTap("Trader Screen/Close")) << "the first visit ends with a sale";
        EXPECT_FALSE(player.Sees("Trader Screen/Row 1"));

        // Read just before the sale, because the meat banked earlier is in the account too. Only
        // the gain of 150 is checked.
        const int64_t meat = Money().MeatCurrency->CurrencyInAccount();
        player.Tap("Trader Screen/Row 0/Sell");
        player.Advance(2);
        EXPECT_EQ(SeaGlass()->CurrencyInAccount(), 0);
        EXPECT_EQ(Money().MeatCurrency->CurrencyInAccount(), meat + 150);
        EXPECT_EQ(player.Reads("Trader Screen/Row 0/Owned"), "1(0)");
        EXPECT_FALSE(player.CanTap("Trader Screen/Row 0/Sell"));
        player.Tap("Trader Screen/Close");
        player.Advance(1);
    });
    // A new session on the same save: the trader's arrival is remembered, and the guide line does
    // not return once he has been visited.
    Start([](Player& player) {
        EXPECT_TRUE(TraderNPCInteraction::AllowsProbabilityDrops()) << "it stays for good";
        EXPECT_FALSE(LineShows());
    });
}

// Its lesson dims all but the button; once the crab has left the button off the screen, the dim must let go.
TEST_F(Trader, ItsLessonLetsGoOfTheScreenWhileTheButtonIsOutOfSight)
{
    Start([](Player& player) {
        Teleport(player, OpenSand);
        PickUp(SeaGlass(), OpenSand);
        player.Tap("Rare Item/Continue", 4);
        player.Advance(1);
        Teleport(player, NestSpot);
        ASSERT_TRUE(player.StepUntil([] { return TraderNPCInteraction::AllowsProbabilityDrops(); }, 5));
        // Leaves time for the camera's look at the trader to end before the player is moved.
        player.Advance(2.5);
        Teleport(player, AtTrader);
        player.Advance(1);
        // Confirms that the lesson is running. Without it, the later check that the upgrade button
        // is free would prove nothing.
        ASSERT_TRUE(WorldUITutorialHandler::Instance->Target()) << "the lesson points at the button";
        EXPECT_FALSE(player.CanTap("Upgrade Button")) << "the dim holds the rest";

        // Far enough from the trader to put his button out of view. The upgrade button belongs to
        // the screen and stays in place, so its being tappable shows whether the dim has gone.
        Teleport(player, {0, 0, 40});
        player.Advance(1);
        EXPECT_TRUE(player.CanTap("Upgrade Button")) << player.Obstacle("Upgrade Button");

        Teleport(player, AtTrader);
        player.Advance(1);
        EXPECT_FALSE(player.CanTap("Upgrade Button")) << "back in sight, the lesson points again";
        player.Tap("Trader NPC Structure/Zone/Interaction/Canvas/Button");
        player.Advance(1);
        EXPECT_TRUE(player.Sees("Trader Screen/Row 0/Sell"));
    });
}

// Starts from a save in which the trader has arrived and his lesson is done, so Close works at
// once. One session makes the trade, and the next, over a day later, finds the offer renewed.
TEST_F(Trader, TakesTheWantedItemOncePerSpan)
{
    Seed("SSK_TraderNPCKey", "1");
    Seed("ShowInteractableTutorial", "1");
    Seed("SeaGlass_save_data", "4");
    Seed("SeaGlassCurrencyIntroduceKey", "1");
    Seed("DailyWantedItemIndex", "7"); // beyond the list, as after it was shortened
    Start([](Player& player) {
        Teleport(player, AtTrader);
        player.Advance(1);
        player.Tap("Trader NPC Structure/Zone/Interaction/Canvas/Button");
        player.Advance(1);
        EXPECT_TRUE(player.CanTap("Trader Screen/Close"));
        const int64_t gems = Money().GemCurrency->CurrencyInAccount();
        player.Tap("Wanted/Offer/Trade");
        player.Tap("Reward Panel/Collect", 5);
        player.Advance(2);
        // The trade takes 3 of the 4 seeded pieces and pays 12 gems. The stored index of 7 has by
        // then been brought back to 0, a valid entry.
        EXPECT_EQ(SeaGlass()->CurrencyInAccount(), 1);
        EXPECT_EQ(Money().GemCurrency->CurrencyInAccount(), gems + 12);
        EXPECT_TRUE(SaveSystem::GetBool("DailyWantedItemTaken"));
        EXPECT_EQ(SaveSystem::GetInt("DailyWantedItemIndex"), 0);
        EXPECT_TRUE(player.Sees("Wanted/Taken"));
        player.Screenshot("trader_wanted_taken");
    });
    // One hour more than a full day, so the renewal does not hang on the exact boundary.
    StayAway(TimeSpan::FromHours(25));
    Start([](Player& player) {
        Teleport(player, AtTrader);
        player.Advance(1);
        player.Tap("Trader NPC Structure/Zone/Interaction/Canvas/Button");
        player.Advance(1);
        EXPECT_TRUE(player.Sees("Wanted/Offer/Trade")) << "a new day, and the only trinket met is wanted again";
        EXPECT_FALSE(SaveSystem::GetBool("DailyWantedItemTaken"));
        EXPECT_EQ(SaveSystem::GetInt("DailyWantedItemIndex"), 0);
    });
}

// Unlike the wanted item test, this one leaves the lesson unseeded and so still due. The trinket
// counts as met but none is owned: its row is listed, yet there is nothing to sell. A lesson that
// still held Close back would trap the player on the screen.
TEST_F(Trader, SkipsTheFirstVisitLessonWhenNothingCanBeSold)
{
    Seed("SSK_TraderNPCKey", "1");
    Seed("SeaGlassCurrencyIntroduceKey", "1");
    Start([](Player& player) {
        Teleport(player, AtTrader);
        player.Advance(1);
        player.Screenshot("trader_lesson_hand");
        player.Tap("Trader NPC Structure/Zone/Interaction/Canvas/Button");
        player.Advance(1);
        EXPECT_EQ(player.Reads("Trader Screen/Row 0/Owned"), "1(0)");
        EXPECT_TRUE(player.CanTap("Trader Screen/Close")) << "no sale to point at, so no way to be stuck";
        EXPECT_FALSE(WorldUITutorialHandler::IsBlocking());
        player.Tap("Trader Screen/Close");
        player.Advance(1);
        EXPECT_FALSE(player.Sees("Trader Screen/Row 0"));
    });
}

// At 100 meat a trade, 250 pays for two whole trades. They cost 200 and bring 3 pearls each, so 50
// meat stays behind and the pearls rise by 6.
TEST_F(Trader, TheConverterTradesAllThatTheBalanceAllows)
{
    Seed("SSK_ConverterUnlocked", "1");
    Seed("Meat_save_data", "250");
    Start([](Player& player) {
        const int64_t pearls = Money().PearlCurrencyCyan->CurrencyInAccount();
        Teleport(player, AtConverter);
        player.Advance(1);
        player.Screenshot("converter_world");
        player.Tap("Currency Converter/Interaction/Button");
        player.Advance(1);
        player.Screenshot("converter_screen");
        EXPECT_EQ(player.Reads("Converter Screen/Row 0/Pay"), "100");
        EXPECT_FALSE(player.CanTap("Converter Screen/Row 3/All")) << "no gems to weigh out";
        player.Tap("Converter Screen/Row 0/All");
        player.Advance(0.6);
        player.Screenshot("converter_confirm");
        player.Tap("Confirm/Okay");
        player.Advance(2);
        EXPECT_EQ(Money().MeatCurrency->CurrencyInAccount(), 50);
        EXPECT_EQ(Money().PearlCurrencyCyan->CurrencyInAccount(), pearls + 6);
        // The 50 meat left is less than the price of one trade, so even the single swap is
        // refused.
        EXPECT_FALSE(player.CanTap("Converter Screen/Row 0/Once"));
    });
}

// A confirmation answers for the count it asked about: spent meanwhile, the balance no longer pays, and nothing moves.
TEST_F(Trader, TheConverterIgnoresAConfirmationThatTheBalanceNoLongerCovers)
{
    Seed("SSK_ConverterUnlocked", "1");
    Seed("Meat_save_data", "200");
    Start([](Player& player) {
        const int64_t pearls = Money().PearlCurrencyCyan->CurrencyInAccount();
        Teleport(player, AtConverter);
        player.Advance(1);
        player.Tap("Currency Converter/Interaction/Button");
        player.Advance(1);
        // Opens the question for two trades, 200 meat in all. The balance is then changed behind
        // the open dialog.
        player.Tap("Converter Screen/Row 0/All");
        player.Advance(0.6);
        Money().MeatCurrency->DeductFromAccount(100);
        player.Tap("Confirm/Okay");
        player.Advance(1);
        // The 100 meat left would still pay for one trade, but the question was about two. The
        // order is dropped whole and not cut down to what can be paid.
        EXPECT_EQ(Money().MeatCurrency->CurrencyInAccount(), 100);
        EXPECT_EQ(Money().PearlCurrencyCyan->CurrencyInAccount(), pearls);

        // Exactly one trade's worth: one tap spends it all and turns the row off.
        ASSERT_TRUE(player.CanTap("Converter Screen/Row 0/Once"));
        player.Tap("Converter Screen/Row 0/Once");
        player.Advance(2);
        EXPECT_EQ(Money().MeatCurrency->CurrencyInAccount(), 0);
        EXPECT_EQ(Money().PearlCurrencyCyan->CurrencyInAccount(), pearls + 3);
        EXPECT_FALSE(player.CanTap("Converter Screen/Row 0/Once"));
        EXPECT_FALSE(player.CanTap("Converter Screen/Row 0/All"));
    });
}

// Stops at the question and never confirms. Six needs the plural in each language, Pearls and
// Perlen for example, and in Arabic the form used for small counts.
TEST_F(Trader, TheConverterAsksWithTheNamesInTheFormOfTheirCounts)
{
    // 250 meat at 100 for 3 pearls: two trades, 200 meat for 6 pearls.
    const std::pair<const char*, const char*> cases[] = {{"en", "Swap 200 Meat for 6 Pearls?"},
                                                         {"de", "200 Fleisch gegen 6 Perlen tauschen?"},
                                                         {"ar", "تبادل 200 لحم مقابل 6 لآلئ؟"}};
    for (const auto& [language, asked] : cases) {
        SCOPED_TRACE(language);
        // Seeded again on each pass, together with the language, so that every session starts from
        // the same 250 meat whatever the one before it saved.
        Seed("SSK_ConverterUnlocked", "1");
        Seed("Meat_save_data", "250");
        // Doubled braces come out of the formatter as single ones, giving device: {language: de}
        // for the second case.
        WriteSettings(fmt::format("device: {{language: {}}}\n", language));
        Start([&](Player& player) {
            Teleport(player, AtConverter);
            player.Advance(1);
            player.Tap("Currency Converter/Interaction/Button");
            player.Advance(1);
            player.Tap("Converter Screen/Row 0/All");
            player.Advance(0.6);
            // The message is compared whole, so word order, both amounts and both noun forms have
            // to match.
            EXPECT_EQ(player.Reads("Confirm/Content/Message"), asked);
        });
    }
}

} // namespace
} // namespace Pelanor
