/*
 * Sends a collected item to the inventory instead of the hold. SetCollectibleData takes level and
 * rarity from the item's data, PrepareToCollect may start a timer for one left lying, and Collect
 * adds the item, releases the pickup and shows the effect.
 */
#pragma once

#include "game/characters/pickups/BaseCollectible.h"
#include "game/items/Rarity.h"

namespace Engine {
class SpriteRenderer;
}

namespace Pelanor {

namespace ItemInventorySystem {
class ItemData;
}
using ItemInventorySystem::ItemData;

struct InventoryItemCollectibleDataSetter : BaseCollectibleDataSetter {
    void Setup(BaseCollectible& collectible) const override;

    OptionalRef<ItemData> m_InventoryItemData;
    int m_Level = 1;
    Rarity m_Rarity = Rarity::Common;

    FIELDS(m_InventoryItemData, m_Level, m_Rarity)
};

/// A piece of equipment, which goes straight to the inventory.
class InventoryItemCollectible : public BaseCollectible {
    ENGINE_TYPE(InventoryItemCollectible, BaseCollectible)

public:
    void Init(Ref<ICollectibleItemData> data) override;
    void SetCollectibleData(Ref<ICollectibleItemData> data) override;
    void PrepareToCollect() override;
    using BaseCollectible::Collect;
    void Collect() override;

    // Filled by SetCollectibleData and handed on by Collect; data of another type leaves both as
    // they were.
    int Level = 0;
    Pelanor::Rarity Rarity = Pelanor::Rarity::Common;

protected:
    const BaseCollectibleDataSetter& TestDataSetter() const override { return m_InventoryItemDataSetter; }

private:
    /// Never, unless above 0.
    float m_AutoCollectionTime = -1;
    Ref<SpriteRenderer> m_Icon;
    InventoryItemCollectibleDataSetter m_InventoryItemDataSetter;
};

} // namespace Pelanor
