#pragma once

#include "game/items/inventory/ItemRuntimeData.h"
#include "game/items/screen/ItemSorter.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Pelanor {

class EquipSlotView;
class FilterButtonController;
class ItemsSection;
class PlayerInventoryUI;
struct ItemClickEventArgs;

/// The inventory's merge mode: three items of one kind and rarity become one of the next rarity.
class ItemMergePanel : public Component {
    ENGINE_TYPE(ItemMergePanel, Component)

public:
    using Items = std::vector<OwnedItem>;

    static constexpr int ItemsPerMerge = 3;
    static constexpr std::string_view m_InventoryItemMergeTutorialKey = "InventoryItemMergeTutorialKey";
    static inline bool MergeMode = false;

    static bool CanMerge() { return !GetItemCardsToMerge().empty(); }
    /// Also tells the rarity of which the player has most, and how many, up to three.
    static bool CanMergeByItem(Ref<ItemData> itemData, int& hasAvailableCount, Rarity& hasRarity);
    /// Three items of the lowest rarity that can be merged, or none.
    static Items GetItemCardsToMerge() { return GetItemCardsToMergeByItem(nullptr); }
    static Items GetItemCardsToMergeByItem(Ref<ItemData> itemData);

    void PrepareForMerge();
    void ResetMergeMode();
    void OnItemClicked(const ItemClickEventArgs& click);
    void AddItemToMergeSlots(OwnedItem item);
    void RemoveItemFromMergeSlot(OwnedItem item);
    void AutoMerge();
    void MergeItems();
    /// Filters, orders and locks the inventory's cards for what the slots hold.
    void ArrangeGrid();
    Items SourceItems() const;

    /// The preview, which is never owned.
    OwnedItem MergedItem;

private:
    void OnCreate() override;
    void OnAutoMergeButtonClick();
    OwnedItem MergeInternal(const Items& items);
    void ClearSlots();
    void Refresh();
    void UpdateDetailPanelState();
    void DisplayPerkAndStatInfo(const ItemRuntimeData& item);
    void UpdateTierStatDisplay(const ItemRuntimeData& item);

    std::vector<Ref<EquipSlotView>> m_SourceItemSlots;
    Ref<EquipSlotView> m_MergedSlotView;
    Ref<Button> m_ConfirmButton, m_AutoMergeButton;
    Ref<PlayerInventoryUI> m_PlayerInventoryUI;
    Ref<FilterButtonController> m_FilterButtonController;
    Ref<ItemsSection> m_ScrollSection, m_TrinketsSection, m_ResourceSection;
    Ref<SceneObject> m_InstructionText, m_StatsPanel;
    Ref<Text> m_StatNameText, m_tierLevelText, m_PerkValueText;
    ItemSorter::SortBy _previousSortMode = ItemSorter::SortBy::Part;
};

} // namespace Pelanor
