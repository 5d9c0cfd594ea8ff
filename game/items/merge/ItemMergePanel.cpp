/*
 * Runs merge mode, in which three owned items of one kind and rarity become one of the next
 * rarity. PrepareForMerge opens the mode and hooks up the inventory's cards; a click or AutoMerge
 * then sends items through AddItemToMergeSlots into the source slots. Slot 0 leads: its item
 * decides the preview, the detail panel and how the grid is sorted, and taking it out empties the
 * other slots too. MergeItems, on the confirm button, hands the slots to MergeInternal, then
 * saves, tells the inventory and clears the panel for the next merge. ResetMergeMode undoes what
 * PrepareForMerge set up.
 */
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
#include "game/items/slots/EquipSlotsPanel.h"
#include "game/ui/widgets/FilterButtonController.h"

#include <algorithm>
#include <regex>

namespace Pelanor {

REGISTER(ItemMergePanel, m_SourceItemSlots, m_MergedSlotView, m_ConfirmButton, m_AutoMergeButton, m_EquipSlotsPanel,
         m_PlayerInventoryUI, m_FilterButtonController, m_ItemSection, m_ScrollSection, m_TrinketsSection,
         m_ResourceSection, m_InstructionText, m_StatsPanel, m_StatNameText, m_tierLevelText, m_PerkValueText);

namespace {

using MergeKey = std::pair<Ref<ItemData>, Rarity>;

// A space goes only between a small letter and a capital after it, so "MaxHP" becomes "Max HP"
// while "HPMax" stays whole.
const std::regex CamelCaseBoundary("([a-z])([A-Z])");

// The counts and groups below leave Legendary items out, so three equal ones do not make a merge.
bool TakesPart(const ItemRuntimeData& item) { return item.m_Rarity != Rarity::Legendary; }

// Gives 0 for an empty list, which is what AddItemToMergeSlots passes on while no slot is filled.
int HighestLevel(const ItemMergePanel::Items& items)
{
    int highest = 0;
    for (const OwnedItem& item : items)
        highest = std::max(highest, item->Level());
    return highest;
}

/// The groups of at least three, in order of first appearance.
std::vector<ItemMergePanel::Items> MergeableGroups(Ref<ItemData> only)
{
    OrderedMap<MergeKey, ItemMergePanel::Items> groups;
    // A null definition takes items of every kind. The rarity is part of the key, so two Common
    // and one higher copy of the same item stay in separate groups and do not add up to three.
    for (const OwnedItem& item : ItemInventory::Instance->m_AvailableItems)
        if (TakesPart(*item) && (!only || item->ItemDataReference == only))
            groups[{item->ItemDataReference, item->m_Rarity}].push_back(item);
    std::vector<ItemMergePanel::Items> full;
    for (auto& [key, group] : groups)
        if (Count(group) >= ItemMergePanel::ItemsPerMerge)
            full.push_back(std::move(group));
    return full;
}

// Fewer than three pass through unchanged. The callers join only groups that are already full, so
// what they get back is three items or none.
ItemMergePanel::Items FirstThree(std::vector<OwnedItem> items)
{
    if (Count(items) > ItemMergePanel::ItemsPerMerge)
        items.resize(ItemMergePanel::ItemsPerMerge);
    return items;
}

} // namespace

// Counts per kind and rarity and stops at the first count to reach three, without building the
// groups. Call it again whenever the available items change, as the auto-merge button's state
// rests on it.
bool ItemMergePanel::CanMerge()
{
    OrderedMap<MergeKey, int> counts;
    for (const OwnedItem& item : ItemInventory::Instance->m_AvailableItems)
        if (TakesPart(*item) && ++counts[{item->ItemDataReference, item->m_Rarity}] == ItemsPerMerge)
            return true;
    return false;
}

bool ItemMergePanel::CanMergeByItem(Ref<ItemData> itemData, int& hasAvailableCount, Rarity& hasRarity)
{
    // Both outputs are set before the search, so a kind the player doesn't have, or has only as
    // Legendary, reports 0 and Common.
    hasAvailableCount = 0;
    hasRarity = Rarity::Common;
    OrderedMap<Rarity, int> counts;
    for (const OwnedItem& item : ItemInventory::Instance->m_AvailableItems) {
        if (item->ItemDataReference != itemData || !TakesPart(*item))
            continue;
        const int count = ++counts[item->m_Rarity];
        // Three of one rarity settle it, even if a later rarity has more copies. The reported
        // count therefore stops at three.
        if (count == ItemsPerMerge) {
            hasAvailableCount = count;
            hasRarity = item->m_Rarity;
            return true;
        }
        // Only a larger count replaces the best so far, so on a tie the rarity that got there
        // first stays. One Common, then one of a higher rarity, reports 1 and Common.
        if (count > hasAvailableCount) {
            hasAvailableCount = count;
            hasRarity = item->m_Rarity;
        }
    }
    return false;
}

ItemMergePanel::Items ItemMergePanel::GetItemCardsToMerge()
{
    Items all;
    for (const Items& group : MergeableGroups(nullptr))
        all.insert(all.end(), group.begin(), group.end());
    // The sort has to be stable. Two kinds can share rarity and type, and their groups must not
    // interleave: four of A followed by three of B stay AAAABBB, so the first three are all A.
    // Mixed, they could be three items that don't merge.
    std::ranges::stable_sort(
        all, {}, [](const OwnedItem& item) { return std::pair(item->m_Rarity, item->ItemDataReference->m_ItemType); });
    return FirstThree(std::move(all));
}

ItemMergePanel::Items ItemMergePanel::GetItemCardsToMergeByItem(Ref<ItemData> itemData)
{
    // No definition would otherwise mean every definition.
    if (!itemData)
        return {};
    // Each group gives exactly three, so once sorted by rarity the first three come from a single
    // group, the lowest rarity that is full.
    Items all;
    for (const Items& group : MergeableGroups(itemData))
        all.insert(all.end(), group.begin(), group.begin() + ItemsPerMerge);
    std::ranges::stable_sort(all, {}, &ItemRuntimeData::m_Rarity);
    return FirstThree(std::move(all));
}

std::string ItemMergePanel::GetPerkValue(const RarityPerkInfo& perk)
{
    // The cast gives null both for another kind of perk and for a perk without values, so both
    // read "0".
    const auto* single = dynamic_cast<const SingleValuePerkDrawer*>(perk.PerkValues.get());
    return single ? std::to_string(single->Value) : "0";
}

std::string ItemMergePanel::SplitCamelCase(std::string_view text)
{
    return std::regex_replace(std::string(text), CamelCaseBoundary, "$1 $2");
}

void ItemMergePanel::OnCreate()
{
    // On creation rather than on the first frame, so that merge mode, which needs the sorter, can open before it.
    _itemSorter = &m_PlayerInventoryUI->m_ItemSorter;
    // Subscribed once for the panel's life, unlike the confirm button, which is hooked up each
    // time merge mode opens and released when it closes.
    m_AutoMergeButton->OnClick.Subscribe(this, &ItemMergePanel::OnAutoMergeButtonClick);
}

void ItemMergePanel::PrepareForMerge()
{
    m_ItemSection->SetObjectActive(true);
    m_FilterButtonController->SetObjectActive(true);
    for (const Ref<ItemsSection>& section : {m_ScrollSection, m_TrinketsSection, m_ResourceSection})
        section->SetObjectActive(false);
    MergeMode = true;
    // Kept before the cards are sorted for merging, so that ResetMergeMode can return to the order
    // the player had chosen.
    _previousSortMode = _itemSorter->m_SortBy;

    for (const Ref<EquipSlotView>& slot : m_SourceItemSlots)
        ClearSlot(*slot);
    // Unsubscribing first keeps a single subscription per card when merge mode is opened again.
    // With two, one click would put the same item into two slots.
    for (const Ref<ItemCardView>& card : m_PlayerInventoryUI->ItemCards()) {
        card->ItemClickedEvent.Unsubscribe(this, &ItemMergePanel::OnItemClicked);
        card->ItemClickedEvent.Subscribe(this, &ItemMergePanel::OnItemClicked);
    }
    _itemSorter->FilterForMerge();
    _itemSorter->SortForMerging();

    m_ConfirmButton->SetObjectActive(false);
    m_ConfirmButton->SetInteractable(false);
    m_ConfirmButton->OnClick.Unsubscribe(this, &ItemMergePanel::MergeItems);
    m_ConfirmButton->OnClick.Subscribe(this, &ItemMergePanel::MergeItems);
    m_AutoMergeButton->SetObjectActive(true);
    m_AutoMergeButton->SetInteractable(CanMerge());
}

void ItemMergePanel::ResetMergeMode()
{
    MergeMode = false;
    _itemSorter->ResetFilter();
    m_FilterButtonController->ResetFilter();
    m_FilterButtonController->SetObjectActive(false);

    // Cards may be hidden because their item sits in a slot or was filtered out, and may be
    // locked. All of them are shown and unlocked before the normal sort runs.
    for (const Ref<ItemCardView>& card : m_PlayerInventoryUI->ItemCards()) {
        card->ItemClickedEvent.Unsubscribe(this, &ItemMergePanel::OnItemClicked);
        card->SetObjectActive(true);
        card->UnlockView();
    }

    m_ItemSection->SetObjectActive(true);
    m_ScrollSection->SetObjectActive(true);
    for (const Ref<EquipSlotView>& slot : m_SourceItemSlots)
        ClearSlot(*slot);
    m_MergedSlotView->UnEquipItem();
    m_ConfirmButton->SetObjectActive(false);
    m_ConfirmButton->OnClick.Unsubscribe(this, &ItemMergePanel::MergeItems);

    _itemSorter->Sort(_previousSortMode);
    m_AutoMergeButton->SetObjectActive(false);
    // Comes after the slots are cleared, since it reads slot 0 to choose between the instruction
    // and the stats.
    UpdateDetailPanelState();
}

// Goes in slot order and skips gaps. After the middle item is removed, slots 0 and 2 still give
// two items, and the next item added fills the gap.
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
    // Every bound card stays subscribed, so that a card bound while merge mode is open can be picked too; outside
    // merge mode the click belongs to the item panel.
    if (MergeMode && click.Item && click.CardView)
        AddItemToMergeSlots(click.Item);
}

void ItemMergePanel::ItemCardViewClicked(const ItemClickEventArgs& click) { RemoveItemFromMergeSlot(click.Item); }

// Puts the item in the first free slot. With no slot free nothing is added, but the preview and
// buttons are still brought up to date.
void ItemMergePanel::AddItemToMergeSlots(OwnedItem item)
{
    const auto free =
        std::ranges::find_if(m_SourceItemSlots, [](const auto& slot) { return !slot->EquippedItemRuntimeData; });
    if (free != m_SourceItemSlots.end()) {
        EquipSlotView& slot = **free;
        slot.EquipItem(item);
        // The item's own card leaves the grid while the slot shows it, so it can't be picked
        // twice. ClearSlot brings it back.
        if (const Ref<ItemCardView> card = ItemCardView::Of(item))
            card->SetObjectActive(false);
        slot.m_CardView->ItemClickedEvent.Unsubscribe(this, &ItemMergePanel::ItemCardViewClicked);
        slot.m_CardView->ItemClickedEvent.Subscribe(this, &ItemMergePanel::ItemCardViewClicked);
        // Must run before the level is worked out below: it creates the preview that takes the
        // level and the value that the tier text compares against.
        if (free == m_SourceItemSlots.begin())
            ChosenFirstItem();
    }

    // The merged item takes the best level among its sources: with levels 4, 7 and 2 in the slots,
    // the preview shows level 7.
    const int targetLevel = HighestLevel(SourceItems());
    if (MergedItem) {
        MergedItem->SetLevel(targetLevel);
        m_MergedSlotView->UpdateView();
    }
    UpdateTierStatDisplay(targetLevel);

    const bool anyFilled = !SourceItems().empty();
    m_ConfirmButton->SetObjectActive(anyFilled);
    m_AutoMergeButton->SetObjectActive(!anyFilled);
    m_ConfirmButton->SetInteractable(Count(SourceItems()) == ItemsPerMerge);
}

// Slot 0 must be filled, as its item is read without a check. The preview is a new item that the
// inventory never receives; the real result is one of the sources.
void ItemMergePanel::ChosenFirstItem()
{
    UpdateDetailPanelState();
    const ItemRuntimeData& first = *m_SourceItemSlots.front()->EquippedItemRuntimeData;
    DisplayPerkAndStatInfo(first);
    MergedItem = std::make_shared<ItemRuntimeData>(first.ItemDataReference, first.Level(),
                                                   RarityHelper::GetNextRarity(first.m_Rarity));
    m_MergedSlotView->EquipItem(MergedItem);
    ArrangeGrid();
}

// The item's card is looked up before the slot is emptied, because the slot is what tells which
// item it was.
void ItemMergePanel::ClearSlot(EquipSlotView& slot, bool showCard)
{
    if (showCard && slot.EquippedItemRuntimeData)
        if (const Ref<ItemCardView> card = ItemCardView::Of(slot.EquippedItemRuntimeData))
            card->SetObjectActive(true);
    slot.UnEquipItem();
    slot.m_CardView->ItemClickedEvent.Unsubscribe(this, &ItemMergePanel::ItemCardViewClicked);
}

void ItemMergePanel::RemoveItemFromMergeSlot(OwnedItem item)
{
    // An empty slot 0 also holds null, so without this a null item would count as the first one
    // and clear every slot.
    if (!item)
        return;
    const bool first = item == m_SourceItemSlots.front()->EquippedItemRuntimeData;
    if (first) {
        // The first item decides what may join it, so the others go with it.
        m_MergedSlotView->UnEquipItem();
        MergedItem = nullptr;
        for (const Ref<EquipSlotView>& slot : m_SourceItemSlots)
            ClearSlot(*slot);
        ArrangeGrid();
    } else {
        for (const Ref<EquipSlotView>& slot : m_SourceItemSlots)
            if (slot->EquippedItemRuntimeData == item)
                ClearSlot(*slot);
    }

    const bool slot0Filled = m_SourceItemSlots.front()->EquippedItemRuntimeData != nullptr;
    // Confirm stays visible while slot 0 is filled but can't be pressed until AddItemToMergeSlots
    // counts three items again.
    m_ConfirmButton->SetObjectActive(slot0Filled);
    m_ConfirmButton->SetInteractable(false);
    m_AutoMergeButton->SetObjectActive(!slot0Filled);
    m_AutoMergeButton->SetInteractable(CanMerge());
    UpdateDetailPanelState();
}

void ItemMergePanel::OnAutoMergeButtonClick()
{
    AudioManager::ButtonClick();
    AutoMerge();
    m_AutoMergeButton->SetInteractable(CanMerge());
}

// Only fills the slots, along the same path as clicks. The merge itself still waits for the
// confirm button, so the player can look at the preview or take items out.
void ItemMergePanel::AutoMerge()
{
    for (const OwnedItem& item : GetItemCardsToMerge())
        AddItemToMergeSlots(item);
}

void ItemMergePanel::MergeItems()
{
    const Items sources = SourceItems();
    // The button is live only with three, but a merge of fewer would eat items for nothing.
    if (Count(sources) < ItemsPerMerge)
        return;
    // Noted before MergeInternal, which raises the survivor's rarity in place. After three Common
    // items merge, this list still says Common three times, while the survivor in sources already
    // has the next rarity.
    std::vector<Rarity> rarities;
    for (const OwnedItem& item : sources)
        rarities.push_back(item->m_Rarity);
    const OwnedItem survivor = MergeInternal(sources);

    MergedItemUI::Instance->Show(
        std::make_shared<ItemRewardData>(survivor->ItemDataReference, survivor->Level(), survivor->m_Rarity), sources,
        rarities);
    ItemInventory& inventory = *ItemInventory::Instance;
    // Ascend leaves saving to its caller. A merge can change the list of items, the level that
    // copies share and what is equipped, so all three are written.
    inventory.SaveAvailableItems();
    inventory.SaveLevelOfSameItemInstances();
    inventory.m_EquipmentSystem.SaveEquippedItems();
    // An equipped survivor's stats rose with its rarity; without this the player's stats stay stale.
    inventory.ItemChangedEvent.Raise({survivor});

    m_ConfirmButton->SetObjectActive(false);
    m_ConfirmButton->SetInteractable(false);
    m_AutoMergeButton->SetObjectActive(true);
    m_AutoMergeButton->SetInteractable(CanMerge());
    m_MergedSlotView->UnEquipItem();
    // Only cleared: two of the cards are gone with their items, and the survivor's shows already.
    for (const Ref<EquipSlotView>& slot : m_SourceItemSlots)
        ClearSlot(*slot, false);

    _itemSorter->FilterForMerge();
    _itemSorter->SortForMerging();
    UpdateDetailPanelState();

    GameplayRecords::Instance->UpdateRecord(RecordType::MergeItem, 1);
    // The key is optional. It and the tutorial key below are written only while still unset, so
    // later merges leave them alone.
    if (inventory.ItemsMergedKey && !inventory.ItemsMergedKey->GetValue())
        inventory.ItemsMergedKey->SetValue(true);
    if (!SaveSystem::HasKey(m_InventoryItemMergeTutorialKey))
        SaveSystem::SetBool(m_InventoryItemMergeTutorialKey, true);
}

// Needs at least one item, which MergeItems ensures by asking for three. The survivor is changed
// in place rather than made anew, so an equipped item stays in its equipment slot.
OwnedItem ItemMergePanel::MergeInternal(const Items& items)
{
    // The flag is refreshed from the equipment first, because the choice of survivor below relies
    // on it.
    for (const OwnedItem& item : items)
        item->SetEquipped(PlayerEquipment().IsItemEquipped(item));
    const auto equipped = std::ranges::find_if(items, &ItemRuntimeData::Equipped);
    const OwnedItem main = equipped == items.end() ? items.front() : *equipped;
    main->Ascend();
    // The highest level may come from an item about to be removed. If the equipped one is level 3
    // and the others 5 and 2, the equipped one survives at level 5.
    main->SetLevel(HighestLevel(items));
    for (const OwnedItem& item : items) {
        if (item == main)
            continue;
        if (item->Equipped) {
            // The view is found while the item is still equipped, and emptied once the equipment
            // has let it go.
            const Ref<EquipSlotView> view = m_EquipSlotsPanel->FindViewShowing(item);
            PlayerEquipment().UnequipItem(item);
            if (view)
                view->UnEquipItem();
        }
        m_PlayerInventoryUI->RemoveFromInventorySlot(item);
    }

    // The survivor's card was hidden when it went into a source slot. Showing it here is why
    // MergeItems clears the slots without showing cards.
    if (const Ref<ItemCardView> card = ItemCardView::Of(main))
        card->SetObjectActive(true);
    // Its copies may share its level, and the best-item tags follow the new value.
    m_PlayerInventoryUI->RefreshItem(main);
    if (main->Equipped)
        if (const Ref<EquipSlotView> view = m_EquipSlotsPanel->FindViewShowing(main))
            view->UpdateView();
    return main;
}

// With slot 0 empty the sorter gets null, and the grid is arranged with no leading item.
void ItemMergePanel::ArrangeGrid()
{
    _itemSorter->FilterForMerge();
    _itemSorter->SortForMerging(m_SourceItemSlots.front()->EquippedItemRuntimeData);
}

void ItemMergePanel::UpdateDetailPanelState()
{
    const bool slot0Filled = m_SourceItemSlots.front()->EquippedItemRuntimeData != nullptr;
    m_InstructionText->SetActive(!slot0Filled);
    m_StatsPanel->SetActive(slot0Filled);
}

void ItemMergePanel::DisplayPerkAndStatInfo(const ItemRuntimeData& item)
{
    m_StatNameText->SetText(item.ItemDataReference->LocalizedLabel());
    // The left-hand number of the tier text. It is taken from slot 0's item at its own level and
    // rarity, and stays fixed while further items raise the preview's level.
    _tempCurrentLevel = Numbers::RoundToInt(item.GetValue(item.Level(), item.m_Rarity));
    m_PerkValueText->SetObjectActive(false);
    const std::optional<Rarity> next = RarityHelper::GetNextRarity(item.m_Rarity);
    if (!next)
        return;
    // The perk shown is the one the next rarity brings, not one the item already has. The text was
    // hidden above, so each early return leaves it hidden.
    const RarityPerkInfo& perk = item.ItemDataReference->m_RarityPerks.GetRarityPerk(*next);
    if (perk.RarityType == RarityPerkType::None || !perk.PerkValues)
        return;
    m_PerkValueText->SetObjectActive(true);
    m_PerkValueText->SetText(perk.GetSimpleDescription(true));
}

void ItemMergePanel::UpdateTierStatDisplay(int targetLevel)
{
    // No comparison is shown without a preview, or when the preview can't be upgraded.
    if (!MergedItem || !MergedItem->IsUpgradable()) {
        m_tierLevelText->SetObjectActive(false);
        return;
    }
    m_tierLevelText->SetObjectActive(true);
    // Reads like "label : 12 -> 18", where 12 is slot 0's rounded value and 18 the preview's at
    // the target level. The raised dash and the bracket after it form the arrow.
    m_tierLevelText->SetText(
        fmt::format("{} : {} <voffset=0.1em>-</voffset>> <color=yellow>{}</color>",
                    ItemData::GetItemEffectShortString(MergedItem->ItemDataReference->m_ItemEffect), _tempCurrentLevel,
                    Numbers::RoundToInt(MergedItem->GetValue(targetLevel, MergedItem->m_Rarity))));
}

} // namespace Pelanor
