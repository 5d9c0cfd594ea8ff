/*
 * Checks rare turns in a chest's journey from a spawner to the crab's carrier, into a station slot
 * and out through the opening screen. Each test hands Start a lambda that drives the game through
 * Player: it moves the crab, lets time pass and taps named buttons, then compares live objects,
 * saved strings and on-screen text. Much of the state is reached through Instance singletons, so
 * the helpers are called inside that lambda. Steps within a test build on one another, because
 * balances, slots and carried chests stay as earlier steps left them.
 */
#include "engine/content/Content.h"
#include "engine/render/VirtualCamera.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/controls/CameraController.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/chests/carrying/ChestModel.h"
#include "game/chests/carrying/PlayerChestCarrier.h"
#include "game/chests/slots/ChestManager.h"
#include "game/chests/slots/TreasureChestData.h"
#include "game/chests/spawning/ChestSpawner.h"
#include "game/chests/spawning/TreasureChestManager.h"
#include "game/chests/station/ChestOpenerUI.h"
#include "game/chests/station/TreasureChestStationWorldSlots.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/time/TimeManager.h"
#include "tests/support/GameTest.h"

using namespace Pelanor;

namespace {

// Holds no state of its own: the helpers are static and look things up afresh on each call, so a
// count taken after a step reflects that step.
class ChestEdges : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Both values are written before any test body calls Start, so they are in place by the
        // time the game runs.
        Seed("ChestOpenerTutorialKey", "1");
        Seed("SSK_TreasureChestStationUnlocked", "1");
    }

    // Searches inactive spawners too and returns the first whose id matches, or null when none
    // does. A caller that goes on to use the result needs the id to exist.
    static Ref<ChestSpawner> Spawner(std::string_view id)
    {
        for (const Ref<ChestSpawner>& spawner : FindComponents<ChestSpawner>(Inactive::Include))
            if (spawner->UniqueSpawnerID() == id)
                return spawner;
        return nullptr;
    }

    // Collects inactive models as well, then adds 1 for each that is active in the hierarchy. Zero
    // therefore means either no model at all or only hidden ones.
    static int ShownModels(const Ref<Component>& below)
    {
        int shown = 0;
        for (const Ref<ChestModel>& model : below->GetComponentsInChildren<ChestModel>(Inactive::Include))
            shown += model->GetSceneObject()->IsActiveInHierarchy();
        return shown;
    }

    static Ref<PlayerChestCarrier> Carrier() { return LevelController::Instance->PlayerEntity->PlayerChestCarrier(); }
    // Gives a reference to the manager's own slot, so unlocking or assigning through it changes
    // the live station. The index counts from zero and is not checked here.
    static TreasureChestSlotData& Slot(int index) { return ChestManager::Instance->TreasureChestSlots()[index]; }

    static int ShownWorldSlots()
    {
        int shown = 0;
        for (const Ref<TreasureChestWorldSlotView>& view :
             FindComponents<TreasureChestWorldSlotView>(Inactive::Include))
            shown += view->GetSceneObject()->IsActiveInHierarchy();
        return shown;
    }
};

TEST_F(ChestEdges, AChapterBeingLeftLeavesNoSpawnerToAskForItsChest)
{
    Start([](Player& player) {
        const Ref<TreasureChestManager> manager = TreasureChestManager::Instance;
        // An empty list would let the checks below pass without testing anything.
        ASSERT_FALSE(manager->ChestSpawners.empty());
        // As the old chapter's spawners are when the starting popups look, before the new chapter lists its own.
        for (const Ref<ChestSpawner>& spawner : manager->ChestSpawners)
            Destroy(spawner->GetSceneObject());
        // Nothing here takes the destroyed spawners off the manager's list. After one step the
        // query and the focus controller are both expected to pass over them.
        player.Step();
        EXPECT_TRUE(manager->GetChestSpawnersWithAvailableChestToPickup().empty());
        EXPECT_FALSE(FindComponent<ChestSpawnerFocusController>()->IsAvailableNow());
    });
}

TEST_F(ChestEdges, OneChestFliesAtATimeAndAFreeChestReplacesAForcedOne)
{
    Start([](Player& player) {
        const Ref<ChestSpawner> beach = Spawner("beach"), far = Spawner("area3");
        ASSERT_TRUE(beach && far);
        beach->ForceSpawnChest();
        far->ForceSpawnChest();
        ASSERT_TRUE(beach->HasChestOnSpawner() && far->HasChestOnSpawner());

        // The beach chest is still in the air as the crab reaches the other one.
        Teleport(player, beach->GetTransform()->Position());
        player.Advance(0.3);
        Teleport(player, far->GetTransform()->Position());
        // Long enough for the first flight to end and for a second pickup to begin if one were
        // allowed, so the chest left at the second spawner shows a refusal and not a lack of time.
        player.Advance(2);
        EXPECT_TRUE(Carrier()->IsCarryingChest());
        EXPECT_FALSE(beach->HasChestOnSpawner());
        EXPECT_TRUE(far->HasChestOnSpawner()) << "the second spawner keeps its chest";
        EXPECT_EQ(ShownModels(far), 1);

        far->DropFreeChest();
        player.Advance(1);
        EXPECT_EQ(ShownModels(far), 1) << "the forced chest made way for the free one";
        // A count of one would also hold if the free chest had been turned away, so the saved
        // entry is checked too. Its key ends in the spawner's id, here ChestSpawner_area3.
        EXPECT_EQ(SaveSystem::GetString(fmt::format("ChestSpawner_{}", far->UniqueSpawnerID())), "starter");

        // A destroyed spawner's timer no longer follows the console's skips.
        const size_t timers = TimeManager::OnTimeForwardByAnHour.List().size();
        Destroy(far->GetSceneObject());
        player.Advance(0.1);
        EXPECT_EQ(TimeManager::OnTimeForwardByAnHour.List().size(), timers - 1);
        // Runs the listeners that remain; one left behind by the destroyed spawner would be called
        // here.
        TimeManager::OnTimeForwardByAnHour.Raise();
    });
}

TEST_F(ChestEdges, TheStationOffersSlotsUnvisitedAndKeepsAChestOnTheCrabWithoutRoom)
{
    Start([](Player& player) {
        CurrencyManager::Instance->DiamondCurrency->AddToAccount(10'000);
        player.Advance(1);
        EXPECT_EQ(ShownWorldSlots(), 1);

        // Bought before the crab has ever stood at the station.
        Slot(1).UnlockSlot();
        // Saved keys use the same zero-based index as Slot, so buying slot 1 puts slot 2 on offer.
        // The shown world slots go 1, 2, 3 over the two purchases.
        EXPECT_EQ(SaveSystem::GetString("Slot-2-state"), "Unlockable");
        EXPECT_EQ(ShownWorldSlots(), 2);
        Slot(2).UnlockSlot();
        EXPECT_EQ(ShownWorldSlots(), 3) << "the last purchase leaves no slot to offer";

        const Ref<TreasureChestData> golden = ChestManager::Instance->GetTreasureChestByID("golden");
        // All three slots must be filled, or the wooden chest on the crab would find room and the
        // next check would fail.
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(Slot(i).AssignChest(golden));
        Carrier()->AddChestToCarrier(ChestManager::Instance->GetTreasureChestByID("wooden"));
        Teleport(player, {9, 0, -13});
        player.Advance(2);
        EXPECT_TRUE(Carrier()->IsCarryingChest()) << "no slot is free";
        // Kept so that the same camera is read twice: priority 0 while the screen is open, 101
        // once it is closed.
        const Ref<VirtualCamera> gameplay = CameraController::Instance->GameplayCam();
        player.Advance(4);
        EXPECT_TRUE(ChestOpenerUI::Instance->IsVisible());
        EXPECT_EQ(gameplay->Priority(), 0) << "the screen zooms in";
        player.Tap("Chest Screen/Close");
        EXPECT_EQ(gameplay->Priority(), 101) << "its close button zooms out";

        // A full station: a spawner's chest stays, and the spawner says why.
        const Ref<ChestSpawner> beach = Spawner("beach");
        beach->ForceSpawnChest();
        Teleport(player, beach->GetTransform()->Position());
        player.Advance(2.5);
        EXPECT_TRUE(beach->HasChestOnSpawner());
        EXPECT_TRUE(beach->GetTransform()->FindDescendant("No Slot")->GetSceneObject()->IsActiveInHierarchy());
        player.Screenshot("no_slot");
        // Walking away from the spawner is what takes its notice down again.
        Teleport(player, {0, 0, -4});
        player.Advance(0.5);
        EXPECT_FALSE(beach->GetTransform()->FindDescendant("No Slot")->GetSceneObject()->IsActiveInHierarchy());

        // Fewer slots than buttons: the spare buttons hide.
        std::vector<TreasureChestSlotData> fewer(ChestManager::Instance->TreasureChestSlots().begin(),
                                                 ChestManager::Instance->TreasureChestSlots().begin() + 2);
        // The copies cover indexes 0 and 1, so button "Slot 1" stays and "Slot 2" has no data
        // behind it.
        ChestOpenerUI::Instance->OnDataInitialized(fewer);
        // Reads the button's own flag, so the answer does not depend on whether the screen around
        // it is showing.
        const auto button = [](std::string_view name) {
            return ChestOpenerUI::Instance->GetTransform()->FindDescendant(name)->GetSceneObject()->IsActiveSelf();
        };
        EXPECT_FALSE(button("Slot 2"));
        EXPECT_TRUE(button("Slot 1"));
        // Puts the full list back before the shortened copy goes out of scope.
        ChestOpenerUI::Instance->OnDataInitialized(ChestManager::Instance->TreasureChestSlots());
    });
}

TEST_F(ChestEdges, AChestWithoutAModelIsStillCarriedAndHandedOver)
{
    Start([](Player& player) {
        // The chest is defined in text and names no model, which gives the zero count below while
        // the carrier still reports a chest.
        Content::AddFile("test/Driftwood Chest.yaml",
                         "asset: TreasureChestData\nkey: driftwood\nChestConfig: Wooden "
                         "Contents\nUnlockTime: {m_Minute: 5}\nm_BonusChestConfig: Small Bonus Contents\n");
        const Ref<TreasureChestData> driftwood = Assets::Load<TreasureChestData>("test/Driftwood Chest");

        Carrier()->AddChestToCarrier(driftwood);
        EXPECT_TRUE(Carrier()->IsCarryingChest());
        EXPECT_EQ(ShownModels(Carrier()), 0);

        Teleport(player, {9, 0, -13});
        player.Advance(2);
        EXPECT_FALSE(Carrier()->IsCarryingChest());
        // With every slot free the chest lands in the first one, and the slot refers to the very
        // asset that was loaded.
        EXPECT_EQ(Slot(0).TreasureChestData, driftwood);
        EXPECT_EQ(SaveSystem::GetString("Slot-0-state"), "InProgress");
    });
}

TEST_F(ChestEdges, SkippingWithTooFewDiamondsOffersATopUpAndKeepsTheChestRunning)
{
    Start([](Player& player) {
        const Ref<Currency> diamonds = CurrencyManager::Instance->DiamondCurrency;
        // Deducting the whole balance gives exactly zero, whatever amount the game starts with.
        diamonds->DeductFromAccount(diamonds->CurrencyInAccount());
        ASSERT_TRUE(Slot(0).AssignChest(ChestManager::Instance->GetTreasureChestByID("golden")));
        Teleport(player, {9, 0, -13});
        player.Advance(2);
        player.Tap("Chest Screen/Slot 0");
        player.Advance(0.5);
        player.Tap("Chest Popup/Buy");
        player.Advance(0.5);
        EXPECT_TRUE(player.Sees("Diamond Top-up/No Thanks"));
        player.Screenshot("chest_top_up");
        // The press must cost nothing and open nothing: the slot keeps running and the balance
        // stays at zero.
        EXPECT_EQ(SaveSystem::GetString("Slot-0-state"), "InProgress");
        EXPECT_EQ(diamonds->CurrencyInAccount(), 0);
        player.Tap("Diamond Top-up/No Thanks");
    });
}

TEST_F(ChestEdges, ThePopupKeepsItsPriceChargesByThePressAndOpensOnlyForAWatchedAd)
{
    Start([](Player& player) {
        const Ref<Currency> diamonds = CurrencyManager::Instance->DiamondCurrency;
        diamonds->AddToAccount(100);
        ASSERT_TRUE(Slot(0).AssignChest(ChestManager::Instance->GetTreasureChestByID("wooden")));
        Teleport(player, {9, 0, -13});
        player.Advance(2);

        // Half the time left of a price of 9: 5. Later presses pay for what is left then.
        Clock::Advance(TimeSpan::FromMinutes(5));
        player.Advance(1.1);
        player.Tap("Chest Screen/Slot 0");
        player.Advance(0.5);
        EXPECT_THAT(player.Reads("Chest Popup/Buy/Label"), testing::EndsWith("5"));
        // Now 7.5 of the 10 minutes are gone. A quarter of the price of 9 is 2.25, rounded up to
        // 3, yet the label keeps the 5 it showed on opening while the time label moves on.
        Clock::Advance(TimeSpan::FromMinutes(2.5));
        player.Advance(1.1);
        EXPECT_THAT(player.Reads("Chest Popup/Buy/Label"), testing::EndsWith("5"));
        EXPECT_THAT(player.Reads("Chest Popup/Time/Label"), testing::StartsWith("02:"));
        const int64_t before = diamonds->CurrencyInAccount();
        player.Tap("Chest Popup/Buy");
        // The charge is worked out at the press, so 3 diamonds go and not the 5 on the label.
        EXPECT_EQ(diamonds->CurrencyInAccount(), before - 3);
        EXPECT_EQ(Slot(0).State(), TreasureChestSlotType::UnlockedAndEmpty);
        // The reveal is skipped and collected first, since the same slot and screen are used again
        // below.
        player.Tap("Treasure Reveal/Skip");
        player.Advance(1);
        player.Tap("Treasure Reveal/Collect");
        player.Advance(1);

        // A closed ad leaves the popup and the chest as they were; a watched one opens it.
        ASSERT_TRUE(Slot(0).AssignChest(ChestManager::Instance->GetTreasureChestByID("golden")));
        player.Advance(1.1);
        player.Tap("Chest Screen/Slot 0");
        player.Advance(0.5);
        player.Tap("Chest Popup/Watch");
        player.Advance(0.5);
        player.Tap("Simulated Video/Close");
        player.Advance(1);
        EXPECT_TRUE(player.Sees("Chest Popup/Buy"));
        EXPECT_EQ(Slot(0).State(), TreasureChestSlotType::InProgress);
        player.Advance(3);
        player.Tap("Chest Popup/Watch");
        // Waits for the video to run its course instead of closing it. The assertion stops the
        // test here if no reveal comes, as the taps that follow need it.
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Treasure Reveal/Skip"); }, 10));
        EXPECT_EQ(Slot(0).State(), TreasureChestSlotType::UnlockedAndEmpty);
        player.Tap("Treasure Reveal/Skip");
        EXPECT_FALSE(player.Sees("Chest Popup/Buy"));
        player.Advance(1);
        player.Tap("Treasure Reveal/Collect");
        player.Advance(1);

        // While the tutorial holds the popup back, a running slot opens nothing.
        ASSERT_TRUE(Slot(0).AssignChest(ChestManager::Instance->GetTreasureChestByID("golden")));
        // The chest is already running, so the flag alone keeps the popup shut.
        TreasureChestSlotPopupUI::Instance->SetDeactivate(true);
        player.Advance(1.1);
        player.Tap("Chest Screen/Slot 0");
        player.Advance(0.5);
        EXPECT_FALSE(player.Sees("Chest Popup/Buy"));
        // The flag sits on the shared popup instance, so it is cleared again once the check is
        // done.
        TreasureChestSlotPopupUI::Instance->SetDeactivate(false);
    });
}

} // namespace
