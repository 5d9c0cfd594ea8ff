/*
 * Searches one registered list of collectible assets, by name for lookups and by identity for the
 * registration check.
 */
#include "game/data/collectibles/CollectibleItemDataManager.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(CollectibleItemDataManager, m_CollectibleItemDataList);

Ref<ICollectibleItemData> CollectibleItemDataManager::GetCollectibleItemData(std::string_view itemDataName) const
{
    // Null entries are skipped. When two collectibles share a name, the first in the list wins.
    for (const Ref<ICollectibleItemData>& data : m_CollectibleItemDataList)
        if (data && data->GetName() == itemDataName)
            return data;
    return {};
}

bool CollectibleItemDataManager::IsRegistered(const Asset& collectible)
{
    const auto manager = Assets::TryLoad<CollectibleItemDataManager>("CollectibleItemDataManager");
    // Without a manager asset, nothing counts as registered.
    return manager && Contains(manager->m_CollectibleItemDataList, &collectible);
}

} // namespace Pelanor
