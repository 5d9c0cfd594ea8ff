#include "game/items/inventory/ItemCreationHelper.h"

#include "engine/core/Numbers.h"
#include "framework/utilities/RandomNumber.h"
#include "game/items/inventory/ItemInventory.h"

namespace Pelanor {

void RandomItemGenerator::Generate()
{
    if (m_ItemDataList.empty())
        return Log::Error("No item data available for generation.");
    for (int i = 0; i < m_ItemAmount; ++i)
        if (const OwnedItem item = CreateRandomItem())
            ItemInventory::Instance->AddItem(item);
    Log::Info("Generated {} random items", m_ItemAmount);
}

OwnedItem RandomItemGenerator::CreateRandomItem()
{
    const Ref<ItemData> definition = RandomNumber::GetRandomElement(m_ItemDataList);
    const Rarity rarity = m_RarityWeights.GetRandom();
    const float roll = Random::Value();
    const float fraction = m_LevelsDistribution ? m_LevelsDistribution->Evaluate(roll) : roll;
    const int level = Numbers::RoundToInt(fraction * static_cast<float>(m_MaxLevel - 1) + 1);
    return ItemFactory::CreateItemRuntimeData(definition, std::clamp(level, 1, std::max(m_MaxLevel, 1)), rarity);
}

} // namespace Pelanor
