#include "game/items/merge/ItemMergePanel.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/data/records/GameplayRecords.h"
#include "game/data/rewards/ItemRewardData.h"
#include "game/items/RarityHelper.h"
#include "game/items/cards/ItemCardView.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/items/merge/MergedItemUI.h"
#include "game/items/screen/ItemsSection.h"
#include "game/items/screen/PlayerInventoryUI.h"
#include "game/items/slots/EquipSlotView.h"
#include "game/ui/widgets/FilterButtonController.h"

#include <algorithm>

namespace Pelanor {

REGISTER(ItemMergePanel, m_SourceItemSlots, m_MergedSlotView, m_ConfirmButton, m_AutoMergeButton, m_PlayerInventoryUI,
         m_FilterButtonController, m_ScrollSection, m_TrinketsSection, m_ResourceSection, m_InstructionText,
         m_StatsPanel, m_StatNameText, m_tierLevelText, m_PerkValueText);

namespace {

/// Of one kind, or of any.
ItemMergePanel::Items MergeableItems(Ref<ItemData> kind)
{
    ItemMergePanel::Items items = ItemInventory::Instance->m_AvailableItems;
    std::erase_if(items, [&](const OwnedItem& item) {
        return item->m_Rarity == Rarity::Legendary || (kind && item->ItemDataReference != kind);
    });
    return items;
}

int HighestLevel(const ItemMergePanel::Items& items)
{
    return std::ranges::max(items, {}, &ItemRuntimeData::Level)->Level();
}

} // namespace

bool ItemMergePanel::CanMergeByItem(Ref<ItemData> itemData, int& hasAvailableCount, Rarity& hasRarity)
{
    hasAvailableCount = 0;
    hasRarity = Rarity::Common;
    OrderedMap<Rarity, int> counts;
    for (const OwnedItem& item : MergeableItems(itemData)) {
        if (++counts[item->m_Rarity] <= hasAvailableCount)
            continue;
        hasRarity = item->m_Rarity;
        if (++hasAvailableCount == ItemsPerMerge)
            return true;
    }
    return false;
}

ItemMergePanel::Items ItemMergePanel::GetItemCardsToMergeByItem(Ref<ItemData> itemData)
{
    OrderedMap<std::pair<Ref<ItemData>, Rarity>, Items> groups;
    for (const OwnedItem& item : MergeableItems(itemData))
        groups[{item->ItemDataReference, item->m_Rarity}].push_back(item);

    const auto rank = [](const Items& group) {
        return std::pair(group[0]->m_Rarity, group[0]->ItemDataReference->m_ItemType);
    };
    Items chosen;
    for (const auto& [key, group] : groups)
        if (Count(group) >= ItemsPerMerge && (chosen.empty() || rank(group) < rank(chosen)))
            chosen.assign(group.begin(), group.begin() + ItemsPerMerge);
    return chosen;
}

void ItemMergePanel::OnCreate()
{
    m_AutoMergeButton->OnClick.Subscribe(this, &ItemMergePanel::OnAutoMergeButtonClick);
    m_ConfirmButton->OnClick.Subscribe(this, &ItemMergePanel::MergeItems);
    for (const Ref<EquipSlotView>& slot : m_SourceItemSlots)
        slot->m_CardView->ItemClickedEvent.Subscribe(
            this, [this](const ItemClickEventArgs& click) { RemoveItemFromMergeSlot(click.Item); });
}

void ItemMergePanel::PrepareForMerge()
{
    MergeMode = true;
    _previousSortMode = m_PlayerInventoryUI->m_ItemSorter.m_SortBy;
    m_FilterButtonController->SetObjectActive(true);
    for (const Ref<ItemsSection>& section : {m_ScrollSection, m_TrinketsSection, m_ResourceSection})
        section->SetObjectActive(false);
    ClearSlots();
    Refresh();
}

void ItemMergePanel::ResetMergeMode()
{
    MergeMode = false;
    m_FilterButtonController->ResetFilter();
    m_FilterButtonController->SetObjectActive(false);
    m_ScrollSection->SetObjectActive(true);
    ClearSlots();
    UpdateDetailPanelState();

    for (const Ref<ItemCardView>& card : m_PlayerInventoryUI->ItemCards())
        card->UnlockView();
    ItemSorter& sorter = m_PlayerInventoryUI->m_ItemSorter;
    sorter.ResetFilter();
    sorter.Filter(ItemTypes::None);
    sorter.Sort(_previousSortMode);
}

ItemMergePanel::Items ItemMergePanel::SourceItems() const
{
    Items items;
    for (const Ref<EquipSlotView>& slot : m_SourceItemSlots)
        if (slot->EquippedItemRuntimeData)
            items.push_back(slot->EquippedItemRuntimeData);
    return items;
}

void ItemMergePanel::OnItemClicked(const ItemClickEventArgs& click)
{
    if (MergeMode && click.Item)
        AddItemToMergeSlots(click.Item);
}

void ItemMergePanel::AddItemToMergeSlots(OwnedItem item)
{
    const auto free =
        std::ranges::find_if(m_SourceItemSlots, [](const auto& slot) { return !slot->EquippedItemRuntimeData; });
    if (free == m_SourceItemSlots.end())
        return;
    (*free)->EquipItem(std::move(item));

    const Items sources = SourceItems();
    const ItemRuntimeData& first = *sources.front();
    MergedItem = std::make_shared<ItemRuntimeData>(first.ItemDataReference, HighestLevel(sources),
                                                   RarityHelper::GetNextRarity(first.m_Rarity));
    m_MergedSlotView->EquipItem(MergedItem);
    DisplayPerkAndStatInfo(first);
    UpdateTierStatDisplay(first);
    Refresh();
}

void ItemMergePanel::RemoveItemFromMergeSlot(OwnedItem item)
{
    if (!item)
        return;
    // The first item decides what may join it.
    if (item == m_SourceItemSlots.front()->EquippedItemRuntimeData)
        ClearSlots();
    for (const Ref<EquipSlotView>& slot : m_SourceItemSlots)
        if (slot->EquippedItemRuntimeData == item)
            slot->UnEquipItem();
    Refresh();
}

void ItemMergePanel::OnAutoMergeButtonClick()
{
    AudioManager::ButtonClick();
    AutoMerge();
}

void ItemMergePanel::AutoMerge()
{
    for (const OwnedItem& item : GetItemCardsToMerge())
        AddItemToMergeSlots(item);
}

void ItemMergePanel::MergeItems()
{
    const Items sources = SourceItems();
    if (Count(sources) < ItemsPerMerge)
        return;
    std::vector<Rarity> rarities;
    for (const OwnedItem& item : sources)
        rarities.push_back(item->m_Rarity);
    const OwnedItem survivor = MergeInternal(sources);

    MergedItemUI::Instance->Show(
        std::make_shared<ItemRewardData>(survivor->ItemDataReference, survivor->Level(), survivor->m_Rarity), sources,
        rarities);
    ItemInventory& inventory = *ItemInventory::Instance;
    inventory.SaveAvailableItems();
    inventory.SaveLevelOfSameItemInstances();
    inventory.m_EquipmentSystem.SaveEquippedItems();
    inventory.ItemChangedEvent.Raise({survivor});

    ClearSlots();
    Refresh();
    GameplayRecords::Instance->UpdateRecord(RecordType::MergeItem, 1);
    if (inventory.ItemsMergedKey && !inventory.ItemsMergedKey->GetValue())
        inventory.ItemsMergedKey->SetValue(true);
    if (!SaveSystem::HasKey(m_InventoryItemMergeTutorialKey))
        SaveSystem::SetBool(m_InventoryItemMergeTutorialKey, true);
}

OwnedItem ItemMergePanel::MergeInternal(const Items& items)
{
    const auto isEquipped = [](const OwnedItem& item) { return PlayerEquipment().IsItemEquipped(item); };
    for (const OwnedItem& item : items)
        item->SetEquipped(isEquipped(item));
    const auto equipped = std::ranges::find_if(items, isEquipped);
    const OwnedItem main = equipped == items.end() ? items.front() : *equipped;
    main->Ascend();
    main->SetLevel(HighestLevel(items));
    for (const OwnedItem& item : items) {
        if (item == main)
            continue;
        if (isEquipped(item))
            PlayerEquipment().UnequipItem(item);
        m_PlayerInventoryUI->RemoveFromInventorySlot(item);
    }
    // Its card and, when worn, its slot show the new rarity and level.
    m_PlayerInventoryUI->RefreshItem(main);
    return main;
}

void ItemMergePanel::ClearSlots()
{
    MergedItem = nullptr;
    m_MergedSlotView->UnEquipItem();
    for (const Ref<EquipSlotView>& slot : m_SourceItemSlots)
        slot->UnEquipItem();
}

void ItemMergePanel::Refresh()
{
    ArrangeGrid();
    UpdateDetailPanelState();
}

void ItemMergePanel::ArrangeGrid()
{
    m_PlayerInventoryUI->m_ItemSorter.FilterForMerge();
    m_PlayerInventoryUI->m_ItemSorter.SortForMerging(m_SourceItemSlots.front()->EquippedItemRuntimeData);
}

void ItemMergePanel::UpdateDetailPanelState()
{
    const int filled = Count(SourceItems());
    m_InstructionText->SetActive(filled == 0);
    m_StatsPanel->SetActive(filled > 0);
    m_ConfirmButton->SetObjectActive(filled > 0);
    m_ConfirmButton->SetInteractable(filled == ItemsPerMerge);
    m_AutoMergeButton->SetObjectActive(MergeMode && filled == 0);
    m_AutoMergeButton->SetInteractable(CanMerge());
}

void ItemMergePanel::DisplayPerkAndStatInfo(const ItemRuntimeData& item)
{
    m_StatNameText->SetText(item.ItemDataReference->LocalizedLabel());
    const RarityPerkInfo& perk = item.ItemDataReference->m_RarityPerks.GetRarityPerk(MergedItem->m_Rarity);
    m_PerkValueText->SetObjectActive(perk.RarityType != RarityPerkType::None && perk.PerkValues);
    m_PerkValueText->SetText(perk.GetSimpleDescription(true));
}

void ItemMergePanel::UpdateTierStatDisplay(const ItemRuntimeData& item)
{
    m_tierLevelText->SetObjectActive(MergedItem->IsUpgradable());
    m_tierLevelText->SetText(fmt::format("{} : {} <voffset=0.1em>-</voffset>> <color=yellow>{}</color>",
                                         ItemData::GetItemEffectShortString(item.ItemDataReference->m_ItemEffect),
                                         Numbers::RoundToInt(item.GetCurrentValue()),
                                         Numbers::RoundToInt(MergedItem->GetCurrentValue())));
}

} // namespace Pelanor
