#pragma once

#include "game/data/collectibles/ICollectibleItemData.h"
#include "game/items/Rarity.h"

#include <tuple>

namespace Pelanor {

namespace ItemInventorySystem {
class ItemData;
}
using ItemInventorySystem::ItemData;

/// An item as it lies in the world.
class InventoryItemCollectibleData : public Asset, public ICollectibleItemData {
    ENGINE_TYPE(InventoryItemCollectibleData, Asset)

public:
    /// The one shared instance for that combination, so that rolled drops do not pile up. Never `Setup` it.
    static Ref<InventoryItemCollectibleData> Of(Ref<ItemData> item, Pelanor::Rarity rarity, int level);
    void Setup(Ref<ItemData> item, Pelanor::Rarity rarity, int level);

    Ref<ItemData> InventoryItemData() const { return m_InventoryItemData; }
    int Level() const { return m_Level; }
    Pelanor::Rarity Rarity() const { return m_Rarity; }

    Ref<Sprite> GetIcon() const override;
    std::string GetName() const override;
    std::string GetDescription() const override;
    PersistentLevel GetPersistentLevel() const override { return PersistentLevel::Losable; }
    bool TakesCargoSpace() const override { return false; }
    Ref<BaseCollectible> GetCollectible() override;
    Ref<BaseCollectible> GetBundleCollectible() override { return nullptr; }
    CollectionType GetCollectionType() const override { return CollectionType::PhysicalDrop; }
    bool IsValid() const override { return m_InventoryItemData != nullptr; }

    void Validate(Problems& problems) const override;

private:
    OptionalRef<ItemData> m_InventoryItemData;
    int m_Level = 1;
    Pelanor::Rarity m_Rarity = Pelanor::Rarity::Common;

    /// The instances that `Of` has made, by item, rarity and level.
    static inline OrderedMap<std::tuple<Ref<ItemData>, Pelanor::Rarity, int>, Ref<InventoryItemCollectibleData>>
        _shared;
};

} // namespace Pelanor
