/*
 * Tests how rewards are rolled, shown and given, and how the pity counts behind them are kept. A
 * random item reward rolls once and holds the result until it is given or reset, so its preview
 * and the item received agree. PityManager counts rolls under string keys in the save, and a count
 * that reaches its threshold forces a rarity and starts again at zero. Chest pools, priority
 * pools, scaled currency amounts and stat boosts are checked beside it.
 */
#include "game/chests/slots/TreasureChestData.h"
#include "game/data/chance/ChestPoolData.h"
#include "game/data/chance/PityManager.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/data/rewards/RarityTableBasedItemRewardData.h"
#include "game/data/rewards/ScriptableString.h"
#include "game/data/rewards/StatBoostRewardData.h"
#include "game/data/stats/StatsManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/drops/ItemPriorityPool.h"
#include "game/items/drops/RarityTableData.h"
#include "tests/game/data/DataTest.h"

#include <set>

using namespace Pelanor;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

class Rewards : public DataTest {
protected:
    /// Always rolls common, but for its pity.
    static RarityTableBasedItemRewardData RandomItem(std::vector<PityData> pity = {})
    {
        RarityTableBasedItemRewardData reward;
        // Common is the sole entry, so a different rarity can come only from pity or from a
        // priority pool.
        reward.m_RarityTable = Make<RarityTableData>(
            "Odds", "{asset: RarityTableData, m_RarityTable: {Data: [{Rarity: Common, Weight: 1}]}}");
        // The value "Crate" is the first half of the count's key; with the rarity it makes
        // "Crate_Epic".
        reward.m_PityKey = Make<ScriptableString>("Crate Pity", "{asset: ScriptableString, m_Value: Crate}");
        reward.m_PityData = std::move(pity);
        return reward;
    }
};

} // namespace

TEST(WeightedLists, DrawByWeightAndNeverWhatHasNone)
{
    FloatWeightedList<char> list;
    // A fixed seed makes the draws the same on each run.
    list.SetSeed(1);
    list.m_Items = {{'a', 3}, {'b', 0}, {'c', 1}};
    std::string draws(4000, ' ');
    std::ranges::generate(draws, [&] { return list.GetRandom(); });
    // The weights 3, 0 and 1 give 'a' three quarters of 4000 draws, which is 3000. The standard
    // deviation is about 27, so 120 is a wide margin.
    EXPECT_NEAR(std::ranges::count(draws, 'a'), 3000, 120);
    EXPECT_EQ(std::ranges::count(draws, 'b'), 0);
    // A table without entries still answers, with the lowest rarity.
    EXPECT_EQ(RarityTable().GetRandom(), Rarity::Common);
}

TEST_F(Rewards, PityFiresOnEveryThresholdthCallAndCountsInBetween)
{
    PityManager& pity = *PityManager::Instance;
    std::vector<std::pair<bool, int>> calls;
    for (int call = 0; call < 6; ++call)
        calls.emplace_back(pity.CheckAndProcessPity("Spawner", 3), pity.GetPityValue("Spawner"));
    EXPECT_THAT(calls, ElementsAre(std::pair{false, 1}, std::pair{false, 2}, std::pair{true, 0}, std::pair{false, 1},
                                   std::pair{false, 2}, std::pair{true, 0}));
    // Thresholds of one and zero both fire on the first call.
    EXPECT_TRUE(pity.CheckAndProcessPity("Always", 1));
    EXPECT_TRUE(pity.CheckAndProcessPity("Always", 0));

    EXPECT_EQ(pity.GetPityValue("Unknown"), 0);
    const std::string record = SaveSystem::GetString("PitySaveKey");
    EXPECT_THAT(record, Not(HasSubstr("Unknown"))) << "a look-up adds no entry";
    EXPECT_EQ(OnDisk("PitySaveKey"), "") << "a count reaches the disk only with the next save";
}

TEST_F(Rewards, ChestPoolsDrawWholeWeightsAndNameTheirPityKeys)
{
    const auto chest = [](const char* name) { return Assets::Load<TreasureChestData>(name); };
    ChestPoolData pool;
    // An empty pool gives a null chest.
    EXPECT_FALSE(pool.GetRandom());
    const Ref<TreasureChestData> wood = chest("Wooden Chest"), iron = chest("Silver Chest"),
                                 gold = chest("Sunken Chest");
    pool.m_ChestPool = {{wood, 1}, {gold, 0}, {iron, 3}};
    int irons = 0;
    for (int draw = 0; draw < 4000; ++draw) {
        const Ref<TreasureChestData> drawn = pool.GetRandom();
        ASSERT_NE(drawn, gold);
        irons += drawn == iron;
    }
    EXPECT_NEAR(irons, 3000, 120);
    // A weight of zero keeps a chest from being drawn, but it still belongs to the pool.
    EXPECT_TRUE(pool.ContainsChest(gold));
    EXPECT_FALSE(pool.ContainsChest(chest("Starter Chest")));

    const auto byLevel = Make<PlayerXpToRarityData>("Beach Chests", "{asset: PlayerXpToRarityData}");
    // The key joins the asset's name, the spawner's name and the chest's own key, so two spawners
    // of the same chest count apart.
    EXPECT_EQ(byLevel->GetSpawnPityKey(iron, "Dune 3"), "Beach Chests_SpawnPity_Key:_Dune 3_" + iron->key);
    EXPECT_EQ(byLevel->m_RespawnRerollTime.m_Hour, 1);
}

TEST_F(Rewards, PityForcesItsRarityOnTheTenthRollWithoutIt)
{
    RarityTableBasedItemRewardData reward = RandomItem({{Rarity::Epic, 10}});
    for (int roll = 1; roll <= 20; ++roll) {
        // Asking for the rarity makes the roll, and GiveReward() below must hand out that same
        // roll rather than a new one.
        const Rarity shown = reward.Rarity();
        EXPECT_EQ(shown, roll % 10 ? Rarity::Common : Rarity::Epic) << roll;
        reward.GiveReward();
        EXPECT_EQ(Inventory().m_AvailableItems.back()->m_Rarity, shown);
        // Reads the counts back from the save, which proves that each roll was recorded. The count
        // is 9 after roll 9, 0 after roll 10 and 1 after roll 11.
        PityManager::Instance->Initialize();
        EXPECT_EQ(PityManager::Instance->GetPityValue("Crate_Epic"), roll % 10);
    }
}

TEST_F(Rewards, APriorityPoolGoesFirstInOrderAndLeavesThePityAlone)
{
    RarityTableBasedItemRewardData reward = RandomItem({{Rarity::Epic, 10}});
    const auto pool = Make<ItemPriorityPool>("Picks", R"({asset: ItemPriorityPool, ItemsData: [
        {m_ItemData: Kelp Boots, m_Rarity: Rare, m_Level: 3}, {m_ItemData: Coconut Helmet}]})");
    reward.m_PriorityPool = pool;
    for (const char* expected : {"Kelp Boots", "Coconut Helmet"}) {
        // Looking at the reward does not move the pool on; the item given next is still the
        // expected one.
        EXPECT_EQ(reward.GetReward()->ItemData()->Name(), expected);
        reward.GiveReward();
        EXPECT_EQ(Inventory().m_AvailableItems.back()->ItemDataReference->Name(), expected);
    }
    // Two items were given, so the boots are the last but one.
    EXPECT_EQ(Inventory().m_AvailableItems[Inventory().m_AvailableItems.size() - 2]->m_Rarity, Rarity::Rare);
    EXPECT_EQ(pool->CurrentPoolItemIndex(), 2);
    EXPECT_EQ(PityManager::Instance->GetPityValue("Crate_Epic"), 0);

    // Used up, the pool gives way to the table, and the pity counts again.
    reward.GiveReward();
    EXPECT_EQ(pool->CurrentPoolItemIndex(), 2);
    EXPECT_EQ(PityManager::Instance->GetPityValue("Crate_Epic"), 1);
}

TEST_F(Rewards, ACurrencysOwnIconIsNoOverride)
{
    CurrencyRewardData reward(Meat(), 150);
    // Setting the currency's own icon changes nothing visible; a different icon is shown instead
    // and survives a copy.
    reward.SetIcon(Meat()->Icon);
    EXPECT_EQ(reward.GetRewardIcon(), Meat()->Icon);
    const Ref<Sprite> other = Xp()->Icon;
    ASSERT_NE(other, Meat()->Icon);
    reward.SetIcon(other);
    EXPECT_EQ(reward.GetRewardIcon(), other);
    EXPECT_EQ(CurrencyRewardData::Copy(&reward)->GetRewardIcon(), other);
}

TEST_F(Rewards, ADamagedPityRecordKeepsItsCompletePairs)
{
    PityManager& pity = *PityManager::Instance;
    // Two keys but one value: "a" is a whole pair and keeps its 4, while "b" has no value and
    // reads as zero.
    SaveSystem::SetString("PitySaveKey", R"({"PityKey": ["a", "b"], "PityValue": [4]})");
    pity.Initialize();
    EXPECT_EQ(pity.GetPityValue("a"), 4);
    EXPECT_EQ(pity.GetPityValue("b"), 0);

    SaveSystem::SetString("PitySaveKey", "{oops");
    pity.Initialize();
    // An unreadable record also clears the 4 held before, so counting begins again at one.
    EXPECT_EQ(pity.IncrementPityValue("a"), 1);
}

TEST_F(Rewards, RandomItemsVary)
{
    RarityTableBasedItemRewardData reward = RandomItem();
    std::set<std::string> names;
    for (int roll = 0; roll < 30; ++roll) {
        names.insert(reward.GetName());
        // Without the reset, GetName() would keep naming the item already rolled.
        reward.ResetReward();
    }
    EXPECT_GT(names.size(), 2u);
}

TEST_F(Rewards, ARollThatFindsNoItemShowsAndGivesNothing)
{
    // With no items left to draw from, each roll must fail.
    ItemCollection::Instance->RuntimeRarityTable.clear();
    const size_t owned = Inventory().m_AvailableItems.size();
    RarityTableBasedItemRewardData reward = RandomItem({{Rarity::Epic, 10}});
    ExpectError("No unlocked item");
    EXPECT_FALSE(reward.GetRewardIcon());
    EXPECT_EQ(reward.GetRewardText(), "");
    reward.GiveReward();
    EXPECT_EQ(Inventory().m_AvailableItems.size(), owned);
    // The icon, the text and the giving share one failed roll, so the count rises by one and not
    // by three.
    EXPECT_EQ(PityManager::Instance->GetPityValue("Crate_Epic"), 1);
}

TEST_F(Rewards, AScaledAmountStopsAtItsLevelAndACopyFixesIt)
{
    CurrencyMultipliableRewardData scaled;
    scaled.m_Currency = Meat();
    scaled.m_Multiplier = 100;
    scaled.m_HasMaxXpLevel = true;
    scaled.m_MaxXpLevel = 5;
    // The copy is taken before the level rises, which fixes its amount at 100 while the original
    // goes on scaling.
    const auto early = CurrencyRewardData::Copy(&scaled);
    RiseTo(5);
    const int64_t most = scaled.GetRewardAmount();
    EXPECT_GT(most, 100);
    EXPECT_EQ(early->GetRewardText(), "+100 Meat");

    // Level 20 is past the limit of 5, so the amount paid is still the one measured at level 5.
    RiseTo(20);
    scaled.GiveReward();
    EXPECT_EQ(Meat()->CurrencyInAccount(), most);
}

TEST_F(Rewards, AStatBoostTakesEffectAtOnce)
{
    StatBoostRewardData boost;
    // Without a target the boost reports an error and gives nothing.
    ExpectError("no target stat assigned");
    boost.GiveReward();

    boost.m_TargetStat = Assets::Load<UpgradableStatSo>("Player Damage");
    const float before = StatsManager::Instance->GetStatValue(StatsType::BASE_ATTACK);
    EXPECT_EQ(boost.GetRewardText(), "+20% " + boost.GetLocalizedName());
    boost.GiveReward();
    EXPECT_FLOAT_EQ(StatsManager::Instance->GetStatValue(StatsType::BASE_ATTACK), before * 1.2f);

    boost.m_Mode = StatBoostMode::Addition;
    boost.m_Value = 2.5f;
    // The whole-number amount cuts 2.5 down to 2, while the text keeps the fraction.
    EXPECT_EQ(boost.GetRewardAmount(), 2);
    EXPECT_EQ(boost.GetRewardText(), "+2.5 " + boost.GetLocalizedName());
}
