/*
 * Plays rare finds through the running game and checks when the pause comes, what the panel shows
 * and how much is carried afterwards. Three tests come in through the game's own entry points, a
 * pickup given to the cargo store or an item event given to the inventory, while the last opens
 * the panel directly. Every scenario closes the panel and expects the time scale back at 1.
 */
#include "engine/core/Time.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/pickups/BaseCollectible.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/items/cards/ItemCollectionEffect.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/drops/InventoryItemCollectibleData.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/liveops/raredoubling/RareItemCollectUI.h"
#include "game/world/cargo/CargoStorage.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

using RareDoubling = GameTest;

Ref<Currency> SeaGlass() { return Assets::Load<Currency>("Sea Glass Currency"); }
// Reads what is being carried, which is kept apart from the balance that CurrencyInAccount gives.
int64_t Carried(Ref<Currency> currency)
{
    return CargoStorage::Instance->CollectibleItemDataToAmount.ValueOr(currency);
}

// Gives the collectible straight to the cargo store, so no walking or collision is involved. The
// value of 1 is the base for the amounts checked after doubling.
void PickUp(Ref<Currency> currency)
{
    const Ref<BaseCollectible> pickup = currency->GetCollectible();
    pickup->GetTransform()->SetPosition({0, 0, -8});
    pickup->SetValue(1, nullptr);
    CargoStorage::Instance->CollectCollectible(pickup);
}

TEST_F(RareDoubling, PausesForARareFindAndDoublesItForAnAd)
{
    Seed("SkipTicket_save_data", "1");
    Start([](Player& player) {
        // Both are collected before any time passes, and the order matters: Sea Glass comes first,
        // so it is the one presented.
        PickUp(SeaGlass());
        PickUp(Assets::Load<Currency>("Starfish Currency"));
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Rare Item/Item Name"); }, 2));
        EXPECT_EQ(Time::Scale(), 0) << "the game waits while the find is shown";
        player.Advance(2);
        player.Screenshot("rare_item_panel");
        EXPECT_EQ(player.Reads("Rare Item/Item Name"), "Sea Glass") << "only the first of two finds is presented";
        EXPECT_EQ(player.Reads("Rare Item/Quantity"), "Found: 1");
        player.Tap("Rare Item/Double");
        player.Advance(1);
        // 1 picked up plus 1 from doubling makes 2.
        EXPECT_EQ(Carried(SeaGlass()), 2);
        EXPECT_EQ(CurrencyManager::Instance->SkipKeyCurrency->CurrencyInAccount(), 0);
        ASSERT_TRUE(player.StepUntil([&] { return !player.Sees("Rare Item/Item Name"); }, 2));
        EXPECT_EQ(Time::Scale(), 1);
    });
}

TEST_F(RareDoubling, PresentsEquipmentFoundInTheWorldWithoutAddingItAgain)
{
    Start([](Player& player) {
        const Ref<ItemData> club = Assets::Load<ItemData>("Driftwood Club");
        const int owned = Count(ItemInventory::Instance->m_AvailableItems);
        // Only the event is raised and nothing is put into the inventory here, so a panel that
        // granted the item itself would leave the count at owned + 1.
        ItemInventory::Instance->OnItemCollected(*InventoryItemCollectibleData::Of(club, Rarity::Rare, 2));
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Rare Item/Continue"); }, 4));
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_FALSE(player.Sees("Rare Item/Double")) << "equipment is no rare item to double";
        EXPECT_EQ(Count(ItemInventory::Instance->m_AvailableItems), owned);
        player.Tap("Rare Item/Continue");
        player.Advance(1);
        EXPECT_EQ(Time::Scale(), 1);
    });
}

TEST_F(RareDoubling, LetsAFoundItemsIconLandBeforeThePause)
{
    Start([](Player& player) {
        const auto club = InventoryItemCollectibleData::Of(Assets::Load<ItemData>("Driftwood Club"), Rarity::Rare, 2);
        const Vec3 crab = LevelController::Instance->PlayerEntity->GetTransform()->Position();
        // The flight starts before the find is reported, so there is already an icon to wait for.
        ItemCollectionEffect::Instance->ShowWithCustomAnimation(club->GetIcon(), crab);
        ItemInventory::Instance->OnItemCollected(*club);
        player.Advance(1.2f);
        EXPECT_TRUE(ItemCollectionEffect::Instance->IsIconFlying());
        EXPECT_EQ(Time::Scale(), 1) << "the icon would hang frozen in the air";
        // Stepping stops as soon as the scale reaches 0, so the next check sees the icon as it is
        // when the pause begins.
        ASSERT_TRUE(player.StepUntil([&] { return Time::Scale() == 0; }, 2));
        EXPECT_FALSE(ItemCollectionEffect::Instance->IsIconFlying());
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Rare Item/Continue"); }, 3));
        player.Tap("Rare Item/Continue");
        player.Advance(1);
        EXPECT_EQ(Time::Scale(), 1);
    });
}

TEST_F(RareDoubling, OffersNoDoublingForAFindThatIsNoRareItem)
{
    Start([](Player& player) {
        // Meat is a currency reward too, so the missing Double button shows that being a currency
        // is not enough.
        const auto meat = std::make_shared<CurrencyRewardData>(CurrencyManager::Instance->MeatCurrency, 30);
        RareItemCollectUI::Instance->InitAndShow(meat, "World Drop");
        player.Advance(3);
        EXPECT_TRUE(player.Sees("Rare Item/Continue"));
        EXPECT_FALSE(player.Sees("Rare Item/Double"));
        player.Tap("Rare Item/Continue");
        player.Advance(1);
        EXPECT_EQ(Time::Scale(), 1);
    });
}

} // namespace
} // namespace Pelanor
