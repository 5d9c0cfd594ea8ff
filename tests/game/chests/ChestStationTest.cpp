#include "framework/save/SaveSystem.h"
#include "game/chests/slots/ChestManager.h"
#include "game/chests/station/TreasureChestStation.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "tests/support/GameTest.h"

using namespace Pelanor;

class ChestStationTest : public GameTest {};

TEST_F(ChestStationTest, TheTutorialLeadsFromTheFreeChestToItsRewards)
{
    Seed("Experience_save_data", "101");
    Start([](Player& player) {
        Teleport(player, {0, 0, -4});
        Teleport(player, {0, 0, -11});
        player.Advance(10);
        EXPECT_TRUE(SaveSystem::GetBool("ChestOpenerTutorialKey"));
        ASSERT_EQ(SaveSystem::GetString("ChestSpawner_beach"), "starter");

        Teleport(player, {-12, 0, -13});
        player.Advance(6);
        EXPECT_FALSE(SaveSystem::HasKey("ChestSpawner_beach"));
        EXPECT_TRUE(SaveSystem::HasKey("ChestTimer_beach"));

        Teleport(player, {9, 0, -13});
        player.Advance(2);
        EXPECT_EQ(SaveSystem::GetString("Slot-0-state"), "InProgress");
        player.Advance(5);
        player.Tap("Chest Screen/Slots/Open");
        player.Advance(2);
        player.Tap("Treasure Reveal/Continue");
        player.Advance(6);
        player.Tap("Treasure Reveal/Collect");
        EXPECT_EQ(SaveSystem::GetString("Slot-0-state"), "UnlockedAndEmpty");
    });
}

TEST_F(ChestStationTest, BuyingASlotOffersTheNextAndAChestCanBeOpenedEarly)
{
    Seed("ChestOpenerTutorialKey", "1");
    Seed("SSK_TreasureChestStationUnlocked", "1");
    Start([](Player& player) {
        const Ref<Currency> diamonds = CurrencyManager::Instance->DiamondCurrency;
        diamonds->AddToAccount(500);
        const int64_t before = diamonds->CurrencyInAccount();
        ChestManager::Instance->TreasureChestSlots()[0].AssignChest(
            ChestManager::Instance->GetTreasureChestByID("golden"));
        Teleport(player, {9, 0, -13});
        player.Advance(2);
        player.Tap("Chest Screen/Slot 1");
        EXPECT_EQ(SaveSystem::GetString("Slot-2-state"), "Unlockable");

        player.Tap("Chest Screen/Slot 0");
        player.Advance(1);
        EXPECT_EQ(diamonds->CurrencyInAccount(), before - 50);
        player.Tap("Chest Popup/Buy");
        EXPECT_FALSE(TreasureChestStation::Instance->IsAnySlotInProgress());

        player.Tap("Treasure Reveal/Skip");
        player.Advance(1);
        player.Tap("Treasure Reveal/Bonus/Buy");
        player.Advance(1);
        EXPECT_FALSE(player.Sees("Treasure Reveal/Bonus"));
        player.Tap("Treasure Reveal/Collect");
    });
}
