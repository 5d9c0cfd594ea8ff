/*
 * Checks how item definitions pass through JSON in both directions, how rarity perks add up in the
 * balance config, and which three owned cards a merge picks. Imports write into ItemData assets
 * that are already loaded, so a test keeps the reference it took before the import and reads the
 * result through it. The merge tests work on the shared ItemInventory instead, where the order in
 * which cards were added settles ties in the count.
 */
#include "engine/content/Register.h"
#include "game/items/balance/ItemBalanceConfig.h"
#include "game/items/balance/ItemDataImportExportHelper.h"
#include "game/items/merge/ItemMergePanel.h"
#include "tests/game/items/ItemRulesTest.h"

namespace Pelanor {

namespace {

using ItemBalance = ItemRulesTest;

TEST_F(ItemBalance, ImportedPerksAreWeighedByTheirAggregation)
{
    const Ref<ItemData> club = Assets::Load<ItemData>("Driftwood Club");
    ItemDataImportExportHelper::ImportAllItemDataFromJson(
        *Json::Parse(R"([{}, {"m_Id": ""}, {"m_Id": 7}, {"m_Id": "driftwood_club", "RarityPerksData": {
        "Common": {"Type": "WeaponKnockback", "Value": "10"}, "Uncommon": {"Type": "StatHealth", "Value": "x"},
        "Rare": {"Type": "WeaponKnockback", "Value": 15},
        "Epic": {"Type": "LifeStealOnKill"}, "Legendary": {"Type": "LifeStealOnKill"}}}])"));
    const auto config = Assets::Load<ItemBalanceConfig>("Item Balance");
    config->Reset();

    EXPECT_EQ(club->m_ItemType, ItemTypes::WEAPON);
    // The text "10" at Common counts like the number 15 at Rare. Uncommon holds a different perk
    // and adds nothing to knockback, so the total up to Rare is 10 + 15 = 25.
    EXPECT_EQ(config->GetCumulativePerkValue(club->m_RarityPerks, RarityPerkType::WeaponKnockback, Rarity::Rare), 25);
    for (const auto& [rarity, power] :
         {std::pair{Rarity::Uncommon, 3.0f}, {Rarity::Rare, 7.5f}, {Rarity::Legendary, 15.5f}})
        EXPECT_FLOAT_EQ(config->GetCumulativePerkPower(club->m_RarityPerks, rarity), power);
    EXPECT_EQ(config->GetIncrementalBudget(ItemTypes::WEAPON, Rarity::Rare), 5);
    // Objects without an id are passed over in silence; a number is an id by its spelling.
    EXPECT_EQ(Logged(Engine::LogLevel::Warning, "Item with ID 7 not found in AllItems."), 1);
    // This shorter text would also match a warning about the first two entries. A count of 1
    // therefore shows that the empty id was passed over as quietly as the missing one.
    EXPECT_EQ(Logged(Engine::LogLevel::Warning, "not found in AllItems"), 1);
}

TEST_F(ItemBalance, ComplexPerkValuesAreConvertedToThePerksKind)
{
    // Has to be announced before the import, which is where the error is logged.
    ExpectError("Failed to deserialize complex perk values for SingleValuePerkDrawer: ");
    const Ref<ItemData> club = Assets::Load<ItemData>("Driftwood Club");
    ItemDataImportExportHelper::ImportAllItemDataFromJson(*Json::Parse(R"([{"m_Id": "driftwood_club",
        "RarityPerksData": {"Common": {"Type": "WeaponStunChance", "PerkValues": {"Value": 9}},
        "Uncommon": {"Type": "WeaponStunChance", "PerkValues": {"Value": "x"}},
        "Rare": {"Type": "WeaponStunChance", "PerkValues": null},
        "Epic": {"Type": "NoSuchPerk"}, "Legendary": null}}])"));

    const RarityPerksData& perks = club->m_RarityPerks;
    EXPECT_EQ(perks.CommonRarityPerk.SingleValue(), 9);
    EXPECT_EQ(perks.UnCommonRarityPerk.SingleValue(), 0);
    // A value that cannot be converted still leaves a drawer of the right kind, holding 0. An
    // explicit null, as for Rare, leaves no drawer at all, so readers of PerkValues must allow for
    // null.
    EXPECT_TRUE(dynamic_cast<SingleValuePerkDrawer*>(perks.UnCommonRarityPerk.PerkValues.get()));
    EXPECT_FALSE(perks.RareRarityPerk.PerkValues);
    // An unknown perk name does not turn the type into None, as the null entry for Legendary does.
    EXPECT_EQ(perks.EpicRarityPerk.RarityType, RarityPerkType::WeaponStunChance);
    EXPECT_EQ(perks.LegendaryRarityPerk.RarityType, RarityPerkType::None);
    EXPECT_FALSE(perks.LegendaryRarityPerk.PerkValues);
    // Unreadable perks do not make the item as a whole count as failed.
    EXPECT_EQ(Logged("Imported item data for ID driftwood_club into Driftwood Club"), 1);
}

/// A perk-value kind of more than one value, which the game itself does not have yet.
class RangePerkDrawer : public BasePerkDrawer {
    ENGINE_TYPE(RangePerkDrawer, BasePerkDrawer)

public:
    int Low = 0;
    float High = 0;
    std::string Unit;
    // Registered like the other fields, yet expected to be absent from the exported JSON.
    std::string hideFlags = "hidden";
};

// The expected JSON lists its keys in this order.
REGISTER(RangePerkDrawer, Low, High, Unit, hideFlags);

TEST_F(ItemBalance, OtherPerkValueKindsAreExportedByTheirFields)
{
    const Ref<ItemData> club = Assets::Load<ItemData>("Driftwood Club");
    auto values = std::make_shared<RangePerkDrawer>();
    values->Low = 3;
    values->High = 4.5f;
    values->Unit = "m";
    club->m_RarityPerks.EpicRarityPerk = {RarityPerkType::WeaponKnockback, values};
    club->m_RarityPerks.LegendaryRarityPerk = {RarityPerkType::WeaponKnockback, nullptr};

    const Json perks = (*Json::Parse(ItemDataImportExportHelper::ExportItemDataToJson(*club)))["RarityPerksData"];
    EXPECT_EQ(perks["Epic"].Dump(), R"({"Type":"WeaponKnockback","PerkValues":{"Low":3,"High":4.5,"Unit":"m"}})");
    // Without values the PerkValues key is left out rather than written as null.
    EXPECT_EQ(perks["Legendary"].Dump(), R"({"Type":"WeaponKnockback"})");
}

TEST_F(ItemBalance, AnExportReadsBackUnchanged)
{
    const Json exported = ItemDataImportExportHelper::ExportAllItemsToJson();
    // Emptying one item's perks gives the import something to restore; otherwise an import that
    // did nothing would pass too.
    Assets::Load<ItemData>("Kelp Boots")->m_RarityPerks = {};
    ItemDataImportExportHelper::ImportAllItemDataFromJson(exported);
    EXPECT_EQ(ItemDataImportExportHelper::ExportAllItemsToJson().Dump(), exported.Dump());
}

TEST_F(ItemBalance, AnImportedEmptyIdLeavesTheIdAndItsHash)
{
    const Ref<ItemData> club = Assets::Load<ItemData>("Driftwood Club");
    const int hash = club->GetHashCode();
    // The target is passed in directly, so no id is needed to find it and the empty one can be
    // ignored while the label is still taken over.
    ItemDataImportExportHelper::ImportItemDataFromJson(std::string_view(R"({"m_Id": "", "m_Label": "Raft Oar"})"),
                                                       *club);

    EXPECT_EQ(club->m_Label, "Raft Oar");
    EXPECT_EQ(club->m_Id, "driftwood_club");
    EXPECT_EQ(club->GetHashCode(), hash);
    // The check before shows that the hash did not move, this one that it still belongs to the id.
    EXPECT_EQ(club->GetHashCode(), ItemData::HashOf("driftwood_club"));
}

TEST_F(ItemBalance, OnlyThreeOfOneRarityBelowLegendaryMerge)
{
    using enum Rarity;
    for (const Rarity rarity : {Common, Rare, Rare, Common, Legendary, Legendary, Legendary})
        Give("Kelp Boots", 1, rarity);
    int count = 0;
    Rarity rarity = Common;
    EXPECT_FALSE(ItemMergePanel::CanMergeByItem(Assets::Load<ItemData>("Kelp Boots"), count, rarity));
    // Rare gets its second card at the third place, Common only at the fourth, and an equal count
    // does not displace the first. The three Legendary cards are not counted, although they are
    // the larger group.
    EXPECT_EQ(std::pair(count, rarity), std::pair(2, Rare));
    EXPECT_FALSE(ItemMergePanel::CanMerge());

    Give("Kelp Boots", 1, Rare);
    // Common and Rare now both have three cards. The Common set wins, and its third card is the
    // one just given.
    const OwnedItem lowest = Give("Kelp Boots");
    EXPECT_EQ(ItemMergePanel::GetItemCardsToMerge().at(2), lowest);
}

TEST_F(ItemBalance, AutoMergeTakesTheLowestRarityThenTheLowestType)
{
    using enum Rarity;
    // Starts from an empty inventory, gives the listed cards and returns the positions of the
    // chosen ones in that list. A chosen card that was not given would show up as the length of
    // the list.
    const auto pick = [](std::initializer_list<std::pair<const char*, Rarity>> owned) {
        ItemInventory::Instance->ClearAvailableItems();
        std::vector<OwnedItem> given;
        for (const auto& [name, rarity] : owned)
            given.push_back(Give(name, 1, rarity));
        const ItemMergePanel::Items chosen = ItemMergePanel::GetItemCardsToMerge();
        std::vector<int> indices;
        for (const OwnedItem& item : chosen)
            indices.push_back(static_cast<int>(std::ranges::find(given, item) - given.begin()));
        return indices;
    };
    // The Rare boots start first, but the Uncommon helmets at 2, 4 and 5 have the lower rarity.
    EXPECT_EQ(pick({{"Kelp Boots", Rare},
                    {"Kelp Boots", Rare},
                    {"Coconut Helmet", Uncommon},
                    {"Kelp Boots", Rare},
                    {"Coconut Helmet", Uncommon},
                    {"Coconut Helmet", Uncommon}}),
              (std::vector{2, 4, 5}));
    // At equal rarity the type decides: the clubs win although there are more boots and they were
    // added earlier.
    EXPECT_EQ(pick({{"Kelp Boots", Common},
                    {"Kelp Boots", Common},
                    {"Kelp Boots", Common},
                    {"Kelp Boots", Common},
                    {"Driftwood Club", Common},
                    {"Driftwood Club", Common},
                    {"Driftwood Club", Common}}),
              (std::vector{4, 5, 6}));
    EXPECT_TRUE(pick({{"Kelp Boots", Legendary}, {"Kelp Boots", Legendary}, {"Kelp Boots", Legendary}}).empty());

    // Three of one kind at three rarities: the first one seen is the best count.
    int count = 0;
    Rarity rarity = Common;
    // Called just to fill the inventory; the returned positions are not needed.
    pick({{"Kelp Boots", Uncommon}, {"Kelp Boots", Common}, {"Kelp Boots", Rare}});
    EXPECT_FALSE(ItemMergePanel::CanMergeByItem(Assets::Load<ItemData>("Kelp Boots"), count, rarity));
    EXPECT_EQ(std::pair(count, rarity), std::pair(1, Uncommon));
}

} // namespace

} // namespace Pelanor
