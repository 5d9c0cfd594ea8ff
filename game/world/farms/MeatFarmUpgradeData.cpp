/*
 * Tracks a meat farm's upgrades in two layers: a farm-level stat, and an income and a capacity
 * stat for each of five farm levels. The tier of the farm-level stat picks the income and capacity
 * rows in force. Buying a row upgrade goes through UpgradeStat, which also advances a saved
 * running count; the header compares that count with the farm-level stat's current value to tell
 * whether the level is complete. UpgradeMeatFarm raises the farm-level stat and leaves the count
 * alone.
 */
#include "game/world/farms/MeatFarmUpgradeData.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/data/time/GamePlayDataManager.h"
#include "game/objectives/chain/ObjectiveManager.h"

namespace Pelanor {

REGISTER(MeatFarmUpgradeData, FarmLevelStatSo, FarmIncomeLvl1, FarmIncomeLvl2, FarmIncomeLvl3, FarmIncomeLvl4,
         FarmIncomeLvl5, FarmCapacityLvl1, FarmCapacityLvl2, FarmCapacityLvl3, FarmCapacityLvl4, FarmCapacityLvl5,
         m_LevelSaveKey, m_LastCollectionTickKey, m_AnalyticsName);

// The order is a contract: indices 0 to 4 are income and 5 to 9 capacity, both by rising level.
// StatOfLevel and Validate do arithmetic on it.
std::vector<Ref<UpgradableStatSo>> MeatFarmUpgradeData::Stats() const
{
    return {FarmIncomeLvl1,   FarmIncomeLvl2,   FarmIncomeLvl3,   FarmIncomeLvl4,   FarmIncomeLvl5,
            FarmCapacityLvl1, FarmCapacityLvl2, FarmCapacityLvl3, FarmCapacityLvl4, FarmCapacityLvl5};
}

// first is 0 for income or LevelCount for capacity. At tier 2, capacity is 5 + 2 = 7, which is
// FarmCapacityLvl3.
Ref<UpgradableStatSo> MeatFarmUpgradeData::StatOfLevel(int first) const
{
    // A farm-level stat with more tiers than there are levels keeps the last level's rows.
    return Stats()[first + std::clamp(FarmLevelStatSo->CurrentTier, 0, LevelCount - 1)];
}

void MeatFarmUpgradeData::AddAllStatsToUpgradableStatsList()
{
    // Loaded by hand because Stats() leaves the farm-level stat out of the list.
    FarmLevelStatSo->LoadData();
    UpgradableStats = Stats();
}

void MeatFarmUpgradeData::AfterLoadTask()
{
    Base::AfterLoadTask();
    ReadValues();
    Log::Info("[Farm] Reading value: {}", _currentLevel);
}

void MeatFarmUpgradeData::ReadValues() { _currentLevel = SaveSystem::GetInt(m_LevelSaveKey, 0); }

void MeatFarmUpgradeData::WriteValues() const { SaveSystem::SetInt(m_LevelSaveKey, _currentLevel); }

bool MeatFarmUpgradeData::UpgradeStat(Ref<UpgradableStatSo> stat, bool checkAndDeductCurrency)
{
    // A refused upgrade must leave the count as it was, so the base class decides first.
    if (!Base::UpgradeStat(stat, checkAndDeductCurrency))
        return false;
    ++_currentLevel;
    WriteValues();
    // A count that fell behind the stats in a crash could never reach its threshold.
    SaveSystem::Save();
    AnalyticsController::SendStatUpgradedEvents(
        m_AnalyticsName, stat, GamePlayDataManager::Instance->CumulativeTimePlayed(),
        PlayerLevelManager::Instance->CurrentPlayerXPLevel(), ObjectiveManager::RunningObjectiveNumber());
    return true;
}

void MeatFarmUpgradeData::UpgradeMeatFarm()
{
    if (FarmLevelStatSo->UpgradeStat())
        OnFarmUpgraded.Raise();
}

void MeatFarmUpgradeData::CollectMeat(int amount) const
{
    AnalyticsController::SendResourceGainEvent(CurrencyManager::Instance->MeatCurrency, amount, "meat_farm",
                                               PlayerLevelManager::Instance->CurrentPlayerXPLevel(),
                                               ObjectiveManager::RunningObjectiveNumber());
}

// Tiers count from 0, farm levels from 1.
int MeatFarmUpgradeData::GetCurrentFarmLevel() const { return FarmLevelStatSo->CurrentTier + 1; }

float MeatFarmUpgradeData::GetCurrentFarmStatMaxLevel() const { return FarmLevelStatSo->CurrentRawValue(); }

float MeatFarmUpgradeData::GetTotalMeatFarmUpgrade() const
{
    return FarmLevelStatSo->GetTier(FarmLevelStatSo->TierCount - 1).Value;
}

void MeatFarmUpgradeData::Validate(Problems& problems) const
{
    const std::vector<Ref<UpgradableStatSo>> stats = Stats();
    // Never reset between levels, because _currentLevel runs on across them too.
    int upgrades = 0;
    for (int level = 0; level < LevelCount; ++level) {
        // A row starts on its first tier, so n tiers take n - 1 upgrades. With 4 tiers in each
        // row, level 1 must ask for 6 and level 2 for 12.
        upgrades += stats[level]->TierCount + stats[LevelCount + level]->TierCount - 2;
        if (static_cast<int>(FarmLevelStatSo->GetTier(level).Value) != upgrades)
            problems.Error("farm level {} must ask for the {} upgrades that its rows reach", level + 1, upgrades);
    }
}

} // namespace Pelanor
