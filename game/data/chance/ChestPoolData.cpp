#include "game/data/chance/ChestPoolData.h"

#include "engine/content/Register.h"
#include "game/chests/slots/TreasureChestData.h"
#include "game/data/chance/FloatWeightedList.h"

namespace Pelanor {

REGISTER(PlayerXpToRarityData, m_PlayerXpToRarityMap, m_RespawnRerollTime);

Ref<TreasureChestData> ChestPoolData::GetRandom() const
{
    const int index = WeightedPicker().Pick(m_ChestPool);
    return index < 0 ? nullptr : m_ChestPool[index].ChestData;
}

bool ChestPoolData::ContainsChest(Ref<TreasureChestData> chestData) const
{
    return std::ranges::any_of(m_ChestPool, [=](const auto& element) { return element.ChestData == chestData; });
}

std::string PlayerXpToRarityData::GetSpawnPityKey(Ref<TreasureChestData> chestData, std::string_view spawnerId) const
{
    return fmt::format("{}_SpawnPity_Key:_{}_{}", Name(), spawnerId, chestData->key);
}

} // namespace Pelanor
