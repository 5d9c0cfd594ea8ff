#include "game/items/tutorials/MergeTutorial.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "framework/save/SaveSystem.h"
#include "framework/ui/UINavigator.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/items/cards/ItemCardView.h"
#include "game/items/merge/ItemMergePanel.h"
#include "game/items/screen/PlayerInventoryUI.h"
#include "game/ui/bottombar/BottomBarStateController.h"

namespace Pelanor {

REGISTER(MergeTutorial, m_MergeButton, m_ConfirmButton, m_AutoMergeButton, m_MergeCloseButton, m_PlayerInventoryUI,
         m_CanMergeByItem, m_MergeByItem);

bool MergeTutorial::ShowedMergeTutorial()
{
    return SaveSystem::GetBool(ItemMergePanel::m_InventoryItemMergeTutorialKey);
}

std::vector<OwnedItem> MergeTutorial::ItemsToMerge() const
{
    return ItemMergePanel::GetItemCardsToMergeByItem(m_CanMergeByItem ? MergeByItem() : nullptr);
}

void MergeTutorial::StartTutorial(bool enableClickRestriction)
{
    if (StartingPopupManager::Instance && StartingPopupManager::Instance->IsCurrentlyRunning)
        return;
    if (ShowedMergeTutorial() || ItemMergePanel::MergeMode || ItemsToMerge().empty())
        return;
    _showMergeButton = true;
    if (enableClickRestriction)
        BlockUIInteraction();
    if (m_PlayerInventoryUI->IsVisible())
        return ClickedInventoryButton();

    Event<>& opened = m_PlayerInventoryUI->OnShowCompletedEvent;
    opened.UnsubscribeAll(this);
    opened.Subscribe(this, &MergeTutorial::ClickedInventoryButton);
    ShowButtonHand(!enableClickRestriction);
    if (enableClickRestriction) {
        UINavigator::Instance->Close(UIViewId::ChestOpenerUI);
        ShowSpotlight(m_InventoryButton->GetTransform());
    }
}

void MergeTutorial::SetExitsOpen(bool open)
{
    m_PlayerInventoryUI->ToggleModalClickHideInteraction(open);
    m_MergeCloseButton->SetInteractable(open);
}

void MergeTutorial::ClickedInventoryButton()
{
    m_PlayerInventoryUI->OnShowCompletedEvent.UnsubscribeAll(this);
    SetExitsOpen(false);
    ShowButtonHand(false);
    HideSpotLight();
    m_MergeButton->SetObjectActive(true);
    m_MergeButton->OnClick.UnsubscribeAll(this);
    m_MergeButton->OnClick.Subscribe(this, &MergeTutorial::ClickedMergeButton);
    ShowSpotlight(m_MergeButton->GetTransform());
}

void MergeTutorial::ClickedMergeButton()
{
    m_MergeButton->OnClick.UnsubscribeAll(this);
    HideSpotLight();
    _cards = ItemsToMerge();
    if (_cards.empty())
        return SetExitsOpen(true);

    BlockUIInteraction();
    m_AutoMergeButton->SetInteractable(false);
    for (const OwnedItem& item : _cards)
        ItemCardView::Of(item)->ItemClickedEvent.Subscribe(this, &MergeTutorial::OnItemClicked);
    const Ref<RectTransform> first = RectOf(ItemCardView::Of(_cards.front()));
    TryScrollToItem(first, {this, [this, first] { ShowSpotlight(first); }});
}

void MergeTutorial::OnItemClicked(const ItemClickEventArgs& click)
{
    click.CardView->ItemClickedEvent.UnsubscribeAll(this);
    std::erase(_cards, click.Item);
    if (_cards.empty())
        return ConfirmMerge();
    // The hand follows the card as it glides.
    const Ref<RectTransform> next = RectOf(ItemCardView::Of(_cards.front()));
    MoveHandTo(next);
    TryScrollToItem(next, {this, [this, next] { MoveHandTo(next); }});
}

void MergeTutorial::ConfirmMerge()
{
    _scrollCoroutine.Stop();
    HideSpotLight();
    SaveSystem::SetBool(ItemMergePanel::m_InventoryItemMergeTutorialKey, true);
    m_ConfirmButton->OnClick.Subscribe(this, &MergeTutorial::ClickedConfirm);
    SetExitsOpen(true);
    ShowSpotlight(m_ConfirmButton->GetTransform());
}

void MergeTutorial::ClickedConfirm()
{
    AllowScrolling();
    m_ConfirmButton->OnClick.UnsubscribeAll(this);
    HideSpotLight();
}

} // namespace Pelanor
