/*
 * Implements two item rewards: one adds a new item to the inventory, the other puts an owned item
 * back to level 1 in place. Their display getters tolerate missing item data and answer with a
 * neutral value, such as ItemTypes::None, a null icon or an empty name.
 */
#include "game/data/rewards/ItemRewardData.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/inventory/ItemInventory.h"

namespace Pelanor {

REGISTER(ItemRewardData, m_ItemData, m_Level, m_Rarity);
REGISTER(ResetItemRuntimeData);

ItemTypes ItemRewardData::ItemTypes() const { return m_ItemData ? m_ItemData->m_ItemType : ItemTypes::None; }

void ItemRewardData::GiveReward() { ItemInventory::Instance->AddItem(m_ItemData, m_Level, m_Rarity); }

Ref<Sprite> ItemRewardData::GetRewardIcon() const { return m_ItemData ? m_ItemData->m_Icon : nullptr; }

std::string ItemRewardData::GetName() const { return m_ItemData ? m_ItemData->LocalizedLabel() : std::string(); }

void ItemRewardData::RewardGrantEffect(Ref<RewardClaimCardView> card) { SendToInventory(card); }

ItemTypes ResetItemRuntimeData::ItemTypes() const
{
    // Either link may be missing, the owned item or its catalogue data, so both are checked before
    // the type is read.
    return m_ItemRuntimeData && m_ItemRuntimeData->ItemDataReference ? m_ItemRuntimeData->ItemDataReference->m_ItemType
                                                                     : ItemTypes::None;
}

Rarity ResetItemRuntimeData::Rarity() const { return m_ItemRuntimeData ? m_ItemRuntimeData->m_Rarity : Rarity::Common; }

Ref<Sprite> ResetItemRuntimeData::GetRewardIcon() const
{
    return m_ItemRuntimeData && m_ItemRuntimeData->ItemDataReference ? m_ItemRuntimeData->ItemDataReference->m_Icon
                                                                     : nullptr;
}

std::string ResetItemRuntimeData::GetName() const
{
    return m_ItemRuntimeData && m_ItemRuntimeData->ItemDataReference
               ? m_ItemRuntimeData->ItemDataReference->LocalizedLabel()
               : std::string();
}

void ResetItemRuntimeData::GiveReward()
{
    // The level changes first, so that the saves and the event below work with level 1. Unlike the
    // getters, this needs an item to be set.
    m_ItemRuntimeData->SetLevel(1);
    ItemInventory::Instance->SaveAvailableItems();
    // With levels shared by kind, the next load would otherwise bring the old level back; and the stats and the
    // weapons follow a changed item only through its event.
    ItemInventory::Instance->SaveLevelOfSameItemInstances();
    // Raised last, so listeners run after both save calls.
    ItemInventory::Instance->ItemChangedEvent.Raise({m_ItemRuntimeData});
}

} // namespace Pelanor
