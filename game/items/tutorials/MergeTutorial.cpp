/*
 * Walks the player through one merge: the inventory button, the merge button, the cards, then
 * confirm. Control passes from click to click, as each step subscribes the handler that starts the
 * next. _cards holds the items still to be picked, and when it is empty FollowCards only
 * unsubscribes. The exits are shut while cards are picked; ConfirmMerge and StandAside both open
 * them again, but only ConfirmMerge saves the lesson as shown.
 */
#include "game/items/tutorials/MergeTutorial.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "framework/save/SaveSystem.h"
#include "framework/ui/UINavigator.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/items/cards/ItemCardView.h"
#include "game/items/merge/ItemMergePanel.h"
#include "game/items/screen/PlayerInventoryUI.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/ui/bottombar/BottomBarStateController.h"

namespace Pelanor {

REGISTER(MergeTutorial, m_MergeButton, m_ConfirmButton, m_AutoMergeButton, m_InventoryCloseButton, m_MergeCloseButton,
         m_PlayerInventoryUI, m_ItemMergePanel, m_ItemMergeScrollView, m_CanMergeByItem, m_MergeByItem);

bool MergeTutorial::ShowedMergeTutorial()
{
    return SaveSystem::GetBool(ItemMergePanel::m_InventoryItemMergeTutorialKey);
}

std::vector<OwnedItem> MergeTutorial::ItemsToMerge() const
{
    return m_CanMergeByItem ? ItemMergePanel::GetItemCardsToMergeByItem(MergeByItem())
                            : ItemMergePanel::GetItemCardsToMerge();
}

void MergeTutorial::StartTutorial(bool enableClickRestriction)
{
    if (StartingPopupManager::Instance && StartingPopupManager::Instance->IsCurrentlyRunning)
        return;
    _showDimScreen = enableClickRestriction;
    // During an open merge the merge button is hidden and the slots may already be taken: the lesson waits.
    if (ShowedMergeTutorial() || m_ItemMergePanel->MergeMode || ItemsToMerge().empty())
        return;
    _showMergeButton = true;
    m_PlayerInventoryUI->ToggleModalClickHideInteraction(false);
    if (enableClickRestriction)
        BlockUIInteraction();
    // With the screen already up there is no button press to wait for, so the merge button's step
    // starts at once.
    if (m_PlayerInventoryUI->IsVisible())
        return ClickedInventoryButton();

    auto& clicked = m_InventoryButton->Button()->OnClick;
    // A start can be repeated, for example by another added item, and a second subscription would
    // run the step twice.
    clicked.UnsubscribeAll(this);
    clicked.Subscribe(this, &MergeTutorial::ClickedInventoryButton);
    // One pointer at a time: the button's own hand when clicks are unrestricted, the spotlight
    // when they are restricted.
    ShowButtonHand(!enableClickRestriction);
    if (enableClickRestriction) {
        UINavigator::Instance->Close(UIViewId::ChestOpenerUI);
        ShowSpotlight(m_InventoryButton->GetTransform());
    }
}

void MergeTutorial::SetExitsOpen(bool open)
{
    m_PlayerInventoryUI->ToggleModalClickHideInteraction(open);
    m_InventoryCloseButton->SetInteractable(open);
    m_MergeCloseButton->SetInteractable(open);
}

void MergeTutorial::ClickedInventoryButton()
{
    // StartTutorial also comes here directly when the inventory is visible, without having touched
    // the button.
    if (m_InventoryButton)
        m_InventoryButton->Button()->OnClick.UnsubscribeAll(this);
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
    // Gathered again at the press, as the items may have changed since StartTutorial looked. With
    // none left the lesson is not saved as shown, so a later start can try again.
    _cards = ItemsToMerge();
    if (_cards.empty())
        return SetExitsOpen(true);

    BlockUIInteraction();
    m_AutoMergeButton->SetInteractable(false);
    FollowCards();
    // Turns true with the last pick; until then a finished scroll may move the hand to a card.
    _isItemClickable = false;
    const OwnedItem first = _cards.front();
    TryScrollToItem(RectOf(ItemCardView::Of(first)), {this, [this, first] { PointAt(first, true); }});
}

// False as well for an item without a card or a card without a Selectable, so PointAt stands aside
// instead of pointing at nothing.
bool MergeTutorial::CanPress(const OwnedItem& item)
{
    const Ref<ItemCardView> card = ItemCardView::Of(item);
    const Ref<Selectable> widget = card ? card->GetComponentInChildren<Selectable>() : nullptr;
    return widget && widget->IsInteractable();
}

void MergeTutorial::FollowCards()
{
    // Every card, since the grid can move another one under the hand's opening; and afresh, since the grid
    // rearranges itself as cards are picked.
    for (const Ref<ItemCardView>& card : m_PlayerInventoryUI->ItemCards()) {
        // Removing first keeps each card at one subscription however often this runs.
        card->ItemClickedEvent.UnsubscribeAll(this);
        if (!_cards.empty())
            card->ItemClickedEvent.Subscribe(this, &MergeTutorial::OnItemClicked);
    }
}

void MergeTutorial::PointAt(const OwnedItem& item, bool first)
{
    // A card picked before the lesson's turn greys out the lesson's own when it is of another kind, and the
    // block would then leave nothing to press: the lesson stands aside and comes again another time.
    if (!CanPress(item))
        return StandAside();
    FollowCards();
    const Ref<RectTransform> card = RectOf(ItemCardView::Of(item));
    if (first)
        ShowSpotlight(card);
    else
        MoveHandTo(card);
}

void MergeTutorial::StandAside()
{
    // Cleared before FollowCards, which then takes the listeners off without adding new ones.
    _cards.clear();
    FollowCards();
    AllowScrolling();
    HideSpotLight();
    if (WorldUITutorialHandler::Instance)
        WorldUITutorialHandler::Instance->UnBlockUIInteraction();
    m_AutoMergeButton->SetInteractable(true);
    SetExitsOpen(true);
}

void MergeTutorial::OnItemClicked(const ItemClickEventArgs& click)
{
    // Cards may be picked in any order. With A and B listed, a click on B leaves A as the next
    // target, and a click on A then empties the list and leads to ConfirmMerge. A click on C
    // erases nothing.
    if (std::erase(_cards, click.Item) == 0) {
        // Another card went into the merge; once the panel has taken it, the lesson's next card may be greyed out.
        CallAfterFrames(1, [this] {
            // Checked when the frame has passed, as another click may have emptied the list by
            // then.
            if (!_cards.empty())
                PointAt(_cards.front(), false);
        });
        return;
    }
    if (_cards.empty()) {
        _isItemClickable = true;
        FollowCards();
        return ConfirmMerge();
    }
    const OwnedItem next = _cards.front();
    // A pick made during the scroll ends it together with its callback, so the hand is moved here
    // instead.
    if (_scrollCoroutine.IsRunning()) {
        _scrollCoroutine.Stop();
        _scrollCoroutine = {};
        return PointAt(next, false);
    }
    TryScrollToItem(RectOf(ItemCardView::Of(next)),
                    {this, [this, next] { SetTutorialPositionAndStopCoroutine(next); }});
}

void MergeTutorial::SetTutorialPositionAndStopCoroutine(const OwnedItem& next)
{
    if (!_isItemClickable)
        PointAt(next, false);
    _scrollCoroutine.Stop();
    // Reached from the scroll's own last step; the emptied handle lets the next click start a new
    // scroll.
    _scrollCoroutine = {};
}

void MergeTutorial::OnItemAddedEvent(const OwnedItem&) { StartTutorial(false); }

void MergeTutorial::ConfirmMerge()
{
    _scrollCoroutine.Stop();
    HideSpotLight();
    // Saved at the last pick, before confirm is pressed, so taking an item back out afterwards
    // does not bring the lesson back.
    SaveSystem::SetBool(ItemMergePanel::m_InventoryItemMergeTutorialKey, true);
    m_ConfirmButton->OnClick.Subscribe(this, &MergeTutorial::ClickedConfirm);
    m_AutoMergeButton->SetInteractable(true);
    SetExitsOpen(true);
    ShowSpotlight(m_ConfirmButton->GetTransform());
    // The watch and the click both end this step, and whichever comes first retires the other: the
    // watch unsubscribes the click, and ClickedConfirm stops the watch.
    _confirmWatch.Stop();
    _confirmWatch = StartBound(LeaveConfirmWhenEmptied());
}

Routine MergeTutorial::LeaveConfirmWhenEmptied()
{
    // A source tapped before the hand arrives takes its item back out, and the button can no longer be pressed.
    co_await Until([this] { return !m_ConfirmButton->IsInteractable(); });
    m_ConfirmButton->OnClick.UnsubscribeAll(this);
    AllowScrolling();
    HideSpotLight();
}

void MergeTutorial::ClickedConfirm()
{
    _confirmWatch.Stop();
    // The grid is still held from the scroll to the cards; ConfirmMerge leaves it so, and the hold
    // ends here or in LeaveConfirmWhenEmptied.
    AllowScrolling();
    m_ConfirmButton->OnClick.UnsubscribeAll(this);
    HideSpotLight();
}

} // namespace Pelanor
