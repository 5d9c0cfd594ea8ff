#pragma once

#include "framework/singletons/ResetTasks.h"
#include "game/data/stats/IGlobalStatSource.h"

namespace Pelanor {

class Currency;
struct UpgradeStatTierData;

/// The stats of one feature. Every upgrade goes through it, so that one event tells everybody.
class BaseUpgradeData : public Asset, public ICleanupOnExitingPlaymode {
    ENGINE_TYPE(BaseUpgradeData, Asset)

public:
    // Declared beside the stat source contract, which cannot include this class.
    using StatUpgradeDelegate = Pelanor::StatUpgradeDelegate;

    /// Builds `UpgradableStats` anew and loads each of them.
    void LoadData();

    /// Replaces `UpgradableStats`.
    virtual void AddAllStatsToUpgradableStatsList() = 0;
    /// Overrides call the base first, then restore their own state.
    virtual void AfterLoadTask() {}

    // Changes

    /// False when the stat refuses.
    virtual bool UpgradeStat(Ref<UpgradableStatSo> stat, bool checkAndDeductCurrency = true);
    /// Whether the stat counts in the price queries.
    virtual bool IsStatAvailableForUpgrade(Ref<UpgradableStatSo> stat) const = 0;
    virtual void SubscribeStatChanged(const StatUpgradeDelegate& handler) { StatUpgradeEvent.Subscribe(handler); }
    virtual void UnsubscribeStatChanged(const StatUpgradeDelegate& handler) { StatUpgradeEvent.Unsubscribe(handler); }
    virtual float GetGlobalMultiplier(StatsType type);
    /// Drops every handler of `StatUpgradeEvent`.
    void Cleanup() override { StatUpgradeEvent.Clear(); }

    void AddExtraAdditionToStat(Ref<UpgradableStatSo> stat, float addition);
    void AddExtraMultiplierToStat(Ref<UpgradableStatSo> stat, float multiplier);

    // Prices

    /// Of every tier up to the next.
    std::vector<Ref<Currency>> GetCurrenciesNeededSoFarInUpgrade() const;
    /// Of the next tiers only.
    std::vector<Ref<Currency>> GetCurrentlyRequiredCurrencies() const;
    int64_t GetMaxAmountNeededToUpgradeForCurrency(Ref<Currency> currency) const;
    /// Each stat's most recent price in that currency, the next tier included.
    std::vector<int64_t> GetLatestAmountNeededToUpgradeForCurrency(Ref<Currency> currency) const;
    /// The mean of those, without the outliers.
    int64_t GetAverageAmountNeededToUpgradeForCurrency(Ref<Currency> currency) const;
    int GetCombinedLevelCountForAllStats() const;

    std::vector<Ref<UpgradableStatSo>> UpgradableStats;
    /// The stat is empty when several changed.
    Event<Ref<UpgradableStatSo>> StatUpgradeEvent;

protected:
    /// The stats are asked for before the first `LoadData` too.
    void EnsureStatsListed();

private:
    std::vector<Ref<UpgradableStatSo>> AvailableStats() const;
    std::vector<const UpgradeStatTierData*> NextTiers() const;
};

} // namespace Pelanor
