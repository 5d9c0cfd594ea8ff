#pragma once

#include "game/items/inventory/ItemEquipmentSystem.h"

namespace Pelanor {

// The inventory's saved texts. A bad entry costs that entry alone, and a text that cannot be parsed is kept under its
// key + "_backup" before the next write replaces it. Every write saves the store.

namespace ItemInventorySaveService {
int LoadIdGeneratorState();
void SaveIdGeneratorState(int value);
std::vector<OwnedItem> LoadAvailableItems();
void SaveAvailableItems(const std::vector<OwnedItem>& items);
OrderedMap<int, int> LoadItemLevels();
void SaveItemLevels(const OrderedMap<int, int>& levels);
} // namespace ItemInventorySaveService

namespace EquipmentSystemSaveService {
EquippedItemIds LoadEquippedItemIds();
void SaveEquippedItems(const EquippedItemIds& ids);
} // namespace EquipmentSystemSaveService

} // namespace Pelanor
