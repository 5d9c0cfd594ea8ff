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
    collectible.PrepareToCollect();
}

REGISTER(InventoryItemCollectible, m_AutoCollectionTime, m_Icon, m_InventoryItemDataSetter);

void InventoryItemCollectible::SetCollectibleData(Ref<ICollectibleItemData> data)
{
    BaseCollectible::SetCollectibleData(data);
    m_Icon->SetSprite(data->GetIcon());
    if (const auto item = data.As<InventoryItemCollectibleData>()) {
        Level = item->Level();
        Rarity = item->Rarity();
    }
}

void InventoryItemCollectible::PrepareToCollect()
{
    BaseCollectible::PrepareToCollect();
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
    Release();
    ItemCollectionEffect::Instance->ShowWithCustomAnimation(item->GetIcon(), position);
}

} // namespace Pelanor
