#include "game/characters/pickups/InventoryItemCollectible.h"

#include "engine/content/Register.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/cards/ItemCollectionEffect.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/drops/InventoryItemCollectibleData.h"
#include "game/items/inventory/ItemInventory.h"

namespace Pelanor {

void InventoryItemCollectibleDataSetter::Setup(BaseCollectible& collectible) const
{
    if (!m_InventoryItemData)
        return;
    collectible.SetCollectibleData(InventoryItemCollectibleData::Of(m_InventoryItemData, m_Rarity, m_Level));
    collectible.SetValue(1, {});
    // Placed by hand, it is never thrown, and only a throw would make it ready.
    collectible.PrepareToCollect();
}

REGISTER(InventoryItemCollectible, m_AutoCollectionTime, m_Icon, m_InventoryItemDataSetter);

void InventoryItemCollectible::Init(Ref<ICollectibleItemData> data)
{
    BaseCollectible::Init(data);
    m_Icon->SetSprite(data->GetIcon());
}

void InventoryItemCollectible::SetCollectibleData(Ref<ICollectibleItemData> data)
{
    BaseCollectible::SetCollectibleData(data);
    if (const auto item = data.As<InventoryItemCollectibleData>()) {
        Level = item->Level();
        Rarity = item->Rarity();
    }
}

void InventoryItemCollectible::PrepareToCollect()
{
    BaseCollectible::PrepareToCollect();
    // When the time is up it goes into the inventory, not to the cargo as auto-collected: the hold has no way to
    // hand an item on, so it would be lost.
    if (m_AutoCollectionTime > 0)
        CollectIfLeftFor(m_AutoCollectionTime);
}

void InventoryItemCollectible::Collect()
{
    SetAsCollected();
    const auto item = CollectibleItemData().As<InventoryItemCollectibleData>();
    if (!item)
        return;

    const Vec3 position = GetTransform()->Position();
    ItemInventory::Instance->AddItem(item->InventoryItemData(), Level, Rarity);
    ItemInventory::Instance->OnItemCollected(*item);
    // Back to its pool rather than only switched off, which would leave the pool a pickup short each time.
    Release();
    ItemCollectionEffect::Instance->ShowWithCustomAnimation(item->GetIcon(), position);
}

} // namespace Pelanor
