/*
 * Turns an item's perks into one power figure and looks up the budget to hold it against. A weight
 * converts a perk's value into power, Accumulate merges perks of the same type across rarities,
 * and the cumulative getters sum that result or pick one type from it. Lookups are linear searches
 * with a neutral fallback, so a perk type without a weight counts as no power.
 * EnsureAllPerkTypesPresent therefore has to run before power is measured.
 */
#include "game/items/balance/ItemBalanceConfig.h"

#include "engine/content/Register.h"
#include "game/items/RarityHelper.h"

#include <algorithm>

namespace Pelanor {

REGISTER(ItemBalanceConfig, m_RarityBudgets, m_SlotBudgetProfiles, m_BudgetTolerancePercent, m_PerkWeights,
         m_ItemNotes);

namespace {

bool IsRealPerk(RarityPerkType type) { return type != RarityPerkType::None && type != RarityPerkType::Placeholder; }

/// The first entry whose field has that value, or null.
template<class List, class Value, class Field>
auto FindBy(const List& list, const Value& value, Field field)
{
    const auto found = std::ranges::find(list, value, field);
    // The pointer leads into `list` itself, so it lasts only until that list changes, for instance
    // through the push_back in EnsureAllPerkTypesPresent.
    return found == std::end(list) ? nullptr : &*found;
}

} // namespace

PerkWeight ItemBalanceConfig::CreateDefaultWeight(RarityPerkType type)
{
    using enum RarityPerkType;
    using enum PerkAggregation;
    // Values follow the declaration order of PerkWeight, not the order in FIELDS: type, weight per
    // point, hard cap, aggregation, flat power. LifeStealOnKill thus earns nothing per point but a
    // flat 8, counted once.
    static const std::vector<PerkWeight> weights{
        {StatStorage, 0.4f},
        {StatMovementSpeed, 0.8f},
        {StatHealth, 0.5f},
        {StatHealthRegen, 0.3f},
        {StatCriticalChance, 1.5f, 100},
        {StatCriticalDamage, 0.8f},
        {StatDodgeChance, 1.2f, 100},
        {StatLifeStealChance, 0.8f, 100},
        {StatLifeStealPercent, 0.6f},
        {LifeStealOnKill, 0, 0, Once, 8},
        {StatStatusResistance, 0.7f, 100},
        {ReflectDamage, 0.5f},
        {RareItemDropChanceMultiplier, 0.6f},
        {ExtraMeatDrop, 0, 0, Once, 6},
        {ExtraMeatDropOnCriticalKill, 0, 0, Once, 5},
        {ColdDamageReduction, 0.25f, 100},
        {HeatDamageReduction, 0.25f, 100},
        {WeaponMaxTargetSetter, 4.5f},
        {WeaponKnockback, 0.3f, 100, Sum},
        {WeaponShockwaveDamageSetter, 0.15f},
        {WeaponShockwaveDamage, 0.15f},
        {WeaponSlowEnemy, 0.45f, 100, Sum},
        {WeaponStunChance, 0.55f, 100, Sum},
        {WeaponUmbrellaSplashDamage, 0.15f},
        {WeaponDamageBonus, 0.3f},
        {WeaponCriticalChance, 0.4f, 100},
        {WeaponCriticalDamage, 0.2f},
    };
    const PerkWeight* weight = FindBy(weights, type, &PerkWeight::PerkType);
    return weight ? *weight : PerkWeight{type};
}

void ItemBalanceConfig::EnsureAllPerkTypesPresent()
{
    // Entries that are already there keep their tuned numbers; only missing types are appended.
    for (const RarityPerkType type : EnumValues<RarityPerkType>())
        if (IsRealPerk(type) && !TryGetWeight(type))
            m_PerkWeights.push_back(CreateDefaultWeight(type));
}

void ItemBalanceConfig::Reset()
{
    m_PerkWeights.clear();
    EnsureAllPerkTypesPresent();
}

const PerkWeight* ItemBalanceConfig::TryGetWeight(RarityPerkType type) const
{
    return FindBy(m_PerkWeights, type, &PerkWeight::PerkType);
}

PerkAggregation ItemBalanceConfig::GetAggregation(RarityPerkType type) const
{
    const PerkWeight* weight = TryGetWeight(type);
    return weight ? weight->Aggregation : PerkAggregation::Max;
}

float ItemBalanceConfig::GetPerkPower(RarityPerkType type, int value) const
{
    const PerkWeight* weight = TryGetWeight(type);
    // With the default weights, StatHealth at 20 gives 0 + 0.5 * 20 = 10, while LifeStealOnKill
    // gives 8 whatever its value.
    return weight ? weight->FlatPower + weight->WeightPerPoint * static_cast<float>(value) : 0;
}

// Walks the rarities up to and including `upTo` and keeps one total for each perk type. Measured
// amounts of 10 and then 15 give 25 under Sum and 15 under Max; Once has no branch, so the first
// amount, 10, stays.
template<class Measure>
OrderedMap<RarityPerkType, float> ItemBalanceConfig::Accumulate(const RarityPerksData& perks, Rarity upTo,
                                                                Measure measure) const
{
    OrderedMap<RarityPerkType, float> totals;
    for (const Rarity rarity : EnumValues<Rarity>()) {
        const RarityPerkInfo& perk = perks.GetRarityPerk(rarity);
        if (rarity > upTo || !IsRealPerk(perk.RarityType))
            continue;
        const float amount = measure(perk);
        float* total = totals.Find(perk.RarityType);
        if (!total)
            totals[perk.RarityType] = amount;
        else if (GetAggregation(perk.RarityType) == PerkAggregation::Sum)
            *total += amount;
        else if (GetAggregation(perk.RarityType) == PerkAggregation::Max)
            *total = std::max(*total, amount);
    }
    return totals;
}

float ItemBalanceConfig::GetCumulativePerkPower(const RarityPerksData& perks, Rarity upTo) const
{
    // Power is measured for each perk before merging, so under Sum a flat power would count again
    // at each rarity.
    const auto powerOf = [this](const RarityPerkInfo& perk) {
        return GetPerkPower(perk.RarityType, GetPerkValue(perk));
    };
    float sum = 0;
    for (const auto& [type, power] : Accumulate(perks, upTo, powerOf))
        sum += power;
    return sum;
}

float ItemBalanceConfig::GetCumulativePerkValue(const RarityPerksData& perks, RarityPerkType type, Rarity upTo) const
{
    const auto valueOf = [](const RarityPerkInfo& perk) { return static_cast<float>(GetPerkValue(perk)); };
    return Accumulate(perks, upTo, valueOf).ValueOr(type);
}

std::string ItemBalanceConfig::GetIntendedNiche(Ref<ItemData> item) const
{
    const ItemNote* note = FindBy(m_ItemNotes, item, &ItemNote::Item);
    return note ? note->IntendedNiche : "";
}

float ItemBalanceConfig::GetBudget(ItemTypes type, Rarity rarity) const
{
    const SlotBudgetProfile* profile = FindBy(m_SlotBudgetProfiles, type, &SlotBudgetProfile::ItemType);
    // A slot profile replaces the general budgets as a whole: a rarity missing from it yields 0,
    // not the general figure. Both choices are existing vectors, so no copy is made that `entry`
    // could outlive.
    const RarityBudget* entry = FindBy(profile ? profile->Budgets : m_RarityBudgets, rarity, &RarityBudget::Rarity);
    return entry ? entry->Budget : 0;
}

bool ItemBalanceConfig::HasPerkValue(const RarityPerkInfo& perk)
{
    // A perk without values holds a null pointer, for which the cast gives null and the answer is
    // false.
    return dynamic_cast<const SingleValuePerkDrawer*>(perk.PerkValues.get()) != nullptr;
}

float ItemBalanceConfig::GetIncrementalBudget(ItemTypes type, Rarity rarity) const
{
    const std::optional<Rarity> previous = GetPreviousRarity(rarity);
    // With the general budgets Rare adds 13 - 8 = 5, and Common, which has no predecessor, its
    // full 4.
    return GetBudget(type, rarity) - (previous ? GetBudget(type, *previous) : 0);
}

std::optional<Rarity> ItemBalanceConfig::GetPreviousRarity(Rarity rarity)
{
    // Searching GetNextRarity backwards keeps the order of rarities in one place. Nothing leads to
    // Common, so it ends in nullopt.
    for (const Rarity candidate : EnumValues<Rarity>())
        if (RarityHelper::GetNextRarity(candidate) == rarity)
            return candidate;
    return std::nullopt;
}

} // namespace Pelanor
