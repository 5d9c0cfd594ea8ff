#include "game/data/stats/UpgradeStatTierData.h"

#include "engine/core/Numbers.h"
#include "game/data/currencies/CurrencyManager.h"

#include <algorithm>

namespace Pelanor {

bool UpgradeStatTierData::HasEnoughCurrency() const
{
    if (CurrencyManager::Instance->BypassCurrencyCheck())
        return true;
    return std::ranges::all_of(PriceInfos, [this](const PriceInfo& price) {
        return price.Currency->CurrencyInAccount() >= PriceIn(price.Currency);
    });
}

int64_t UpgradeStatTierData::PriceIn(Ref<Currency> currency) const
{
    int64_t sum = 0;
    for (const PriceInfo& price : PriceInfos)
        if (price.Currency == currency)
            sum = Numbers::SaturatingAdd(sum, price.Price);
    return sum;
}

void SecondaryCurrencyValuesForUpgradeGenerator::Generate(std::vector<UpgradeStatTierData>& tiers, int totalTiers) const
{
    if (!Enabled)
        return;
    const std::vector<double> indexes = IndexGenerator.GenerateTiers(totalTiers);
    const std::vector<double> prices = PriceGenerator.GenerateTiers(totalTiers);
    for (size_t k = 0; k < indexes.size(); ++k) {
        const int index = Numbers::ToInt(indexes[k]);
        const int64_t price = Numbers::ToLong(prices[k]);
        if (price == 0)
            continue;
        if (index >= Count(tiers))
            return;
        tiers.at(index).PriceInfos.push_back({m_TargetCurrency, price});
    }
}

} // namespace Pelanor
