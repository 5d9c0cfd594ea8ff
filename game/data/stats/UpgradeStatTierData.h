#pragma once

#include "game/data/stats/StatTiers.h"

namespace Pelanor {

class Currency;

struct PriceInfo {
    OptionalRef<Pelanor::Currency> Currency;
    int64_t Price = 0;

    bool operator==(const PriceInfo&) const = default;

    FIELDS(Currency, Price)
};

/// A tier's value, and what it costs to get there. One currency may be listed several times.
struct UpgradeStatTierData {
    bool HasEnoughCurrency() const;
    /// The sum of its prices in that currency.
    int64_t PriceIn(Ref<Currency> currency) const;
    bool operator==(const UpgradeStatTierData&) const = default;

    float Value = 0;
    std::vector<PriceInfo> PriceInfos;

    FIELDS(Value, PriceInfos)
};

} // namespace Pelanor

/// Spreads prices in a further currency over a table: the nth generated index gets the nth generated price.
struct SecondaryCurrencyValuesForUpgradeGenerator {
    void SetTargetCurrency(Pelanor::Ref<Pelanor::Currency> currency) { m_TargetCurrency = currency; }
    void Generate(std::vector<Pelanor::UpgradeStatTierData>& tiers, int totalTiers);

    bool Enabled = true;
    Pelanor::OptionalRef<Pelanor::Currency> m_TargetCurrency;
    Pelanor::Data::StatTiers IndexGenerator;
    Pelanor::Data::StatTiers PriceGenerator;
    /// The last generation's.
    std::vector<int> _indexes;
    std::vector<int64_t> _values;

    FIELDS(Enabled, IndexGenerator, PriceGenerator)
};

namespace Pelanor {
using ::SecondaryCurrencyValuesForUpgradeGenerator;
}
