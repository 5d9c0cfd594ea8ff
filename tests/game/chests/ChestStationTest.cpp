/*
 * Plays the treasure chests through the running game, from walking up to a chest to tapping
 * through the reveal screen. Save keys are written with Seed before Start, so the game finds them
 * at launch; the player then teleports, taps and lets time pass. Results are read back from the
 * save, the currency accounts and the controls on screen. The later tests skip the walk and call
 * Init on the reveal screen with a fixed reward list, so the amounts to expect are known. A reveal
 * runs through drop, flip, an optional bonus and collect, and the Collect button does different
 * things along that path.
 */
#include "engine/audio/Audio.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveSystem.h"
#include "game/chests/reveal/TreasureChestRewardReceiveUI.h"
#include "game/chests/slots/ChestManager.h"
#include "game/chests/station/TreasureChestStation.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/data/rewards/ItemRewardData.h"
#include "game/items/catalogue/ItemData.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "tests/support/GameTest.h"

using namespace Pelanor;

class ChestStationTest : public GameTest {};

TEST_F(ChestStationTest, TheTutorialLeadsFromTheFreeChestToItsRewards)
{
    // The tutorial key is left out here, unlike in the tests below, so finding it set after the
    // walk shows that the game wrote it.
    Seed("Experience_save_data", "101");
    Start([](Player& player) {
        Teleport(player, {0, 0, -4});
        Teleport(player, {0, 0, -11});
        player.Advance(10);
        EXPECT_TRUE(SaveSystem::GetBool("ChestOpenerTutorialKey"));
        // An assertion, since the rest of the walk needs a chest waiting at the beach.
        ASSERT_EQ(SaveSystem::GetString("ChestSpawner_beach"), "starter");

        // Picking the chest up clears its key, and the timer key stands in its place, so the save
        // can tell a waiting chest from one still to come.
        Teleport(player, {-12, 0, -13});
        player.Advance(6);
        EXPECT_FALSE(SaveSystem::HasKey("ChestSpawner_beach"));
        EXPECT_TRUE(SaveSystem::HasKey("ChestTimer_beach"));

        // No tap is needed to hand the chest over: standing at the station is enough for slot 0 to
        // take it and start.
        Teleport(player, {9, 0, -13});
        player.Advance(2);
        EXPECT_EQ(SaveSystem::GetString("Slot-0-state"), "InProgress");
        player.Screenshot("chest_station");
        player.Advance(5);
        player.Screenshot("chest_screen");
        EXPECT_TRUE(WorldUITutorialHandler::Instance->IsVisible());
        player.Tap("Chest Screen/Slots/Open");
        player.Advance(2);
        // The hand leaves the slot once its chest is open, and the station counts down again.
        EXPECT_FALSE(WorldUITutorialHandler::Instance->IsVisible());
        // The wait ends as soon as the button takes taps and gives up after 8, so the test doesn't
        // depend on the exact length of the animation.
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Treasure Reveal/Collect"); }, 8));
        // Collect is tapped twice: the first tap turns the cards, the second takes the rewards.
        // The pause between them leaves time for the flip, during which the button takes no taps.
        player.Tap("Treasure Reveal/Collect");
        player.Advance(6);
        player.Tap("Treasure Reveal/Collect");
        // The slot keeps its unlocked state after the chest is gone, so it can take another one.
        EXPECT_EQ(SaveSystem::GetString("Slot-0-state"), "UnlockedAndEmpty");
    });
}

TEST_F(ChestStationTest, BuyingASlotOffersTheNextAndAChestCanBeOpenedEarly)
{
    // With the tutorial done and the station already unlocked, the chest screen can be used
    // straight after launch.
    Seed("ChestOpenerTutorialKey", "1");
    Seed("SSK_TreasureChestStationUnlocked", "1");
    Start([](Player& player) {
        const Ref<Currency> diamonds = CurrencyManager::Instance->DiamondCurrency;
        diamonds->AddToAccount(500);
        // Read after the deposit, so the difference below holds purchases alone.
        const int64_t before = diamonds->CurrencyInAccount();
        // Puts the chest straight into slot 0, which avoids the spawner and its timer.
        ChestManager::Instance->TreasureChestSlots()[0].AssignChest(
            ChestManager::Instance->GetTreasureChestByID("golden"));
        Teleport(player, {9, 0, -13});
        player.Advance(2);
        player.Tap("Chest Screen/Slot 1");
        // Read from the save, so the next offer has to be stored when slot 1 is bought and not
        // just drawn.
        EXPECT_EQ(SaveSystem::GetString("Slot-2-state"), "Unlockable");

        player.Tap("Chest Screen/Slot 0");
        player.Advance(1);
        // The 50 is the price of slot 1. Tapping the occupied slot 0 opens a popup and charges
        // nothing before Buy is tapped.
        EXPECT_EQ(diamonds->CurrencyInAccount(), before - 50);
        player.Tap("Chest Popup/Buy");
        EXPECT_FALSE(TreasureChestStation::Instance->IsAnySlotInProgress());

        player.Tap("Treasure Reveal/Skip");
        player.Advance(1);
        // Skip brings the bonus offer forward. Once bought, the offer must leave the screen, which
        // also keeps it from being bought a second time.
        player.Tap("Treasure Reveal/Bonus/Buy");
        player.Advance(1);
        EXPECT_FALSE(player.Sees("Treasure Reveal/Bonus"));
        player.Tap("Treasure Reveal/Collect");
    });
}

TEST_F(ChestStationTest, TheCollectButtonFadesInAfterTheDropAndItsFirstTapTurnsTheCards)
{
    Seed("ChestOpenerTutorialKey", "1");
    Seed("SSK_TreasureChestStationUnlocked", "1");
    Start([](Player& player) {
        player.Advance(2);
        const Ref<Currency> meat = CurrencyManager::Instance->MeatCurrency;
        // One item and one currency, so both kinds of card are dealt; the meat is the part whose
        // balance can be measured.
        const RewardList rewards{
            std::make_shared<ItemRewardData>(Assets::Load<ItemData>("Kelp Boots"), 1, Rarity::Common),
            std::make_shared<CurrencyRewardData>(meat, 120)};
        TreasureChestRewardReceiveUI::TreasureInstance->Init(
            rewards, ChestManager::Instance->GetTreasureChestByID("golden"), "Test");
        // Read after Init on purpose: had Init paid already, this value would include the 120 and
        // the final check for another 120 would fail.
        const int64_t before = meat->CurrencyInAccount();
        player.Advance(0.3);
        EXPECT_FALSE(player.CanTap("Treasure Reveal/Collect")) << "only the skip button acts during the drop";
        // A tap in the middle of the drop must not count as the first tap. If it did, the tap on
        // Collect further down would take the rewards instead of turning the cards.
        player.TapAt({540, 960});
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Treasure Reveal/Collect"); }, 8));
        player.Advance(0.3);
        player.Screenshot("chest_open/first tap");

        player.Tap("Treasure Reveal/Collect");
        player.Advance(0.1);
        EXPECT_FALSE(player.CanTap("Treasure Reveal/Collect")) << "the first tap turns the cards and collects nothing";
        EXPECT_TRUE(player.Sees("Treasure Reveal"));
        // The button comes back once the flip is over, and this time its tap pays and closes the
        // screen.
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Treasure Reveal/Collect"); }, 8));
        player.Tap("Treasure Reveal/Collect");
        player.Advance(2);
        EXPECT_EQ(meat->CurrencyInAccount(), before + 120);
        EXPECT_FALSE(player.Sees("Treasure Reveal"));
    });
}

TEST_F(ChestStationTest, ABonusTakenAsSoonAsItsPanelArrivesIsCollectedByTheNextTap)
{
    Seed("ChestOpenerTutorialKey", "1");
    Seed("SSK_TreasureChestStationUnlocked", "1");
    Start([](Player& player) {
        player.Advance(2);
        // Enough to pay for the bonus, so Buy goes through instead of leading to a top-up.
        CurrencyManager::Instance->DiamondCurrency->AddToAccount(500);
        const Ref<Currency> meat = CurrencyManager::Instance->MeatCurrency;
        TreasureChestRewardReceiveUI::TreasureInstance->Init({std::make_shared<CurrencyRewardData>(meat, 120)},
                                                             ChestManager::Instance->GetTreasureChestByID("golden"),
                                                             "Test");
        const int64_t before = meat->CurrencyInAccount();
        // Init needs a moment before Skip takes taps, hence the wait instead of an immediate tap.
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Treasure Reveal/Skip"); }, 4));
        player.Tap("Treasure Reveal/Skip");
        // Before the faces of the chest's own cards count as shown.
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Treasure Reveal/Bonus/Buy"); }, 1));
        player.Tap("Treasure Reveal/Bonus/Buy");
        // Checked with no Advance after Buy: the chest's own 120 must be paid with the purchase,
        // not at the closing tap.
        EXPECT_EQ(meat->CurrencyInAccount(), before + 120) << "taking the bonus collects the chest's own rewards";
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Treasure Reveal/Collect"); }, 4));
        // A single tap has to be enough. If the bonus cards counted as face down, it would just
        // turn them and the screen would still be up two seconds later.
        player.Tap("Treasure Reveal/Collect");
        player.Advance(2);
        EXPECT_FALSE(player.Sees("Treasure Reveal")) << "the bonus cards show their faces, so the tap collects them";
    });
}

TEST_F(ChestStationTest, ALegendaryTakesTheCentreAndShakesThePanel)
{
    Seed("ChestOpenerTutorialKey", "1");
    Seed("SSK_TreasureChestStationUnlocked", "1");
    Start([](Player& player) {
        player.Advance(2);
        // The rarity is passed to the reward itself, so the test decides which card is Legendary.
        const auto item = [](const char* name, Rarity rarity) {
            return std::make_shared<ItemRewardData>(Assets::Load<ItemData>(name), 1, rarity);
        };
        // One card of each rarity used here plus a currency. Where the cards stand is left to the
        // screenshots, while the checks read the sound, the panel's movement and the balance.
        const RewardList rewards{item("Kelp Boots", Rarity::Common), item("Pearl Ring", Rarity::Rare),
                                 item("Tide Trident", Rarity::Legendary), item("Frost Locket", Rarity::Epic),
                                 std::make_shared<CurrencyRewardData>(CurrencyManager::Instance->MeatCurrency, 120)};
        const Ref<TreasureChestRewardReceiveUI> screen = TreasureChestRewardReceiveUI::TreasureInstance;
        screen->Init(rewards, ChestManager::Instance->GetTreasureChestByID("golden"), "Test");
        // Sixteen steps of 0.2 cover 3.2 seconds, by which time the drop must be over: the checks
        // after the loop expect the button to take taps.
        for (int frame = 0; frame < 16; ++frame) {
            player.Advance(0.2);
            player.Screenshot(fmt::format("chest_open/drop {:02}", frame));
        }
        EXPECT_TRUE(Audio::IsPlaying("UniqueItemSparkSfx")) << "the great finds' spark rings until the flip";
        const Ref<RectTransform> panel = RectOf(SceneObject::Find("Treasure Reveal/Canvas/Body/Fit/Scroll"));
        // Taken after the drop and before the flip, so a later difference comes from the shake.
        const Vec3 rest = panel->LocalPosition();
        ASSERT_TRUE(player.CanTap("Treasure Reveal/Collect"));
        player.Tap("Treasure Reveal/Collect");
        player.Advance(0.1);
        EXPECT_FALSE(Audio::IsPlaying("UniqueItemSparkSfx"));
        // Latched, because the panel may be back at rest by the time the loop ends; one sample
        // away from rest is enough.
        bool shook = false;
        // Runs for at most 100 steps of 0.1, or 10 seconds, and stops early once the bonus shows.
        // Small steps are needed to catch the panel off its rest position.
        for (int frame = 0; frame < 100 && !player.Sees("Treasure Reveal/Bonus"); ++frame) {
            player.Advance(0.1);
            shook = shook || panel->LocalPosition() != rest;
            if (frame % 3 == 0)
                player.Screenshot(fmt::format("chest_open/flip {:02}", frame));
        }
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Treasure Reveal/Collect"); }, 4));
        // Must be read right after the wait above, which ends at the first moment the button can
        // be tapped. An Advance in between would let the fade run on and push the alpha past 0.9.
        const auto collectFade = screen->GetTransform()->FindDescendant("Collect")->GetComponent<CanvasGroup>();
        EXPECT_LT(collectFade->Alpha(), 0.9f) << "the last button takes taps from the moment it starts to fade in";
        player.Advance(1);
        player.Screenshot("chest_open/bonus");
        EXPECT_TRUE(shook) << "the Legendary shakes its panel";
        EXPECT_TRUE(player.Sees("Treasure Reveal/Bonus"));
        // Read just before the closing tap, so the 120 can be credited to that tap alone.
        const int64_t meat = CurrencyManager::Instance->MeatCurrency->CurrencyInAccount();
        // A tap anywhere off the cards and the bonus collects, as the button does.
        player.TapAt({20, 20});
        player.Advance(2);
        EXPECT_EQ(CurrencyManager::Instance->MeatCurrency->CurrencyInAccount(), meat + 120);
        EXPECT_FALSE(player.Sees("Treasure Reveal"));
    });
}

TEST_F(ChestStationTest, TheFirstTapMayFallAnywhereAndTheBonusWaitsForEveryAdItAsksFor)
{
    Seed("ChestOpenerTutorialKey", "1");
    Seed("SSK_TreasureChestStationUnlocked", "1");
    Start([](Player& player) {
        player.Advance(2);
        const Ref<Currency> diamonds = CurrencyManager::Instance->DiamondCurrency;
        // Takes out whatever the account holds, so the balance is zero and Buy is sure to fall
        // short.
        diamonds->DeductFromAccount(diamonds->CurrencyInAccount());
        const Ref<Currency> meat = CurrencyManager::Instance->MeatCurrency;
        TreasureChestRewardReceiveUI::TreasureInstance->Init({std::make_shared<CurrencyRewardData>(meat, 120)},
                                                             ChestManager::Instance->GetTreasureChestByID("sunken"),
                                                             "Test");
        // As this follows Init, a payment made too early would show up as a missing 120 at the
        // end.
        const int64_t before = meat->CurrencyInAccount();
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Treasure Reveal/Collect"); }, 8));
        // On a face-down card, which keeps the tap to itself.
        player.TapAt(RectOf(SceneObject::Find("Treasure Reveal/Canvas/Body/Fit/Scroll/Cards/Card 0"))->ScreenCenter());
        player.Advance(0.1);
        EXPECT_FALSE(player.Sees("Treasure Reveal/Collect")) << "the first tap turns the cards wherever it lands";
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Treasure Reveal/Bonus/Buy"); }, 8));

        // Short of the price: a top-up, and the screen stays as it was.
        player.Tap("Treasure Reveal/Bonus/Buy");
        player.Advance(0.5);
        EXPECT_TRUE(player.Sees("Diamond Top-up/No Thanks"));
        EXPECT_TRUE(player.Sees("Treasure Reveal/Bonus"));
        // A purchase that falls short must not collect the chest, whereas one that goes through
        // pays its rewards at once.
        EXPECT_EQ(meat->CurrencyInAccount(), before);
        player.Tap("Diamond Top-up/No Thanks");
        player.Advance(0.5);

        // Two of the three ads. After each the label has moved on by one, the offer is still there
        // and the button is ready for the next.
        for (const std::string count : {"(1/3)", "(2/3)"}) {
            player.Tap("Treasure Reveal/Bonus/Watch");
            ASSERT_TRUE(
                player.StepUntil([&] { return player.Reads("Treasure Reveal/Bonus/Watch/Label") == count; }, 10));
            player.Advance(0.5);
            EXPECT_TRUE(player.CanTap("Treasure Reveal/Bonus/Watch")) << count << ": the bonus waits";
        }
        // Two ads watched and still nothing paid, so the payment below belongs to the third.
        EXPECT_EQ(meat->CurrencyInAccount(), before);
        player.Tap("Treasure Reveal/Bonus/Watch");
        ASSERT_TRUE(player.StepUntil([&] { return !player.Sees("Treasure Reveal/Bonus"); }, 10));
        EXPECT_EQ(meat->CurrencyInAccount(), before + 120) << "the third ad takes the bonus and collects the chest";
        // The bonus cards are dealt on the same screen, so Collect has to return for them.
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Treasure Reveal/Collect"); }, 4));
    });
}
