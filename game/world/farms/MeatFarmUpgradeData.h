#pragma once

#include "game/progression/upgrades/BaseUpgradeData.h"

namespace Pelanor {

/// A farm's stats. Each farm level has an income and a capacity of its own, and is completed by a number of upgrades
/// counted from the farm's very first.
class MeatFarmUpgradeData : public BaseUpgradeData {
    ENGINE_TYPE(MeatFarmUpgradeData, BaseUpgradeData)

public:
    void AddAllStatsToUpgradableStatsList() override;
    void AfterLoadTask() override;
    bool UpgradeStat(Ref<UpgradableStatSo> stat, bool checkAndDeductCurrency = true) override;
    bool IsStatAvailableForUpgrade(Ref<UpgradableStatSo>) const override { return true; }
    void UpgradeMeatFarm();
    /// Only reports it.
    void CollectMeat(int amount) const;

    /// The upgrades bought, over all farm levels.
    int CurrentLevel() const { return _currentLevel; }
    int GetCurrentFarmLevel() const;
    Ref<UpgradableStatSo> GetCurrentIncome() const { return StatOfLevel(0); }
    Ref<UpgradableStatSo> GetCurrentCapacity() const { return StatOfLevel(LevelCount); }
    float GetCurrentFarmStatMaxLevel() const;
    float GetTotalMeatFarmUpgrade() const;
    bool IsCurrentLevelMax() const { return _currentLevel == static_cast<int>(GetCurrentFarmStatMaxLevel()); }

    void Validate(Problems& problems) const override;

    Ref<UpgradableStatSo> FarmLevelStatSo;

private:
    static constexpr int LevelCount = 5;

    void ReadValues();
    void WriteValues() const;
    std::vector<Ref<UpgradableStatSo>> Stats() const;
    Ref<UpgradableStatSo> StatOfLevel(int first) const;

    Ref<UpgradableStatSo> FarmIncomeLvl1, FarmIncomeLvl2, FarmIncomeLvl3, FarmIncomeLvl4, FarmIncomeLvl5;
    Ref<UpgradableStatSo> FarmCapacityLvl1, FarmCapacityLvl2, FarmCapacityLvl3, FarmCapacityLvl4, FarmCapacityLvl5;
    std::string m_LevelSaveKey = "MeatFarm_1_Level";

public:
    std::string m_LastCollectionTickKey = "MeatFarm_1_LastCollectionTick";

private:
    std::string m_AnalyticsName = "MeatFarm";

public:
    Event<> OnFarmUpgraded;

private:
    int _currentLevel = 0;
};

} // namespace Pelanor
