/*
 * Hands out a fixed list of items in order, keeping the position in the save data under a key made
 * from the asset's name. Renaming the asset therefore starts a fresh position.
 */
#include "game/items/drops/ItemPriorityPool.h"

#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "game/items/catalogue/ItemData.h"

namespace Pelanor {

REGISTER(ItemPriorityPool, ItemsData);

std::vector<std::shared_ptr<ItemRewardData>> ItemPriorityPool::GetItems(int count) const
{
    std::vector<std::shared_ptr<ItemRewardData>> items;
    // Stops at the end of the list: from index 3 of 5 entries, asking for 4 gives 2.
    for (int i = CurrentPoolItemIndex(); InRange(ItemsData, i) && Count(items) < count; ++i)
        items.push_back(
            std::make_shared<ItemRewardData>(ItemsData[i].m_ItemData, ItemsData[i].m_Level, ItemsData[i].m_Rarity));
    return items;
}

void ItemPriorityPool::ResetPool() { SaveSystem::DeleteKey(PoolItemIndexKey()); }

int ItemPriorityPool::CurrentPoolItemIndex() const { return SaveSystem::GetInt(PoolItemIndexKey()); }

void ItemPriorityPool::SetCurrentPoolItemIndex(int index)
{
    SaveSystem::SetInt(PoolItemIndexKey(), index);
    SaveSystem::Save();
}

} // namespace Pelanor
