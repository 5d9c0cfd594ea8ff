/*
 * Orders and filters a list of item cards that it borrows by pointer, so Initialize has to run
 * before a sort or a filter. Sorting ranks a copy of the list by a key and writes each rank into
 * the card's sibling index, while filtering only switches cards on and off. The sort button
 * toggles between two orders, and the filter button's event runs the filter again. The merge
 * panel's static MergeMode flag narrows the filter, and SortForMerging locks the cards that don't
 * fit a first item.
 */
#include "game/items/screen/ItemSorter.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/boot/audio/AudioManager.h"
#include "game/items/cards/ItemCardView.h"
#include "game/items/merge/ItemMergePanel.h"
#include "game/ui/widgets/FilterButtonController.h"

#include <algorithm>

namespace Pelanor {

namespace {

// Negated so that an ascending sort puts the higher rarity first: value 3 becomes -3, ahead of -1.
int Descending(Rarity rarity) { return -static_cast<int>(rarity); }

} // namespace

void ItemSorter::Initialize(const Cards& cards, Ref<ItemMergePanel> mergePanel)
{
    _itemCards = &cards;
    _mergePanel = mergePanel;
    m_SortBy = SortBy::Part;
    _buttonText = m_SortButton->GetComponentInChildren<Text>(Inactive::Include);
    UpdateButtonText();
    m_FilterButton->ResetFilter();
    Filter(ItemTypes::None);
    m_FilterButton->FilterChangeEvent.Subscribe(mergePanel, [this](ItemTypes type) { OnFilterChanged(type); });
    Sort(m_SortBy);
    m_SortButton->OnClick.Subscribe(mergePanel, [this] { OnSortButtonClicked(); });
}

template<class Key>
void ItemSorter::ReArrangeItems(Key key)
{
    Cards sorted = *_itemCards;
    std::ranges::stable_sort(sorted, {}, [&](const Ref<ItemCardView>& card) { return key(*card->TargetItem()); });
    // Cards that the filter had already switched off are remembered, so that the loop below
    // switches back on only those turned off here.
    std::vector<Ref<ItemCardView>> hidden;
    for (const Ref<ItemCardView>& card : sorted) {
        if (!card->GetSceneObject()->IsActiveSelf())
            hidden.push_back(card);
        else
            card->SetObjectActive(false);
    }
    for (int i = 0; i < Count(sorted); ++i) {
        if (!Contains(hidden, sorted[i]))
            sorted[i]->SetObjectActive(true);
        sorted[i]->GetTransform()->SetSiblingIndex(i);
    }
}

void ItemSorter::Sort(SortBy order)
{
    if (order != SortBy::Part && order != SortBy::Grade)
        throw std::out_of_range(fmt::format("No such order: {}", static_cast<int>(order)));
    // Tuples compare from left to right. Equipped items lead because false sorts before true, and
    // under Grade the type is None for every card, so rarity decides next. Level 5 (-5) comes
    // before level 3 (-3).
    ReArrangeItems([order](const ItemRuntimeData& item) {
        const ItemTypes type = order == SortBy::Part ? item.ItemDataReference->m_ItemType : ItemTypes::None;
        return std::tuple(!item.Equipped, type, Descending(item.m_Rarity), -item.Level(),
                          std::string_view(item.m_ItemDataId));
    });
}

void ItemSorter::SortForMerging(const OwnedItem& first)
{
    // With an empty `first` everything fits, so every card is unlocked and rarity leads the order.
    const auto fits = [&](const ItemRuntimeData& item) {
        return !first || (item.m_ItemDataId == first->m_ItemDataId && item.m_Rarity == first->m_Rarity);
    };
    for (const Ref<ItemCardView>& card : *_itemCards) {
        if (fits(*card->TargetItem()))
            card->UnlockView();
        else
            card->LockView();
    }
    ReArrangeItems([&](const ItemRuntimeData& item) {
        return std::tuple(!fits(item), Descending(item.m_Rarity), std::string_view(item.m_ItemDataId));
    });
}

void ItemSorter::ToggleSort()
{
    m_SortBy = m_SortBy == SortBy::Part ? SortBy::Grade : SortBy::Part;
    UpdateButtonText();
    Sort(m_SortBy);
}

void ItemSorter::OnSortButtonClicked()
{
    AudioManager::ButtonClick();
    ToggleSort();
}

void ItemSorter::UpdateButtonText()
{
    if (_buttonText)
        _buttonText->SetText(m_SortBy == SortBy::Grade ? GradeLabel : PartLabel);
}

void ItemSorter::Filter(ItemTypes type, const std::vector<Rarity>& excluded)
{
    for (const Ref<ItemCardView>& card : *_itemCards) {
        const OwnedItem& item = card->TargetItem();
        // None stands for every type, not for items without one.
        const bool isOfType = type == ItemTypes::None || item->ItemDataReference->m_ItemType == type;
        card->SetObjectActive(isOfType && !Contains(excluded, item->m_Rarity) && !IsItemInMergeSlot(item));
    }
}

void ItemSorter::OnFilterChanged(ItemTypes type)
{
    Filter(type, ItemMergePanel::MergeMode ? std::vector{Rarity::Legendary} : std::vector<Rarity>{});
    _selectedFilterItemType = type;
}

bool ItemSorter::IsItemInMergeSlot(const OwnedItem& item) const
{
    return ItemMergePanel::MergeMode && _mergePanel && Contains(_mergePanel->SourceItems(), item);
}

} // namespace Pelanor
