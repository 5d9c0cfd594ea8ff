#pragma once

#include "game/progression/upgrades/BaseUpgradeData.h"

namespace Pelanor {

/// The crab's own fourteen stats.
class PlayerUpgradeData : public BaseUpgradeData, public IGlobalStatSource {
    ENGINE_TYPE(PlayerUpgradeData, BaseUpgradeData)

public:
    void AddAllStatsToUpgradableStatsList() override;
    bool UpgradeStat(Ref<UpgradableStatSo> stat, bool checkAndDeductCurrency = true) override;
    bool IsStatAvailableForUpgrade(Ref<UpgradableStatSo>) const override { return true; }
    void SubscribeStatChanged(const StatUpgradeDelegate& handler) override { Base::SubscribeStatChanged(handler); }
    void UnsubscribeStatChanged(const StatUpgradeDelegate& handler) override { Base::UnsubscribeStatChanged(handler); }
    float GetGlobalMultiplier(StatsType type) override { return Base::GetGlobalMultiplier(type); }
    const StatValues& GetStatContributions() override;
    /// The stats whose next tier is affordable, with or without a row on the screen.
    int NoOfAvailableUpgrade() const;
    /// Of the next tiers of every stat, without asking whether it is available.
    std::vector<Ref<Currency>> GetCurrenciesNeededForUpgrade() const;
    void ResetData();

    Ref<UpgradableStatSo> MovementSpeed;
    Ref<UpgradableStatSo> AttackSpeed;
    Ref<UpgradableStatSo> AttackDamage;
    Ref<UpgradableStatSo> Health;
    Ref<UpgradableStatSo> HealthGeneration;
    Ref<UpgradableStatSo> Storage;
    Ref<UpgradableStatSo> CriticalChance;
    Ref<UpgradableStatSo> CriticalDamage;
    Ref<UpgradableStatSo> DodgeChance;
    Ref<UpgradableStatSo> LifeStealChance;
    Ref<UpgradableStatSo> LifeStealPercent;
    Ref<UpgradableStatSo> StatusResistancePercentage;
    Ref<UpgradableStatSo> ColdDamageReduction;
    Ref<UpgradableStatSo> HeatDamageReduction;

private:
    void OnEnable() override;

    StatValues _statContributions;
};

} // namespace Pelanor
