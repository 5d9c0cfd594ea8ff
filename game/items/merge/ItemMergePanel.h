#pragma once

#include "game/items/inventory/ItemRuntimeData.h"
#include "game/items/perks/RarityPerksData.h"
#include "game/items/screen/ItemSorter.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Pelanor {

namespace ItemInventorySystem {
class EquipSlotView;
}
using ItemInventorySystem::EquipSlotView;
namespace ItemInventorySystem {
class EquipSlotsPanel;
}
using ItemInventorySystem::EquipSlotsPanel;
namespace UI::Utilities {
class FilterButtonController;
}
using UI::Utilities::FilterButtonController;
class ItemsSection;
namespace ItemInventorySystem::UI {
class PlayerInventoryUI;
}
using ItemInventorySystem::UI::PlayerInventoryUI;
struct ItemClickEventArgs;

/// The inventory's merge mode: three items of one kind and rarity become one of the next rarity.
class ItemMergePanel : public Component {
    ENGINE_TYPE(ItemMergePanel, Component)

public:
    using Items = std::vector<OwnedItem>;

    static constexpr int ItemsPerMerge = 3;
    static constexpr std::string_view m_InventoryItemMergeTutorialKey = "InventoryItemMergeTutorialKey";

    static bool CanMerge();
    /// Also tells the rarity of which the player has most, and how many, up to three.
    static bool CanMergeByItem(Ref<ItemData> itemData, int& hasAvailableCount, Rarity& hasRarity);
    void PrepareForMerge();
    void ResetMergeMode();
    void OnItemClicked(const ItemClickEventArgs& click);
    void AddItemToMergeSlots(OwnedItem item);
    void RemoveItemFromMergeSlot(OwnedItem item);
    void ItemCardViewClicked(const ItemClickEventArgs& click);
    /// Three items of the lowest rarity, then type, that can be merged, or none.
    static Items GetItemCardsToMerge();
    static Items GetItemCardsToMergeByItem(Ref<ItemData> itemData);
    void OnAutoMergeButtonClick();
    void AutoMerge();
    void MergeItems();
    /// Ascends the first equipped item, or the first, and removes the other two. Gives the survivor.
    OwnedItem MergeInternal(const Items& items);
    void UpdateDetailPanelState();
    void ChosenFirstItem();
    void UpdateTierStatDisplay(int targetLevel);
    void DisplayPerkAndStatInfo(const ItemRuntimeData& item);

    /// The number of a single-value perk, "0" for any other kind.
    static std::string GetPerkValue(const RarityPerkInfo& perk);
    /// "StatHealth" reads "Stat Health".
    static std::string SplitCamelCase(std::string_view text);
    void OnFilterChanged(ItemTypes) {}

    /// Filters and orders the inventory's cards for what slot 0 holds.
    void ArrangeGrid();
    Items SourceItems() const;

private:
    void OnCreate() override;
    void ClearSlot(EquipSlotView& slot, bool showCard = true);

    std::vector<Ref<EquipSlotView>> m_SourceItemSlots;
    Ref<EquipSlotView> m_MergedSlotView;
    Ref<Button> m_ConfirmButton, m_AutoMergeButton;
    Ref<EquipSlotsPanel> m_EquipSlotsPanel;
    Ref<PlayerInventoryUI> m_PlayerInventoryUI;
    Ref<FilterButtonController> m_FilterButtonController;
    Ref<ItemsSection> m_ItemSection, m_ScrollSection, m_TrinketsSection, m_ResourceSection;
    Ref<SceneObject> m_InstructionText, m_StatsPanel;
    Ref<Text> m_StatNameText, m_tierLevelText, m_PerkValueText;
    ItemSorter* _itemSorter = nullptr;

public:
    /// The preview, which is never owned.
    OwnedItem MergedItem;

private:
    ItemSorter::SortBy _previousSortMode = ItemSorter::SortBy::Part;
    /// The rounded value of slot 0's item, not a level.
    int _tempCurrentLevel = 0;

public:
    static inline bool MergeMode = false;
};

} // namespace Pelanor
