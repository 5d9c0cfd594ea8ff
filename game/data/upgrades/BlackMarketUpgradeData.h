/*
 * Declares two upgrade sets that also act as sources of global stats: a market with tiers and a
 * plain set of boosts. The market's level stat supplies both its tier and its cap, while
 * CurrentTier is a separate copy that selects the entry of TierInfoList to use. Progress is
 * counted against the cap, and the results are kept as flags, so whatever changes the count or the
 * level must refresh them. Each set keeps its own contributions and returns them by reference.
 */
#pragma once

#include "engine/text/LocalizedString.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/progression/upgrades/BaseUpgradeData.h"

namespace Pelanor {

namespace Data {

/// A market's stats. Its level caps how many upgrades can be bought, and each tier opens stats and grants bonuses.
class BlackMarketUpgradeData : public BaseUpgradeData, public IGlobalStatSource {
    ENGINE_TYPE(BlackMarketUpgradeData, BaseUpgradeData)

public:
    ENGINE_NESTED_ENUM(StatValueType, CustomString = 0, UseSO = 1);
    ENGINE_NESTED_ENUM(CombineType, Addition = 0, Multiply = 1);

    /// What reaching the next tier grants, or merely announces.
    struct StatValue {
        void UpdateTheSo() const;

        // Decides which fields count: CustomString uses the two custom texts, UseSO the stat, the
        // combine type and Value.
        StatValueType ValueType = StatValueType::CustomString;
        std::string CustomValue;
        LocalizedString CustomLocalizedValue;
        OptionalRef<UpgradableStatSo> UpgradableStatSO;
        CombineType ValueCombineType = CombineType::Addition;
        float Value = 0;

        FIELDS(ValueType, CustomValue, CustomLocalizedValue, UpgradableStatSO, ValueCombineType, Value)
    };
    struct TierStatData {
        std::vector<StatValue> StatValues;
        FIELDS(StatValues)
    };
    struct StatRangeItem {
        // The lookups by tier go by position and do not read this reference, so the entries must
        // be in the right order.
        OptionalRef<UpgradableStatSo> StatSO;
        /// The levels that this tier adds to the stat.
        int Value = 0;
        FIELDS(StatSO, Value)
    };
    struct TierInfo {
        /// In the order of `UpgradableStats`; stats beyond its end are locked.
        std::vector<StatRangeItem> StatRangeList;
        // The bonuses granted and the lines shown while this tier is CurrentTier.
        TierStatData StatInfoList;
        FIELDS(StatRangeList, StatInfoList)
    };

    // Read from the level stat at each call, unlike CurrentTier, which changes only when it is
    // set.
    int CurrentMarketTier() const { return BlackMarketLevelStatSo->CurrentTier; }
    // Tiers count from zero and levels from one, so tier 0 is level 1.
    int CurrentMarketLevel() const { return CurrentMarketTier() + 1; }
    int MarketLevelTierCount() const { return BlackMarketLevelStatSo->TierCount; }
    bool IsMarketLevelMax() const { return BlackMarketLevelStatSo->IsMax(); }
    // The level stat's value is itself the cap. The cast drops a fraction, so 12.9 would allow 12.
    int CurrentMarketLevelCap() const { return static_cast<int>(BlackMarketLevelStatSo->CurrentRawValue()); }
    int TotalMarketLevelCap() const;
    Ref<Currency> CurrentMarketLevelUpgradeCurrency() const { return BlackMarketLevelStatSo->GetCurrentTierCurrency(); }
    bool HasReachedCurrentMarketLevelCap() const { return _hasReachedCurrentMarketLevelCap; }
    bool HasMaxedAllMarketStats() const { return _hasMaxedAllMarketStats; }
    // Needed after any outside change to CurrentMarketProgress or the market's level, since the
    // two getters above return stored flags.
    void RefreshMarketProgressState();

    /// In memory; the caller saves.
    bool TryIncrementMarketProgress();
    // Returns whether the level rose; on false the flags stay as they were.
    bool UpgradeBlackMarketLevel();
    // Moves only the copy. It grants no bonuses and raises no event; UpdateBlackMarketLevelStats
    // does both for the tier set here.
    void UpdateBlackMarketLevel(int tier) { CurrentTier = tier; }
    void AddAllStatsToUpgradableStatsList() override;
    void AfterLoadTask() override;
    bool UpgradeStat(Ref<UpgradableStatSo> stat, bool checkAndDeductCurrency = true) override;
    /// By the stat's place in `UpgradableStats`.
    bool IsStatAvailableForUpgrade(Ref<UpgradableStatSo> stat) const override;
    void SubscribeStatChanged(const StatUpgradeDelegate& handler) override { Base::SubscribeStatChanged(handler); }
    void UnsubscribeStatChanged(const StatUpgradeDelegate& handler) override { Base::UnsubscribeStatChanged(handler); }
    float GetGlobalMultiplier(StatsType type) override { return Base::GetGlobalMultiplier(type); }
    const StatValues& GetStatContributions() override;

    // By a stat's place in `UpgradableStats`

    bool IsLockedByTier(int index) const;
    // What the current tier alone adds; GetStatTotalLevelOfATier includes the tiers before it.
    int GetStatCurrentLevelOfATier(int index) const { return LevelsAt(LookupTier(), index); }
    int GetStatTotalLevelOfATier(int index) const;
    int GetTierToUnlockAt(int index) const;

    std::pair<Ref<Sprite>, Ref<Sprite>> GetCurrentAndNextTierIcons() const;
    // One line for each value listed under CurrentTier, in list order, and no lines when that tier
    // is outside the list.
    std::vector<std::string> GetNextLevelStatList() const;
    static std::string GetStatValueAsString(const StatValue& value);
    /// Grants the current tier's bonuses.
    void UpdateBlackMarketLevelStats();
    // Null tells subscribers that no single stat is meant, so handlers must accept it.
    void RefreshStatValues() { StatUpgradeEvent.Raise(nullptr); }

    // Indexed by tier. It may be shorter than the tier list, as later tiers reuse the last icon.
    std::vector<Ref<Sprite>> ItemIconsByTier;
    // The getters above use it without a check, so it must be assigned. It stays out of
    // UpgradableStats, whose indices belong to the stats below.
    Ref<UpgradableStatSo> BlackMarketLevelStatSo;
    Ref<UpgradableStatSo> HealthStat, StorageStat, MovementStat, AttackDamageStat, XPIncreaseStat, CriticalChanceStat,
        CriticalDamageStat, HealthRegenStat, LifeStealStat, LootBoostStat;

private:
    // The progress count is loaded and stored under this key, so two markets need different keys
    // to keep separate counts.
    std::string m_ProgressSaveKey = "BlackMarket_1_Progress";
    std::string m_AnalyticsName = "BlackMarket";

public:
    std::vector<TierInfo> TierInfoList;
    int CurrentMarketProgress = 0;

private:
    // Both flags are set only in RefreshMarketProgressState and are never saved, as they follow
    // from the count and the level stat.
    bool _hasReachedCurrentMarketLevelCap = false;
    bool _hasMaxedAllMarketStats = false;

public:
    // Zero-based, and may equal the number of tiers, one past the last entry; code that indexes a
    // list with it must check the range.
    int CurrentTier = 0;

private:
    StatValues _statContributions;

    // One past the end falls back to the last tier: with five tiers, 5 becomes 4 and 3 stays 3. An
    // empty list at tier 0 gives -1, for which LevelsAt returns 0.
    int LookupTier() const { return CurrentTier == Count(TierInfoList) ? CurrentTier - 1 : CurrentTier; }
    int LevelsAt(int tier, int index) const;
    std::span<const StatValue> CurrentStatValues() const;
};

/// Boosts for the delivery bots and the farms, which only rewards can raise.
class BotAndFarmBoostData : public BaseUpgradeData, public IGlobalStatSource {
    ENGINE_TYPE(BotAndFarmBoostData, BaseUpgradeData)

public:
    void AddAllStatsToUpgradableStatsList() override
    {
        UpgradableStats = {BotMovementSpeedBoost, BotCargoCapacityBoost, FarmIncomeBoost, FarmCapacityBoost, MeatBoost};
    }
    // False for every stat, so an upgrade screen that asks here offers none of them.
    bool IsStatAvailableForUpgrade(Ref<UpgradableStatSo>) const override { return false; }
    void SubscribeStatChanged(const StatUpgradeDelegate& handler) override { Base::SubscribeStatChanged(handler); }
    void UnsubscribeStatChanged(const StatUpgradeDelegate& handler) override { Base::UnsubscribeStatChanged(handler); }
    float GetGlobalMultiplier(StatsType type) override { return Base::GetGlobalMultiplier(type); }
    const StatValues& GetStatContributions() override;

    Ref<UpgradableStatSo> BotMovementSpeedBoost, BotCargoCapacityBoost, FarmIncomeBoost, FarmCapacityBoost, MeatBoost;

private:
    // Kept as a member because GetStatContributions returns a reference to it.
    StatValues _statContributions;
};

} // namespace Data

using Data::BlackMarketUpgradeData;
using Data::BotAndFarmBoostData;

} // namespace Pelanor
