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
    /// Maps a roll to a fraction of `m_MaxLevel`; evenly when unset.
    std::optional<Curve> m_LevelsDistribution;
    int m_MaxLevel = 10;
    int m_ItemAmount = 5;

    FIELDS(m_ItemDataList, m_RarityWeights, m_LevelsDistribution, m_MaxLevel, m_ItemAmount)
};

struct ItemCreationHelper {
    RandomItemGenerator m_RandomItemGenerator;

    FIELDS(m_RandomItemGenerator)
};

} // namespace Pelanor
