/*
 * Gives each item type its upgrade table: the shared base one, or a copy in which the base's
 * second currency is swapped for the type's own. GetUpgradeTiers resolves a type on its first
 * request and answers later ones from a cache of pointers. The copies live in a second map that
 * those pointers lead into, so both maps are cleared together. A copy does not follow later edits
 * to the base table until OnEnable drops it.
 */
#include "game/items/catalogue/ItemUpgradeTierConfig.h"

#include "engine/content/Register.h"
#include "game/data/currencies/Currency.h"

#include <algorithm>

namespace Pelanor {

REGISTER(ItemUpgradeTierConfig, m_CurrencyOverrides, m_BaseUpgradeTiers);

Ref<Currency> ItemUpgradeTiers::ReplacementSourceCurrency() const
{
    // With fewer than two currencies there is no source, and the replacements below then change
    // nothing.
    return InRange(m_Currencies, 1) ? m_Currencies[1] : nullptr;
}

ItemUpgradeTiers ItemUpgradeTiers::CreateCurrencyReplacedCopy(Ref<Currency> source, Ref<Currency> target) const
{
    // Copying everything first carries over the maximum level and the generators. With currencies
    // {A, B}, source B and target C, the list becomes {A, C} and a price of 50 B becomes 50 C.
    ItemUpgradeTiers copy = *this;
    copy.m_Currencies = ReplaceCurrencies(m_Currencies, source, target);
    copy.m_Upgrades = CopyUpgradesWithCurrencyReplacement(source, target);
    return copy;
}

std::vector<Ref<Currency>> ItemUpgradeTiers::ReplaceCurrencies(const std::vector<Ref<Currency>>& currencies,
                                                               Ref<Currency> source, Ref<Currency> target)
{
    std::vector<Ref<Currency>> replaced = currencies;
    // Without a source, a price or entry that names no currency would take the target.
    if (source && target)
        std::ranges::replace(replaced, source, target);
    return replaced;
}

std::vector<ItemUpgradeTier> ItemUpgradeTiers::CopyUpgradesWithCurrencyReplacement(Ref<Currency> source,
                                                                                   Ref<Currency> target) const
{
    std::vector<ItemUpgradeTier> upgrades = m_Upgrades;
    // As above: with no source, prices that name no currency would be repriced.
    if (!source || !target)
        return upgrades;
    // Only the currency of a matching price changes; its amount and the tier's value stay.
    for (ItemUpgradeTier& tier : upgrades)
        for (PriceInfo& price : tier.m_Prices)
            if (price.Currency == source)
                price.Currency = target;
    return upgrades;
}

void ItemUpgradeTiers::ApplyJsonData(const std::optional<ItemUpgradeTiersJsonData>& data)
{
    // Absent data leaves the current maximum level alone.
    if (data)
        m_MaxLevel = data->m_MaxLevel;
}

ItemUpgradeTiers* ItemUpgradeTierConfig::GetUpgradeTiers(ItemTypes type)
{
    if (!m_BaseUpgradeTiers) {
        Log::Error("{}: Base upgrade tiers are not assigned.", Name());
        return nullptr;
    }
    if (ItemUpgradeTiers** cached = _resolvedTiers.Find(type))
        return *cached;

    ItemUpgradeTiers* tiers = &*m_BaseUpgradeTiers;
    // The first entry for a type wins; a type without one shares the base table itself.
    const auto entry = std::ranges::find(m_CurrencyOverrides, type, &ItemUpgradeCurrencyOverride::m_ItemType);
    if (entry != m_CurrencyOverrides.end()) {
        _replacedTiers[type] =
            m_BaseUpgradeTiers->CreateCurrencyReplacedCopy(SourceCurrency(), entry->m_ReplacementCurrency);
        // The pointer must lead to the stored copy, since it outlives this call in the cache.
        tiers = _replacedTiers.Find(type);
    }
    _resolvedTiers[type] = tiers;
    return tiers;
}

void ItemUpgradeTierConfig::OnEnable()
{
    _resolvedTiers.clear();
    _replacedTiers.clear();
}

Ref<Currency> ItemUpgradeTierConfig::SourceCurrency() const
{
    return m_BaseUpgradeTiers ? m_BaseUpgradeTiers->ReplacementSourceCurrency() : nullptr;
}

} // namespace Pelanor
