#pragma once

#include "game/items/catalogue/ItemData.h"

namespace Pelanor {

/// How one perk type's values on several rarities of an item combine.
ENGINE_ENUM(PerkAggregation, Max = 0, Sum = 1, Once = 2);

struct RarityBudget {
    Pelanor::Rarity Rarity = Pelanor::Rarity::Common;
    float Budget = 0;

    FIELDS(Rarity, Budget)
};

struct SlotBudgetProfile {
    ItemTypes ItemType = ItemTypes::None;
    std::vector<RarityBudget> Budgets;

    FIELDS(ItemType, Budgets)
};

struct PerkWeight {
    RarityPerkType PerkType = RarityPerkType::None;
    float WeightPerPoint = 1;
    float HardCapValue = 0;
    PerkAggregation Aggregation = PerkAggregation::Max;
    float FlatPower = 0;

    FIELDS(PerkType, WeightPerPoint, FlatPower, Aggregation, HardCapValue)
};

struct ItemNote {
    Ref<ItemData> Item;
    std::string IntendedNiche;

    FIELDS(Item, IntendedNiche)
};

/// How much power an item's perks may add up to. Only the designers' `item-balance` command reads it.
class ItemBalanceConfig : public Asset {
    ENGINE_TYPE(ItemBalanceConfig, Asset)

public:
    const std::vector<RarityBudget>& RarityBudgets() const { return m_RarityBudgets; }
    const std::vector<SlotBudgetProfile>& SlotBudgetProfiles() const { return m_SlotBudgetProfiles; }
    const std::vector<PerkWeight>& PerkWeights() const { return m_PerkWeights; }
    float BudgetTolerancePercent() const { return m_BudgetTolerancePercent; }

    // Weights

    static PerkWeight CreateDefaultWeight(RarityPerkType type);
    void EnsureAllPerkTypesPresent();
    /// Back to the default weights; budgets and notes stay.
    void Reset();
    /// Null for a type without an entry.
    const PerkWeight* TryGetWeight(RarityPerkType type) const;
    PerkAggregation GetAggregation(RarityPerkType type) const;
    float GetPerkPower(RarityPerkType type, int value) const;

    // Items

    /// The record's single value; 0 for any other kind of value.
    static int GetPerkValue(const RarityPerkInfo& perk) { return perk.SingleValue(); }
    static bool HasPerkValue(const RarityPerkInfo& perk);
    float GetCumulativePerkPower(const RarityPerksData& perks, Rarity upTo) const;
    float GetCumulativePerkValue(const RarityPerksData& perks, RarityPerkType type, Rarity upTo) const;
    std::string GetIntendedNiche(Ref<ItemData> item) const;

    // Budgets

    float GetBudget(Rarity rarity) const { return GetBudget(ItemTypes::None, rarity); }
    float GetBudget(ItemTypes type, Rarity rarity) const;
    float GetIncrementalBudget(ItemTypes type, Rarity rarity) const;
    static std::optional<Rarity> GetPreviousRarity(Rarity rarity);

private:
    std::vector<RarityBudget> m_RarityBudgets{
        {Rarity::Common, 4}, {Rarity::Uncommon, 8}, {Rarity::Rare, 13}, {Rarity::Epic, 18}, {Rarity::Legendary, 28}};
    std::vector<SlotBudgetProfile> m_SlotBudgetProfiles;
    float m_BudgetTolerancePercent = 25;
    std::vector<PerkWeight> m_PerkWeights;
    std::vector<ItemNote> m_ItemNotes;

    template<class Measure>
    OrderedMap<RarityPerkType, float> Accumulate(const RarityPerksData& perks, Rarity upTo, Measure measure) const;
};

} // namespace Pelanor
