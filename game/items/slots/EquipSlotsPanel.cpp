/*
 * Joins the slot views to the player's equipment. EquipSlotsPanel binds each view to a slot in
 * Initialize, which has to run before GetSlotView can match a slot to its view. Requests to equip
 * or unequip then change the equipment first and the matching view second, and end by raising
 * OnItemEquip. EquipSlotUnlocker keeps its own list of views and brings their locks up to date on
 * creation and at each level gained.
 */
#include "game/items/slots/EquipSlotsPanel.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/items/stats/TotalStatsUI.h"

#include <algorithm>

namespace Pelanor::ItemInventorySystem {

REGISTER(EquipSlotsPanel, m_StatPanelOpenButton, m_EquipSlots);

void EquipSlotsPanel::OnCreate()
{
    m_StatPanelOpenButton->OnClick.Subscribe(this, [] { TotalStatsUI::Instance->PlayShow(); });
}

void EquipSlotsPanel::Initialize()
{
    std::vector<EquipSlotConfig>& slots = PlayerEquipment().EquipSlots;
    if (m_EquipSlots.empty())
        return Log::Error("No equip slots found in ItemInventoryView.");
    // Views and slots are paired by index, so the counts must agree; on a mismatch no view is
    // bound at all.
    if (m_EquipSlots.size() != slots.size())
        return Log::Error("Equip slots count mismatch: {} vs {}", m_EquipSlots.size(), slots.size());
    for (size_t i = 0; i < slots.size(); ++i)
        m_EquipSlots[i]->SetSlotConfigData(&slots[i]);
    RefreshSlots();
}

void EquipSlotsPanel::RefreshSlots()
{
    for (const Ref<EquipSlotView>& view : m_EquipSlots)
        view->RefreshUI();
}

void EquipSlotsPanel::EquipItemInInventorySlot(OwnedItem item)
{
    // The equipment picks the slot. A null answer ends the call before anything is saved or
    // announced.
    const EquipSlotConfig* slot = PlayerEquipment().EquipItem(std::move(item));
    if (!slot)
        return;
    const Ref<EquipSlotView> view = GetSlotView(slot);
    if (view)
        view->EquipItem(slot->EquippedItemRuntimeData);
    PlayerEquipment().SaveEquippedItems();
    OnItemEquip.Raise(view);
}

void EquipSlotsPanel::UnequipItemFromInventorySlot(OwnedItem item)
{
    // The view is found by the item it shows, so the search has to come before UnEquipItem clears
    // that field.
    const Ref<EquipSlotView> view = FindViewShowing(item);
    PlayerEquipment().UnequipItem(item);
    if (view)
        view->UnEquipItem();
    item->RefreshView();
    // The same event serves for taking off. Its view is null when no slot showed the item, so
    // listeners must allow for that.
    OnItemEquip.Raise(view);
}

Ref<EquipSlotView> EquipSlotsPanel::GetSlotView(const EquipSlotConfig* slot) const
{
    for (const Ref<EquipSlotView>& view : m_EquipSlots)
        if (view->GetConfig() == slot)
            return view;
    Log::Error("No matching slot view found for {}", EnumName(slot ? slot->m_SlotType : ItemTypes::None));
    return nullptr;
}

Ref<EquipSlotView> EquipSlotsPanel::FindViewShowing(const OwnedItem& item) const
{
    for (const Ref<EquipSlotView>& view : m_EquipSlots)
        if (view->EquippedItemRuntimeData == item)
            return view;
    return nullptr;
}

REGISTER(EquipSlotUnlocker, m_SlotViews);

void EquipSlotUnlocker::OnCreate()
{
    Init();
    RefreshUnlockState();
    PlayerLevelManager::Instance->OnPlayerLevelledUp.Subscribe(this, &EquipSlotUnlocker::RefreshUnlockState);
}

void EquipSlotUnlocker::Init()
{
    // The stored level is one below the one shown: an m_UnlockAt of 4 reads as level 5.
    for (int i = 0; i < Count(m_SlotViews); ++i)
        m_SlotViews[i]->SetLevelUnlockNo(PlayerEquipment().EquipSlots.at(i).m_UnlockAt + 1);
}

void EquipSlotUnlocker::RefreshUnlockState()
{
    ItemEquipmentSystem& equipment = PlayerEquipment();
    // At most one view shows its level label, the one whose index equals this.
    const int next = equipment.GetNextUnlockableSlotIndex();
    for (int i = 0; i < Count(m_SlotViews); ++i) {
        // A slot that may be opened counts as open in the same pass, and the equipment is told so.
        // One that is open already is not written again.
        const bool unlocked = equipment.IsSlotUnlocked(i) || equipment.CanUnlockSlot(i);
        if (!equipment.IsSlotUnlocked(i))
            equipment.SetUnlockState(i, unlocked);
        m_SlotViews[i]->SetVisualAsUnlocked(unlocked);
        m_SlotViews[i]->ShowUnlockLevelNo(i == next);
    }
}

} // namespace Pelanor::ItemInventorySystem
