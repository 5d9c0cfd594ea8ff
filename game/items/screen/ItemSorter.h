#pragma once

#include "engine/text/LocalizedString.h"
#include "game/items/inventory/ItemRuntimeData.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Pelanor {

namespace UI::Utilities {
class FilterButtonController;
}
using UI::Utilities::FilterButtonController;
class ItemCardView;
class ItemMergePanel;

/// Orders and filters the inventory's cards. An order never hides a card, and a filter never moves one.
class ItemSorter {
public:
    ENGINE_NESTED_ENUM(SortBy, Part = 0, Grade = 10);
    using Cards = std::vector<Ref<ItemCardView>>;

    /// The list stays the screen's, which also owns the sorter.
    void Initialize(const Cards& cards, Ref<ItemMergePanel> mergePanel);
    void Sort(SortBy order);
    void ToggleSort();
    void Filter(ItemTypes type, const std::vector<Rarity>& excluded = {});
    void ResetFilter() { _selectedFilterItemType = ItemTypes::None; }

    void FilterForMerge() { Filter(_selectedFilterItemType, {Rarity::Legendary}); }
    /// Brings the cards that can join `first` to the front, and locks the rest.
    void SortForMerging(const OwnedItem& first = {});

    SortBy m_SortBy = SortBy::Part;
    Ref<Button> m_SortButton;
    Ref<FilterButtonController> m_FilterButton;
    LocalizedString PartLabel, GradeLabel;

    FIELDS(m_SortButton, m_FilterButton, PartLabel, GradeLabel)

private:
    void OnSortButtonClicked();
    void OnFilterChanged(ItemTypes type);
    void UpdateButtonText();
    bool IsItemInMergeSlot(const OwnedItem& item) const;
    template<class Key>
    void ReArrangeItems(Key key);

    const Cards* _itemCards = nullptr;
    Ref<ItemMergePanel> _mergePanel;
    Ref<Text> _buttonText;
    ItemTypes _selectedFilterItemType = ItemTypes::None;
};

} // namespace Pelanor
