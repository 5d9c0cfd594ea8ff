/*
 * Keeps the list of upgradable stats for a feature, passes changes on to them and answers price
 * questions from their tiers. LoadData builds the list and loads the stats; upgrades and extra
 * bonuses then go through here, because StatUpgradeEvent is raised here after the stat has
 * changed. The price queries start from AvailableStats, so a stat that the derived class calls
 * unavailable has no effect on them. They look at the next tier alone, or at the tiers up to and
 * including it.
 */
#include "game/progression/upgrades/BaseUpgradeData.h"

#include "engine/content/Register.h"
#include "game/data/stats/UpgradableStatSo.h"

#include <algorithm>
#include <numeric>

namespace Pelanor {

REGISTER(BaseUpgradeData);

namespace {

// Index of the highest tier whose price the player has seen: with CurrentTier 2 it is 3, the tier
// on offer, but at the maximum it stays 2, so that no loop asks for a tier past the end.
int LastTierMet(const UpgradableStatSo& stat) { return stat.IsMax() ? stat.CurrentTier : stat.CurrentTier + 1; }

void AddCurrencies(std::vector<Ref<Currency>>& currencies, const UpgradeStatTierData& tier)
{
    for (const PriceInfo& price : tier.PriceInfos)
        AddUnique(currencies, price.Currency);
}

// Walks down from the next tier and stops at the first price in this currency. If tier 3 is next
// and does not use the currency while tier 2 asked 50 of it, the result is 50; a stat that has not
// asked for it gives nullopt rather than 0.
std::optional<int64_t> LatestPrice(const UpgradableStatSo& stat, Ref<Currency> currency)
{
    for (int tier = LastTierMet(stat); tier >= 0; --tier)
        for (const PriceInfo& price : stat.GetTier(tier).PriceInfos)
            if (price.Currency == currency)
                return price.Price;
    return std::nullopt;
}

} // namespace

void BaseUpgradeData::LoadData()
{
    // The list must exist before its stats can load, and AfterLoadTask comes last so that
    // overrides find loaded stats.
    AddAllStatsToUpgradableStatsList();
    for (const Ref<UpgradableStatSo>& stat : UpgradableStats)
        stat->LoadData();
    AfterLoadTask();
}

// Lists the stats without loading them, and leaves a list that already has entries alone.
void BaseUpgradeData::EnsureStatsListed()
{
    if (UpgradableStats.empty())
        AddAllStatsToUpgradableStatsList();
}

bool BaseUpgradeData::UpgradeStat(Ref<UpgradableStatSo> stat, bool checkAndDeductCurrency)
{
    // A refused upgrade raises no event, so handlers may take the event as proof of a change.
    if (!stat->UpgradeStat(checkAndDeductCurrency))
        return false;
    StatUpgradeEvent.Raise(stat);
    return true;
}

void BaseUpgradeData::AddExtraAdditionToStat(Ref<UpgradableStatSo> stat, float addition)
{
    stat->AddExtraAddition(addition);
    StatUpgradeEvent.Raise(stat);
}

void BaseUpgradeData::AddExtraMultiplierToStat(Ref<UpgradableStatSo> stat, float multiplier)
{
    stat->AddExtraMultiplier(multiplier);
    StatUpgradeEvent.Raise(stat);
}

float BaseUpgradeData::GetGlobalMultiplier(StatsType type)
{
    EnsureStatsListed();
    return StatContributionUtil::SumGlobalPoolMultipliers(UpgradableStats, type);
}

std::vector<Ref<UpgradableStatSo>> BaseUpgradeData::AvailableStats() const
{
    // Filters a copy, since erasing from UpgradableStats itself would lose the stats for good.
    std::vector<Ref<UpgradableStatSo>> stats = UpgradableStats;
    std::erase_if(stats, [this](const Ref<UpgradableStatSo>& stat) { return !IsStatAvailableForUpgrade(stat); });
    return stats;
}

// Stats at their maximum have no next tier and are left out. The pointers borrow the stats' own
// tiers and are meant for immediate use.
std::vector<const UpgradeStatTierData*> BaseUpgradeData::NextTiers() const
{
    std::vector<const UpgradeStatTierData*> tiers;
    for (const Ref<UpgradableStatSo>& stat : AvailableStats())
        if (!stat->IsMax())
            tiers.push_back(&stat->GetTier(stat->CurrentTier + 1));
    return tiers;
}

std::vector<Ref<Currency>> BaseUpgradeData::GetCurrenciesNeededSoFarInUpgrade() const
{
    std::vector<Ref<Currency>> currencies;
    for (const Ref<UpgradableStatSo>& stat : AvailableStats())
        for (int tier = 0; tier <= LastTierMet(*stat); ++tier)
            AddCurrencies(currencies, stat->GetTier(tier));
    return currencies;
}

std::vector<Ref<Currency>> BaseUpgradeData::GetCurrentlyRequiredCurrencies() const
{
    std::vector<Ref<Currency>> currencies;
    for (const UpgradeStatTierData* tier : NextTiers())
        AddCurrencies(currencies, *tier);
    return currencies;
}

// The largest single price, not a sum: next tiers asking 30 and 50 give 50. It is 0 when no next
// tier uses the currency.
int64_t BaseUpgradeData::GetMaxAmountNeededToUpgradeForCurrency(Ref<Currency> currency) const
{
    int64_t largest = 0;
    for (const UpgradeStatTierData* tier : NextTiers())
        for (const PriceInfo& price : tier->PriceInfos)
            if (price.Currency == currency)
                largest = std::max(largest, price.Price);
    return largest;
}

std::vector<int64_t> BaseUpgradeData::GetLatestAmountNeededToUpgradeForCurrency(Ref<Currency> currency) const
{
    std::vector<int64_t> prices;
    for (const Ref<UpgradableStatSo>& stat : AvailableStats())
        if (const std::optional<int64_t> price = LatestPrice(*stat, currency))
            prices.push_back(*price);
    return prices;
}

int64_t BaseUpgradeData::GetAverageAmountNeededToUpgradeForCurrency(Ref<Currency> currency) const
{
    std::vector<int64_t> prices = GetLatestAmountNeededToUpgradeForCurrency(currency);
    if (prices.empty())
        return 0;
    // Trimming goes by position, so the prices must be in ascending order first.
    std::ranges::sort(prices);

    // The two largest go, then the two smallest, for as long as two prices remain.
    const int largest = std::clamp(Count(prices) - 2, 0, 2);
    // Seven prices lose two at each end and the sum is divided by 3; five lose the two largest and
    // the smallest, leaving 2; three lose only the largest. At least one price stays, so the
    // divisor cannot be zero. The division drops any fraction.
    const int smallest = std::clamp(Count(prices) - 4, 0, 2);
    const int64_t sum = std::accumulate(prices.begin() + smallest, prices.end() - largest, int64_t{0});
    return sum / (Count(prices) - smallest - largest);
}

// Tiers count from zero, so CurrentTier 2 adds three levels. Unavailable stats count here too.
int BaseUpgradeData::GetCombinedLevelCountForAllStats() const
{
    int levels = 0;
    for (const Ref<UpgradableStatSo>& stat : UpgradableStats)
        levels += stat->CurrentTier + 1;
    return levels;
}

} // namespace Pelanor
