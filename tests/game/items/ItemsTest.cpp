/*
 * Covers the life of an owned item: its definition and upgrade tiers, prices and levels, saving
 * and loading, equipping, drops, and the views that show it. Most tests give items through the
 * fixture, change them through the inventory or its equipment system, and then read either the
 * objects or the saved text. Calling Initialize again stands for a restart, because it rebuilds
 * the inventory from the save. Assets and singletons are shared objects, so a change made through
 * one reference is seen through the others.
 */
#include "engine/scene/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/levels/UserLevelsData.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/rewards/ItemRewardData.h"
#include "game/data/stats/StatsManager.h"
#include "game/data/upgrades/AllUpgradeStatDataHolder.h"
#include "game/items/cards/ItemCardView.h"
#include "game/items/cards/ItemCollectionEffect.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/catalogue/ItemUpgradeTierConfig.h"
#include "game/items/drops/DropHolders.h"
#include "game/items/drops/InventoryItemCollectibleData.h"
#include "game/items/drops/ItemPriorityPool.h"
#include "game/items/screen/ItemsSection.h"
#include "game/items/slots/UnlockTriggers.h"
#include "game/items/stats/TotalStatsUI.h"
#include "game/objectives/unlocks/LeftClawData.h"
#include "game/progression/upgrades/PlayerUpgradeData.h"
#include "tests/game/items/ItemRulesTest.h"

namespace Pelanor {

namespace {

// Both keys are written out here, so renaming one in the inventory makes these tests fail, just as
// existing saves would no longer be found under the new name.
constexpr const char* ItemsKey = "ItemInventory_availableItems";
constexpr const char* EquippedKey = "ItemInventory_equippedItems";

class Items : public ItemRulesTest {
protected:
    static ItemEquipmentSystem& Equipment() { return Inventory().m_EquipmentSystem; }

    // Adds to whatever the accounts already hold. The scrolls go to the shield currency, which is
    // the one the Coconut Helmet spends.
    static void Fund(int64_t meat, int64_t scrolls)
    {
        Meat()->AddToAccount(meat);
        CurrencyManager::Instance->ScrollShieldCurrency->AddToAccount(scrolls);
    }
};

// Pins the hash to fixed numbers, because it must stay the same from run to run and build to
// build. The standard library's std::hash gives no such promise.
TEST(ItemIds, HashAsSavedItemsExpect)
{
    EXPECT_EQ(ItemData::HashOf(""), 371857150);
    EXPECT_EQ(ItemData::HashOf("abc"), 1099313834);
}

TEST(ItemUnlocks, ALevelNeedsTheTotalOfTheRowTwoBelowIt)
{
    UserLevelsData levels;
    levels.m_Data = {{100, 100}, {200, 300}, {300, 600}};
    const struct {
        float level;
        int xp;
    } cases[] = {
        {0, 0}, {1, 0}, {1.5f, 50}, {2, 100}, {2.25f, 150}, {3, 300}, {4, 600}, {9, 600},
    };
    for (const auto& [level, xp] : cases)
        EXPECT_EQ(ItemDataHelper::GetRequiredXPForUnlocking(level, levels), xp) << "level " << level;
}

TEST_F(Items, ATierConfigResolvesEachTypeOnceUntilItIsEnabledAgain)
{
    const Ref<ItemUpgradeTierConfig> config = Make<ItemUpgradeTierConfig>("Test Tiers", R"(asset: ItemUpgradeTierConfig
m_CurrencyOverrides:
  - {m_ItemType: RING, m_ReplacementCurrency: Scroll Rings Currency}
  - {m_ItemType: RING, m_ReplacementCurrency: Scroll Amulet Currency}
m_BaseUpgradeTiers:
  m_Currencies: [Meat Currency, Scroll Weapon Currency]
  m_Upgrades:
    - {m_Value: 10, m_Prices: [{Currency: Meat Currency, Price: 40}, {Currency: Scroll Weapon Currency, Price: 1}]}
)");
    // Looks at the second price, which holds the weapon scrolls in the base tiers and is the one
    // an override exchanges.
    const auto scrolls = [&](ItemTypes type) {
        return config->GetUpgradeTiers(type)->m_Upgrades[0].m_Prices[1].Currency;
    };
    // Two overrides name RING, and the first one in the list wins.
    EXPECT_EQ(scrolls(ItemTypes::RING), CurrencyManager::Instance->ScrollRingsCurrency);
    // Compares pointers: a second call must return the same resolved copy, not build another.
    EXPECT_EQ(config->GetUpgradeTiers(ItemTypes::RING), config->GetUpgradeTiers(ItemTypes::RING));
    // Types without an override share the base tiers themselves, so editing the result for one of
    // them would change the others.
    EXPECT_EQ(config->GetUpgradeTiers(ItemTypes::BOOTS), &*config->m_BaseUpgradeTiers);
    EXPECT_EQ(config->GetUpgradeTiers(ItemTypes::ARMOR), config->GetUpgradeTiers(ItemTypes::BOOTS));

    // Removing the winning override has no effect yet, since the ring tiers are already resolved.
    config->m_CurrencyOverrides.erase(config->m_CurrencyOverrides.begin());
    EXPECT_EQ(scrolls(ItemTypes::RING), CurrencyManager::Instance->ScrollRingsCurrency);
    // OnEnable drops the resolved tiers. The next call reads the overrides again and finds the
    // amulet entry, which is now the first.
    static_cast<Asset&>(*config).OnEnable();
    EXPECT_EQ(scrolls(ItemTypes::RING), CurrencyManager::Instance->ScrollAmuletCurrency);
}

TEST_F(Items, ATierCopySwapsACurrencyOnlyWhenItHasBothTheSourceAndTheTarget)
{
    const Ref<Currency> meat = Meat();
    const Ref<Currency> rings = CurrencyManager::Instance->ScrollRingsCurrency;
    ItemUpgradeTiers tiers;
    tiers.m_Currencies = {meat};
    tiers.m_Upgrades = {{10, {{meat, 40}, {nullptr, 3}}}};
    const std::vector<PriceInfo> unchanged = tiers.m_Upgrades[0].m_Prices;

    // One currency only: nothing to swap out, and a price without a currency stays without one.
    EXPECT_EQ(tiers.ReplacementSourceCurrency(), nullptr);
    // The first case has a null source, which must not be taken to match the price that has no
    // currency; otherwise that price would turn into a ring price. With both currencies given, the
    // swap reaches the currency list as well as the prices, while amounts and values stay.
    const struct {
        Ref<Currency> source, target;
        std::vector<Ref<Currency>> currencies;
        std::vector<PriceInfo> prices;
    } cases[] = {
        {tiers.ReplacementSourceCurrency(), rings, {meat}, unchanged},
        {meat, nullptr, {meat}, unchanged},
        {meat, rings, {rings}, {{rings, 40}, {nullptr, 3}}},
    };
    for (const auto& c : cases) {
        const ItemUpgradeTiers copy = tiers.CreateCurrencyReplacedCopy(c.source, c.target);
        EXPECT_EQ(copy.m_Currencies, c.currencies);
        EXPECT_EQ(copy.m_Upgrades[0].m_Prices, c.prices);
        EXPECT_EQ(copy.m_Upgrades[0].m_Value, 10);
    }
    // The copies own their prices, so none of the swaps may show in the tiers they were made from.
    EXPECT_EQ(tiers.m_Upgrades[0].m_Prices, unchanged);
}

// An item is listed under its starting rarity and the higher ones. Setting the field alone leaves
// the table as it was, which is why the boots still appear at Uncommon until OnRarityChange moves
// them.
TEST_F(Items, ANewStartingRarityMovesTheItemInTheRarityTable)
{
    const Ref<ItemData> boots = Assets::Load<ItemData>("Kelp Boots");
    const auto listedAt = [&](Rarity rarity) {
        return Contains(ItemCollection::Instance->RuntimeRarityTable.ValueOr(rarity), boots);
    };
    const Rarity starting = boots->m_StartingRarity;
    boots->m_StartingRarity = Rarity::Epic;
    EXPECT_TRUE(listedAt(Rarity::Uncommon));
    boots->OnRarityChange();
    EXPECT_FALSE(listedAt(Rarity::Rare));
    EXPECT_TRUE(listedAt(Rarity::Epic));
    EXPECT_TRUE(listedAt(Rarity::Legendary));
    // The field and the table are restored together; resetting the field alone would leave the
    // boots listed as Epic finds.
    boots->m_StartingRarity = starting;
    boots->OnRarityChange();
}

TEST_F(Items, RollsRespectStartingRarityAndPlayerLevel)
{
    const Ref<ItemData> cutlass = Assets::Load<ItemData>("Captains Cutlass");
    const ItemCollection& catalogue = *ItemCollection::Instance;
    EXPECT_FALSE(Contains(catalogue.RuntimeRarityTable.at(Rarity::Uncommon), cutlass));
    EXPECT_TRUE(Contains(catalogue.RuntimeRarityTable.at(Rarity::Legendary), cutlass));

    RandomSource random;
    // Repeated because the pick is random and a single draw could miss a locked item by luck.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(catalogue.PickUnlockedItem(Rarity::Epic, random)->m_UnlockAtPlayerLevel, 1);

    const UserLevelsData& levels = *PlayerLevelManager::Instance->PlayerLevelsData;
    // Level 2 starts at 20 experience and level 3 at 60, so 2.5 lies halfway at 40.
    for (const auto& [level, xp] : {std::pair{0.5f, 0}, {1, 0}, {2, 20}, {2.5f, 40}, {3, 60}})
        EXPECT_EQ(ItemDataHelper::GetRequiredXPForUnlocking(level, levels), xp) << level;
}

TEST_F(Items, EveryPerkOfTheCatalogueHasItsTexts)
{
    for (const Ref<ItemData>& item : ItemCollection::Instance->AllItems) {
        for (const Rarity rarity : EnumValues<Rarity>()) {
            const RarityPerkInfo& perk = item->m_RarityPerks.GetRarityPerk(rarity);
            EXPECT_NE(perk.GetDescription(true), "") << item->Name();
            // A leftover brace would be an unfilled placeholder and an angle bracket a markup tag.
            // The simple text may contain neither, while the full text checked below carries its
            // value inside a color tag.
            EXPECT_EQ(perk.GetSimpleDescription(false).find_first_of("{<"), std::string::npos) << item->Name();
        }
    }
    const std::string knockback =
        Assets::Load<ItemData>("Driftwood Club")->m_RarityPerks.UnCommonRarityPerk.GetDescription(true);
    EXPECT_NE(knockback.find("<color=#9BFB4B>10%</color>"), std::string::npos);
}

TEST_F(Items, RarityAddsValueAndPerks)
{
    const OwnedItem club = Give("Driftwood Club", 1, Rarity::Rare);
    EXPECT_EQ(club->GetCurrentValue(), club->GetValue(1, Rarity::Common) + 10);
    EXPECT_EQ(club->GetRarityPerkSingleValue(RarityPerkType::WeaponDamageBonus, true), 15);
    EXPECT_EQ(club->GetRarityPerkSingleValue(RarityPerkType::WeaponDamageBonus, false), 20);
    EXPECT_FALSE(club->HasRarityPerk(RarityPerkType::WeaponStunChance));

    const OwnedItem cutlass = Give("Captains Cutlass", 1, Rarity::Legendary);
    // Legendary is the highest rarity, so ascending from it changes nothing.
    cutlass->Ascend();
    EXPECT_EQ(cutlass->m_Rarity, Rarity::Legendary);
    // Legendary brings the cutlass 10, the same as Rare brings the club above. The bonus therefore
    // depends on the item too, not on the rarity alone.
    EXPECT_EQ(cutlass->GetRarityBonus(Rarity::Legendary), 10);
}

TEST_F(Items, UpgradeMaxPaysWholeTiersInTheTypesOwnScrolls)
{
    const OwnedItem helmet = Give("Coconut Helmet");
    EXPECT_FALSE(helmet->Upgrade());

    // Levels 2 to 4 take 1, 2 and 2 scrolls.
    Fund(1'000'000, 4);
    // Level 2 takes 1 scroll and level 3 takes 2. Level 4 would need 2 more but just 1 is left, so
    // the upgrade stops there, keeps that scroll and takes meat for the two paid levels alone.
    EXPECT_TRUE(helmet->UpgradeMax());
    EXPECT_EQ(helmet->Level(), 3);
    EXPECT_EQ(CurrencyManager::Instance->ScrollShieldCurrency->CurrencyInAccount(), 1);
    EXPECT_EQ(Meat()->CurrencyInAccount(), 1'000'000 - 48 - 58);

    Fund(0, 1000);
    helmet->UpgradeMax();
    bool maxed = false;
    // The result alone does not tell why an item cannot be upgraded; the flag separates a reached
    // maximum from a lack of funds.
    EXPECT_FALSE(helmet->IsUpgradable(&maxed));
    EXPECT_TRUE(maxed);
    EXPECT_EQ(helmet->Level(), 10);

    helmet->SetLevel(1);
    // The price must follow the level back down from the maximum, where there was no next one.
    EXPECT_EQ(helmet->GetNextUpgradeCost()->front().Price, 48);
}

TEST_F(Items, SharedLevelsMoveEveryCopyAndOutlastALoad)
{
    Inventory().m_UseSameLevelForSameItemInstances = true;
    const OwnedItem first = Give("Coconut Helmet");
    const OwnedItem second = Give("Coconut Helmet");
    const float before = second->GetCurrentValue();
    // Enough for exactly one step, which costs 48 meat and 1 scroll.
    Fund(100, 1);
    ASSERT_TRUE(first->Upgrade());
    EXPECT_GT(second->GetCurrentValue(), before);
    // The other copy prices its next level from the shared level too.
    EXPECT_EQ(second->GetNextUpgradeCost()->front().Price, first->GetNextUpgradeCost()->front().Price);
    // Index 1 holds the price for leaving level 1. Differing from it shows that the price moved on
    // together with the shared level.
    EXPECT_NE(first->GetNextUpgradeCost()->front().Price,
              first->ItemDataReference->UpgradeTiers()->m_Upgrades[1].m_Prices.front().Price);

    // The reset comes first so that the level 2 found after Initialize has to come from the save.
    Inventory().ResetLevelOfAllItems();
    Inventory().Initialize();
    EXPECT_EQ(Inventory().m_AvailableItems.back()->Level(), 2);
}

TEST_F(Items, AreSavedInTheirFormatAndNeverReuseAnId)
{
    // Uses up id 1, so the next item must be saved with id 2 although the inventory is empty
    // again.
    Inventory().RemoveItem(Give("Kelp Boots"));
    // Given at level 0, it is saved with level 1.
    Give("Coconut Helmet", 0, Rarity::Rare);
    EXPECT_EQ(SaveSystem::GetString(ItemsKey),
              R"([{"m_Id":2,"m_ItemDataId":"coconut_helmet","m_Level":1,"m_Rarity":20,)"
              R"("Tier":0,"IsNew":true,"Equipped":false}])");

    // With the stored counter gone, the next id has to be worked out from the saved items: the
    // highest is 2, so the boots get 3.
    SaveSystem::DeleteKey("ItemInventory_idGeneratorStartValue");
    Inventory().Initialize();
    // The helmet was saved as new, yet after loading it no longer counts as such.
    EXPECT_EQ(Inventory().GetTotalNewItems(), 0);
    EXPECT_EQ(Give("Kelp Boots")->m_Id, 3);
}

TEST_F(Items, ABadSavedEntryCostsOnlyItself)
{
    // The helmet lacks a level and a rarity and still loads, at level 1. The bare 7 and the
    // unknown item "gone" are dropped, without stopping the entries after them.
    SaveSystem::SetString(ItemsKey, R"([{"m_Id":1,"m_ItemDataId":"coconut_helmet"}, 7, {"m_Id":2,"m_ItemDataId":"gone"},
        {"m_Id":3,"m_ItemDataId":"kelp_boots","m_Level":35,"m_Rarity":20},
        {"m_Id":4,"m_ItemDataId":"pearl_ring","m_Level":-3}])");
    // Each pair maps an item id to a slot index. Here "x" is no id, item 2 was not loaded, the
    // boots are sent to the weapon slot 0, and slot 7 does not fit the ring. What remains is the
    // helmet, item 1, in slot 1.
    SaveSystem::SetString(EquippedKey, R"({"x":1,"2":1,"3":0,"4":7,"1":1})");
    Inventory().Initialize();

    std::vector<int> levels;
    for (const OwnedItem& item : Inventory().m_AvailableItems)
        levels.push_back(item->Level());
    // Loading caps a level at its rarity's maximum and leaves a low one as it was.
    EXPECT_EQ(levels, (std::vector{1, 30, -3}));
    EXPECT_EQ(Equipment().EquippedItems, std::vector{Inventory().m_AvailableItems.front()});

    SaveSystem::SetString(ItemsKey, "[{broken");
    Inventory().Initialize();
    // Adding an item saves the list and so overwrites the broken text, which must have been copied
    // to the backup key by then.
    Give("Kelp Boots");
    EXPECT_EQ(SaveSystem::GetString("ItemInventory_availableItems_backup"), "[{broken");
}

TEST_F(Items, LeavingPlayForgetsWhatIsWornWhoListensAndSharedLevels)
{
    const OwnedItem helmet = Give("Coconut Helmet");
    Equipment().EquipItem(helmet);
    helmet->ItemDataReference->CurrentLevel = 6;
    int heard = 0;
    Inventory().ItemAddedEvent.Subscribe(helmet->ItemDataReference, [&](const ItemAddedEventArgs&) { ++heard; });
    Inventory().ItemRemovedEvent.Subscribe(helmet->ItemDataReference, [&](const ItemAddedEventArgs&) { ++heard; });
    Equipment().EquipEvent.Subscribe(helmet->ItemDataReference, [&](const ItemEquipEventArgs&) { ++heard; });

    Inventory().Cleanup();
    // The shared level lives on the item definition, so it needs its own cleanup next to that of
    // the inventory.
    helmet->ItemDataReference->Cleanup();
    EXPECT_EQ(Equipment().GetRightClawEquippedItemRuntimeData(), nullptr);
    EXPECT_FALSE(Equipment().IsItemEquipped(helmet));
    EXPECT_TRUE(Equipment().EquippedItems.empty());
    EXPECT_EQ(helmet->ItemDataReference->CurrentLevel, 1);
    // Adding, removing and equipping would each reach one of the three listeners above, so a count
    // of 0 shows that all of them were dropped.
    Inventory().RemoveItem(Give("Kelp Boots"));
    Equipment().EquipItem(helmet);
    EXPECT_EQ(heard, 0);
}

TEST_F(Items, ArmourRaisesHealth)
{
    // Upgrades are loaded and stats computed once first, so that the bare value is a real baseline
    // to compare with.
    AllUpgradeStatDataHolder::Instance->PlayerUpgradeData->LoadData();
    StatsManager::Instance->CalculateStats();
    const float bare = StatsManager::Instance->GetStatValue(StatsType::HEALTH);
    // No CalculateStats call follows, because equipping must refresh the stats by itself.
    Equipment().EquipItem(Give("Coconut Helmet"));
    Equipment().SaveEquippedItems();
    EXPECT_EQ(SaveSystem::GetString(EquippedKey), R"({"1":1})");
    EXPECT_GT(StatsManager::Instance->GetStatValue(StatsType::HEALTH), bare);
}

TEST_F(Items, AThirdWeaponReplacesTheLeftAndALentOneIsNotSaved)
{
    const OwnedItem club = Give("Driftwood Club");
    // Null here means that no slot took the club, as no weapon slot is unlocked yet.
    EXPECT_EQ(Equipment().EquipItem(club), nullptr);
    EXPECT_EQ(Equipment().GetNextUnlockableSlotIndex(), 2);

    Equipment().SetUnlockState(0, true);
    Equipment().SetLeftWeaponSlotUnlockState(true);
    for (const OwnedItem& weapon : {club, Give("Urchin Spear"), Give("Anchor Hammer")})
        Equipment().EquipItem(weapon);
    Equipment().SaveEquippedItems();
    // Item ids are the keys and slot indices the values: the club, id 1, sits in slot 0 and the
    // hammer, id 3, in slot 3. The spear, id 2, was pushed out of the left slot.
    EXPECT_EQ(SaveSystem::GetString(EquippedKey), R"({"1":0,"3":3})");

    // From here on slot 0 is left out of saving, so the trident can take the club's place without
    // replacing it in the save.
    Equipment().IgnoreSaveAtSlot(0, true);
    Equipment().EquipItem(Give("Tide Trident", 1, Rarity::Epic), &Equipment().EquipSlots[0]);
    Equipment().SaveEquippedItems();
    EXPECT_FALSE(club->Equipped);
    Inventory().Initialize();
    // Compared by id, since the inventory has been loaded anew. The club is back although it was
    // no longer equipped when the save was written.
    EXPECT_EQ(Equipment().GetRightClawEquippedItemRuntimeData()->m_Id, club->m_Id);
}

TEST_F(Items, TheNextPriceFollowsEveryChangeOfLevel)
{
    const OwnedItem helmet = Give("Coconut Helmet", 3);
    // The tier at index N holds the price for going from level N to level N + 1.
    const auto priceAt = [&](int level) {
        return helmet->ItemDataReference->UpgradeTiers()->m_Upgrades[level].m_Prices;
    };
    EXPECT_EQ(helmet->GetNextUpgradeCost()->front().Price, priceAt(3).front().Price);

    // As a merge leaves it: the highest level of its sources.
    helmet->SetLevel(7);
    // Funded with exactly one step from level 7, so an outdated price for level 3 would leave a
    // remainder.
    Fund(priceAt(7).front().Price, priceAt(7)[1].Price);
    ASSERT_TRUE(helmet->Upgrade());
    EXPECT_EQ(helmet->Level(), 8);
    EXPECT_EQ(Meat()->CurrencyInAccount(), 0);

    // A negative saved level reads as 0, whose next price is the first tier's.
    helmet->SetLevel(-4);
    EXPECT_EQ(helmet->GetNextUpgradeCost()->front().Price, priceAt(0).front().Price);
    // For the value, the same negative level counts as 1, not as 0.
    EXPECT_EQ(helmet->GetCurrentValue(), helmet->GetValue(1, Rarity::Common));
}

TEST_F(Items, AnItemWithoutTiersIsWorthOnlyItsRarityAndNeverUpgrades)
{
    const Ref<ItemData> bare = Make<ItemData>("Bare Ring", "asset: ItemData\nm_ItemType: RING\nm_ItemEffect: HEALTH\n");
    const OwnedItem ring = ItemFactory::CreateItemRuntimeData(bare, 4, Rarity::Rare);
    EXPECT_EQ(ring->GetValue(4, Rarity::Common), 0);
    // Rare is two steps above Common, and without tiers those two bonuses are the whole value.
    EXPECT_EQ(ring->GetCurrentValue(), 2 * ItemRuntimeData::PerRarityBonus);
    // Callers must check for null before reading a price.
    EXPECT_EQ(ring->GetNextUpgradeCost(), nullptr);
    Fund(1000, 1000);
    EXPECT_FALSE(ring->Upgrade());
    EXPECT_FALSE(ring->UpgradeMax());
    // Starts out true, so the false expected below has to be written by the call.
    bool maxed = true;
    EXPECT_FALSE(ring->IsUpgradable(&maxed));
    EXPECT_FALSE(maxed);

    // An empty tier list is a reached maximum, unlike no tiers at all.
    Make<ItemUpgradeTierConfig>("Empty Tiers", "asset: ItemUpgradeTierConfig\nm_BaseUpgradeTiers: {m_Upgrades: []}\n");
    // Refers to the empty config by name, so that config must be created first.
    const Ref<ItemData> plain = Make<ItemData>(
        "Plain Ring", "asset: ItemData\nm_ItemType: RING\nm_ItemEffect: HEALTH\nm_UpgradeTierConfig: Empty Tiers\n");
    EXPECT_FALSE(ItemFactory::CreateItemRuntimeData(plain, 1)->IsUpgradable(&maxed));
    EXPECT_TRUE(maxed);
}

TEST_F(Items, ADismantledLevelStaysResetAfterARestartAlsoWhenLevelsAreShared)
{
    // Both modes are tried because each keeps the level in a different place: on the owned item,
    // or shared by all copies of it.
    for (const bool shared : {false, true}) {
        Inventory().m_UseSameLevelForSameItemInstances = shared;
        const OwnedItem helmet = Give("Coconut Helmet", 5);
        if (shared)
            helmet->SetLevel(5);
        // Both places are saved with the old level, so a dismantling that did not update the save
        // would bring level 5 back on Initialize.
        Inventory().SaveAvailableItems();
        Inventory().SaveLevelOfSameItemInstances();

        ResetItemRuntimeData(helmet).GiveReward();
        Inventory().ResetLevelOfAllItems();
        Inventory().Initialize();
        EXPECT_EQ(Inventory().m_AvailableItems.back()->Level(), 1) << "shared " << shared;
        // Clears the helmet away, so the pass with shared levels starts without it.
        Inventory().RemoveItem(Inventory().m_AvailableItems.back());
    }
}

TEST_F(Items, UnlockTriggersFireWhenTheirLevelOrTheClawIsReached)
{
    const auto levelTrigger = [](int level) {
        const auto trigger = SceneObject::Create("Level Trigger")->AddComponent<PlayerLevelBasedUnlockTrigger>();
        trigger->m_UnlockAt = level;
        return trigger;
    };
    const auto reached = levelTrigger(1), later = levelTrigger(3);
    const auto claw = SceneObject::Create("Claw Trigger")->AddComponent<ProstheticClawSlotUnlockTrigger>();
    claw->m_LeftClawData = Assets::Load<LeftClawData>("Left Claw Data");
    int fired = 0;
    // All three events feed one counter, and the claw trigger serves as the listener for each of
    // them.
    for (Event<>* event : {&reached->OnTrigger, &later->OnTrigger, &claw->OnTrigger})
        event->Subscribe(claw, [&fired] { ++fired; });
    // A player starts at level 1, so the first trigger already has its condition met and fires
    // once the scene runs.
    Step();
    EXPECT_TRUE(reached->Triggered);
    EXPECT_EQ(fired, 1);

    // The levels begin at 20 and 60 experience.
    const Ref<Currency> xp = CurrencyManager::Instance->XpCurrency;
    // 20 experience reaches level 2, one short of the trigger; 40 more make 60 and reach level 3.
    // No Step follows, so the trigger must react to the change itself.
    xp->AddToAccount(20);
    EXPECT_FALSE(later->Triggered);
    EXPECT_EQ(fired, 1);
    xp->AddToAccount(40);
    EXPECT_TRUE(later->Triggered);
    EXPECT_EQ(fired, 2);

    EXPECT_FALSE(claw->Triggered);
    // Collecting the claw fires its trigger at once as well, without another Step.
    claw->m_LeftClawData->SetAsCollected();
    EXPECT_TRUE(claw->Triggered);
    EXPECT_EQ(fired, 3);
}

TEST_F(Items, TheDeveloperHelpersAddAndRemoveTheChosenItems)
{
    const ItemCreationHelper& helpers = Inventory().m_ItemCreationHelper;
    Give("Kelp Boots");
    helpers.m_SingleItemCreationHelper.AddItems();
    ASSERT_EQ(Inventory().m_AvailableItems.size(), 4u);
    EXPECT_EQ(Inventory().m_AvailableItems.back()->Level(), 2);
    // Takes away the three items the creation helper added and leaves the boots that were there
    // before.
    helpers.m_ItemRemoveHelper.RemoveItems();
    ASSERT_EQ(Inventory().m_AvailableItems.size(), 1u);
    EXPECT_EQ(Inventory().m_AvailableItems.front()->ItemDataReference->Name(), "Kelp Boots");
}

TEST_F(Items, PoolEntriesAreUsedUpOnlyWhenDropped)
{
    const auto holder = Assets::Load<RarityTableCollectableItem>("Common Item Drop");
    holder->m_CanGiveItem = 5;
    holder->m_ItemPriorityPool->IncrementItemCount(1);
    const DropContainers drops = holder->GetContainers();
    ASSERT_EQ(drops.size(), 5u);
    EXPECT_EQ(drops[0].GetCollectibleItemData()->GetName(), "Driftwood Club");

    // Five drops were prepared but two are reported as dropped. The saved index becomes 2,
    // counting the reported drops rather than the prepared ones or the position of the last.
    drops[0].OnDroppedEvent.Raise();
    drops[4].OnDroppedEvent.Raise();
    EXPECT_EQ(SaveSystem::GetInt("First Finds_PoolItemIndexKey"), 2);
}

TEST_F(Items, TheKingLobsterGivesItsBladeOnceThenFineFinds)
{
    const auto loot = Assets::Load<RarityTableCollectableItem>("King Lobster Loot");
    const DropContainers first = loot->GetContainers();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].GetCollectibleItemData()->GetName(), "Captains Cutlass");
    // Building the containers does not use up the blade. Raising the event does, and from then on
    // the loot gives something else.
    first[0].OnDroppedEvent.Raise();
    const DropContainers later = loot->GetContainers();
    ASSERT_EQ(later.size(), 1u);
    EXPECT_NE(later[0].GetCollectibleItemData()->GetName(), "Captains Cutlass");
}

TEST_F(Items, ACurrencyDropIsSharedOutInRoundedUpParts)
{
    const auto holder = Assets::Load<CombinedCurrencyCollectableItem>("Scroll Drop");
    holder->m_CanGive = {3, 3};
    // The part is the total divided by three and rounded up: 10 gives 4, so the shares are 4, 4
    // and the remaining 2. For 2 the part is 1, which leaves nothing for the third currency, yet
    // it is still listed with 0.
    for (const auto& [total, shares] : {std::pair{10, std::vector<int64_t>{4, 4, 2}}, {2, {1, 1, 0}}}) {
        holder->m_TotalAmount = total;
        CurrencyToAmount given;
        for (const DroppableItemContainer& drop : holder->GetContainers())
            given[drop.GetCurrency()] += drop.Amount;
        EXPECT_EQ(given.Values(), shares);
    }
}

TEST_F(Items, AFlightWithoutLengthStillEndsAtTheButton)
{
    const auto effect = Prefab<ItemCollectionEffect>("cards/collection_effect");
    const Vec2 button{50, -800};
    // Start and end are the same point here. Dividing by that length of zero would give NaN, which
    // equals nothing and would fail this check.
    EXPECT_EQ(effect->FlightPosition(button, button, button, 0.5f), button);
    EXPECT_EQ(effect->FlightPosition({0, 0}, button, button, 1), button);
    // When the second point lies away from the button, the flight ends 30 above it instead of on
    // it.
    EXPECT_EQ(effect->FlightPosition({0, 0}, {0, 100}, button, 1), button + Vec2(0, 30));
}

TEST_F(Items, AStatRowShowsItsValueAsItsModeAsks)
{
    const LocalizationStatFields& texts = LocalizationManager::Instance->StatFields;
    using enum StatValueDisplayMode;
    // Percentages are multiplied by 100, so 0.125 becomes 12.5%. Numbers keep at most one decimal:
    // 2.74 shows as 2.7, and 3 has no trailing zero. A capped value gets the localized suffix
    // after a space.
    const struct {
        float value;
        StatValueDisplayMode mode;
        bool capped;
        std::string expected;
    } cases[] = {
        {0.125f, Percentage, false, "12.5%"},
        {0.4f, Percentage, true, "40% " + texts.MaxSuffix.Get()},
        {3, Raw, false, "3"},
        {2.74f, Raw, false, "2.7"},
        {0, Bool, false, texts.Disabled.Get()},
        {1, Bool, false, texts.Enabled.Get()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatDisplayItem::FormatValue(c.value, c.mode, c.capped), c.expected) << c.value;
}

TEST_F(Items, ASectionHidesItsDesignCardsReusesThemUpToTheCountAndFitsWholeRows)
{
    const Ref<SceneObject> root = InstantiateYaml(R"({name: Screen, rect: {size: [1000, 800]}, Canvas: {}, children: [
        {name: Section, rect: {size: [1000, 600]}, ItemsSection: {m_HeaderParent: Header, m_HeaderText: Header,
         m_ContentParent: Cards}, children: [{name: Header, rect: {}, Text: {}},
          {name: Cards, rect: {size: [1000, 400]}, GridLayout: {cellSize: 176, spacing: [18, 22]}, children: [
            {name: Dummy A, prefab: cards/item_card}, {name: Dummy B, prefab: cards/item_card}]}]}]})");
    const Ref<ItemsSection> section = root->GetComponentInChildren<ItemsSection>();
    ASSERT_TRUE(section);
    // Five cells of 176 and four gaps of 18 fit in 1000.
    EXPECT_EQ(section->GetMaxItemInRow(), 5);
    // The parent shrinks from 1000 to the 952 that five cells and their gaps fill; a sixth cell
    // would need 1146.
    EXPECT_FLOAT_EQ(RectOf(section->m_ContentParent)->Width(), 5 * 176 + 4 * 18);

    std::vector<Ref<ItemCardView>> views = section->GetComponentsInChildren<ItemCardView>();
    ASSERT_EQ(views.size(), 2u);
    const Prefab<ItemCardView> original("cards/item_card");
    // One card is wanted and two exist, so the second is switched off but stays in the list for
    // reuse.
    section->ManageProperAmountOfCards(1, views, original);
    ASSERT_EQ(views.size(), 2u) << "a view past the count is kept";
    EXPECT_TRUE(views[0]->IsActiveAndEnabled());
    EXPECT_FALSE(views[1]->GetSceneObject()->IsActiveSelf());
    // Both existing cards are used again and a single new one is created under the content parent.
    section->ManageProperAmountOfCards(3, views, original);
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[2]->GetTransform()->Parent(), section->m_ContentParent);

    const Ref<IItemDataView> copyOf = original.Get().Get();
    // By now the content parent holds three cards, two from the design and one made above.
    // Initialize hides these and adds two of its own, which makes five children with two active.
    section->Initialize(2, copyOf);
    EXPECT_EQ(section->GetComponentsInChildren<ItemCardView>().size(), 2u) << "only the new copies are active";
    EXPECT_EQ(section->m_ContentParent->ChildCount(), 5) << "the design-time cards are hidden, not destroyed";
    ASSERT_EQ(section->ItemCards.size(), 2u);
    EXPECT_TRUE(section->ItemCards[1]->GetSceneObject()->IsActiveSelf());
}

} // namespace

} // namespace Pelanor
