/*
 * Works out how much of a currency an ad pays, by the rule that the offer's Type selects. The
 * shorter GetAmount reads the player's level from PlayerLevelManager and hands it to the longer
 * one, which holds the rules. The level matters to RemapWithXPLevel alone, and the two upgrade
 * sets to StatValueAverage alone. MinAmount and MaxAmount bound the percentage and stat rules, but
 * not the fixed and remapped ones.
 */
#include "game/shops/offers/CurrencyOfferData.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "game/data/currencies/Currency.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/progression/upgrades/BaseUpgradeData.h"

namespace Pelanor {

REGISTER(CurrencyOfferData, Type, FixedAmount, Percentage, MaxValueForPercentage, PercentageCurve, MinAmount, MaxAmount,
         StatValueMultiplier, RemapMinXPLevel, RemapMaxXPLevel, RemapMinAmount, RemapMaxAmount, RemapXPLevelCurve,
         NeedToBeRequiredInUpgradeStat, MinXPLevel);
REGISTER(CurrencyOfferDataForRV, RRAdID, m_HasCurrencyCollection, SelectableGroupCurrencies);
REGISTER(CurrencyRVAdOfferData, CurrencyOfferDict);
REGISTER(CurrencyISAdOfferData, IncludeAllOfferDict, IncludeOneOfferDict);

int64_t CurrencyOfferData::GetAmount(Currency& currency, const BaseUpgradeData* playerUpgrades,
                                     const BaseUpgradeData* blackMarketUpgrades) const
{
    return GetAmount(currency, playerUpgrades, blackMarketUpgrades,
                     PlayerLevelManager::Instance->CurrentPlayerXPLevel());
}

int64_t CurrencyOfferData::GetAmount(Currency& currency, const BaseUpgradeData* playerUpgrades,
                                     const BaseUpgradeData* blackMarketUpgrades, int playerLevel) const
{
    // The minimum is applied before the maximum, so MaxAmount wins if the two cross. With 50 and
    // 200, 30 becomes 50 and 500 becomes 200.
    const auto bounded = [this](double amount) {
        amount = std::max(static_cast<double>(MinAmount), amount);
        return MaxAmount >= 1 ? std::min(static_cast<double>(MaxAmount), amount) : amount;
    };
    switch (Type) {
    case OfferType::Fixed: return FixedAmount;
    case OfferType::Percentage: {
        const int64_t total = currency.TotalCumulativeAmount;
        // Without a maximum the whole curve applies, rather than a division by zero.
        const float progress =
            MaxValueForPercentage == 0 ? 1.0f : static_cast<float>(total) / static_cast<float>(MaxValueForPercentage);
        // The clamp keeps the fraction between Percentage.x and Percentage.y however far the total
        // passes the maximum. With a total of 5000, a maximum of 10000, a linear curve and
        // Percentage (0.5, 0.25), the share is 0.5, the fraction 0.375 and the unbounded amount
        // 1875.
        const float share = Math::Clamp01(PercentageCurve.Evaluate(progress));
        const float fraction = Percentage.x + (Percentage.y - Percentage.x) * share;
        return Numbers::ToLong(std::floor(bounded(static_cast<double>(total) * static_cast<double>(fraction))));
    }
    case OfferType::StatValueAverage: {
        int64_t average = 0;
        // Takes the larger of the two averages, not their mean, and skips a null set. With both
        // null the average stays 0, which a positive MinAmount still raises.
        for (const BaseUpgradeData* upgrades : {playerUpgrades, blackMarketUpgrades})
            if (upgrades)
                average = std::max(average, upgrades->GetAverageAmountNeededToUpgradeForCurrency(&currency));
        return Numbers::ToLong(
            bounded(std::ceil(static_cast<double>(average) * static_cast<double>(StatValueMultiplier))));
    }
    case OfferType::RemapWithXPLevel: {
        // Equal levels would divide by zero, so they count as the start of the curve. Level 10
        // between 5 and 15 gives 0.5, which a linear curve turns into 200 for amounts from 100 to
        // 300.
        const float t = RemapMinXPLevel == RemapMaxXPLevel
                            ? 0.0f
                            : Math::Clamp01(static_cast<float>(playerLevel - RemapMinXPLevel) /
                                            static_cast<float>(RemapMaxXPLevel - RemapMinXPLevel));
        const float c = Math::Clamp01(RemapXPLevelCurve.Evaluate(t));
        return Numbers::ToLong(
            std::floor(c * static_cast<float>(RemapMaxAmount - RemapMinAmount) + static_cast<float>(RemapMinAmount)));
    }
    }
    return 0;
}

} // namespace Pelanor
