/*
 * Derives from a chest's authored fields the keys, ordered rules and labels that others need, and
 * checks those fields for mistakes. Nothing here changes the asset, and without a rarity table
 * Validate checks nothing at all.
 */
#include "game/chests/contents/ChestConfig.h"

#include "engine/content/Register.h"
#include "game/chests/slots/ChestManager.h"
#include "game/data/currencies/Currency.h"
#include "game/items/drops/ItemPriorityPool.h"
#include "game/items/drops/RarityTableData.h"

#include <algorithm>

namespace Pelanor {

REGISTER(ChestConfig, m_RarityTable, m_PriorityPool, m_PityData, m_CanGiveItem, m_Currencies, m_CanGiveCurrency);

std::string ChestConfig::CurrencyAmountData::GetCurrencyIconWithAmount() const
{
    return fmt::format("{} {}", m_Currency->TMPSpriteText, m_Amount);
}

std::string ChestConfig::GetKey(Rarity rarity) const
{
    // A config named A gives "A_Pity_Key:_Common" for the rarity Common, so renaming the asset
    // leads to a different counter.
    return fmt::format("{}_Pity_Key:_{}", Name(), EnumName(rarity));
}

std::vector<PityData> ChestConfig::GetSortedPityData() const
{
    std::vector<PityData> sorted = m_PityData;
    // Sorts a copy, so the authored order stays; rules of equal rarity keep their order among
    // themselves.
    std::ranges::stable_sort(sorted, {}, &PityData::m_Rarity);
    return sorted;
}

Rarity ChestConfig::GetHighestRarity() const
{
    Rarity highest = Rarity::Common;
    if (!m_RarityTable)
        return highest;
    // The last row with a weight wins, not the greatest rarity, so the table has to list its rows
    // by rising rarity.
    for (const RarityData& row : m_RarityTable->Data())
        if (row.Weight != 0)
            highest = row.Rarity;
    return highest;
}

void ChestConfig::Validate(Problems& problems) const
{
    if (!m_RarityTable)
        return;
    for (const Ref<ChestManager>& manager : Assets::LoadAll<ChestManager>("Singletons"))
        if (!Contains(manager->ChestConfigs, static_cast<const Object*>(this)))
            problems.Error("Add config to chest manager please");
    if (m_CanGiveItem > Count(m_RarityTable->Data()))
        problems.Error(R"("Can Give Item" is larger then Total available Item count)");
    if (m_CanGiveCurrency > Count(m_Currencies))
        problems.Error(R"("CanGiveCurrency" is larger then Total available currencies)");

    float total = 0;
    for (const RarityData& row : m_RarityTable->Data())
        total += row.Weight;
    // Weights of 60 and 30 sum to 90 and are reported with "Add" and 10.
    if (!Math::Approximately(total, 100))
        problems.Error("Total Weight should be 100, Current Weight is {}, {}: {}", total,
                       total < 100 ? "Add" : "Subtract", 100 - total);
}

} // namespace Pelanor
