/*
 * Represents an item of a given rarity and level as something that can lie in the world. Of
 * creates one asset per combination and hands the same one to everyone, so its fields must stay as
 * Setup left them. When the drop appears, GetCollectible takes a pickup from the object pool and
 * binds it to this data.
 */
#include "game/items/drops/InventoryItemCollectibleData.h"

#include "engine/content/Register.h"
#include "game/characters/pickups/InventoryItemCollectible.h"
#include "game/data/pools/ObjectPoolLibrary.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/catalogue/ItemData.h"

namespace Pelanor {

REGISTER(InventoryItemCollectibleData, m_InventoryItemData, m_Level, m_Rarity);

Ref<InventoryItemCollectibleData> InventoryItemCollectibleData::Of(Ref<ItemData> item, Pelanor::Rarity rarity,
                                                                   int level)
{
    // The data never changes once made, and every enemy rolls its drops afresh: one asset per item, rarity and level
    // keeps those rolls from piling up new assets.
    Ref<InventoryItemCollectibleData>& data = _shared[{item, rarity, level}];
    // The lookup above inserts an empty reference for a new combination, so null here means it was
    // never built.
    if (!data) {
        data = Assets::Create<InventoryItemCollectibleData>();
        data->Setup(item, rarity, level);
    }
    return data;
}

void InventoryItemCollectibleData::Setup(Ref<ItemData> item, Pelanor::Rarity rarity, int level)
{
    m_InventoryItemData = item;
    m_Rarity = rarity;
    m_Level = level;
}

Ref<Sprite> InventoryItemCollectibleData::GetIcon() const { return m_InventoryItemData->m_Icon; }

std::string InventoryItemCollectibleData::GetName() const { return m_InventoryItemData->Name(); }

std::string InventoryItemCollectibleData::GetDescription() const
{
    return m_InventoryItemData ? m_InventoryItemData->GetLocalizedDescription() : "";
}

Ref<BaseCollectible> InventoryItemCollectibleData::GetCollectible()
{
    // All items share one pool key; Init is what makes the pickup show this particular item.
    const Ref<BaseCollectible> pickup =
        ObjectPoolLibrary::Instance->GetPooledItem<BaseCollectible>(ItemCollection::Instance->CollectableItemKey);
    // The pool may yield nothing, and the caller then receives null.
    if (pickup)
        pickup->Init(this);
    return pickup;
}

void InventoryItemCollectibleData::Validate(Problems& problems) const
{
    // The item is checked first because the rarity test reads from it. A rarity equal to the
    // item's starting one passes.
    if (!m_InventoryItemData)
        problems.Error("Item can not be null");
    else if (m_Rarity < m_InventoryItemData->m_StartingRarity)
        problems.Error("Rarity must be greater or equal to {}.", EnumName(m_InventoryItemData->m_StartingRarity));
}

} // namespace Pelanor
