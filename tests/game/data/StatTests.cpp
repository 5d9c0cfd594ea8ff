/*
 * Exercises the stat system from the rules that generate upgrade tables to the final values the
 * game uses. UpgradableStatSo holds tiers, prices and locks; StatsManager combines them with
 * equipment, blessings, power-ups and chapter modifiers when it calculates. Results are held
 * between calculations, so tests that edit tables directly go through Calculated(). Further tests
 * cover saving, the black market's level caps, the player's model, boosters and the
 * recommendations made by objectives. Most work on shipped assets, while Grip() supplies a small
 * table with known numbers.
 */
#include "engine/core/DateTime.h"
#include "engine/text/Localization.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/areas/ChapterLevel.h"
#include "game/data/stats/StatsManager.h"
#include "game/data/upgrades/AllUpgradeStatDataHolder.h"
#include "game/data/upgrades/BlackMarketUpgradeData.h"
#include "game/data/upgrades/BoosterData.h"
#include "game/data/upgrades/PlayerModelUpgradesData.h"
#include "game/data/upgrades/PowerUpData.h"
#include "game/data/upgrades/StructureInfoSo.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/model/Objective.h"
#include "game/progression/upgrades/PlayerUpgradeData.h"
#include "tests/game/data/DataTest.h"

using namespace Pelanor;
using testing::ElementsAre;

namespace {

class Stats : public DataTest {
protected:
    static PlayerUpgradeData& Upgrades() { return *AllUpgradeStatDataHolder::Instance->PlayerUpgradeData; }

    // Recalculates first, because a value written straight into a tier does not reach the manager
    // by itself.
    static float Calculated(StatsType type)
    {
        StatsManager::Instance->CalculateStats();
        return StatsManager::Instance->GetStatValue(type);
    }

    // Writes the first tier, so it has an effect while the stat has not been upgraded.
    static void SetValue(Ref<UpgradableStatSo> stat, float value) { stat->UpgradeStatTiers[0].Value = value; }

    // Three tiers with the values 10, 20 and 30. The second has two prices in the same currency,
    // 30 and 20, which make 50 together; the third costs 5.
    static Ref<UpgradableStatSo> Grip()
    {
        return Make<UpgradableStatSo>("Grip", R"(
asset: UpgradableStatSo
m_Key: Grip
TierCount: 3
UpgradeStatTiers:
  - {Value: 10}
  - {Value: 20, PriceInfos: [{Currency: Meat Currency, Price: 30}, {Currency: Meat Currency, Price: 20}]}
  - {Value: 30, PriceInfos: [{Currency: Meat Currency, Price: 5}]})");
    }
};

// Builds a rule whose increment applies once every interval tiers.
Data::StatTiers Rule(double base, Increment increment, int interval = 1)
{
    Data::StatTiers rule;
    rule.m_BaseValue = base;
    rule.m_IncrementValue = increment;
    rule.m_IncrementInterval = interval;
    return rule;
}

} // namespace

TEST(TierRules, GenerateTheirColumns)
{
    using enum IncrementType;
    // An interval of 2 repeats each value, and an interval of 0 never moves on from the base.
    // Values stop at zero: 3, 1, then 0 instead of -1. Rounding to three decimals touches the
    // output but not the running value, since 1.0625 is shown as 1.062 and still doubles to 2.125.
    std::pair<Data::StatTiers, std::vector<double>> cases[] = {
        {Rule(10, {Addition, 5}, 2), {10, 10, 15, 15, 20}},
        {Rule(10, {Addition, 5}, 0), {10, 10}},
        {Rule(3, {Addition, -2}), {3, 1, 0}},
        {Rule(100, {Percentage, 10}), {100, 110, 121}},
        {Rule(1.0625, {Multiple, 2}), {1.062, 2.125, 4.25}},
        {Rule(0, {Replace, 7}, 3), {0, 0, 0, 7, 7}},
        {Rule(1, {Power, 2, 3, 10, 1}), {1, 27, 65}},
        {Rule(1, {Quadratic, 2, 3, 10}), {1, 16, 25}},
        {Rule(1, {E_Exponent, 1, 1}), {1, 3.718}},
    };
    for (auto& [rule, column] : cases)
        EXPECT_EQ(rule.GenerateTiers(Count(column)), column);
}

TEST(TierRules, OverridesAndLaterRangesGoOnFromTheValueReached)
{
    Data::StatTiers rule = Rule(1, {IncrementType::Addition, 1});
    rule.m_Overrides = {{2, {IncrementType::Multiple, 10}}};
    OverrideStatTiers& range = rule.m_OverrideStatTiers.emplace_back();
    range.m_StartFrom = 4;
    range.m_MaxValue = 100;
    range.m_IncrementValue = {IncrementType::Multiple, 2};
    // Index 2 takes the normal step and then the override, (2 + 1) * 10 = 30. Index 3 adds one
    // again. From index 4 the range doubles 31 to 62, and the next doubling, 124, is held at 100.
    EXPECT_THAT(rule.GenerateTiers(6), ElementsAre(1, 2, 30, 31, 62, 100));
    EXPECT_EQ(range.m_BaseValue, 31) << "the range keeps the base it went on from";

    // A range needs a tier before it to go on from, so it cannot start at index 0.
    range.m_StartFrom = 0;
    EXPECT_THROW(rule.GenerateTiers(6), std::out_of_range);
}

TEST(TierRules, SecondaryPricesGoToTheirIndexesAndThePreviewKeepsAboutFiftyKeys)
{
    SecondaryCurrencyValuesForUpgradeGenerator pearls;
    // An increment of zero gives index 3 twice, so both generated prices aim at the same tier.
    pearls.IndexGenerator = Rule(3, {IncrementType::Addition, 0});
    pearls.PriceGenerator = Rule(50, {IncrementType::Replace, 0});
    std::vector<UpgradeStatTierData> tiers(5);
    pearls.Generate(tiers, 2);
    EXPECT_THAT(pearls._values, ElementsAre(50, 0));
    // The second price is zero and is not entered, which leaves the 50 alone in the tier.
    ASSERT_EQ(tiers[3].PriceInfos.size(), 1u);
    EXPECT_EQ(tiers[3].PriceInfos[0].Price, 50);

    Data::StatTiers rule = Rule(0, {IncrementType::Addition, 1});
    rule.m_GeneratePreviewCurve = true;
    rule.GenerateTiers(120);
    // With 120 tiers every second one gets a key, so the key at position 1 stands for tier 2.
    ASSERT_EQ(rule.m_PreviewCurve.keys.size(), 60u);
    EXPECT_EQ(rule.m_PreviewCurve.keys[1].time, 2);
    EXPECT_EQ(rule.m_PreviewCurve.keys[1].value, 2);
    EXPECT_EQ(rule.m_PreviewCurve.keys[1].inWeight, 0) << "the preview's keys are flat and unweighted";
    EXPECT_EQ(rule.m_PreviewCurve.keys[1].outWeight, 0);

    // The tiers are 1e38, 2e38 and 4e38. Half the float range is about 1.7e38, so only the first
    // gets a key.
    rule = Rule(1e38, {IncrementType::Multiple, 2});
    rule.m_GeneratePreviewCurve = true;
    rule.GenerateTiers(3);
    EXPECT_EQ(rule.m_PreviewCurve.keys.size(), 1u) << "values past half the float range are left out";
    rule.m_GeneratePreviewCurve = false;
    rule.GenerateTiers(3);
    // Generating with the preview switched off also removes the keys of the run before.
    EXPECT_TRUE(rule.m_PreviewCurve.keys.empty());
}

TEST_F(Stats, AnImportedTableExportsAgain)
{
    const Ref<UpgradableStatSo> grip = Grip();
    // The input mixes line endings, a note, a blank line and an empty cell. Lines without a number
    // in front are skipped and the empty cell becomes zero. The first tier's prices of 9 are
    // dropped, since nothing is paid to reach it, and pearls come out in the Cyan column.
    grip->ParseTSVAndPopulate("Value\tMeat\tPearls\r\n1\t9\t9\r\nnote\n2.5\t40\t3\n\n4\t\t6");
    EXPECT_EQ(grip->GenerateTSVForGoogleSheets(), "Level\tValue\tMeat\tGem\tCyan\tGreen\tPurple\tBlack\n"
                                                  "1\t1\t0\t0\t0\t0\t0\t0\n"
                                                  "2\t2.5\t40\t0\t3\t0\t0\t0\n"
                                                  "3\t4\t0\t0\t6\t0\t0\t0\n");
    // A note line may be skipped, but a cell that is not a number in a tier's own line is an
    // error.
    EXPECT_THROW(grip->ParseTSVAndPopulate("Value\n1\tcheap"), std::invalid_argument);
}

TEST_F(Stats, AnUpgradeCostsTheSumOfItsPrices)
{
    const Ref<UpgradableStatSo> grip = Grip();
    // The second tier costs 30 + 20 = 50, so 49 is refused. With 51 the purchase goes through and
    // leaves 1, which the free upgrade after it does not touch.
    Meat()->AddToAccount(49);
    EXPECT_FALSE(grip->UpgradeStat());
    Meat()->AddToAccount(2);
    EXPECT_TRUE(grip->UpgradeStat());
    EXPECT_EQ(OnDisk("Grip"), "1");
    EXPECT_TRUE(grip->UpgradeStat(false));
    EXPECT_EQ(Meat()->CurrencyInAccount(), 1);
    // The third tier is the last, so even a free upgrade is refused.
    EXPECT_FALSE(grip->UpgradeStat(false));
}

TEST_F(Stats, LocksHoldEvenAFreeUpgrade)
{
    const Ref<UpgradableStatSo> grip = Grip();
    grip->m_IsLockedByAnother = true;
    // Each lock guards the step out of its tier. The first asks for Health at 2, which one upgrade
    // reaches, so stat levels count from one here while tiers count from zero. The second waits
    // for player level 3.
    grip->m_TierLocks = {{.StatTier = 0, .LockedByStat = {Upgrades().Health, 2}},
                         {.StatTier = 1, .Type = LockType::LockedByPlayerLevel, .RequiredPlayerLevel = 3}};
    EXPECT_FALSE(grip->UpgradeStat(false));
    Upgrades().Health->UpgradeStat(false);
    EXPECT_TRUE(grip->UpgradeStat(false));
    RiseTo(2);
    EXPECT_FALSE(grip->UpgradeStat(false));
    RiseTo(3);
    EXPECT_TRUE(grip->UpgradeStat(false));

    // A lock must name a tier of the table, which an empty table has none of.
    for (const auto& [tierCount, statTier, valid] :
         {std::tuple(3, 2, true), {3, 3, false}, {3, -1, false}, {0, 0, false}}) {
        grip->TierCount = tierCount;
        grip->m_TierLocks = {{.StatTier = statTier}};
        EXPECT_EQ(grip->ValidateTierLocks(), valid) << tierCount << " tiers, a lock at " << statTier;
    }
}

TEST_F(Stats, ADamagedSaveLoadsInsideTheTable)
{
    const Ref<UpgradableStatSo> grip = Grip();
    // A multiplier that cannot be read must not disturb the value either.
    SaveSystem::SetString("Grip_mul", "twice");
    // A tier below the table or one that is not a number loads as the first, and one past the end
    // loads as the last: 99 becomes tier 2 with the value 30.
    for (const auto& [saved, value] : {std::pair{"-4", 10}, {"high", 10}, {"99", 30}}) {
        SaveSystem::SetString("Grip", saved);
        grip->LoadData();
        EXPECT_EQ(grip->CurrentCombinedValue(), value) << saved;
    }
    EXPECT_EQ(grip->CurrentTier, 2);
}

TEST_F(Stats, ABlessingCountsTwiceOnTheWeaponsShare)
{
    SetValue(Upgrades().AttackDamage, 100);
    Upgrades().AttackDamage->AddExtraMultiplier(0.5f);
    Upgrades().AttackDamage->AddExtraAddition(10);
    Upgrades().AttackDamage.As<GlobalUpgradableStatSO>()->AddGlobalPoolMultiplier(0.25f);
    // 100 * 1.5 = 150, plus 10 is 160, and the global pool's 1.25 makes 200.
    EXPECT_EQ(Calculated(StatsType::TOTAL_ATTACK), 200);
    const int bareScore = StatsManager::Instance->OverallStatScore;

    const OwnedItem club = Give("Driftwood Club");
    // The left slot has to be unlocked before the club can be equipped in it.
    Inventory().m_EquipmentSystem.SetLeftWeaponSlotUnlockState(true);
    Inventory().m_EquipmentSystem.EquipItem(club);
    EXPECT_GT(StatsManager::Instance->OverallStatScore, bareScore);

    Assets::Load<UpgradableStatSo>("Blessing Attack")->SetTemporaryMultiplier(2);
    const float percent =
        club->GetCurrentValue() + club->GetRarityPerkSingleValue(RarityPerkType::WeaponDamageBonus, true);
    EXPECT_EQ(Calculated(StatsType::BASE_ATTACK), 400);
    // The blessing has already doubled the base from 200 to 400. The weapon's share is percent of
    // that 400, which is 4 * percent, and the blessing doubles it once more. The margin of 2
    // leaves room for rounding.
    EXPECT_NEAR(Calculated(StatsType::TOTAL_ATTACK), 400 + 2 * 4 * percent, 2);
}

TEST_F(Stats, PercentagesAreCappedFractionsAndPerksAddToThem)
{
    // The table holds percentages, while the manager returns fractions. 500 is cut to the cap, -20
    // is raised to zero, and the 5 is joined by 10 from the helmet to give 0.15.
    SetValue(Upgrades().CriticalChance, 500);
    SetValue(Upgrades().ColdDamageReduction, -20);
    SetValue(Upgrades().StatusResistancePercentage, 5);
    const OwnedItem helmet = Give("Coconut Helmet", 1, Rarity::Epic);
    Inventory().m_EquipmentSystem.EquipItem(helmet);

    const StatsManager& stats = *StatsManager::Instance;
    float cap = 0;
    ASSERT_TRUE(stats.TryGetMaxPercentCap(StatsType::CriticalChance, cap));
    EXPECT_FLOAT_EQ(Calculated(StatsType::CriticalChance), cap / 100);
    Ref<Sprite> icon;
    std::string label;
    float value = 0;
    StatValueDisplayMode mode{};
    bool atCap = false;
    EXPECT_TRUE(stats.TryGetDisplayData(StatsType::CriticalChance, icon, label, value, mode, atCap));
    EXPECT_TRUE(atCap);
    // The display data carries the same fraction as the stat itself; turning it into a percentage
    // is left to the reader of the mode.
    EXPECT_FLOAT_EQ(value, Calculated(StatsType::CriticalChance));
    EXPECT_EQ(Calculated(StatsType::ColdDamageReduction), 0);
    EXPECT_FLOAT_EQ(Calculated(StatsType::StatusResistancePercentage), 0.15f);
    EXPECT_FLOAT_EQ(Calculated(StatsType::ReflectDamage), 0.15f);
}

TEST_F(Stats, AnEntryWithoutAnIconGivesALabelButNoIcon)
{
    StatsManager& stats = *StatsManager::Instance;
    // Reaches the display table through the engine's reflection, as the test has no direct access
    // to it.
    auto& display = *stats.GetType().FindField("m_CustomStatDisplayData")->In<StatDisplayDictionary>(stats);
    display[StatsType::MeatBoost] = StatDisplayInfo{.Label = "Meat"};
    Ref<Sprite> icon;
    std::string label;
    // An entry that lacks its icon fails the icon look-up but still answers for its label.
    EXPECT_FALSE(stats.TryGetDisplayIcon(StatsType::MeatBoost, icon));
    EXPECT_TRUE(stats.TryGetDisplayLabel(StatsType::MeatBoost, label));
    EXPECT_EQ(label, "Meat");
    EXPECT_TRUE(stats.TryGetDisplayIcon(StatsType::XPBoost, icon));
    EXPECT_TRUE(icon);
}

TEST_F(Stats, TheChaptersModifiersActOnTheFinishedValues)
{
    SetValue(Upgrades().CriticalChance, 500);
    const float health = Calculated(StatsType::HEALTH);
    const Ref<ChapterLevel> chapter = LevelManager::Instance->CurrentChapter();
    ASSERT_TRUE(chapter);
    auto& modifiers = *chapter->GetType().FindField("m_StatModifiers")->In<std::vector<StatModifier>>(*chapter);
    // Critical chance is capped at 0.75 first and doubled afterwards. The last entry uses an
    // operation number outside the known ones, and its 100 must not reach the health value.
    modifiers = {{StatsType::CriticalChance, StatModifierOperation::Multiply, 2},
                 {StatsType::HEALTH, StatModifierOperation::Addition, 5},
                 {StatsType::HEALTH, static_cast<StatModifierOperation>(7), 100}};
    EXPECT_FLOAT_EQ(Calculated(StatsType::CriticalChance), 1.5f) << "the cap of 75% is not applied again";
    EXPECT_EQ(Calculated(StatsType::HEALTH), health + 5) << "an unknown operation changes nothing";
}

TEST_F(Stats, HealthRoundsTheItemShareUpAndTheReportNamesEachSource)
{
    SetValue(Upgrades().Health, 101);
    const float bare = Calculated(StatsType::HEALTH);
    const OwnedItem plate = Give("Turtle Plate");
    Inventory().m_EquipmentSystem.EquipItem(plate);
    // The plate's own value and the bonus from its rarity are added as percentages before they are
    // applied to the bare health.
    const float percent = plate->GetCurrentValue() + plate->GetStatBonusFromRarity(StatsType::HEALTH, true);
    ASSERT_GT(percent, 0);
    // The item's share is rounded up by itself and then added, so a fraction of a point becomes a
    // whole one.
    EXPECT_EQ(Calculated(StatsType::HEALTH), bare + std::ceil(bare * (percent / 100)));
    EXPECT_GE(Calculated(StatsType::HEALTH), bare + bare * percent / 100);

    SetValue(Upgrades().CriticalChance, 500);
    Calculated(StatsType::CriticalChance);
    // Clears what was logged earlier, so that the counts below concern this report alone.
    ClearLog();
    StatsManager::Instance->LogAllStats();
    EXPECT_EQ(Logged("[StatsManager] Final value as used in game"), 1) << "one entry";
    // The report shows the capped result beside the raw +500 that led to it, whereas a stat at
    // zero gets a line with no sources.
    EXPECT_EQ(Logged("\nCriticalChance: 0.75 (cap 75%)\n    Player Upgrades: +500\n"), 1);
    EXPECT_EQ(Logged("\nLifeIncreaseOnKill: 0\n"), 1);
}

TEST_F(Stats, AStartedMainObjectiveRecommendsItsStatLevels)
{
    // A bare objective that has an icon and a number, which is what the events need here.
    struct Hunt : Objective {
        Ref<Sprite> GetIcon() const override { return {}; }
    };
    // The controller has to exist before an event is fired, or nobody would be listening.
    InstantiateYaml("RecommendedStatController: {m_ObjectiveStatRecommendation: Stat Recommendations}");
    const Ref<UpgradableStatSo> damage = Assets::Load<UpgradableStatSo>("Player Damage");
    const auto lobsters = Assets::Load<MainObjectiveEventSO>("Lobster Hunt Event");
    const auto king = Assets::Load<MainObjectiveEventSO>("King Lobster Hunt Event");
    ASSERT_FALSE(damage->NeedToShowRecommendedTier());

    Hunt other;
    // Moves the number well away from the hunt's own, to one that has no recommendation.
    other.SetObjectiveNumber(lobsters->ObjectiveNumber() + 1000);
    king->FireObjectiveStartedEvent(other);
    EXPECT_FALSE(damage->NeedToShowRecommendedTier()) << "no entry names that objective";

    Hunt hunt;
    hunt.SetObjectiveNumber(lobsters->ObjectiveNumber());
    lobsters->FireObjectiveStartedEvent(hunt);
    EXPECT_TRUE(damage->NeedToShowRecommendedTier());
}

TEST_F(Stats, APowerUpRecalculatesUnlessAWaitIsOn)
{
    const auto attack = Assets::Load<PowerUpData>("Bonus Attack");
    StatsManager& stats = *StatsManager::Instance;
    const float before = stats.GetStatValue(StatsType::BASE_ATTACK);
    // While the waiting count is raised, an upgrade is recorded but the values stay as they were.
    // Lowering the count does not recalculate by itself, as the check below shows.
    stats.IncreaseSusequentWaitingCount();
    attack->Upgrade();
    stats.DecreaseSusequentWaitingCount();
    EXPECT_EQ(stats.GetStatValue(StatsType::BASE_ATTACK), before);

    attack->Upgrade();
    // The second upgrade recalculates from tier 2, so the first one is included and the factor is
    // that tier's percentage alone.
    EXPECT_FLOAT_EQ(stats.GetStatValue(StatsType::BASE_ATTACK), before * (1 + attack->GetTier(2).m_Value / 100));
    EXPECT_EQ(OnDisk(attack->TierKey()), "2");
}

TEST_F(Stats, TheMarketsLevelCapsItsProgressAndOpensStats)
{
    BlackMarketUpgradeData& market = *AllUpgradeStatDataHolder::Instance->BlackMarketUpgradeData;
    // Puts the progress one past the cap of the current level, so a further step must be refused.
    SaveSystem::SetInt("BlackMarket_1_Progress", market.CurrentMarketLevelCap() + 1);
    market.LoadData();
    EXPECT_FALSE(market.TryIncrementMarketProgress());
    EXPECT_FALSE(market.IsStatAvailableForUpgrade(market.XPIncreaseStat));

    const float health = Calculated(StatsType::HEALTH);
    market.UpdateBlackMarketLevelStats();
    EXPECT_GT(StatsManager::Instance->GetStatValue(StatsType::HEALTH), health);

    // Raises the market's level without payment, after which the reload finds the experience stat
    // open.
    market.BlackMarketLevelStatSo->UpgradeStat(false);
    market.LoadData();
    EXPECT_TRUE(market.IsStatAvailableForUpgrade(market.XPIncreaseStat));
    EXPECT_EQ(market.GetStatTotalLevelOfATier(0),
              market.TierInfoList[0].StatRangeList[0].Value + market.GetStatCurrentLevelOfATier(0));
    // The call does the work and the body stays empty. The loop ends when the cap refuses another
    // step.
    while (market.TryIncrementMarketProgress()) {
    }
    EXPECT_EQ(market.CurrentMarketProgress, market.CurrentMarketLevelCap());

    // Buying the level lifts the cap that the count had reached.
    EXPECT_TRUE(market.HasReachedCurrentMarketLevelCap());
    market.CurrentMarketLevelUpgradeCurrency()->AddToAccount(1'000'000'000);
    EXPECT_TRUE(market.UpgradeBlackMarketLevel());
    EXPECT_FALSE(market.HasReachedCurrentMarketLevelCap());
    EXPECT_TRUE(market.TryIncrementMarketProgress());

    EXPECT_FALSE(market.HasMaxedAllMarketStats());
    // Past the total over all levels, the market counts as finished.
    SaveSystem::SetInt("BlackMarket_1_Progress", market.TotalMarketLevelCap() + 1);
    market.LoadData();
    EXPECT_TRUE(market.HasMaxedAllMarketStats());
}

TEST_F(Stats, AMarketTiersBonusesReadAsTheirKindSays)
{
    using Value = BlackMarketUpgradeData::StatValue;
    using enum BlackMarketUpgradeData::StatValueType;
    using enum BlackMarketUpgradeData::CombineType;
    const Ref<UpgradableStatSo> grip = Grip();
    // Without a stat the first kind gives a fixed notice. With one, the combine type picks the
    // sign in front of the number. Custom text is returned as written, and an unknown kind gives
    // an empty text.
    const std::pair<Value, std::string> cases[] = {
        {{.ValueType = UseSO, .ValueCombineType = Multiply, .Value = 1.5f}, "No SO assigned"},
        {{.ValueType = UseSO, .UpgradableStatSO = grip, .ValueCombineType = Multiply, .Value = 1.5f}, " x 1.5"},
        {{.ValueType = UseSO, .UpgradableStatSO = grip, .ValueCombineType = Addition, .Value = 2}, " + 2"},
        {{.ValueType = CustomString, .CustomValue = "New look", .UpgradableStatSO = grip}, "New look"},
        {{.ValueType = static_cast<BlackMarketUpgradeData::StatValueType>(7), .UpgradableStatSO = grip}, ""},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(BlackMarketUpgradeData::GetStatValueAsString(value), text);
    // The number is written as the player's language writes it, as the market's rows are.
    Localization::Select(*Localization::FindLocale("de"));
    EXPECT_EQ(BlackMarketUpgradeData::GetStatValueAsString(
                  {.ValueType = UseSO, .UpgradableStatSO = grip, .ValueCombineType = Multiply, .Value = 0.1f}),
              " x 0,1");
    // Puts English back, because the selected language outlasts this test.
    Localization::Select(*Localization::FindLocale("en"));
}

TEST_F(Stats, TheCrabsLookFollowsTheMarketAndItsSizeTheLevel)
{
    const auto looks = Make<PlayerModelUpgradesData>("Looks", R"(
asset: PlayerModelUpgradesData
m_BlackMarketUpgradeData: Black Market Upgrades
m_PlayerModelsData:
  - {m_UpgradesData: [{m_UnlockAt: 1}, {m_UnlockAt: 2}], m_ScaleByLevelData: [{XPLevel: 9, Scale: 3}]}
  - {m_UpgradesData: [{m_UnlockAt: 3}], m_ScaleByLevelData: [{XPLevel: 2, Scale: 2}]})");
    // A reference to the live tier, so the assignments below move the market without buying
    // anything.
    int& marketTier = looks->m_BlackMarketUpgradeData->BlackMarketLevelStatSo->CurrentTier;
    marketTier = 1;
    looks->TrySetProperTier();
    looks->Upgrade();
    // The three looks of both models form one row. Market tier 1 allows the second of them, and
    // the extra Upgrade() cannot go beyond it; market tier 2 opens the last.
    EXPECT_EQ(looks->Tier, 1);
    marketTier = 2;
    looks->Upgrade();
    EXPECT_TRUE(looks->IsMax());

    // The second model is in use now, and its first scale entry starts at level 2, so the size is
    // still 1. At level 8 that entry gives 2; the scale of 3 belongs to the first model.
    EXPECT_EQ(looks->GetCurrentPlayerModelScale(), 1);
    RiseTo(8);
    EXPECT_EQ(looks->GetCurrentPlayerModelScale(), 2);
}

TEST_F(Stats, AFreeBlessingHasItsOwnTermsOnce)
{
    BoosterData booster;
    booster.m_Stat = Grip();
    booster.m_UseFreeActivation = booster.m_ChangeBoostMultiplierWithTier = true;
    // Shown in whole seconds, 59.9 is cut to 59 and not rounded up to 60.
    booster.m_FreeActivationDuration = 59.9f;
    booster.m_UpdatedBoostMultiplier = 2;
    EXPECT_EQ(booster.GetCurrentBoost(), 1.5f);
    EXPECT_TRUE(booster.GetFormattedDuration().starts_with("59 "));

    // Marks the free use as spent and saves it at once. From here the boost is the updated
    // multiplier of 2, and the duration is the normal one.
    booster.SetBlessingUsedOnceKey();
    EXPECT_EQ(OnDisk("blessing-Grip_used_once"), "1");
    EXPECT_EQ(booster.GetCurrentBoost(), 2);
    EXPECT_TRUE(booster.GetFormattedDuration().starts_with("3 "));

    // A start time that cannot be read counts as the current time.
    booster.SetOverrideTemporaryStartTimeTick("dawn");
    EXPECT_EQ(booster.GetTemporaryStartTimeTick(), Clock::UtcNow().ticks);
}

TEST_F(Stats, AFarmsInfoNamesTheKeysOfItsUnlockAndItsLevel)
{
    const auto info = Assets::Load<StructureInfoSo>("Farm Info");
    EXPECT_EQ(info->GetSaveSystemKey<bool>()->GetKey(), "SSK_FarmUnlocked");
    const auto level = Assets::Load<UpgradableStatSo>("Farm Level");
    // Loads the saved level first, so that the upgrade starts from it.
    level->LoadData();
    EXPECT_TRUE(level->UpgradeStat(false));
    // The typed key and the stat share one save entry, so the upgrade shows through both.
    EXPECT_EQ(info->GetSaveSystemKey<int>()->GetValue(), 1);
    EXPECT_EQ(OnDisk("SSK_FarmLevel"), "1");
}
