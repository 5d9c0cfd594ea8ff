#pragma once

#include "game/data/stats/UpgradeStatTierData.h"
#include "game/items/ItemTypes.h"

namespace Pelanor {

/// The value at one level, and what it costs to get there.
struct ItemUpgradeTier {
    float m_Value = 0;
    std::vector<PriceInfo> m_Prices;

    FIELDS(m_Value, m_Prices)
};

struct ItemUpgradeTiersJsonData {
    int m_MaxLevel = 0;
};

/// Entry k describes level k + 1.
struct ItemUpgradeTiers {
    const std::vector<Ref<Currency>>& Currencies() const { return m_Currencies; }
    /// The second currency, which an item type may swap for one of its own.
    Ref<Currency> ReplacementSourceCurrency() const;
    ItemUpgradeTiers CreateCurrencyReplacedCopy(Ref<Currency> source, Ref<Currency> target) const;
    static std::vector<Ref<Currency>> ReplaceCurrencies(const std::vector<Ref<Currency>>& currencies,
                                                        Ref<Currency> source, Ref<Currency> target);
    std::vector<ItemUpgradeTier> CopyUpgradesWithCurrencyReplacement(Ref<Currency> source, Ref<Currency> target) const;
    ItemUpgradeTiersJsonData CreateJsonData() const { return {m_MaxLevel}; }
    void ApplyJsonData(const std::optional<ItemUpgradeTiersJsonData>& data);

    std::vector<ItemUpgradeTier> m_Upgrades;
    // Carried by the import and export only; no rule reads it.
    int m_MaxLevel = 0;
    std::vector<Ref<Currency>> m_Currencies;
    // Authoring aids; play reads only the tier and currency lists.
    std::vector<StatTiers> m_CurrencyTierGenerators;
    StatTiers m_ValueTierGenerator;

    FIELDS(m_Upgrades, m_MaxLevel, m_Currencies, m_CurrencyTierGenerators, m_ValueTierGenerator)
};

struct ItemUpgradeCurrencyOverride {
    ItemTypes m_ItemType = ItemTypes::None;
    OptionalRef<Currency> m_ReplacementCurrency;

    FIELDS(m_ItemType, m_ReplacementCurrency)
};

/// A tier table that many items share, priced in each item type's own scrolls.
class ItemUpgradeTierConfig : public Asset {
    ENGINE_TYPE(ItemUpgradeTierConfig, Asset)

public:
    /// Null, with an error, when there are no base tiers.
    ItemUpgradeTiers* GetUpgradeTiers(ItemTypes type);
    Ref<Currency> SourceCurrency() const;

    std::vector<ItemUpgradeCurrencyOverride> m_CurrencyOverrides;
    std::optional<ItemUpgradeTiers> m_BaseUpgradeTiers;

private:
    void OnEnable() override;

    /// Each type's tiers: the base ones, or a copy in the type's own currency.
    OrderedMap<ItemTypes, ItemUpgradeTiers*> _resolvedTiers;
    OrderedMap<ItemTypes, ItemUpgradeTiers> _replacedTiers;
};

} // namespace Pelanor
