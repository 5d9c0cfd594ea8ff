#pragma once

#include "framework/singletons/ResetTasks.h"
#include "framework/singletons/ScriptableSingletonBase.h"
#include "game/items/inventory/ItemCreationHelper.h"
#include "game/items/inventory/ItemEquipmentSystem.h"

namespace Pelanor {

class InventoryItemCollectibleData;

struct ItemAddedEventArgs {
    OwnedItem Item;
};

class UniqueIdGenerator {
public:
    int GetNextId() { return ++_currentId; }
    void Initialize(int startValue) { _currentId = startValue; }

private:
    int _currentId = 0;
};

namespace ItemInventorySystem {

/// Every item that the player owns. Each change is saved at once.
class ItemInventory : public ScriptableSingletonBase<ItemInventory>, public ICleanupOnExitingPlaymode {
    ENGINE_TYPE(ItemInventory, Asset)

public:
    /// Needs the catalogue and the player's level.
    void Initialize();
    void LoadAvailableItems();
    void SaveAvailableItems() const;
    /// Takes the counter from the save again.
    void LoadIdGenerator();

    // Items

    void AddItem(Ref<ItemData> definition, int level, Rarity rarity);
    void AddItem(OwnedItem item);
    void RemoveItem(OwnedItem item);
    void ClearAllNewFlags();
    int GetTotalNewItems() const;
    bool HasItem(Ref<ItemData> definition) const;

    // Shared levels; these do nothing while `m_UseSameLevelForSameItemInstances` is off.

    void LoadLevelOfSameItemInstances();
    void SaveLevelOfSameItemInstances();
    void ResetLevelOfAllItems();

    void FireItemUpgradedEvent(OwnedItem item) const { ItemUpgradedEvent.Raise({std::move(item)}); }
    void InvokeNewItemEvent() const { NewItemEvent.Raise(); }

    /// Presents a find; the pickup adds the item itself.
    void OnItemCollected(const InventoryItemCollectibleData& collected) const;

    // For developers

    void ClearAvailableItems();
    void AddRandomItems() { m_ItemCreationHelper.m_RandomItemGenerator.Generate(); }
    void Cleanup() override;

    OptionalRef<Sprite> InventoryIcon;
    OptionalRef<SaveSystemBoolKey> ItemsMergedKey;
    std::vector<OwnedItem> m_AvailableItems;
    UniqueIdGenerator IDGenerator;
    bool m_UseSameLevelForSameItemInstances = false;
    int m_DismantleAvailableAfterLevel = 4;
    /// By the hash code of each kind.
    OrderedMap<int, int> AvailableItemsLevels;
    ItemEquipmentSystem m_EquipmentSystem;

    Event<const ItemAddedEventArgs&> ItemAddedEvent;
    Event<const ItemAddedEventArgs&> ItemRemovedEvent;
    Event<const ItemAddedEventArgs&> ItemUpgradedEvent;
    /// Items gained or lost their `IsNew`.
    Event<> NewItemEvent;
    ItemCreationHelper m_ItemCreationHelper;
    /// A merge or a dismantle changed its rarity or level. Without it the stats and the worn weapons kept the old
    /// value until the next equip.
    Event<const ItemAddedEventArgs&> ItemChangedEvent;

protected:
    void OnSingletonEnabled() override;
};

} // namespace ItemInventorySystem

using ItemInventorySystem::ItemInventory;

inline ItemEquipmentSystem& PlayerEquipment() { return ItemInventory::Instance->m_EquipmentSystem; }

} // namespace Pelanor
