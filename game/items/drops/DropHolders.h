/*
 * Declares the drop entries that are replaced by their contents when dropped. A holder fits
 * wherever a collectible is expected, yet offers no pickup of its own; its content comes from
 * GetContainers, which each concrete kind implements. Because a weighted list stores plain
 * collectibles, it can mix ordinary drops with holders of every kind.
 */
#pragma once

#include "engine/core/Random.h"
#include "game/data/chance/FloatWeightedList.h"
#include "game/data/collectibles/ICollectibleItemData.h"
#include "game/items/Rarity.h"
#include "game/items/drops/IContainersHolder.h"

namespace Pelanor {

class CurrencyCollection;
namespace ItemInventorySystem {
class ItemData;
}
using ItemInventorySystem::ItemData;
class ItemPriorityPool;
class RarityTableData;

/// A drop that never lies in the world itself: the dropper expands it into other drops.
class DropHolder : public Asset, public ICollectibleItemData, public IContainersHolder {
    ENGINE_TYPE(DropHolder, Asset)

public:
    Ref<Sprite> GetIcon() const override { return nullptr; }
    std::string GetDescription() const override { return {}; }
    PersistentLevel GetPersistentLevel() const override { return PersistentLevel::Losable; }
    bool TakesCargoSpace() const override { return true; }
    // Null because no pickup stands for a holder; code that spawns drops must expand it with
    // GetContainers first.
    Ref<BaseCollectible> GetCollectible() override { return nullptr; }
    Ref<BaseCollectible> GetBundleCollectible() override { return nullptr; }
    CollectionType GetCollectionType() const override { return CollectionType::PhysicalDrop; }
    // Says nothing about the content: a valid holder may still expand to an empty list.
    bool IsValid() const override { return true; }
};

/// Items: the priority pool's first, then random ones of level 1.
class RarityTableCollectableItem : public DropHolder {
    ENGINE_TYPE(RarityTableCollectableItem, DropHolder)

public:
    std::string GetName() const override { return "Rarity Table Collectable"; }
    DropContainers GetContainers() override;
    static DroppableItemContainer CreateDroppableItemContainer(Ref<ItemData> item, Rarity rarity, int level,
                                                               const Action& onDropped = {});
    // One independent roll per item, so the same rarity can come up repeatedly.
    std::vector<Rarity> GetRandomRarity(int count) const;

    // Needed whenever the priority pool does not cover the whole count.
    Ref<RarityTableData> m_RarityTable;
    OptionalRef<ItemPriorityPool> m_ItemPriorityPool;
    // The total per roll, pool items included; zero or less gives nothing.
    int m_CanGiveItem = 0;

private:
    void OnEnable() override;

    // Picks the items within a rarity. The rarities themselves are rolled by the table, not by
    // this generator.
    RandomSource _pseudoRandom;
};

class CollectableItemCollection : public Asset {
    ENGINE_TYPE(CollectableItemCollection, Asset)

public:
    // An entry that is itself a holder is expanded when picked, and its weight counts for the
    // whole group.
    FloatWeightedList<Ref<ICollectibleItemData>> Collectables;
};

/// Weighted picks from a list, which may hold further holders.
class CollectableCollectionCollectableItem : public DropHolder {
    ENGINE_TYPE(CollectableCollectionCollectableItem, DropHolder)

public:
    std::string GetName() const override { return "Collectable Collection"; }
    DropContainers GetContainers() override;

    Ref<CollectableItemCollection> m_CollectablesCollection;
    // The number of picks; the same entry may be drawn more than once.
    int m_CanGive = 0;
};

/// One amount, shared out over a few different currencies.
class CombinedCurrencyCollectableItem : public DropHolder {
    ENGINE_TYPE(CombinedCurrencyCollectableItem, DropHolder)

public:
    std::string GetName() const override { return "Combined Currency"; }
    DropContainers GetContainers() override;

    Ref<CurrencyCollection> m_AvailableCurrencies;
    // The sum over all chosen currencies together, not the amount of each.
    int m_TotalAmount = 0;
    /// How many currencies, both ends included.
    Vec2i m_CanGive{1, 1};
};

} // namespace Pelanor
