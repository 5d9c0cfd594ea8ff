/*
 * Developer helpers that change the inventory in bulk: one adds chosen items, one removes all
 * copies of an item and one generates random items. All of them work through
 * ItemInventory::Instance, which must exist before they are called.
 */
#include "game/items/inventory/ItemCreationHelper.h"

#include "engine/core/Numbers.h"
#include "framework/utilities/RandomNumber.h"
#include "game/items/inventory/ItemInventory.h"

namespace Pelanor {

void SingleItemCreationHelper::AddItems() const
{
    if (m_ItemsToAdd.empty())
        return Log::Warning("No item selected to add!");
    for (const Ref<ItemData>& definition : m_ItemsToAdd)
        for (int i = 0; i < CountPerItem; ++i)
            ItemInventory::Instance->AddItem(definition, std::max(m_ItemLevel, 1), m_ItemRarity);
}

void ItemRemoveHelper::RemoveItems() const
{
    if (!m_ItemToRemove)
        return;
    // The copies are collected first, because removing items while looping over m_AvailableItems
    // would change the list under the loop.
    std::vector<OwnedItem> copies;
    for (const OwnedItem& item : ItemInventory::Instance->m_AvailableItems)
        if (item->ItemDataReference == m_ItemToRemove)
            copies.push_back(item);
    for (const OwnedItem& item : copies)
        ItemInventory::Instance->RemoveItem(item);
}

void RandomItemGenerator::Generate()
{
    if (m_ItemDataList.empty())
        return Log::Error("No item data available for generation.");
    ItemInventory::Instance->LoadIdGenerator();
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
    // The curve's result is spread over the levels from 1 to the maximum. With a maximum of 10, a
    // curve value of 0 gives level 1, 1/3 gives 3 + 1 = 4 and 1 gives 10. The clamp below catches
    // curves that leave the range from 0 to 1.
    const int level = Numbers::RoundToInt(m_LevelsDistribution.Evaluate(roll) * static_cast<float>(m_MaxLevel - 1) + 1);
    // A maximum below 1 still gives level 1 instead of an empty range.
    return ItemFactory::CreateItemRuntimeData(definition, std::clamp(level, 1, std::max(m_MaxLevel, 1)), rarity);
}

} // namespace Pelanor
