#pragma once

#include "game/items/inventory/ItemRuntimeData.h"
#include "game/items/tutorials/ItemGridTutorial.h"

namespace Pelanor {

class ItemMergePanel;
namespace ItemInventorySystem::UI {
class PlayerInventoryUI;
}
using ItemInventorySystem::UI::PlayerInventoryUI;
struct ItemClickEventArgs;

/// Walks the player through a first merge. The merge button stays hidden until it has begun.
class MergeTutorial : public ItemGridTutorial {
    ENGINE_TYPE(MergeTutorial, ItemGridTutorial)

public:
    /// Does nothing while starting popups run or nothing can be merged; call it again later.
    void StartTutorial(bool enableClickRestriction);
    static bool ShowedMergeTutorial();
    bool CanShowMergeButton() const { return _showMergeButton || ShowedMergeTutorial(); }
    Ref<ItemData> MergeByItem() const { return m_MergeByItem; }
    /// Not subscribed anywhere: a new item alone does not start the lesson.
    void OnItemAddedEvent(const OwnedItem& item);

private:
    std::vector<OwnedItem> ItemsToMerge() const;
    void ClickedInventoryButton();
    void ClickedMergeButton();
    void OnItemClicked(const ItemClickEventArgs& click);
    static bool CanPress(const OwnedItem& item);
    /// Listens to the cards that show the items still to be tapped.
    void FollowCards();
    /// Shows the hand on the item's card, unless the card cannot be pressed.
    void PointAt(const OwnedItem& item, bool first);
    void StandAside();
    void SetTutorialPositionAndStopCoroutine(const OwnedItem& next);
    void ConfirmMerge();
    void ClickedConfirm();
    Routine LeaveConfirmWhenEmptied();

protected:
    Ref<ScrollView> ItemScrollView() const override { return m_ItemMergeScrollView; }

private:
    void SetExitsOpen(bool open);

    Ref<Button> m_MergeButton, m_ConfirmButton, m_AutoMergeButton, m_InventoryCloseButton, m_MergeCloseButton;
    Ref<PlayerInventoryUI> m_PlayerInventoryUI;
    Ref<ItemMergePanel> m_ItemMergePanel;
    Ref<ScrollView> m_ItemMergeScrollView;
    bool m_CanMergeByItem = false;
    OptionalRef<ItemData> m_MergeByItem;

    bool _showDimScreen = false;
    bool _showMergeButton = false;
    /// Every listed item has been tapped.
    bool _isItemClickable = false;
    RoutineHandle _confirmWatch;
    /// Those still to be tapped.
    std::vector<OwnedItem> _cards;
};

} // namespace Pelanor
