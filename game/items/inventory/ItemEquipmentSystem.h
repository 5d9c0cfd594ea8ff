#pragma once

#include "game/data/keys/SaveSystemKeyFwd.h"
#include "game/items/inventory/ItemRuntimeData.h"

namespace Pelanor {

/// One place where the crab wears an item.
struct EquipSlotConfig {
    bool IsUnlocked() const { return _unlocked && !_forceLocked; }
    void SetUnlock(bool unlocked) { _unlocked = unlocked; }
    void SetForcedLock(bool locked) { _forceLocked = locked; }

    ItemTypes m_SlotType = ItemTypes::None;
    /// By `m_UnlockKey` instead of by level.
    bool m_UnlockManually = false;
    /// The last player level at which it is still locked.
    int m_UnlockAt = 0;
    OptionalRef<SaveSystemBoolKey> m_UnlockKey;

    FIELDS(m_SlotType, m_UnlockManually, m_UnlockAt, m_UnlockKey)

    /// Keeps a lent item out of the save.
    bool IgnoreSave = false;
    OwnedItem EquippedItemRuntimeData;

private:
    bool _forceLocked = false;
    bool _unlocked = false;
};

struct ItemEquipEventArgs {
    OwnedItem Item;
    /// Null when the item was in no slot.
    EquipSlotConfig* Slot = nullptr;
    bool Equipped = false;
};

/// Slot indices by item id.
using EquippedItemIds = OrderedMap<int, int>;

/// The crab's six slots, and what is in them.
class ItemEquipmentSystem {
public:
    static constexpr int RIGHT_WEAPON_SLOT_INDEX = 0;
    static constexpr int LEFT_WEAPON_SLOT_INDEX = 3;

    ItemEquipmentSystem();

    // Queries

    OwnedItem GetRightClawEquippedItemRuntimeData() const;
    OwnedItem GetLeftClawEquippedItemRuntimeData() const;
    bool IsItemEquipped(const OwnedItem& item) const;
    bool IsBothHandsAreEquipped() const;

    // Locks

    bool IsSlotUnlocked(int index) const { return EquipSlots.at(index).IsUnlocked(); }
    bool IsSlotUnlocked(ItemTypes type) const;
    bool IsBothHandUnlocked() const;
    bool CanUnlockSlot(int index) const;
    void SetUnlockState(int index, bool unlocked);
    void SetLeftWeaponSlotUnlockState(bool unlocked) { SetUnlockState(LEFT_WEAPON_SLOT_INDEX, unlocked); }
    /// The locked slot that the lowest level opens; -1 for none.
    int GetNextUnlockableSlotIndex() const;
    void SetForceLock(int index, bool locked) { EquipSlots.at(index).SetForcedLock(locked); }
    void IgnoreSaveAtSlot(int index, bool ignore) { EquipSlots.at(index).IgnoreSave = ignore; }

    // Changes

    /// Gives the slot used, or null. It does not save: follow it with `SaveEquippedItems`.
    EquipSlotConfig* EquipItem(OwnedItem item, EquipSlotConfig* slot = nullptr);
    void UnequipItem(OwnedItem item, EquipSlotConfig* slot = nullptr);
    /// For an item that leaves the inventory; raises nothing.
    void RemoveItemFromEquipment(OwnedItem item);

    // The save

    void SaveEquippedItems();
    void Load(const std::vector<OwnedItem>& owned);
    /// Forgets the run: what is worn, who listens and the saved picture.
    void Cleanup();

    std::vector<EquipSlotConfig> EquipSlots;

    FIELDS(EquipSlots)

    std::vector<OwnedItem> EquippedItems;
    Event<const ItemEquipEventArgs&> EquipEvent;

private:
    EquipSlotConfig* EquipItemToAppropriateSlot(const OwnedItem& item, EquipSlotConfig* slot);
    EquipSlotConfig* ChooseSlot(ItemTypes type);
    void Place(const OwnedItem& item, EquipSlotConfig& slot);
    /// Gives the first slot that held it.
    EquipSlotConfig* EmptySlotsHolding(const OwnedItem& item);

    void ResetSlot();
    void LoadEquippedItems(const std::vector<OwnedItem>& owned);
    void ValidateEquippedItemIds(EquippedItemIds& ids, const std::vector<OwnedItem>& owned) const;
    void RegenerateEquippedItemsIdDictionary();
    EquippedItemIds IgnoreSaveForSomeItemIfNeeded(EquippedItemIds ids) const;
    void SaveEquippedItemsInternal() const;

    EquippedItemIds _equippedItemIds;
};

} // namespace Pelanor
