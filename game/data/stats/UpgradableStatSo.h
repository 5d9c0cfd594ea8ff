#pragma once

#include "engine/text/LocalizedString.h"
#include "framework/singletons/ResetTasks.h"
#include "game/data/keys/SaveSystemKeyFwd.h"
#include "game/data/stats/StatsType.h"
#include "game/data/stats/UpgradableStatFwd.h"
#include "game/data/stats/UpgradeStatTierData.h"

namespace Engine {
class Sprite;
}

namespace Pelanor {

struct UpgradeStatWithLevel {
    OptionalRef<UpgradableStatSo> Stat;
    int Level = 0;

    FIELDS(Stat, Level)
};

ENGINE_ENUM(LockType, LockedByStat = 0, LockedByPlayerLevel = 1);

/// Blocks the step from `StatTier` to the next.
struct TierLock {
    bool IsOpen() const;

    int StatTier = 0;
    LockType Type = LockType::LockedByStat;
    UpgradeStatWithLevel LockedByStat;
    int RequiredPlayerLevel = 0;

    FIELDS(StatTier, Type, LockedByStat, RequiredPlayerLevel)
};

namespace Data {

/// One thing that the player can level up. Its level is `CurrentTier` + 1; the set that owns it calls `LoadData`.
class UpgradableStatSo : public Asset, public ICleanupOnExitingPlaymode {
    ENGINE_TYPE(UpgradableStatSo, Asset)

public:
    ENGINE_NESTED_ENUM(ValueType, Integer = 0, Float = 1);

    // Values

    float CurrentRawValue() const { return GetTier(CurrentTier).Value; }
    /// With all multipliers and additions: the value that counts.
    float CurrentCombinedValue() const;
    /// At or past the end: a tier saved under a longer table must not upgrade further.
    bool IsMax() const { return CurrentTier + 1 >= TierCount; }
    /// The tier is clamped to the table.
    const UpgradeStatTierData& GetTier(int tier) const;
    Ref<Currency> GetCurrentTierCurrency() const;

    // Changes

    /// False at the last tier, while locked, and when it cannot be paid.
    bool UpgradeStat(bool checkAndDeductCurrency = true);
    void AddExtraAddition(float amount);
    void AddExtraMultiplier(float amount);
    /// A running blessing's; never saved.
    void SetTemporaryMultiplier(float multiplier) { _temporaryMultiplier = multiplier; }
    float TemporaryMultiplier() const { return _temporaryMultiplier; }
    /// The recommendation only ever rises.
    void SetRecommendedLevel(int level);
    bool NeedToShowRecommendedTier() const { return CurrentTier + 1 < _recommendedLevel; }

    // Locks

    bool IsTierUnlocked(int tier) const;
    bool IsLockedByAnotherStat() const;
    bool IsLockedByPlayerLevel() const { return !IsUnlockedByPlayerLevel(); }
    bool IsUnlockedByPlayerLevel() const { return IsTierUnlockedByPlayerLevel(CurrentTier); }
    bool IsTierUnlockedByPlayerLevel(int tier) const;
    /// 0 without such a lock.
    int GetUnlockPlayerLevel() const;
    UpgradeStatWithLevel GetLockedByStat() const;
    bool ValidateTierLocks() const;

    // Upgrades for an ad

    bool IsNextTierMultiCurrency() const;
    bool ShouldShowRewardedAdButton() const;

    // Authoring, through `pelanor-content`

    virtual void GenerateTiers();
    std::string GenerateTSVForGoogleSheets() const;
    /// Reads rows of value, meat price and pearl price. Throws `std::invalid_argument` for a price that is no integer.
    void ParseTSVAndPopulate(std::string_view text);
    /// These three do nothing: the import and its preview run through `pelanor-content import-tiers`.
    void ImportFromGoogleSheet() {}
    void LoadUpgradeStatTierDataView() {}
    void RefreshLoadView() {}
    void Validate(Problems& problems) const override;

    // Saving

    /// `m_Key`, or the key asset's.
    std::string Key() const;
    virtual void LoadData();
    /// In memory, unless there is a key asset.
    virtual void SaveData();
    /// Deletes the saved values; the fields keep theirs until the next load.
    virtual void ResetData();
    /// Back to the first tier, with no recommendation and no blessing.
    void Cleanup() override;

    bool m_UseSaveSystemKey = false;
    OptionalRef<SaveSystemIntegerKey> m_SaveSystemKey;
    std::string m_Key;
    int TierCount = 0;

    OptionalRef<Sprite> Icon;
    OptionalRef<Sprite> StatIcon;
    std::string Label;
    LocalizedString LocalizedLabel;
    ValueType m_ValueType = ValueType::Integer;
    std::string ValueStringFormat = "F2";
    bool FormatAsPercentage = false;
    float VisualMultiplier = 1;
    LocalizedString LocalizedUpdateInfo;

    bool AllowRewardedAdUpgrade = false;
    int RvStartFromTier = 0;
    bool AllowRewardAdForMultipleCurrency = true;
    bool SendInMeaningfulAnalytics = false;
    std::string AnalyticsShortName;

    float m_ExtraAddition = 0;
    float m_ExtraMultiplier = 1;
    float m_TemporaryAddition = 0;

private:
    float _temporaryMultiplier = 1;

public:
    /// Switches the locks on.
    bool m_IsLockedByAnother = false;
    std::vector<TierLock> m_TierLocks;

private:
    int _recommendedLevel = 0;

public:
    int CurrentTier = 0;
    std::vector<UpgradeStatTierData> UpgradeStatTiers;
    /// Meat when unset.
    OptionalRef<Currency> PriceDefaultCurrency;
    Data::StatTiers ValueTiersGenerator;
    Data::StatTiers PriceTiersGenerator;
    SecondaryCurrencyValuesForUpgradeGenerator DiamondCurrencyGenerator;
    SecondaryCurrencyValuesForUpgradeGenerator GemCurrencyGenerator;
    SecondaryCurrencyValuesForUpgradeGenerator BlueGemGenerator;
    SecondaryCurrencyValuesForUpgradeGenerator PearlCyanGenerator;
    SecondaryCurrencyValuesForUpgradeGenerator PearlBlackGenerator;
    Event<> OnStatUpgraded;
    std::string m_GoogleSheetUrl;

private:
    void OnEnable() override { CleanUpOnExitingPlayModeExtensionMethods::RegisterForCleanupOnExitingPlayMode(*this); }
    int ClampTier(int tier) const;
    const TierLock* FindLock(int tier) const;
    const TierLock* FindLock(int tier, LockType type) const;
};

/// A stat that feeds one of the player's calculated stats.
class GlobalUpgradableStatSO : public UpgradableStatSo {
    ENGINE_TYPE(GlobalUpgradableStatSO, UpgradableStatSo)

public:
    StatsType StatType() const { return m_StatType; }
    /// Raises the sum of all sources of that stat, not only this one.
    float GlobalPoolMultiplier() const { return _globalPoolMultiplier; }
    std::string GlobalPoolMultiplierKey() const { return Key() + "_gmul"; }
    void AddGlobalPoolMultiplier(float amount);

    void LoadData() override;
    void SaveData() override;
    void ResetData() override;
    void Validate(Problems& problems) const override;

private:
    StatsType m_StatType = StatsType::None;
    float _globalPoolMultiplier = 0;
};

} // namespace Data

/// Sums the global stats of a list by their type.
namespace StatContributionUtil {

void Refresh(const std::vector<Ref<UpgradableStatSo>>& stats, StatValues& contributions);
float SumGlobalPoolMultipliers(const std::vector<Ref<UpgradableStatSo>>& stats, StatsType type);

} // namespace StatContributionUtil

} // namespace Pelanor
