#pragma once

#include "engine/core/Curve.h"
#include "framework/utilities/PersistedDictionary.h"
#include "game/items/inventory/ItemRuntimeData.h"

namespace Pelanor {

/// Fills the inventory for developers.
struct RandomItemGenerator {
    void Generate();
    OwnedItem CreateRandomItem();

    std::vector<Ref<ItemData>> m_ItemDataList;
    WeightedDictionary<Rarity> m_RarityWeights;
    /// Maps a roll to a fraction of `m_MaxLevel`.
    Curve m_LevelsDistribution = Curve::Linear();
    int m_MaxLevel = 10;
    int m_ItemAmount = 5;

    FIELDS(m_ItemDataList, m_RarityWeights, m_LevelsDistribution, m_MaxLevel, m_ItemAmount)
};

/// Gives chosen items, for developers.
struct SingleItemCreationHelper {
    void AddItems() const;

    int CountPerItem = 1;
    std::vector<Ref<ItemData>> m_ItemsToAdd;
    int m_ItemLevel = 1;
    Rarity m_ItemRarity = Rarity::Common;

    FIELDS(CountPerItem, m_ItemsToAdd, m_ItemLevel, m_ItemRarity)
};

/// Takes every owned copy of one item away, for developers.
struct ItemRemoveHelper {
    void RemoveItems() const;

    OptionalRef<ItemData> m_ItemToRemove;

    FIELDS(m_ItemToRemove)
};

struct ItemCreationHelper {
    SingleItemCreationHelper m_SingleItemCreationHelper;
    RandomItemGenerator m_RandomItemGenerator;
    ItemRemoveHelper m_ItemRemoveHelper;

    FIELDS(m_SingleItemCreationHelper, m_RandomItemGenerator, m_ItemRemoveHelper)
};

} // namespace Pelanor
