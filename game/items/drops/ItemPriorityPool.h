#pragma once

#include "game/data/rewards/ItemRewardData.h"

namespace Pelanor {

struct ItemDataExtented {
    OptionalRef<ItemData> m_ItemData;
    Rarity m_Rarity = Rarity::Common;
    int m_Level = 1;

    FIELDS(m_ItemData, m_Rarity, m_Level)
};

/// Fixed items that are handed out in order before any random one.
class ItemPriorityPool : public Asset {
    ENGINE_TYPE(ItemPriorityPool, Asset)

public:
    /// Up to `count` of the next items. The caller advances the pool by as many as it hands out.
    std::vector<std::shared_ptr<ItemRewardData>> GetItems(int count) const;
    void IncrementItemCount(int count) { SetCurrentPoolItemIndex(CurrentPoolItemIndex() + count); }
    /// Reaches the disk with the next save.
    void ResetPool();

    int CurrentPoolItemIndex() const;
    void SetCurrentPoolItemIndex(int index);
    std::string PoolItemIndexKey() const { return Name() + "_PoolItemIndexKey"; }

    std::vector<ItemDataExtented> ItemsData;
};

} // namespace Pelanor
