/*
 * Plays movie nights, welcome packs, weapon try-outs and area packs in a running game, and checks
 * balances, equipment, buttons and save keys. Seed writes saved values before Start, which sets
 * the experience and unlocks a test begins with. Much of it is about timing: an offer must hold
 * back while another screen, a speaker, the camera or a greeting has the player's attention, and
 * must still come afterwards. player.Advance lets the game run for that long, whereas
 * Clock::Advance jumps the clock, so steps have to follow before the game takes notice.
 */
#include "engine/content/Content.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/data/areas/AreaId.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/liveops/areapack/AreaPackPopup.h"
#include "game/liveops/packs/WeaponPack.h"
#include "game/liveops/tryout/WeaponTryOutScreens.h"
#include "game/liveops/welcome/WelcomePack.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/dialogue/DialogueSystemUI.h"
#include "game/objectives/dialogue/GameDialogueActor.h"
#include "game/objectives/sidequests/BaseSideQuest.h"
#include "game/objectives/targets/FocusObjectController.h"
#include "game/objectives/targets/TargetDetectedUI.h"
#include "game/shops/catalogue/ShopPacks.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "game/ui/unlock/NewFeatureUnlock.h"
#include "game/ui/unlock/UnlockFeatureUI.h"
#include "game/world/bases/PlayerBaseOperations.h"
#include "game/world/farms/MeatFarmUI.h"
#include "game/world/farms/MeatFarmUpgradeData.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

using PackPlayTest = GameTest;

/// Waits for a button, claiming the daily gift if that comes first.
bool WaitFor(Player& player, std::string_view path, double seconds = 15)
{
    // A reward panel is collected just while the wanted button cannot be tapped, so one that the
    // caller is after is left alone. The button is asked for again after those taps. The result is
    // false when the time runs out, so callers assert it.
    return player.StepUntil(
        [&] {
            if (player.CanTap("Daily Reward/Claim"))
                player.Tap("Daily Reward/Claim");
            if (player.CanTap("Reward Panel/Collect") && !player.CanTap(path))
                player.Tap("Reward Panel/Collect");
            return player.CanTap(path);
        },
        seconds);
}

// The saved index is that of the next reward: 0 is the free one, and those after it cost a video
// each.
TEST_F(PackPlayTest, MovieNightPaysOneFreeRewardThenVideos)
{
    Seed("Experience_save_data", "240");
    Start([](Player& player) {
        const Ref<Currency> meat = CurrencyManager::Instance->MeatCurrency;
        const Ref<Currency> diamonds = CurrencyManager::Instance->DiamondCurrency;
        ASSERT_TRUE(WaitFor(player, "Movie Night/Free"));
        player.Advance(1);
        player.Screenshot("movie_night");

        const int64_t meatBefore = meat->CurrencyInAccount();
        player.Tap("Movie Night/Free");
        player.Tap("Reward Panel/Collect", 5);
        EXPECT_EQ(meat->CurrencyInAccount(), meatBefore + 400);
        EXPECT_FALSE(player.Sees("Movie Night/Free"));
        EXPECT_EQ(SaveSystem::GetInt("Movie Night Offer Current Reward Index Key"), 1);

        const int64_t diamondsBefore = diamonds->CurrencyInAccount();
        player.Tap("Movie Night/Watch", 5);
        // This panel comes after the video has played, hence a limit of 20 against 5 for the free
        // reward.
        player.Tap("Reward Panel/Collect", 20);
        EXPECT_EQ(diamonds->CurrencyInAccount(), diamondsBefore + 10);
        // Two rewards are taken, so the second bar is marked and the third is not yet.
        EXPECT_TRUE(player.Sees("Movie Night/Bar 2/Claimed"));
        EXPECT_FALSE(player.Sees("Movie Night/Bar 3/Claimed"));
        player.Advance(0.5);
        player.Screenshot("movie_night_claimed");

        player.Tap("Movie Night/Close");
        // Closing the popup does not end the offer; it lives on in its button, which shows the
        // time.
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Movie Night Button"); }, 3));
        EXPECT_EQ(player.Reads("Movie Night Button/Label"), "02h.00m");

        // The next night gives the free reward back, also within this scene.
        Clock::Advance(TimeSpan::FromHours(24));
        // The clock has jumped but the scene is the same one, so the running game itself has to
        // notice the new night and set the index back.
        player.Advance(4);
        EXPECT_EQ(SaveSystem::GetInt("Movie Night Offer Current Reward Index Key"), 0);
        player.Tap("Movie Night Button", 5);
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Movie Night/Free"); }, 3));
        EXPECT_FALSE(player.Sees("Movie Night/Watch"));
        EXPECT_FALSE(player.Sees("Movie Night/Bar 1/Claimed"));
    });
}

// The popup must come from the state of the farm: its screen is closed twice, once too early and
// once when the farm is ready, and nothing else differs.
TEST_F(PackPlayTest, AFarmReadyForItsNextLevelUnlocksMovieNightBeforeItsLevel)
{
    Seed("Experience_save_data", "60");
    Seed("SSK_FarmUnlocked", "1");
    Seed("Meat_save_data", "1000");
    Seed("Gem_save_data", "5");
    Start([](Player& player) {
        EXPECT_FALSE(player.Sees("Movie Night Button"));
        // 1.8 units in front of the farm, near enough for its button to be offered.
        Teleport(player, SceneObject::Find("Meat Farm")->GetTransform()->Position() - Vec3{0, 0, 1.8f});
        player.Tap("Meat Farm/Interaction/Button");
        player.Tap("Farm Screen/Close");
        player.Advance(2);
        EXPECT_FALSE(player.Sees("Movie Night/Close")) << "the farm is not yet full";

        player.Tap("Meat Farm/Interaction/Button");
        const Ref<MeatFarmUpgradeData> data = FindComponent<MeatFarmUpgradeController>()->UpgradeData();
        // Capacity is raised on the data itself and the rest through five taps on Buy. The farm
        // has to be ready before the screen closes, because closing it is what brings the offer.
        for (int i = 0; i < 5; ++i)
            data->UpgradeStat(data->GetCurrentCapacity());
        for (int i = 0; i < 5; ++i)
            player.Tap("Farm Screen/Rows/Buy");
        ASSERT_TRUE(FindComponent<MeatFarmUpgradeController>()->IsReadyForNextLevelUpgrade());
        player.Tap("Farm Screen/Close");
        ASSERT_TRUE(WaitFor(player, "Movie Night/Close", 5));
        player.Advance(0.5);
        player.Screenshot("movie_night_after_farm");
    });
}

// Follows one sequence from end to end: level-up, claim for a video, welcome pack, purchase. The
// pack is a turn within the level-up sequence, so the controller keeps running until it is dealt
// with.
TEST_F(PackPlayTest, TheWelcomePackOpensAfterTheLevelUpAndTheSequenceFinishesWhenBought)
{
    // Near enough to the next level that the 10 experience added below reach it.
    Seed("Experience_save_data", "125");
    Start([](Player& player) {
        const int64_t gems = CurrencyManager::Instance->GemCurrency->CurrencyInAccount();
        CurrencyManager::Instance->XpCurrency->AddToAccount(10);
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Level Up Reward/Claim 5x"); }, 15));
        player.Tap("Level Up Reward/Claim 5x");
        player.Tap("Reward Panel/Collect", 20);
        // The level pays 5 gems, and the 5x button makes that 25.
        EXPECT_EQ(CurrencyManager::Instance->GemCurrency->CurrencyInAccount(), gems + 25)
            << "five times the level's gems";
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Welcome Pack/Buy"); }, 8));
        EXPECT_TRUE(LevelUpActionsController::Instance->IsRunning());
        player.Advance(1);
        player.Screenshot("welcome_pack");
        // A reward of the pack tells what it is when tapped.
        player.Tap("Welcome Pack/Card 2");
        player.Advance(0.5);
        player.Screenshot("welcome_pack_preview");
        EXPECT_TRUE(player.Sees("Reward Preview"));
        // The preview lies over the pack, so it is closed before Buy is tapped.
        player.Tap("Reward Preview/Canvas/Backdrop");
        player.Advance(0.3);

        const int64_t diamonds = CurrencyManager::Instance->DiamondCurrency->CurrencyInAccount();
        player.Tap("Welcome Pack/Buy");
        player.Tap("Simulated Store/Accept", 5);
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Reward Panel/Collect"); }, 20));
        // The pack has to be gone by the time its rewards are shown.
        EXPECT_FALSE(player.Sees("Welcome Pack/Buy"));
        player.Tap("Reward Panel/Collect");
        EXPECT_EQ(CurrencyManager::Instance->DiamondCurrency->CurrencyInAccount(), diamonds + 250);
        EXPECT_TRUE(SaveSystem::GetBool("Welcome Pack Offer Purchased Key"));
        // Close was not tapped on the pack, so the purchase itself must end its turn; otherwise
        // the sequence would run on for good.
        EXPECT_TRUE(player.StepUntil([] { return !LevelUpActionsController::Instance->IsRunning(); }, 10));
        EXPECT_FALSE(player.Sees("Welcome Pack Button"));
    });
}

// Fills the popup directly, first with a pack of two rewards and then with the full one, without
// opening it.
TEST_F(PackPlayTest, AWelcomePackWithFewerRewardsThanCardsFillsTheLastCards)
{
    Start([](Player& player) {
        player.Step();
        // The popup has not been opened, so the search has to take in inactive objects.
        const Ref<WelcomePackPopupUI> preview = FindComponent<WelcomePackPopupUI>(Inactive::Include);
        const Ref<WelcomePackOfferData> offer = Assets::Load<WelcomePackOfferData>("Welcome Pack Offer");
        ASSERT_EQ(preview->m_ItemsPreview.size(), 4u);
        // Made in memory with the first two rewards of the real pack, so the loaded asset stays as
        // it is.
        const Ref<WelcomePackOfferData> small = Assets::Create<WelcomePackOfferData>();
        small->Rewards = {offer->Rewards[0], offer->Rewards[1]};
        preview->Initialize(small);
        const auto& cards = preview->m_ItemsPreview;
        // The cards fill from the end: with 2 rewards on 4 cards, reward i goes to card 4 - 2 + i,
        // so cards 2 and 3 show and the first two are hidden.
        EXPECT_FALSE(cards[0]->GetSceneObject()->IsActiveSelf());
        EXPECT_FALSE(cards[1]->GetSceneObject()->IsActiveSelf());
        ASSERT_TRUE(cards[2]->GetSceneObject()->IsActiveSelf() && cards[3]->GetSceneObject()->IsActiveSelf());
        EXPECT_EQ(cards[2]->RewardData, offer->Rewards[0]);
        EXPECT_EQ(cards[3]->RewardData, offer->Rewards[1]);

        // The same popup again with four rewards: the cards hidden a moment ago must come back,
        // and reward i is now on card i.
        preview->Initialize(offer);
        for (size_t i = 0; i < cards.size(); ++i) {
            EXPECT_TRUE(cards[i]->GetSceneObject()->IsActiveSelf()) << i;
            EXPECT_EQ(cards[i]->RewardData, offer->Rewards[i]) << i;
        }
    });
}

// The player's own club gives way to a lent pan, stays away through a chapter switch and comes
// back when the loan ends. After that the pan's pack opens and remains as a button.
TEST_F(PackPlayTest, AWeaponOnLoanSurvivesAChapterSwitchThenGoesBackAndItsPackIsOfferedOnce)
{
    Seed("Experience_save_data", "130");
    Seed("SSK_RightClawSlotUnlocked", "1");
    Start([](Player& player) {
        // Asks for the equipment on every call, so it still reads the present slot after
        // LoadChapter has replaced the scene.
        const auto slot = [] { return PlayerEquipment().EquipSlots.at(0).EquippedItemRuntimeData; };
        ItemInventory::Instance->AddItem(Assets::Load<ItemData>("Driftwood Club"), 1, Rarity::Common);
        // AddItem puts the new weapon at the end of the list, so back() is the club.
        const OwnedItem own = ItemInventory::Instance->m_AvailableItems.back();
        PlayerEquipment().EquipItem(own);
        PlayerEquipment().SaveEquippedItems();
        ASSERT_EQ(slot(), own);
        // The crab wakes in its nest, which counts as coming home.
        ASSERT_TRUE(WaitFor(player, "Frying Pan Try Out/No Thanks", 8));
        // Long enough for a second offer to turn up if both could be shown.
        player.Advance(3);
        EXPECT_FALSE(player.Sees("Umbrella Try Out/Get")) << "one offer at a time";
        player.Screenshot("tryout_ad");

        player.Tap("Frying Pan Try Out/No Thanks");
        // Turning down the video changes the same popup into a free offer. Get is there in both
        // forms, so the wait must also ask that No Thanks is gone.
        ASSERT_TRUE(player.StepUntil(
            [&] { return !player.Sees("Frying Pan Try Out/No Thanks") && player.CanTap("Frying Pan Try Out/Get"); },
            3));
        EXPECT_EQ(player.Reads("Frying Pan Try Out/Duration"), "Duration: 2 m");
        player.Advance(1);
        player.Screenshot("tryout_free");
        player.Tap("Frying Pan Try Out/Get");

        player.Advance(1);
        EXPECT_EQ(slot()->ItemDataReference->Name(), "Frying Pan");
        // The slot is locked for the length of the loan, so the lent weapon cannot be changed for
        // another.
        EXPECT_FALSE(PlayerEquipment().IsSlotUnlocked(0));
        EXPECT_TRUE(player.Sees("Frying Pan Try Out Timer/Plate"));
        EXPECT_TRUE(SaveSystem::GetBool("SSK_Frying Pan TryOut Done"));
        player.Screenshot("tryout_running");

        LevelManager::Instance->LoadChapter(ChapterId::Chapter2);
        player.Advance(1);
        WaitForControl(player);
        player.Advance(1);
        EXPECT_EQ(slot()->ItemDataReference->Name(), "Frying Pan");
        EXPECT_TRUE(player.Sees("Frying Pan Try Out Timer/Plate"));
        // The pack is not on sale while its weapon is still on loan.
        EXPECT_FALSE(player.Sees("Frying Pan Pack Button"));

        // A free loan lasts 120 seconds, so 125 more outlast it however little the chapter switch
        // has used up.
        player.Advance(125);
        EXPECT_EQ(slot(), own);
        EXPECT_TRUE(PlayerEquipment().IsSlotUnlocked(0));
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Frying Pan Pack/Close"); }, 5));
        player.Advance(0.5);
        player.Screenshot("weapon_pack");
        player.Tap("Frying Pan Pack/Close");
        player.Advance(1);
        // The flag records that the pack has been shown; from here on the player gets to it
        // through its button.
        EXPECT_TRUE(SaveSystem::GetBool("SSK_Frying Pan Pack Shown"));
        EXPECT_TRUE(player.Sees("Frying Pan Pack Button"));
    });
}

// Taking the weapon on loan raises the crab's power: the toast that says so and the loan's plate both show at once.
TEST_F(PackPlayTest, TheLoansPlateStandsClearOfThePowerToastOnEveryShape)
{
    Seed("Experience_save_data", "130");
    Seed("SSK_RightClawSlotUnlocked", "1");
    // Two upright shapes and one lying on its side, since the plates have different room on each.
    for (const Vec2i size : {Vec2i(540, 960), Vec2i(540, 1260), Vec2i(1200, 600)}) {
        // Puts both sides into one number for the failure message: 540 by 960 reads 5400960.
        SCOPED_TRACE(size.x * 10000 + size.y);
        // Has to be set before Start, which opens the game in this size.
        options.size = size;
        // Each shape takes the loan afresh.
        Seed("SSK_Frying Pan TryOut Done", "0");
        Start([size](Player& player) {
            ItemInventory::Instance->AddItem(Assets::Load<ItemData>("Driftwood Club"), 1, Rarity::Common);
            PlayerEquipment().EquipItem(ItemInventory::Instance->m_AvailableItems.back());
            ASSERT_TRUE(WaitFor(player, "Frying Pan Try Out/No Thanks", 8));
            player.Advance(3);
            player.Tap("Frying Pan Try Out/No Thanks");
            ASSERT_TRUE(player.StepUntil(
                [&] { return !player.Sees("Frying Pan Try Out/No Thanks") && player.CanTap("Frying Pan Try Out/Get"); },
                3));
            player.Advance(1);
            player.Tap("Frying Pan Try Out/Get");
            // One second after the loan begins, while the power toast is still up. Later there
            // would be no toast to compare with.
            player.Advance(1);
            player.Screenshot(fmt::format("loan_and_power_{}x{}", size.x, size.y));
            // Takes the descendant called Plate, because the screen object itself may be larger
            // than what is drawn. ScreenRect brings both plates into the same coordinates.
            const auto plate = [](const char* screen) {
                return RectOf(SceneObject::Find(screen)->GetTransform()->FindDescendant("Plate"))->ScreenRect();
            };
            const Rect loan = plate("Frying Pan Try Out Timer"), toast = plate("Stat Change");
            EXPECT_FALSE(loan.Overlaps(toast));
            for (const char* part : {"Hold/Shaker", "Hold/Rows"})
                EXPECT_FALSE(loan.Overlaps(RectOf(SceneObject::Find(part))->ScreenRect())) << part;
            // A plate pushed off the screen would overlap nothing and pass the checks above, so
            // its centre has to lie on the screen.
            EXPECT_TRUE(Rect::FromMinMax({}, Screen::Size()).Contains(loan.Center()));
        });
    }
}

TEST_F(PackPlayTest, OneWeaponPackIsOfferedAtATimeAndBuyingItPushesTheNextBack)
{
    Seed("Experience_save_data", "130");
    // Both try-outs are done and both packs unlocked, so the two have an equal claim. What keeps
    // the umbrella away is the rule of one pack at a time.
    for (const char* name : {"Frying Pan", "Umbrella"}) {
        Seed(std::string("SSK_") + name + " TryOut Done", "1");
        Seed(std::string(name) + " Pack Unlocked Key", "1");
    }
    Start([](Player& player) {
        const Ref<WeaponPackOfferData> pan = Assets::Load<WeaponPackOfferData>("Frying Pan Pack");
        const Ref<WeaponPackOfferData> umbrella = Assets::Load<WeaponPackOfferData>("Umbrella Pack");
        ASSERT_TRUE(WaitFor(player, "Frying Pan Pack/Buy"));
        EXPECT_TRUE(pan->IsOfferAvailable);
        EXPECT_FALSE(umbrella->IsOfferAvailable);
        EXPECT_FALSE(player.Sees("Umbrella Pack Button"));

        // Counted before the purchase, so that exactly one more weapon can be asked for
        // afterwards.
        const int64_t lentBefore = static_cast<int64_t>(ItemInventory::Instance->m_AvailableItems.size());
        player.Tap("Frying Pan Pack/Buy");
        player.Tap("Simulated Store/Accept", 5);
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Reward Panel/Collect"); }, 20));
        player.Tap("Reward Panel/Collect");
        EXPECT_EQ(static_cast<int64_t>(ItemInventory::Instance->m_AvailableItems.size()), lentBefore + 1);
        EXPECT_EQ(ItemInventory::Instance->m_AvailableItems.back()->ItemDataReference->Name(), "Frying Pan");
        EXPECT_TRUE(pan->IsPurchased());
        player.Advance(2);
        // A bought pack loses its button, and the umbrella must not move up into the free place at
        // once.
        EXPECT_FALSE(player.Sees("Frying Pan Pack Button"));
        EXPECT_FALSE(umbrella->IsOfferAvailable) << "it starts at its interval";

        // After 30 hours the umbrella's interval is over and its window has just opened.
        Clock::Advance(TimeSpan::FromHours(30));
        player.Advance(2);
        EXPECT_TRUE(umbrella->IsOfferAvailable);
        // The new pan's lesson points at the gear button, so the pack's button is only looked at.
        EXPECT_TRUE(player.Sees("Umbrella Pack Button"));
        // A little of the window has already passed, so the label reads a minute under six hours.
        EXPECT_EQ(player.Reads("Umbrella Pack Button/Label"), "05h.59m");
    });
}

// The player's own weapon leaves the inventory while the lent one is in the claw. When the loan
// ends there is nothing to give back, and the slot must simply be empty.
TEST_F(PackPlayTest, AWeaponMergedAwayDuringATryOutIsNotBroughtBack)
{
    Seed("Experience_save_data", "130");
    Seed("SSK_RightClawSlotUnlocked", "1");
    Start([](Player& player) {
        ItemInventory::Instance->AddItem(Assets::Load<ItemData>("Driftwood Club"), 1, Rarity::Common);
        const OwnedItem own = ItemInventory::Instance->m_AvailableItems.back();
        PlayerEquipment().EquipItem(own);
        PlayerEquipment().SaveEquippedItems();
        ASSERT_TRUE(WaitFor(player, "Frying Pan Try Out/Get", 8));
        player.Advance(3);
        // For an ad the loan is the longer one.
        player.Tap("Frying Pan Try Out/Get");
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Frying Pan Try Out Timer/Plate"); }, 20));
        // In seconds: five minutes for a video against the two of the free loan.
        EXPECT_EQ(SceneObject::Find("Frying Pan Try Out Timer")->GetComponent<WeaponTryoutTimerUI>()->TimerDuration(),
                  300);

        // Removed straight from the inventory, which is what the loan has to notice, as the weapon
        // is not in its slot at this time.
        ItemInventory::Instance->RemoveItem(own);
        player.Advance(305);
        // Putting the old weapon back here would equip one that the player no longer owns. The
        // slot still has to be unlocked, or it could not be used again.
        EXPECT_EQ(PlayerEquipment().EquipSlots.at(0).EquippedItemRuntimeData, nullptr);
        EXPECT_FALSE(own->Equipped);
        EXPECT_TRUE(PlayerEquipment().IsSlotUnlocked(0));
    });
}

TEST_F(PackPlayTest, TheAreaPackPopupPricesItsPackOnceTheStoreAnswers)
{
    Seed("Experience_save_data", "60");
    // Marks the pack as not bought, which lets it be offered. The key has no space before
    // "purchased" and has to be spelled just so.
    Seed("Area 2 Packpurchased key", "0");
    Start([](Player& player) {
        player.Advance(1);
        const Ref<AreaPack> pack = FindComponent<AreaPackPopupManager>()->GetPackForAreaNumber(2);
        ASSERT_TRUE(pack);
        // Opened before the store has told its prices.
        PurchaseManager::IsIapInitialized = false;
        // Shown directly, without a homecoming, since this test is about the price alone.
        InGameAreaPopupUI::Instance->Show(pack);
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Area Pack Popup/Pack/Area Pack/Buy"); }, 2));
        EXPECT_EQ(player.Reads("Area Pack Popup/Pack/Area Pack/Buy"), "---");
        PurchaseManager::IsIapInitialized = true;
        // The popup is already open, so the event has to bring the price into the card on display.
        // The flag is set before it, so the store counts as ready when listeners are called.
        PurchaseManager::Instance->OnStoreProductRetrieved.Raise();
        player.Step();
        const std::string price = player.Reads("Area Pack Popup/Pack/Area Pack/Buy");
        EXPECT_NE(price, "---");
        // Currency and notation are up to the store, so the test asks for no more than a digit.
        EXPECT_NE(price.find_first_of("0123456789"), std::string::npos) << price;
    });
}

// A homecoming means leaving the nest and entering it again, which is why the crab is first put
// outside and then walks in.
TEST_F(PackPlayTest, ComingHomeAfterANewAreaOffersItsPackOnce)
{
    Seed("Experience_save_data", "60");
    Seed("Area 2 Packpurchased key", "0");
    Start([](Player& player) {
        player.Advance(3);
        EXPECT_FALSE(player.Sees("Area Pack Popup/Close")) << "waking up in the nest is no homecoming";
        Teleport(player, {0, 0, 6});
        player.WalkTo("Nest");
        // The offer comes after a delay: not in the first 1.5 seconds after the walk, but in the 2
        // after those.
        player.Advance(1.5);
        EXPECT_FALSE(player.Sees("Area Pack Popup/Close"));
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Area Pack Popup/Close"); }, 2));
        EXPECT_TRUE(SaveSystem::GetBool("Area 2 Pack popup Showed"));
        EXPECT_EQ(player.Reads("Area Pack Popup/Pack/Area Pack/Title"), "Area 2 Pack");
        player.Advance(1);
        player.Screenshot("area_pack_popup");

        player.Tap("Area Pack Popup/Close");
        // Catches the popup on its way out for the screenshot; 1.5 seconds later it must be gone.
        player.Advance(0.4);
        player.Screenshot("area_pack_flying");
        player.Advance(1.5);
        EXPECT_FALSE(player.Sees("Area Pack Popup/Close"));

        // A second proper homecoming in the same scene, so what is tested is the limit and not the
        // trigger.
        Teleport(player, {0, 0, 6});
        player.WalkTo("Nest");
        player.Advance(3);
        EXPECT_FALSE(player.Sees("Area Pack Popup/Close")) << "once a scene";
    });
    // The next scene offers it again, and buying it sends the popup away.
    Start([](Player& player) {
        // The save goes on from the first scene with the "Showed" flag already true, so that flag
        // must not hold the offer back. The limit belongs to the scene.
        player.Advance(1.5);
        Teleport(player, {0, 0, 6});
        player.WalkTo("Nest");
        player.Tap("Area Pack Popup/Pack/Area Pack/Buy", 5);
        player.Tap("Simulated Store/Accept", 5);
        player.Tap("Reward Panel/Collect", 20);
        EXPECT_TRUE(SaveSystem::GetBool("Area 2 Packpurchased key"));
        // The purchase closes the popup by itself; nothing here taps its close button.
        player.Advance(2);
        EXPECT_FALSE(player.Sees("Area Pack Popup/Close"));
    });
}

// The offer becomes due while the upgrade screen is open. It must be held back and not dropped,
// and it appears once the screen is closed.
TEST_F(PackPlayTest, TheAreaPackWaitsForAnOpenScreenAndATapBesideItClosesItAtOnce)
{
    Seed("Experience_save_data", "60");
    Seed("Area 2 Packpurchased key", "0");
    Start([](Player& player) {
        player.Advance(3);
        Teleport(player, {0, 0, 6});
        player.WalkTo("Nest");
        player.Tap("Upgrade Button");
        // Past the delay of the offer, so by now it is the open screen that holds it back.
        player.Advance(4);
        EXPECT_FALSE(player.Sees("Area Pack Popup/Close")) << "not over the screen the player opened";
        player.Tap("Upgrade Screen/Close");
        // Asks whether the backdrop is seen, not whether a button can be tapped, so the wait ends
        // while the popup is still coming in.
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Area Pack Popup/Backdrop"); }, 2));

        // Still on its way in, it lets a tap beside it close it.
        player.TapAt({10, Screen::Size().y / 2});
        player.Advance(1.5);
        EXPECT_FALSE(player.Sees("Area Pack Popup/Backdrop"));
        // The popup has taken its backdrop with it, and the screen below accepts taps again.
        EXPECT_TRUE(player.CanTap("Upgrade Button"));
    });
}

TEST_F(PackPlayTest, TheAreaPackWaitsWhileTheChestStationIsOpen)
{
    Seed("Experience_save_data", "60");
    Seed("Area 2 Packpurchased key", "0");
    // Without the chest tutorial and with the station unlocked, standing at it opens its slots.
    Seed("ChestOpenerTutorialKey", "1");
    Seed("SSK_TreasureChestStationUnlocked", "1");
    Start([](Player& player) {
        player.Advance(3);
        Teleport(player, {0, 0, 6});
        player.WalkTo("Nest");
        // Home, and on to the station beside the nest before the offer's delay has run.
        Teleport(player, {9, 0, -13});
        player.Advance(4);
        // Asserted, because the check that follows says nothing unless the station is really open.
        ASSERT_TRUE(player.Sees("Chest Screen/Slot 0"));
        EXPECT_FALSE(player.Sees("Area Pack Popup/Close")) << "not over the station's slots";
        // Away from the station the offer that was held back has to come without any further help.
        Teleport(player, {0, 0, -4});
        EXPECT_TRUE(player.StepUntil([&] { return player.CanTap("Area Pack Popup/Close"); }, 4));
    });
}

TEST_F(PackPlayTest, TheAreaPackWaitsWhileTheCameraShowsWhereSomethingIs)
{
    Seed("Experience_save_data", "60");
    Seed("Area 2 Packpurchased key", "0");
    Start([](Player& player) {
        player.Advance(3);
        Teleport(player, {0, 0, 6});
        // Put straight onto the nest instead of walking, so the offer's delay begins at a known
        // moment and the half second below falls within it.
        Teleport(player, SceneObject::Find("Nest")->GetTransform()->Position());
        // Home, and a quest taken before the offer's delay has run: the camera swings to its target, and its banner
        // waits for the player to go on.
        player.Advance(0.5);
        // The camera move and the banner are started by hand, in place of taking a real quest.
        FocusObjectController::Instance->FocusObject(SceneObject::Find("Nest")->GetTransform());
        TargetDetectedUI::Instance->PlayShow();
        // Well past the offer's delay. The banner is still waiting for its Continue, and that has
        // to be enough to hold the offer back.
        player.Advance(6);
        EXPECT_FALSE(player.Sees("Area Pack Popup/Close")) << "not over the target";
        player.Tap("Target Detected/Continue");
        EXPECT_TRUE(player.StepUntil([&] { return player.CanTap("Area Pack Popup/Close"); }, 4));
    });
}

// Here the offer has to wait for another offer and not for a screen the player opened.
TEST_F(PackPlayTest, TheAreaPackWaitsUntilTheTryOutIsAnswered)
{
    Seed("Experience_save_data", "130");
    Seed("SSK_RightClawSlotUnlocked", "1");
    Seed("Area 2 Packpurchased key", "0");
    Start([](Player& player) {
        ASSERT_TRUE(WaitFor(player, "Frying Pan Try Out/Get", 8));
        // The homecoming takes place behind the open try-out, so the area pack becomes due while
        // the question is still unanswered.
        Teleport(player, {0, 0, 6});
        Teleport(player, SceneObject::Find("Nest")->GetTransform()->Position());
        player.Advance(4);
        EXPECT_FALSE(player.Sees("Area Pack Popup/Backdrop")) << "not over the try-out";
        player.Tap("Frying Pan Try Out/No Thanks");
        EXPECT_TRUE(player.StepUntil([&] { return player.Sees("Area Pack Popup/Backdrop"); }, 4));
    });
}

TEST_F(PackPlayTest, TheAreaPackWaitsWhileSomeoneSpeaks)
{
    Seed("Experience_save_data", "60");
    Seed("Area 2 Packpurchased key", "0");
    Start([](Player& player) {
        player.Advance(3);
        Teleport(player, {0, 0, 6});
        // A speaker met on the way home: every tap moves the lines on, one on the offer's close button too.
        const Ref<GameDialogueActor> speaker = FindComponent<GameDialogueActor>();
        // Asserted, since without a running dialogue the rest of the test would prove nothing.
        ASSERT_TRUE(speaker && speaker->StartDialogue(false, true));
        player.WalkTo("Nest");
        player.Advance(4);
        // The lines must still be going on after 4 seconds, or the closed popup below would have
        // another reason.
        ASSERT_TRUE(DialogueSystemUI::Instance->IsSpeaking());
        EXPECT_FALSE(player.Sees("Area Pack Popup/Close")) << "not while someone speaks";
        // Taps until the speaker is done, however many lines there are. The limit of 40 ends the
        // loop if the dialogue does not, and the assert after it reports that.
        for (int taps = 0; taps < 40 && DialogueSystemUI::Instance->IsSpeaking(); ++taps) {
            player.Tap("Dialogue/Tap Area");
            player.Advance(0.3);
        }
        ASSERT_FALSE(DialogueSystemUI::Instance->IsSpeaking());
        EXPECT_TRUE(player.StepUntil([&] { return player.CanTap("Area Pack Popup/Close"); }, 4))
            << "once the lines end";
    });
}

TEST_F(PackPlayTest, AnAreaPackWithoutACardOpensNoPopup)
{
    Seed("Experience_save_data", "60");
    Seed("Area 2 Packpurchased key", "0");
    beforeStart = [](Player&) {
        // In YAML a ~ is null, so this override takes the card template away from the pack. It is
        // added before the start, so it is in place when the pack is used.
        Content::AddFile("test/areapack.add.yaml", "- {asset: Area 2 Pack, order: 999, set: {PackUITemplate: ~}}");
    };
    Start([](Player& player) {
        player.Advance(1.5);
        Teleport(player, {0, 0, 6});
        player.WalkTo("Nest");
        player.Advance(4);
        EXPECT_FALSE(player.Sees("Area Pack Popup/Close"));
        // Nothing was shown, so nothing may be recorded as shown.
        EXPECT_FALSE(SaveSystem::GetBool("Area 2 Pack popup Showed"));
        // Exactly one warning for the one homecoming, not one for every step that the offer is
        // due.
        EXPECT_EQ(player.Logged(LogLevel::Warning, "has no card to show"), 1);
    });
}

// Fires the event by hand in place of playing the quest, once to open the pack and once more to
// show that a repeat opens nothing.
TEST_F(PackPlayTest, ASideQuestStepDoneOpensTheWelcomePackOnce)
{
    Seed("Experience_save_data", "20");
    Start([](Player& player) {
        const Ref<SideQuestObjectiveEventSO> event = Assets::Load<SideQuestObjectiveEventSO>("Welcome Pack Event");
        const Ref<BaseSideQuest> quest = Assets::Load<BaseSideQuest>("Ch1 - Garden Pests - Single");
        // Guards the content: if the quest did not list this event, firing it by hand would test a
        // link that the game does not have.
        ASSERT_TRUE(quest->ContainsSideQuestObjectiveEventSO(event));
        Objective& step = *quest->GetSubObjectiveAtIndex(0);
        player.Advance(2);
        event->FireObjectiveCompletedEvent(step);
        // Still short of the two seconds that the pack waits after the step; the wait below covers
        // the rest.
        player.Advance(1.5);
        EXPECT_FALSE(player.Sees("Welcome Pack/Close")) << "two seconds later";
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Welcome Pack/Close"); }, 3));
        EXPECT_TRUE(SaveSystem::GetBool("Welcome Pack Offer Unlocked Key"));
        player.Tap("Welcome Pack/Close");
        player.Advance(1);
        EXPECT_TRUE(player.Sees("Welcome Pack Button"));

        event->FireObjectiveCompletedEvent(step);
        // Past those two seconds again, so a second popup would have had time to open.
        player.Advance(3);
        EXPECT_FALSE(player.Sees("Welcome Pack/Close"));
    });
}

// The screen is opened before the event is fired, so the pack's delay runs out underneath it.
TEST_F(PackPlayTest, AWelcomePackStepDoneInAScreenWaitsUntilItIsClosed)
{
    Seed("Experience_save_data", "20");
    Start([](Player& player) {
        const Ref<SideQuestObjectiveEventSO> event = Assets::Load<SideQuestObjectiveEventSO>("Welcome Pack Event");
        Objective& step = *Assets::Load<BaseSideQuest>("Ch1 - Garden Pests - Single")->GetSubObjectiveAtIndex(0);
        player.Advance(2);
        player.Tap("Upgrade Button");
        event->FireObjectiveCompletedEvent(step);
        // Twice the pack's delay, so it is the open screen that holds the pack back.
        player.Advance(4);
        EXPECT_FALSE(player.Sees("Welcome Pack/Close"));
        player.Tap("Upgrade Screen/Close");
        // Held back but not forgotten: closing the screen is enough, with no second event.
        EXPECT_TRUE(player.StepUntil([&] { return player.CanTap("Welcome Pack/Close"); }, 3));
    });
}

// The player agrees to the video, but none can be shown. The popup must then offer the same free
// loan as after a refusal instead of leaving the player with nothing.
TEST_F(PackPlayTest, WithNoAdToShowTheTryOutTurnsFree)
{
    Seed("Experience_save_data", "130");
    Seed("SSK_RightClawSlotUnlocked", "1");
    // Sets the ads to fail, and has to be written before the game starts.
    WriteSettings("ads: {state: failing}");
    // The failing ad logs an error that the test expects; the text names which errors are let
    // through.
    beforeStart = [](Player& player) { player.AllowError("[Orvanta."); };
    Start([](Player& player) {
        ASSERT_TRUE(WaitFor(player, "Frying Pan Try Out/Get", 8));
        // Get and not No Thanks, so the change to the free form comes from the failed ad.
        player.Tap("Frying Pan Try Out/Get");
        ASSERT_TRUE(player.StepUntil(
            [&] { return !player.Sees("Frying Pan Try Out/No Thanks") && player.CanTap("Frying Pan Try Out/Get"); },
            3));
        EXPECT_EQ(player.Reads("Frying Pan Try Out/Duration"), "Duration: 2 m");
        player.Advance(1);
        player.Screenshot("tryout_no_ad");
        // This second Get needs no ad, so the loan starts although ads still fail.
        player.Tap("Frying Pan Try Out/Get");
        player.Advance(1);
        EXPECT_TRUE(player.Sees("Frying Pan Try Out Timer/Plate"));
        const OwnedItem lent = PlayerEquipment().EquipSlots.at(0).EquippedItemRuntimeData;
        ASSERT_TRUE(lent);
        EXPECT_EQ(lent->ItemDataReference->Name(), "Frying Pan");
    });
}

// A loan outlives a chapter switch: the next chapter's timer goes on from what was left, less the loading time.
TEST_F(PackPlayTest, ALoanGoesOnAcrossAChapterSwitchAndThenGivesTheClawBack)
{
    Seed("Experience_save_data", "130");
    Seed("SSK_RightClawSlotUnlocked", "1");
    WriteSettings("ads: {state: failing}");
    beforeStart = [](Player& player) { player.AllowError("[Orvanta."); };
    Start([](Player& player) {
        // Whatever the claw holds at the start, be it nothing, is what has to be back in it at the
        // end.
        const OwnedItem own = PlayerEquipment().EquipSlots.at(0).EquippedItemRuntimeData;
        ASSERT_TRUE(WaitFor(player, "Frying Pan Try Out/Get", 8));
        player.Tap("Frying Pan Try Out/Get");
        ASSERT_TRUE(player.StepUntil(
            [&] { return !player.Sees("Frying Pan Try Out/No Thanks") && player.CanTap("Frying Pan Try Out/Get"); },
            3));
        player.Advance(1);
        player.Tap("Frying Pan Try Out/Get");
        player.Advance(10);
        // Looks the timer up again on every call, because the one found before the switch goes
        // with its chapter.
        const auto timer = [] {
            return SceneObject::Find("Frying Pan Try Out Timer")->GetComponent<WeaponTryoutTimerUI>();
        };
        const float left = timer()->CurrentTime();
        const OwnedItem lent = PlayerEquipment().EquipSlots.at(0).EquippedItemRuntimeData;
        // Makes sure that the claw really holds something else now, or the comparisons after the
        // switch could pass without a loan.
        ASSERT_TRUE(lent && lent != own);

        const double switchedAt = Time::Real();
        LevelManager::Instance->LoadChapter(ChapterId::Chapter1);
        player.Advance(1);
        WaitForControl(player);
        // The loan also runs down while the chapter loads, so that time is measured and taken off:
        // with 110 seconds left and 3 of loading, the timer should stand at 107, give or take half
        // a second.
        const double loading = Time::Real() - switchedAt;
        ASSERT_TRUE(timer()->IsTimerActive());
        EXPECT_LE(timer()->CurrentTime(), left - loading + 0.5);
        EXPECT_GE(timer()->CurrentTime(), left - loading - 0.5);
        // The full length stays 120 while the time left goes down; a timer started afresh with the
        // remainder would show a smaller length here.
        EXPECT_EQ(timer()->TimerDuration(), 120);
        EXPECT_EQ(PlayerEquipment().EquipSlots.at(0).EquippedItemRuntimeData, lent);
        EXPECT_FALSE(PlayerEquipment().EquipSlots.at(0).IsUnlocked()) << "locked while lent";

        // Goes by what the timer says is left, as a fixed time would depend on how long the
        // loading took.
        player.Advance(timer()->CurrentTime() + 1);
        EXPECT_EQ(PlayerEquipment().EquipSlots.at(0).EquippedItemRuntimeData, own);
        EXPECT_TRUE(PlayerEquipment().EquipSlots.at(0).IsUnlocked());
        EXPECT_TRUE(SaveSystem::GetBool("SSK_Frying Pan TryOut Done"));
    });
}

// The same tap beside the popup is made twice: the first form of the offer must ignore it, and the
// free form must close.
TEST_F(PackPlayTest, TheFreeTryOutClosesOnATapBesideItAndLendsNothing)
{
    Seed("Experience_save_data", "130");
    Seed("SSK_RightClawSlotUnlocked", "1");
    Start([](Player& player) {
        const OwnedItem own = PlayerEquipment().EquipSlots.at(0).EquippedItemRuntimeData;
        ASSERT_TRUE(WaitFor(player, "Frying Pan Try Out/No Thanks", 8));
        player.Advance(1);
        // The paid offer is refused only through No thanks.
        player.TapAt({20, 20});
        player.Advance(1);
        EXPECT_TRUE(player.CanTap("Frying Pan Try Out/No Thanks"));

        player.Tap("Frying Pan Try Out/No Thanks");
        ASSERT_TRUE(player.StepUntil(
            [&] { return !player.Sees("Frying Pan Try Out/No Thanks") && player.CanTap("Frying Pan Try Out/Get"); },
            3));
        player.Advance(1);
        player.Screenshot("tryout_free_one_row");
        player.TapAt({20, 20});
        ASSERT_TRUE(player.StepUntil([&] { return !player.Sees("Frying Pan Try Out/Get"); }, 2));
        player.Advance(1);
        // Closing is not accepting: no weapon is lent and no timer started. The Done flag is saved
        // when a loan is taken, so it has to stay unset here.
        EXPECT_EQ(PlayerEquipment().EquipSlots.at(0).EquippedItemRuntimeData, own);
        EXPECT_FALSE(player.Sees("Frying Pan Try Out Timer/Plate"));
        EXPECT_FALSE(SaveSystem::GetBool("SSK_Frying Pan TryOut Done"));
        // The popup is gone for good and nothing invisible still takes the taps.
        EXPECT_TRUE(player.CanTap("Pause Button"));
    });
}

TEST_F(PackPlayTest, TheTryOutWaitsUntilTheLaunchsGreetingsAreOver)
{
    // Enough experience for at least one greeting at launch, as checked at the end.
    Seed("Experience_save_data", "240");
    Seed("SSK_RightClawSlotUnlocked", "1");
    Start([](Player& player) {
        bool underGreetings = false;
        int greetingsSeen = 0;
        ASSERT_TRUE(player.StepUntil(
            [&] {
                const bool tryOut = player.Sees("Frying Pan Try Out/No Thanks");
                const bool greeting = StartingPopupManager::Instance->IsCurrentlyRunning;
                // Gathered on every step, since an overlap might last for a single one and be over
                // when the wait ends.
                underGreetings |= tryOut && greeting;
                // The player answers each greeting as it comes.
                for (const Ref<UIPanel>& panel : FindComponents<UIPanel>())
                    if (panel->IsVisible() && !UIPanel::IsOpeningUI() && panel->Name() != "Frying Pan Try Out" &&
                        panel->IsFullFocusUI()) {
                        // Reached by an open full-focus panel other than the try-out, when no
                        // panel is on its way in.
                        ++greetingsSeen;
                        // Complete ends the hiding at once, so the next step does not find the
                        // same panel still on its way out.
                        panel->PlayHide().Complete();
                    }
                return tryOut && !greeting;
            },
            60));
        // With no greeting at all the try-out would have had nothing to wait for, and the last
        // check would pass emptily.
        EXPECT_GE(greetingsSeen, 1);
        EXPECT_FALSE(underGreetings);
    });
}

TEST_F(PackPlayTest, NoSecondTryOutIsOfferedWhileALoanRuns)
{
    Seed("Experience_save_data", "640");
    Seed("SSK_RightClawSlotUnlocked", "1");
    Start([](Player& player) {
        // Hides full-focus panels as the player would, but spares those with "Try Out" in their
        // name, since a second try-out is what the test is looking for.
        const auto answerGreetings = [&] {
            for (const Ref<UIPanel>& panel : FindComponents<UIPanel>())
                if (panel->IsVisible() && !UIPanel::IsOpeningUI() && panel->IsFullFocusUI() &&
                    panel->Name().find("Try Out") == std::string::npos)
                    panel->PlayHide().Complete();
        };
        ASSERT_TRUE(player.StepUntil(
            [&] {
                // Called during this wait alone; once the loan has begun, the test hides nothing
                // more.
                answerGreetings();
                return player.CanTap("Frying Pan Try Out/No Thanks");
            },
            60));
        player.Tap("Frying Pan Try Out/No Thanks");
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Frying Pan Try Out/Get"); }, 3));
        player.Advance(0.5);
        player.Tap("Frying Pan Try Out/Get");
        bool second = false;
        // Looks 20 times, half a second apart, so 10 seconds in all, and keeps a popup that was
        // seen at any of the looks.
        for (int step = 0; step < 20; ++step) {
            player.Advance(0.5);
            for (const char* pack : {"Umbrella Try Out", "Butter Knife Try Out"})
                second |= player.Sees(std::string(pack) + "/No Thanks") || player.Sees(std::string(pack) + "/Get");
        }
        // The timer is still up at the end, so all of those looks fell within the loan.
        EXPECT_TRUE(player.Sees("Frying Pan Try Out Timer/Plate"));
        EXPECT_FALSE(second);
    });
}

// The homecoming that brings the try-out is made to fall together with feature unlocks, whose
// animations have to play out first.
TEST_F(PackPlayTest, TheTryOutWaitsForTheUnlockAnimationsToEnd)
{
    Seed("Experience_save_data", "130");
    Start([](Player& player) {
        // Without a claw at the wake-up the trigger waits for the next visit home.
        player.Advance(3);
        ASSERT_FALSE(player.Sees("Frying Pan Try Out/No Thanks"));
        // The claw slot is opened after the wake-up, so the try-out has a slot to lend into but
        // has not been triggered yet.
        PlayerEquipment().EquipSlots.at(0).SetUnlock(true);
        const Ref<UnlockFeatureUI> unlock = UnlockFeatureUI::Instance;
        // Counts the locked features and unlocks the first two. The count goes on past them: with
        // five locked features it ends at 5, with two unlocked. All that matters below is that it
        // is above 0.
        int queued = 0;
        for (const Ref<NewFeatureUnlock>& feature : FindComponents<NewFeatureUnlock>())
            if (!feature->IsUnlocked() && queued++ < 2)
                feature->UnlockButton();
        ASSERT_GT(queued, 0);
        // Raised by hand, so that coming home falls on the same moment as the unlocks, with no
        // walk in between.
        PlayerBaseOperations::Instance->PlayerEnterBaseEvent.Raise();

        bool overlapped = false, animated = false;
        ASSERT_TRUE(player.StepUntil(
            [&] {
                const bool shown = player.Sees("Frying Pan Try Out/No Thanks");
                // Both flags are kept from step to step: one says that an animation was seen at
                // all, the other that the try-out was up while one was playing.
                animated |= unlock->IsVisible();
                overlapped |= shown && unlock->IsPlaying();
                return shown;
            },
            30));
        // Without an animation there would have been nothing to wait for, and the check for an
        // overlap would mean nothing.
        EXPECT_TRUE(animated);
        EXPECT_FALSE(overlapped);
    });
}

// Two popups are held back by the same screen, one after the other: first the try-out, then the
// pack that follows the loan.
TEST_F(PackPlayTest, TheTryOutAndItsPackWaitUntilTheScreenThePlayerOpenedIsClosed)
{
    Seed("Experience_save_data", "130");
    Start([](Player& player) {
        // Without a claw at the wake-up the trigger waits for the next visit home, which comes with a screen open.
        player.Advance(3);
        PlayerEquipment().EquipSlots.at(0).SetUnlock(true);
        player.Tap("Upgrade Button");
        // Home while the upgrade screen is open; the event is raised directly, so the crab need
        // not move.
        PlayerBaseOperations::Instance->PlayerEnterBaseEvent.Raise();
        player.Advance(4);
        EXPECT_FALSE(player.Sees("Frying Pan Try Out/No Thanks"));
        player.Tap("Upgrade Screen/Close");
        // No second homecoming is needed: the try-out that was held back comes by itself within 3
        // seconds.
        ASSERT_TRUE(WaitFor(player, "Frying Pan Try Out/No Thanks", 3));
        player.Tap("Frying Pan Try Out/No Thanks");
        ASSERT_TRUE(player.StepUntil(
            [&] { return !player.Sees("Frying Pan Try Out/No Thanks") && player.CanTap("Frying Pan Try Out/Get"); },
            3));
        player.Advance(1);
        player.Tap("Frying Pan Try Out/Get");
        player.Advance(1);
        ASSERT_TRUE(player.Sees("Frying Pan Try Out Timer/Plate"));

        // The loan ends while the screen is open.
        player.Tap("Upgrade Button");
        // Longer than the 120 seconds of the free loan, so it runs out behind the screen.
        player.Advance(130);
        EXPECT_FALSE(player.Sees("Frying Pan Pack/Close"));
        player.Tap("Upgrade Screen/Close");
        // The end of the loan is not lost either: the pack opens once the screen is out of the
        // way.
        EXPECT_TRUE(player.StepUntil([&] { return player.CanTap("Frying Pan Pack/Close"); }, 5));
    });
}

} // namespace
} // namespace Pelanor
