/*
 * Draws a chest from a weighted pool and builds the spawn pity key for a chest at a given spawner.
 * The draw passes over the pool twice, once to total the weights and once to find the chest whose
 * share holds the roll.
 */
#include "game/data/chance/ChestPoolData.h"

#include "engine/content/Register.h"
#include "engine/core/Random.h"
#include "game/chests/slots/TreasureChestData.h"

#include <climits>

namespace Pelanor {

REGISTER(PlayerXpToRarityData, m_PlayerXpToRarityMap, m_RespawnRerollTime);

Ref<TreasureChestData> ChestPoolData::GetRandom() const
{
    int64_t total = 0;
    for (const WeightedChestElement& element : m_ChestPool)
        total += element.Weight;
    // Summed wide and clamped, so that large weights cannot wrap the total and the roll.
    const int64_t roll = total > 0 ? Random::Range(0, static_cast<int>(std::min<int64_t>(total, INT_MAX))) : 0;
    int64_t sum = 0;
    // Weights 1, 3, 2 give rolls 0 to 5: 0 takes the first chest, 1 to 3 the second, 4 and 5 the
    // third. A chest of weight 0 is never drawn.
    for (const WeightedChestElement& element : m_ChestPool) {
        sum += element.Weight;
        if (roll < sum)
            return element.ChestData;
    }
    return nullptr;
}

bool ChestPoolData::ContainsChest(Ref<TreasureChestData> chestData) const
{
    return std::ranges::any_of(m_ChestPool, [=](const auto& element) { return element.ChestData == chestData; });
}

std::string PlayerXpToRarityData::GetSpawnPityKey(Ref<TreasureChestData> chestData, std::string_view spawnerId) const
{
    // The spawner's id is part of the key, so one chest gets different keys at spawners with
    // different ids. The chest must not be null.
    return fmt::format("{}_SpawnPity_Key:_{}_{}", Name(), spawnerId, chestData->key);
}

} // namespace Pelanor
