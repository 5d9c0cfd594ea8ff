/*
 * Checks whether the account covers a tier's prices and spreads prices in a further currency over
 * an existing table. HasEnoughCurrency relies on PriceIn to total a currency listed more than
 * once. The generator only appends to rows, so the table has to be filled before it runs.
 */
#include "game/data/stats/UpgradeStatTierData.h"

#include "engine/core/Numbers.h"
#include "game/data/currencies/CurrencyManager.h"

#include <algorithm>

namespace Pelanor {

bool UpgradeStatTierData::HasEnoughCurrency() const
{
    if (CurrencyManager::Instance->BypassCurrencyCheck())
        return true;
    // Each currency against all of its prices: one listed twice could otherwise be paid twice from a balance that
    // covers only one.
    return std::ranges::all_of(PriceInfos, [this](const PriceInfo& price) {
        return price.Currency->CurrencyInAccount() >= PriceIn(price.Currency);
    });
}

// Saturates, so that huge prices stay unaffordable instead of wrapping round to a negative sum.
int64_t UpgradeStatTierData::PriceIn(Ref<Currency> currency) const
{
    int64_t sum = 0;
    for (const PriceInfo& price : PriceInfos)
        if (price.Currency == currency)
            sum = Numbers::SaturatingAdd(sum, price.Price);
    return sum;
}

} // namespace Pelanor

void SecondaryCurrencyValuesForUpgradeGenerator::Generate(std::vector<Pelanor::UpgradeStatTierData>& tiers,
                                                          int totalTiers)
{
    using namespace Pelanor;
    if (!Enabled)
        return;
    _indexes.clear();
    _values.clear();
    for (const double index : IndexGenerator.GenerateTiers(totalTiers))
        _indexes.push_back(Numbers::ToInt(index));
    for (const double price : PriceGenerator.GenerateTiers(totalTiers))
        _values.push_back(Numbers::ToLong(price));
    for (size_t k = 0; k < _indexes.size() && k < _values.size(); ++k) {
        // A price of 0 uses up its index without adding an entry.
        if (_values[k] == 0)
            continue;
        // Ends the whole run, so indexes after the first one past the table are not looked at.
        if (_indexes[k] >= Count(tiers))
            return;
        tiers.at(_indexes[k]).PriceInfos.push_back({m_TargetCurrency, _values[k]});
    }
}
