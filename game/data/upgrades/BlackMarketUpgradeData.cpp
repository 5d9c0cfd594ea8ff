/*
 * Runs a market whose upgrades are counted against a cap read from the market's own level stat.
 * Loading copies the tier and the saved count into memory, then derives the two cap flags; a
 * counted upgrade or a new market level derives them again. Stats are looked up by their place in
 * UpgradableStats, which the per-tier lists follow, so the order of that list decides what a tier
 * unlocks. The boost set at the end shares only the way its contributions are refreshed on
 * request.
 */
#include "game/data/upgrades/BlackMarketUpgradeData.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/text/Localization.h"
#include "engine/ui/Sprite.h"
#include "framework/save/SaveSystem.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/time/GamePlayDataManager.h"
#include "game/objectives/chain/ObjectiveManager.h"

namespace Pelanor {

REGISTER(BlackMarketUpgradeData, ItemIconsByTier, BlackMarketLevelStatSo, HealthStat, StorageStat, MovementStat,
         AttackDamageStat, XPIncreaseStat, CriticalChanceStat, CriticalDamageStat, HealthRegenStat, LifeStealStat,
         LootBoostStat, m_ProgressSaveKey, m_AnalyticsName, TierInfoList);
REGISTER(BotAndFarmBoostData, BotMovementSpeedBoost, BotCargoCapacityBoost, FarmIncomeBoost, FarmCapacityBoost,
         MeatBoost);

// Custom strings are for display, so they change nothing here, and neither does a value without a
// stat.
void BlackMarketUpgradeData::StatValue::UpdateTheSo() const
{
    if (ValueType != StatValueType::UseSO || !UpgradableStatSO)
        return;
    if (ValueCombineType == CombineType::Multiply)
        UpgradableStatSO->AddExtraMultiplier(Value);
    else
        UpgradableStatSO->AddExtraAddition(Value);
}

void BlackMarketUpgradeData::AddAllStatsToUpgradableStatsList()
{
    // The market's level stat is not in the list below, so it is loaded separately.
    BlackMarketLevelStatSo->LoadData();
    // The order matters: a stat's index here is its index in each tier's StatRangeList.
    // LootBoostStat is at 7, before HealthRegenStat at 8 and LifeStealStat at 9, which differs
    // from the order of the fields.
    UpgradableStats = {HealthStat,         StorageStat,        MovementStat,  AttackDamageStat, XPIncreaseStat,
                       CriticalChanceStat, CriticalDamageStat, LootBoostStat, HealthRegenStat,  LifeStealStat};
}

void BlackMarketUpgradeData::AfterLoadTask()
{
    Base::AfterLoadTask();
    CurrentTier = CurrentMarketTier();
    CurrentMarketProgress = SaveSystem::GetInt(m_ProgressSaveKey);
    // The flags compare the count with the caps, so the count must be loaded first.
    RefreshMarketProgressState();
}

void BlackMarketUpgradeData::RefreshMarketProgressState()
{
    // At or past the cap: a count saved above a cap that the content later lowered would otherwise never reach it,
    // and the market could never be levelled up again.
    _hasReachedCurrentMarketLevelCap = CurrentMarketProgress >= CurrentMarketLevelCap();
    // With caps of 10, 25 and 50, a count of 25 at the second level sets only the first flag; 50
    // at the third sets both.
    _hasMaxedAllMarketStats = CurrentMarketProgress >= TotalMarketLevelCap();
}

bool BlackMarketUpgradeData::UpgradeBlackMarketLevel()
{
    const bool upgraded = BlackMarketLevelStatSo->UpgradeStat(true);
    // A new level can bring a higher cap, which reopens TryIncrementMarketProgress. CurrentTier is
    // left to UpdateBlackMarketLevel.
    if (upgraded)
        RefreshMarketProgressState();
    return upgraded;
}

int BlackMarketUpgradeData::TotalMarketLevelCap() const
{
    // Tiers count from zero, so the last of five is tier 4.
    return static_cast<int>(BlackMarketLevelStatSo->GetTier(MarketLevelTierCount() - 1).Value);
}

bool BlackMarketUpgradeData::TryIncrementMarketProgress()
{
    if (HasReachedCurrentMarketLevelCap())
        return false;
    // At a cap of 10, a count of 9 becomes 10 in memory and in the store; the refresh then sets
    // the flag and the next call returns false.
    SaveSystem::SetInt(m_ProgressSaveKey, ++CurrentMarketProgress);
    RefreshMarketProgressState();
    return true;
}

bool BlackMarketUpgradeData::UpgradeStat(Ref<UpgradableStatSo> stat, bool checkAndDeductCurrency)
{
    if (!Base::UpgradeStat(stat, checkAndDeductCurrency))
        return false;
    // Reached only after the base class accepted the upgrade, so refused purchases send no event.
    AnalyticsController::SendStatUpgradedEvents(
        m_AnalyticsName, stat, GamePlayDataManager::Instance->CumulativeTimePlayed(),
        PlayerLevelManager::Instance->CurrentPlayerXPLevel(), ObjectiveManager::RunningObjectiveNumber());
    return true;
}

bool BlackMarketUpgradeData::IsStatAvailableForUpgrade(Ref<UpgradableStatSo> stat) const
{
    const auto found = std::ranges::find(UpgradableStats, stat);
    return !IsLockedByTier(found == UpgradableStats.end() ? -1 : static_cast<int>(found - UpgradableStats.begin()));
}

// When the current tier lists four stats, indices 0 to 3 are open and 4 onwards are locked. A tier
// outside the list locks nothing.
bool BlackMarketUpgradeData::IsLockedByTier(int index) const
{
    // A negative tier would read before the start of the list.
    return CurrentTier >= 0 && CurrentTier < Count(TierInfoList) &&
           index >= Count(TierInfoList[CurrentTier].StatRangeList);
}

// Gives 0 for a tier or index outside the lists, so callers need no checks of their own.
int BlackMarketUpgradeData::LevelsAt(int tier, int index) const
{
    if (tier < 0 || tier >= Count(TierInfoList))
        return 0;
    const std::vector<StatRangeItem>& ranges = TierInfoList[tier].StatRangeList;
    return index >= 0 && index < Count(ranges) ? ranges[index].Value : 0;
}

// Sums the tiers from 0 up to the current one. If they add 5, 5 and 10 levels to a stat, tier 1
// gives 10 and tier 2 gives 20.
int BlackMarketUpgradeData::GetStatTotalLevelOfATier(int index) const
{
    int total = 0;
    for (int tier = 0; tier <= LookupTier(); ++tier)
        total += LevelsAt(tier, index);
    return total;
}

int BlackMarketUpgradeData::GetTierToUnlockAt(int index) const
{
    // The first list long enough wins: with lists of 3, 5 and 10 stats, index 4 opens at tier 1.
    // An index that no tier covers falls back to the current tier.
    for (int tier = 0; tier < Count(TierInfoList); ++tier)
        if (index < Count(TierInfoList[tier].StatRangeList))
            return tier;
    return CurrentTier;
}

std::pair<Ref<Sprite>, Ref<Sprite>> BlackMarketUpgradeData::GetCurrentAndNextTierIcons() const
{
    if (ItemIconsByTier.empty())
        return {};
    const auto icon = [this](int tier) {
        // A tier without an icon of its own shows the last one, so three icons at tier 2 give the
        // third icon twice. The early return above keeps back() from running on an empty list.
        return tier >= 0 && tier < Count(ItemIconsByTier) ? ItemIconsByTier[tier] : ItemIconsByTier.back();
    };
    return {icon(CurrentTier), icon(CurrentTier + 1)};
}

// The span views TierInfoList itself, so it must not be kept across a change to that list. It is
// empty when the tier is outside the list.
std::span<const BlackMarketUpgradeData::StatValue> BlackMarketUpgradeData::CurrentStatValues() const
{
    if (CurrentTier < 0 || CurrentTier >= Count(TierInfoList))
        return {};
    return TierInfoList[CurrentTier].StatInfoList.StatValues;
}

std::vector<std::string> BlackMarketUpgradeData::GetNextLevelStatList() const
{
    std::vector<std::string> lines;
    for (const StatValue& value : CurrentStatValues())
        lines.push_back(GetStatValueAsString(value));
    return lines;
}

std::string BlackMarketUpgradeData::GetStatValueAsString(const StatValue& value)
{
    if (value.ValueType == StatValueType::UseSO) {
        if (!value.UpgradableStatSO)
            return "No SO assigned";
        // The label is followed by "x" for a multiplier or "+" for an addition, then the number.
        return value.UpgradableStatSO->LocalizedLabel.Get() +
               fmt::format(" {0} {1}", value.ValueCombineType == CombineType::Multiply ? "x" : "+",
                           Localization::Number(value.Value));
    }
    if (value.ValueType == StatValueType::CustomString)
        return value.CustomLocalizedValue.GetOr(value.CustomValue);
    return {};
}

void BlackMarketUpgradeData::UpdateBlackMarketLevelStats()
{
    for (const StatValue& value : CurrentStatValues())
        value.UpdateTheSo();
    // Raised after the loop, so subscribers run once all the bonuses have been handed to their
    // stats.
    RefreshStatValues();
}

const StatValues& BlackMarketUpgradeData::GetStatContributions()
{
    // The list has to be filled before the refresh walks it. The returned reference is to a member
    // that the next call refreshes, so copy it to keep a snapshot.
    EnsureStatsListed();
    StatContributionUtil::Refresh(UpgradableStats, _statContributions);
    return _statContributions;
}

const StatValues& BotAndFarmBoostData::GetStatContributions()
{
    EnsureStatsListed();
    StatContributionUtil::Refresh(UpgradableStats, _statContributions);
    return _statContributions;
}

} // namespace Pelanor
