/*
 * Describes a power-up sold in tiers, each with a value and a price, and the player's place among
 * them. CurrentTier is a zero-based index that LoadData reads from the save and Upgrade advances.
 * The getters for the current and next rows go through GetTier, which clamps the index.
 */
#pragma once

#include "engine/text/LocalizedString.h"
#include "game/data/stats/UpgradeStatTierData.h"

namespace Engine {
class Sprite;
}

namespace Pelanor {

namespace Data {

struct PowerUpStat {
    float m_Value = 0;
    PriceInfo m_PriceInfo;

    bool operator==(const PowerUpStat&) const = default;

    FIELDS(m_Value, m_PriceInfo)
};

/// A lasting bonus, in percent, that the shop sells tier by tier.
class PowerUpData : public Asset {
    ENGINE_TYPE(PowerUpData, Asset)

public:
    // After a change of m_Key, the tier saved under the old key is no longer read.
    std::string TierKey() const { return m_Key + "Tier"; }
    void LoadData();
    /// The tier is clamped to the table.
    const PowerUpStat& GetTier(int tier) const;
    const PowerUpStat& GetCurrentStat() const { return GetTier(CurrentTier); }
    // On the last tier this returns the current row again; IsMax tells the two cases apart.
    const PowerUpStat& GetNextStat() const { return GetTier(CurrentTier + 1); }
    float GetCurrentValue() const { return GetCurrentStat().m_Value; }
    // With 5 tiers the last index is 4.
    bool IsMax() const { return CurrentTier >= m_TierCount - 1; }
    /// Paying is the caller's business.
    void Upgrade();
    void ResetData();

    void GenerateTiers();
    void Validate(Problems& problems) const override;

    Ref<Sprite> m_Icon;
    std::string m_DisplayName;
    LocalizedString LocalizedName;
    std::string m_Key;
    int m_TierCount = 0;
    std::vector<PowerUpStat> m_PowerUpStats;

private:
    // When unset, GenerateTiers prices the tiers in MeatCurrency.
    OptionalRef<Currency> m_PriceDefaultCurrency;
    Data::StatTiers m_BonusPercentageTiersGenerator;
    Data::StatTiers m_PriceTiersGenerator;

public:
    int CurrentTier = 0;
    Event<int> OnTierUpgradeEvent;

private:
    int ClampTier(int tier) const;
};

} // namespace Data

using Data::PowerUpData;
using Data::PowerUpStat;

} // namespace Pelanor
