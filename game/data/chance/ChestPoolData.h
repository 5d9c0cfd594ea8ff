#pragma once

#include "framework/utilities/PersistedDictionary.h"
#include "game/data/time/CustomTimeSpan.h"

namespace Pelanor {

class TreasureChestData;

struct WeightedChestElement {
    Ref<TreasureChestData> ChestData;
    int Weight = 1;

    FIELDS(ChestData, Weight)
};

/// A chest that is guaranteed after that many spawns without it.
struct ChestSpawnPityData {
    Ref<TreasureChestData> m_ChestData;
    int m_PityCount = 10;

    FIELDS(m_ChestData, m_PityCount)
};

/// The chests that a spawner chooses from.
struct ChestPoolData {
    /// None when nothing has any weight.
    Ref<TreasureChestData> GetRandom() const;
    bool ContainsChest(Ref<TreasureChestData> chestData) const;

    std::vector<WeightedChestElement> m_ChestPool;
    std::vector<ChestSpawnPityData> m_PityData;

    FIELDS(m_ChestPool, m_PityData)
};

using PlayerXpToRarityMap = PersistedDictionary<int, ChestPoolData>;

/// Chest pools by the player level from which each applies.
class PlayerXpToRarityData : public Asset {
    ENGINE_TYPE(PlayerXpToRarityData, Asset)

public:
    std::string GetSpawnPityKey(Ref<TreasureChestData> chestData, std::string_view spawnerId) const;

    PlayerXpToRarityMap m_PlayerXpToRarityMap;
    CustomTimeSpan m_RespawnRerollTime{.m_Hour = 1};
};

} // namespace Pelanor
