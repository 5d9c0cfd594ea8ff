#include "game/items/inventory/ItemInventory.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/data/records/GameplayRecords.h"
#include "game/data/rewards/ItemRewardData.h"
#include "game/items/drops/InventoryItemCollectibleData.h"
#include "game/items/inventory/ItemInventorySaveService.h"
#include "game/liveops/raredoubling/RareItemCollectUI.h"

#include <algorithm>

namespace Pelanor::ItemInventorySystem {

REGISTER(ItemInventory, InventoryIcon, ItemsMergedKey, m_UseSameLevelForSameItemInstances,
         m_DismantleAvailableAfterLevel, m_EquipmentSystem, m_ItemCreationHelper);

void ItemInventory::OnSingletonEnabled()
{
    Initialize();
    CleanUpOnExitingPlayModeExtensionMethods::RegisterForCleanupOnExitingPlayMode(*this);
}

void ItemInventory::Cleanup()
{
    m_EquipmentSystem.Cleanup();
    ItemAddedEvent.Clear();
    ItemRemovedEvent.Clear();
}

void ItemInventory::Initialize()
{
    Log::Info("Initializing ItemInventory");
    // The counter after the items: it is raised to their highest id.
    LoadAvailableItems();
    LoadIdGenerator();
    m_EquipmentSystem.Load(m_AvailableItems);
    LoadLevelOfSameItemInstances();
}

void ItemInventory::LoadIdGenerator()
{
    // A lost or damaged counter must not hand out an id twice.
    int lastId = ItemInventorySaveService::LoadIdGeneratorState();
    for (const OwnedItem& item : m_AvailableItems)
        lastId = std::max(lastId, item->m_Id);
    IDGenerator.Initialize(lastId);
}

void ItemInventory::LoadAvailableItems() { m_AvailableItems = ItemInventorySaveService::LoadAvailableItems(); }

void ItemInventory::SaveAvailableItems() const { ItemInventorySaveService::SaveAvailableItems(m_AvailableItems); }

void ItemInventory::AddItem(Ref<ItemData> definition, int level, Rarity rarity)
{
    if (!definition)
        return Log::Warning("No item selected to add!");
    LoadIdGenerator();
    level = std::max(level, 1);
    const OwnedItem item = ItemFactory::CreateItemRuntimeData(definition, level, rarity);
    if (!item)
        return;
    AddItem(item);
    Log::Info("Added {} (Level {}, {}) to inventory", definition->LocalizedLabel(), level, EnumName(rarity));
}

void ItemInventory::AddItem(OwnedItem item)
{
    if (!item)
        return Log::Error("Cannot add null item to inventory");
    if (!item->ItemDataReference)
        return Log::Error("Cannot add item with an invalid (NULL) ItemDataReference");

    item->m_Id = IDGenerator.GetNextId();
    ItemInventorySaveService::SaveIdGeneratorState(item->m_Id);
    m_AvailableItems.push_back(item);
    item->SetNewState(true, true);
    GameplayRecords::Instance->UpdateItemReceivedRecord(item->ItemDataReference);
    SaveAvailableItems();
    ItemAddedEvent.Raise({item});
}

void ItemInventory::RemoveItem(OwnedItem item)
{
    if (item->IsNew)
        item->SetNewState(false, true);
    RemoveFirst(m_AvailableItems, item);
    m_EquipmentSystem.RemoveItemFromEquipment(item);
    SaveAvailableItems();
    ItemRemovedEvent.Raise({item});
}

bool ItemInventory::HasItem(Ref<ItemData> definition) const
{
    return std::ranges::find(m_AvailableItems, definition, &ItemRuntimeData::ItemDataReference) !=
           m_AvailableItems.end();
}

int ItemInventory::GetTotalNewItems() const
{
    return static_cast<int>(std::ranges::count_if(m_AvailableItems, &ItemRuntimeData::IsNew));
}

void ItemInventory::ClearAllNewFlags()
{
    for (const OwnedItem& item : m_AvailableItems) {
        if (!item->IsNew)
            continue;
        item->SetNewState(false, false);
        item->RefreshView();
    }
    SaveAvailableItems();
    InvokeNewItemEvent();
}

void ItemInventory::OnItemCollected(const InventoryItemCollectibleData& collected) const
{
    // Only presents the find: the pickup has already added the item. A scene without the popup, or a find without
    // a definition, has nothing to present, and the pickup must not fail over it.
    if (!RareItemCollectUI::Instance || !collected.InventoryItemData())
        return;
    RareItemCollectUI::Instance->InitAndShow(
        std::make_shared<ItemRewardData>(collected.InventoryItemData(), collected.Level(), collected.Rarity()),
        "World Drop");
}

void ItemInventory::LoadLevelOfSameItemInstances()
{
    if (!m_UseSameLevelForSameItemInstances)
        return;
    AvailableItemsLevels = ItemInventorySaveService::LoadItemLevels();
    if (AvailableItemsLevels.empty())
        return ResetLevelOfAllItems();
    for (const OwnedItem& item : m_AvailableItems)
        item->SetLevel(std::max(AvailableItemsLevels.ValueOr(item->ItemDataReference->GetHashCode()), 1));
}

void ItemInventory::SaveLevelOfSameItemInstances()
{
    if (!m_UseSameLevelForSameItemInstances)
        return;
    AvailableItemsLevels.clear();
    for (const OwnedItem& item : m_AvailableItems)
        AvailableItemsLevels.try_emplace(item->ItemDataReference->GetHashCode(), item->Level());
    ItemInventorySaveService::SaveItemLevels(AvailableItemsLevels);
}

void ItemInventory::ResetLevelOfAllItems()
{
    for (const OwnedItem& item : m_AvailableItems)
        item->ItemDataReference->CurrentLevel = 1;
}

void ItemInventory::ClearAvailableItems()
{
    m_AvailableItems.clear();
    SaveAvailableItems();
}

} // namespace Pelanor::ItemInventorySystem
