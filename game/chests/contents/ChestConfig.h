#pragma once

#include "game/data/chance/RarityTable.h"

namespace Pelanor {

class Currency;
class ItemPriorityPool;
class RarityTableData;

/// What one opening of a chest can give. Its name forms the keys of its pity counters.
class ChestConfig : public Asset {
    ENGINE_TYPE(ChestConfig, Asset)

public:
    using PityData = Pelanor::PityData;

    /// A reward's base amount, or a price.
    struct CurrencyAmountData {
        std::string GetCurrencyIconWithAmount() const;

        OptionalRef<Currency> m_Currency;
        int m_Amount = 0;

        FIELDS(m_Currency, m_Amount)
    };

    /// The key of that rarity's counter in `PityManager`.
    std::string GetKey(Rarity rarity) const;
    /// By rising rarity.
    std::vector<PityData> GetSortedPityData() const;
    Rarity GetHighestRarity() const;

    void Validate(Problems& problems) const override;

    /// Without one it gives no items at all.
    OptionalRef<RarityTableData> m_RarityTable;
    OptionalRef<ItemPriorityPool> m_PriorityPool;
    /// Of several that are due at once, the last wins.
    std::vector<PityData> m_PityData;
    int m_CanGiveItem = 0;
    std::vector<CurrencyAmountData> m_Currencies;
    int m_CanGiveCurrency = 0;
};

} // namespace Pelanor
