/*
 * Keeps track of which owned items are worn in which slots. The worn state lives in four places
 * that have to agree: the item's flag, its slot, EquippedItems and the id map that gets saved.
 * Load resets the slots and then restores the saved map. EquipItem chooses a slot, frees it if
 * needed and fills it through Place, while UnequipItem undoes all four and saves. Place and
 * UnequipItem report their changes through EquipEvent.
 */
#include "game/items/inventory/ItemEquipmentSystem.h"

#include "game/data/keys/SaveSystemKey.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/stats/StatsManager.h"
#include "game/items/inventory/ItemInventorySaveService.h"

#include <algorithm>

namespace Pelanor {

namespace {

OwnedItem FindById(const std::vector<OwnedItem>& items, int id)
{
    const auto found = std::ranges::find(items, id, &ItemRuntimeData::m_Id);
    return found == items.end() ? nullptr : *found;
}

auto FindSlot(const EquippedItemIds& ids, int slotIndex)
{
    return std::ranges::find(ids, slotIndex, &EquippedItemIds::value_type::second);
}

} // namespace

ItemEquipmentSystem::ItemEquipmentSystem()
{
    using enum ItemTypes;
    // The order fixes the slot indices, which are also what the save stores, so moving an entry
    // would send saved items to other slots. WEAPON occurs twice, at 0 and 3.
    for (const ItemTypes type : {WEAPON, ARMOR, RING, WEAPON, BOOTS, AMULET})
        EquipSlots.emplace_back().m_SlotType = type;
}

OwnedItem ItemEquipmentSystem::GetRightClawEquippedItemRuntimeData() const
{
    return EquipSlots.at(RIGHT_WEAPON_SLOT_INDEX).EquippedItemRuntimeData;
}

OwnedItem ItemEquipmentSystem::GetLeftClawEquippedItemRuntimeData() const
{
    return EquipSlots.at(LEFT_WEAPON_SLOT_INDEX).EquippedItemRuntimeData;
}

bool ItemEquipmentSystem::IsItemEquipped(const OwnedItem& item) const
{
    return item && std::ranges::find(EquipSlots, item, &EquipSlotConfig::EquippedItemRuntimeData) != EquipSlots.end();
}

bool ItemEquipmentSystem::IsBothHandsAreEquipped() const
{
    return GetRightClawEquippedItemRuntimeData() && GetLeftClawEquippedItemRuntimeData();
}

// One open slot of the type is enough, so weapons count as unlocked while only one hand is.
bool ItemEquipmentSystem::IsSlotUnlocked(ItemTypes type) const
{
    return std::ranges::any_of(
        EquipSlots, [type](const EquipSlotConfig& slot) { return slot.m_SlotType == type && slot.IsUnlocked(); });
}

bool ItemEquipmentSystem::IsBothHandUnlocked() const
{
    return IsSlotUnlocked(RIGHT_WEAPON_SLOT_INDEX) && IsSlotUnlocked(LEFT_WEAPON_SLOT_INDEX);
}

bool ItemEquipmentSystem::CanUnlockSlot(int index) const
{
    const EquipSlotConfig& slot = EquipSlots.at(index);
    if (slot.m_UnlockManually)
        return slot.m_UnlockKey->GetValue();
    // The comparison is strict: a slot with m_UnlockAt 4 is still closed at level 4 and can open
    // at 5.
    return slot.m_UnlockAt < PlayerLevelManager::Instance->CurrentPlayerXPLevel();
}

void ItemEquipmentSystem::SetUnlockState(int index, bool unlocked)
{
    EquipSlotConfig& slot = EquipSlots.at(index);
    slot.SetUnlock(unlocked);
    // Only manually unlocked slots keep their state in a key, which is written just when it
    // changes. The others are worked out again from the player level at the next Load.
    if (slot.m_UnlockManually && slot.m_UnlockKey->GetValue() != unlocked)
        slot.m_UnlockKey->SetValue(unlocked);
}

// Returns the closed slot with the lowest m_UnlockAt, or -1 if there is none. Slots that already
// meet their condition are passed over even if they have not been opened yet. On equal values the
// lower index wins.
int ItemEquipmentSystem::GetNextUnlockableSlotIndex() const
{
    int next = -1;
    for (int i = 0; i < Count(EquipSlots); ++i) {
        if (IsSlotUnlocked(i) || CanUnlockSlot(i))
            continue;
        if (next < 0 || EquipSlots[i].m_UnlockAt < EquipSlots[next].m_UnlockAt)
            next = i;
    }
    return next;
}

EquipSlotConfig* ItemEquipmentSystem::EquipItem(OwnedItem item, EquipSlotConfig* slot)
{
    if (!item) {
        Log::Error("Can not equip an Item that is null.");
        return nullptr;
    }
    if (IsItemEquipped(item)) {
        Log::Warning("Item with ID {} is already equipped.", item->m_Id);
        return nullptr;
    }
    slot = EquipItemToAppropriateSlot(item, slot);
    // The pointer is turned back into an index, which works only if it points into EquipSlots. The
    // new entry goes into the map alone; this method does not save it.
    if (slot)
        _equippedItemIds[item->m_Id] = static_cast<int>(slot - EquipSlots.data());
    return slot;
}

// A slot that is passed in is used as it stands, so it must be an element of EquipSlots that suits
// the item's type. Without one, ChooseSlot decides.
EquipSlotConfig* ItemEquipmentSystem::EquipItemToAppropriateSlot(const OwnedItem& item, EquipSlotConfig* slot)
{
    if (!item) {
        Log::Error("Can not equip an Item that is null.");
        return nullptr;
    }
    if (!item->ItemDataReference) {
        Log::Error("Cannot equip item with ID {} is not a player item.", item->m_Id);
        return nullptr;
    }
    const ItemTypes type = item->ItemDataReference->m_ItemType;
    if (!IsSlotUnlocked(type)) {
        Log::Warning("No equip slots found for item type {}", EnumName(type));
        return nullptr;
    }
    // ChooseSlot finds a slot here, because IsSlotUnlocked has just confirmed that one of this
    // type is open.
    if (!slot)
        slot = ChooseSlot(type);

    if (slot->EquippedItemRuntimeData) {
        // Otherwise health would dip for the moment in which the slot is empty.
        StatsManager::Instance->IncreaseSusequentWaitingCount();
        // UnequipItem takes its item by value. A reference to this field would turn null as soon
        // as the slot is emptied, before the event is raised.
        UnequipItem(slot->EquippedItemRuntimeData);
        StatsManager::Instance->DecreaseSusequentWaitingCount();
    }
    Place(item, *slot);
    return slot;
}

// Prefers the first open slot that is empty. If all open ones are full it returns the last, whose
// item is then replaced: of two full weapon slots at 0 and 3, that is 3. Null means that no slot
// of the type is open.
EquipSlotConfig* ItemEquipmentSystem::ChooseSlot(ItemTypes type)
{
    EquipSlotConfig* last = nullptr;
    for (EquipSlotConfig& slot : EquipSlots) {
        if (slot.m_SlotType != type || !slot.IsUnlocked())
            continue;
        if (!slot.EquippedItemRuntimeData)
            return &slot;
        last = &slot;
    }
    return last;
}

void ItemEquipmentSystem::Place(const OwnedItem& item, EquipSlotConfig& slot)
{
    slot.EquippedItemRuntimeData = item;
    item->SetEquipped(true);
    EquippedItems.push_back(item);
    // Raised last, so listeners find the slot, the flag and the list already updated. The id map
    // is the callers' part.
    EquipEvent.Raise({item, &slot, true});
}

EquipSlotConfig* ItemEquipmentSystem::EmptySlotsHolding(const OwnedItem& item)
{
    EquipSlotConfig* first = nullptr;
    for (EquipSlotConfig& slot : EquipSlots) {
        if (slot.EquippedItemRuntimeData != item)
            continue;
        slot.EquippedItemRuntimeData = nullptr;
        if (!first)
            first = &slot;
    }
    return first;
}

void ItemEquipmentSystem::UnequipItem(OwnedItem item, EquipSlotConfig* slot)
{
    if (!item)
        return;
    item->SetEquipped(false);
    _equippedItemIds.erase(item->m_Id);
    std::erase(EquippedItems, item);
    // A given slot is emptied directly; otherwise every slot holding the item is searched out.
    // This has to happen before the save, which rebuilds the id map from the slots. If no slot
    // held the item, listeners receive a null slot.
    if (slot)
        slot->EquippedItemRuntimeData = nullptr;
    else
        slot = EmptySlotsHolding(item);
    SaveEquippedItems();
    EquipEvent.Raise({item, slot, false});
}

void ItemEquipmentSystem::RemoveItemFromEquipment(OwnedItem item)
{
    const bool wasListed = std::erase(EquippedItems, item) > 0;
    item->SetEquipped(false);
    if (EmptySlotsHolding(item) || wasListed)
        SaveEquippedItemsInternal();
}

void ItemEquipmentSystem::SaveEquippedItems()
{
    RegenerateEquippedItemsIdDictionary();
    SaveEquippedItemsInternal();
}

void ItemEquipmentSystem::RegenerateEquippedItemsIdDictionary()
{
    _equippedItemIds.clear();
    for (int i = 0; i < Count(EquipSlots); ++i)
        if (const OwnedItem& item = EquipSlots[i].EquippedItemRuntimeData)
            _equippedItemIds[item->m_Id] = i;
    Log::Info("Re-generated equipped items ID dictionary with {} items.", _equippedItemIds.size());
}

// Keeps items in slots marked IgnoreSave out of the save and retains what was stored for those
// slots. If slot 0 is marked, the current map is {7: 0, 9: 2} and the saved one {3: 0, 9: 2}, then
// item 7 is left out and {3: 0, 9: 2} is written again.
EquippedItemIds ItemEquipmentSystem::IgnoreSaveForSomeItemIfNeeded(EquippedItemIds ids) const
{
    const EquippedItemIds saved = EquipmentSystemSaveService::LoadEquippedItemIds();
    for (int i = 0; i < Count(EquipSlots); ++i) {
        if (!EquipSlots[i].IgnoreSave)
            continue;
        if (const auto lent = FindSlot(ids, i); lent != ids.end())
            ids.erase(lent);
        if (const auto own = FindSlot(saved, i); own != saved.end())
            ids[own->first] = i;
    }
    return ids;
}

void ItemEquipmentSystem::SaveEquippedItemsInternal() const
{
    EquipmentSystemSaveService::SaveEquippedItems(IgnoreSaveForSomeItemIfNeeded(_equippedItemIds));
}

void ItemEquipmentSystem::Load(const std::vector<OwnedItem>& owned)
{
    ResetSlot();
    LoadEquippedItems(owned);
}

// Listeners are removed without hearing of the emptied slots, and nothing is saved, so the stored
// equipment remains for the next Load.
void ItemEquipmentSystem::Cleanup()
{
    EquippedItems.clear();
    EquipEvent.Clear();
    _equippedItemIds.clear();
    for (EquipSlotConfig& slot : EquipSlots)
        slot.EquippedItemRuntimeData = nullptr;
}

// Has to run before LoadEquippedItems, since it empties the slots that the loading fills.
void ItemEquipmentSystem::ResetSlot()
{
    for (int i = 0; i < Count(EquipSlots); ++i) {
        EquipSlotConfig& slot = EquipSlots[i];
        slot.EquippedItemRuntimeData = nullptr;
        slot.IgnoreSave = false;
        slot.SetUnlock(CanUnlockSlot(i));
        slot.SetForcedLock(false);
    }
}

void ItemEquipmentSystem::LoadEquippedItems(const std::vector<OwnedItem>& owned)
{
    EquippedItems.clear();
    _equippedItemIds = EquipmentSystemSaveService::LoadEquippedItemIds();
    // Afterwards each remaining id belongs to an owned item and each index to a fitting slot, so
    // the loop below can use both unchecked.
    ValidateEquippedItemIds(_equippedItemIds, owned);
    // A copy, since a subscriber may save and so rebuild the map.
    for (const auto& [id, index] : EquippedItemIds(_equippedItemIds))
        Place(FindById(owned, id), EquipSlots[index]);
}

void ItemEquipmentSystem::ValidateEquippedItemIds(EquippedItemIds& ids, const std::vector<OwnedItem>& owned) const
{
    if (ids.empty())
        return Log::Warning("No equipped items found.");

    std::vector<int> takenSlots;
    // The order of the checks matters. The index is tested before it is used on EquipSlots, and a
    // slot is marked as taken only once the type fits, so a misplaced item cannot block the right
    // one. If two weapons are saved for slot 0, the first one visited stays and the other is
    // dropped.
    ids.EraseIf([&](const EquippedItemIds::value_type& entry) {
        const auto [id, index] = entry;
        const OwnedItem item = FindById(owned, id);
        if (!InRange(EquipSlots, index))
            Log::Warning("Invalid slot index {} for item ID {}. Removing from equipped items.", index, id);
        else if (!item || !item->ItemDataReference)
            Log::Warning("Item with ID {} not found in available items. Removing from equipped items.", id);
        // A second item saved in a taken slot would stay flagged as worn without being worn.
        else if (item->ItemDataReference->m_ItemType != EquipSlots[index].m_SlotType || !AddUnique(takenSlots, index))
            Log::Warning("Item with ID {} is not valid for slot index {}. Removing from equipped items.", id, index);
        else
            return false;
        return true;
    });
}

} // namespace Pelanor
