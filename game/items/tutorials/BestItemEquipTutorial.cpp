/*
 * Leads the player, by pointing hand and spotlight, to put on one given item.
 * StartBestEquipTutorial keeps the item's card and, if the inventory is closed, points at its
 * button and waits for it to be shown. ShowBestItemToEquipTutorial then lights the card, the info
 * panel's opening moves the light to the equip button, and OnPressedEquipItem finishes the lesson.
 * The stages are linked by event subscriptions, so a handler left behind would run a stage at the
 * wrong time. CancelBestItemTutorial is the way out from any stage.
 */
#include "game/items/tutorials/BestItemEquipTutorial.h"

#include "engine/content/Register.h"
#include "engine/ui/ScrollView.h"
#include "framework/save/SaveSystem.h"
#include "framework/ui/UINavigator.h"
#include "game/items/cards/ItemCardView.h"
#include "game/items/info/ItemInfoPanel.h"
#include "game/items/merge/ItemMergePanel.h"
#include "game/items/screen/BestItemsHandler.h"
#include "game/items/screen/PlayerInventoryUI.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/ui/bottombar/BottomBarStateController.h"

namespace Pelanor {

REGISTER(BestItemEquipTutorial, m_ItemScrollView);

void BestItemEquipTutorial::StartBestEquipTutorial(bool enableClickRestriction, OwnedItem item)
{
    // A missing item, one already worn or one without a card changes nothing, and a lesson already
    // under way goes on.
    if (!item || item->Equipped || !ItemCardView::Of(item))
        return;
    // A start while an earlier one still listens would double every step's handler.
    StopListening();
    // Replaced only after StopListening, which needs the earlier card to take its click handler
    // off.
    _bestItemCardForTutorial = ItemCardView::Of(item);
    _startedTutorial = true;
    const Ref<PlayerInventoryUI> inventory = PlayerInventoryUI::Instance();
    if (inventory->IsVisible())
        return ShowBestItemToEquipTutorial();

    UINavigator::Instance->Close(UIViewId::ChestOpenerUI);
    if (!std::exchange(_isAlreadySubscribedToOpeningOfInventoryUI, true))
        inventory->OnShowCompletedEvent.Subscribe(this, &Self::ShowBestItemToEquipTutorial);
    UINavigator::Instance->Close(UIViewId::ShopUI);
    UINavigator::Instance->Close(UIViewId::PlayerUpgradesUI);
    // Without the restriction the hand merely points at the button, and nothing is blocked.
    if (!enableClickRestriction)
        return ShowButtonHand(true);

    ShowButtonHand(false);
    // Covers the time until the spotlight is up, when its callback lifts the block. The callback
    // looks for the handler again because it runs later, when that may be gone.
    BlockUIInteraction();
    // Only the dimmed spotlight restricts the player once it is up.
    ShowSpotlight(m_InventoryButton->GetTransform(), HandPosition::Up, false, true, true, {},
                  {this, [] {
                       if (WorldUITutorialHandler::Instance)
                           WorldUITutorialHandler::Instance->UnBlockUIInteraction();
                   }});
}

void BestItemEquipTutorial::ShowBestItemToEquipTutorial()
{
    const Ref<PlayerInventoryUI> inventory = PlayerInventoryUI::Instance();
    // This method can run several times in one lesson, so the handler is taken off before it is
    // added, or it would be doubled.
    inventory->OnBeforeUIClose.UnsubscribeAll(this);
    inventory->OnBeforeUIClose.Subscribe(this, &Self::OnInventoryUIClose);
    // Leaving here keeps any subscription to the show event, so the next opening of the inventory
    // tries again.
    if (WorldUITutorialHandler::IsBlocking() || _skipTutorial)
        return;
    // A merge greys out every card that cannot join it, the lesson's own among them, and the lesson's block would
    // then leave nothing to press: it waits for the merge to end.
    if (ItemMergePanel::MergeMode) {
        // Listening for the next opening as well covers an inventory that is closed during the
        // merge and still closed when it ends.
        inventory->OnShowCompletedEvent.UnsubscribeAll(this);
        inventory->OnShowCompletedEvent.Subscribe(this, &Self::ShowBestItemToEquipTutorial);
        _isAlreadySubscribedToOpeningOfInventoryUI = true;
        // An earlier wait is stopped, so that the end of one merge starts the lesson once.
        _afterMerge.Stop();
        _afterMerge = StartBound(ShowAfterMerge());
        return;
    }
    // Merged away or put on since the start.
    if (!_bestItemCardForTutorial || _bestItemCardForTutorial->TargetItem()->Equipped)
        return CancelBestItemTutorial();

    // Clears what the button stage put up before the light moves to the card.
    ShowButtonHand(false);
    HideSpotLight();
    if (WorldUITutorialHandler::Instance)
        WorldUITutorialHandler::Instance->InstantHide();
    // Stays off for the length of the lesson. OnPressedEquipItem and CancelBestItemTutorial turn
    // it on again, and a new way out would have to do the same.
    inventory->ToggleModalClickHideInteraction(false);
    BlockUIInteraction();

    // The inventory is open now. The event and its flag are dropped together, since a flag left
    // set would keep a later start from subscribing.
    inventory->OnShowCompletedEvent.UnsubscribeAll(this);
    _isShowingBestItemTutorial = true;
    _isAlreadySubscribedToOpeningOfInventoryUI = false;

    _bestItemCardForTutorial->ItemClickedEvent.Subscribe(this, &Self::PressedItemOnInventory);
    // Subscribed before the card can be pressed, so that the panel's opening is not missed.
    ItemInfoPanel::Instance->OnShowCompletedEvent.Subscribe(this, &Self::OnItemPanelShowCompleted);
    const Ref<RectTransform> card = RectOf(_bestItemCardForTutorial);
    ShowSpotlight(card);
    SubscribeToItemInfoUIEquipEvent();

    // The button stage is over. With this clear, AllowWeaponTutorialToSkip(false) no longer brings
    // the hand back to the button.
    _startedTutorial = false;
    // The card moves with the list as it scrolls, so the hand is placed from the callback and not
    // at once.
    TryScrollToItem(card, {this, [this, card] { SetTutorialPositionAndStopCoroutine(card); }}, false);
}

void BestItemEquipTutorial::SetTutorialPositionAndStopCoroutine(Ref<Transform> card)
{
    MoveHandTo(card);
    _scrollCoroutine.Stop();
    _scrollCoroutine = {};
}

void BestItemEquipTutorial::SubscribeToItemInfoUIEquipEvent()
{
    // Weapons have an equip event of their own; both lead to the same end of the lesson.
    ItemInfoPanel& panel = *ItemInfoPanel::Instance;
    panel.OnEquipItemPressed.Subscribe(this, &Self::OnPressedEquipItem);
    panel.OnEquipWeaponItemPressed.Subscribe(this, &Self::OnPressedEquipItem);
}

void BestItemEquipTutorial::UnSubscribeToItemInfoUIEquipEvent()
{
    ItemInfoPanel& panel = *ItemInfoPanel::Instance;
    panel.OnEquipItemPressed.UnsubscribeAll(this);
    panel.OnEquipWeaponItemPressed.UnsubscribeAll(this);
}

void BestItemEquipTutorial::OnDestroy()
{
    // At teardown the panel or the inventory may be gone already, so each is tested before its
    // events are touched.
    if (ItemInfoPanel::Instance)
        UnSubscribeToItemInfoUIEquipEvent();
    if (const Ref<PlayerInventoryUI> inventory = PlayerInventoryUI::Existing()) {
        inventory->OnBeforeUIClose.UnsubscribeAll(this);
        inventory->OnShowCompletedEvent.UnsubscribeAll(this);
    }
    Base::OnDestroy();
}

Routine BestItemEquipTutorial::ShowAfterMerge()
{
    co_await Until([] { return !ItemMergePanel::MergeMode; });
    // Closed meanwhile, it shows the lesson when it opens again.
    if (PlayerInventoryUI::Instance()->IsVisible())
        ShowBestItemToEquipTutorial();
}

void BestItemEquipTutorial::PressedItemOnInventory()
{
    AllowScrolling();
    // The card's part is done. The next stage comes from the info panel's show event, which stays
    // subscribed.
    _bestItemCardForTutorial->ItemClickedEvent.UnsubscribeAll(this);
    HideSpotLight();
    _isShowingBestItemTutorial = false;
}

void BestItemEquipTutorial::OnItemPanelShowCompleted()
{
    BlockUIInteraction();
    // Serves once per lesson: left on, it would light the equip button whenever the panel opened
    // for some other item.
    ItemInfoPanel::Instance->OnShowCompletedEvent.UnsubscribeAll(this);
    ShowSpotlight(ItemInfoPanel::Instance->GetEquipButtonTransform(), HandPosition::Up, false, false);
}

void BestItemEquipTutorial::OnPressedEquipItem()
{
    _startedTutorial = false;
    SaveSystem::Save();
    PlayerInventoryUI::Instance()->ToggleModalClickHideInteraction(true);
    UnSubscribeToItemInfoUIEquipEvent();
    PlayerInventoryUI::Instance()->OnBeforeUIClose.UnsubscribeAll(this);
    HideSpotLight();
    _isShowingBestItemTutorial = false;
}

void BestItemEquipTutorial::OnInventoryUIClose()
{
    // A close without the best item on leaves the lesson's handlers in place.
    if (IsTargetBestItemEquipped())
        CancelBestItemTutorial();
}

bool BestItemEquipTutorial::IsTargetBestItemEquipped() const
{
    if (!_bestItemCardForTutorial || !_bestItemCardForTutorial->TargetItem())
        return false;
    BestItemsHandler& best = *PlayerInventoryUI::Instance()->m_BestItemsHandler;
    // Worked out afresh, because the best items may have changed since the lesson began. The
    // question below is put for the item's type, not for the lesson's own item.
    best.CalculateBestItems();
    return best.IsBestItemEquipped(_bestItemCardForTutorial->TargetItem()->ItemDataReference->m_ItemType);
}

void BestItemEquipTutorial::CancelBestItemTutorial()
{
    // A wait for the end of a merge would otherwise start the cancelled lesson again.
    _afterMerge.Stop();
    _startedTutorial = false;
    AllowScrolling();
    ShowButtonHand(false);
    StopListening();
    PlayerInventoryUI::Instance()->ToggleModalClickHideInteraction(true);
    // The spotlight is taken down only if the lesson had got as far as the card and the card was
    // not yet pressed.
    if (std::exchange(_isShowingBestItemTutorial, false))
        HideSpotLight();
}

void BestItemEquipTutorial::StopListening()
{
    PlayerInventoryUI& inventory = *PlayerInventoryUI::Instance();
    inventory.OnBeforeUIClose.UnsubscribeAll(this);
    inventory.OnShowCompletedEvent.UnsubscribeAll(this);
    _isAlreadySubscribedToOpeningOfInventoryUI = false;
    // The card may have been merged away since the start.
    if (_bestItemCardForTutorial)
        _bestItemCardForTutorial->ItemClickedEvent.UnsubscribeAll(this);
    ItemInfoPanel::Instance->OnShowCompletedEvent.UnsubscribeAll(this);
    UnSubscribeToItemInfoUIEquipEvent();
}

void BestItemEquipTutorial::AllowWeaponTutorialToSkip(bool skip)
{
    // Skipping hides the hand and makes ShowBestItemToEquipTutorial return early. Lifting the skip
    // brings the hand back only for a lesson that has started and not yet reached the card.
    _skipTutorial = skip;
    if (skip || _startedTutorial)
        ShowButtonHand(!skip);
}

} // namespace Pelanor
