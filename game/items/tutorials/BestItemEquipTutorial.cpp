#include "game/items/tutorials/BestItemEquipTutorial.h"

#include "engine/content/Register.h"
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

REGISTER(BestItemEquipTutorial);

void BestItemEquipTutorial::StartBestEquipTutorial(bool enableClickRestriction, OwnedItem item)
{
    if (!item || item->Equipped || !ItemCardView::Of(item))
        return;
    StopListening();
    _bestItemCardForTutorial = ItemCardView::Of(item);
    _startedTutorial = true;
    const Ref<PlayerInventoryUI> inventory = PlayerInventoryUI::Instance();
    if (inventory->IsVisible())
        return ShowBestItemToEquipTutorial();

    for (const UIViewId screen : {UIViewId::ChestOpenerUI, UIViewId::ShopUI, UIViewId::PlayerUpgradesUI})
        UINavigator::Instance->Close(screen);
    inventory->OnShowCompletedEvent.Subscribe(this, &Self::ShowBestItemToEquipTutorial);
    ShowButtonHand(!enableClickRestriction);
    if (enableClickRestriction) {
        BlockUIInteraction();
        ShowSpotlight(m_InventoryButton->GetTransform());
    }
}

void BestItemEquipTutorial::ShowBestItemToEquipTutorial()
{
    const Ref<PlayerInventoryUI> inventory = PlayerInventoryUI::Instance();
    inventory->OnBeforeUIClose.UnsubscribeAll(this);
    inventory->OnBeforeUIClose.Subscribe(this, &Self::OnInventoryUIClose);
    if (WorldUITutorialHandler::IsBlocking() || _skipTutorial)
        return;
    // A merge greys out every card that cannot join it, the lesson's own among them, and the lesson's block would
    // then leave nothing to press: it waits for the merge to end.
    if (ItemMergePanel::MergeMode) {
        inventory->OnShowCompletedEvent.UnsubscribeAll(this);
        inventory->OnShowCompletedEvent.Subscribe(this, &Self::ShowBestItemToEquipTutorial);
        _afterMerge.Stop();
        _afterMerge = StartBound(ShowAfterMerge());
        return;
    }
    // Merged away or put on since the start.
    if (!_bestItemCardForTutorial || _bestItemCardForTutorial->TargetItem()->Equipped)
        return CancelBestItemTutorial();

    ShowButtonHand(false);
    HideSpotLight();
    BlockUIInteraction();
    inventory->ToggleModalClickHideInteraction(false);
    inventory->OnShowCompletedEvent.UnsubscribeAll(this);
    _isShowingBestItemTutorial = true;
    _startedTutorial = false;

    ItemInfoPanel& panel = *ItemInfoPanel::Instance;
    _bestItemCardForTutorial->ItemClickedEvent.Subscribe(this, &Self::PressedItemOnInventory);
    panel.OnShowCompletedEvent.Subscribe(this, &Self::OnItemPanelShowCompleted);
    panel.OnEquipItemPressed.Subscribe(this, &Self::OnPressedEquipItem);
    panel.OnEquipWeaponItemPressed.Subscribe(this, &Self::OnPressedEquipItem);

    const Ref<RectTransform> card = RectOf(_bestItemCardForTutorial);
    ShowSpotlight(card);
    TryScrollToItem(card, {this, [this, card] { MoveHandTo(card); }});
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
    _bestItemCardForTutorial->ItemClickedEvent.UnsubscribeAll(this);
    HideSpotLight();
    _isShowingBestItemTutorial = false;
}

void BestItemEquipTutorial::OnItemPanelShowCompleted()
{
    BlockUIInteraction();
    ItemInfoPanel::Instance->OnShowCompletedEvent.UnsubscribeAll(this);
    ShowSpotlight(ItemInfoPanel::Instance->GetEquipButtonTransform(), HandPosition::Up, false, false);
}

void BestItemEquipTutorial::OnPressedEquipItem()
{
    SaveSystem::Save();
    HideSpotLight();
    CancelBestItemTutorial();
}

void BestItemEquipTutorial::OnInventoryUIClose()
{
    if (IsTargetBestItemEquipped())
        CancelBestItemTutorial();
}

bool BestItemEquipTutorial::IsTargetBestItemEquipped() const
{
    if (!_bestItemCardForTutorial)
        return false;
    BestItemsHandler& best = *PlayerInventoryUI::Instance()->m_BestItemsHandler;
    best.CalculateBestItems();
    return best.IsBestItemEquipped(_bestItemCardForTutorial->TargetItem()->ItemDataReference->m_ItemType);
}

void BestItemEquipTutorial::CancelBestItemTutorial()
{
    _afterMerge.Stop();
    _startedTutorial = false;
    AllowScrolling();
    ShowButtonHand(false);
    StopListening();
    PlayerInventoryUI::Instance()->ToggleModalClickHideInteraction(true);
    if (std::exchange(_isShowingBestItemTutorial, false))
        HideSpotLight();
}

void BestItemEquipTutorial::StopListening()
{
    PlayerInventoryUI& inventory = *PlayerInventoryUI::Instance();
    ItemInfoPanel& panel = *ItemInfoPanel::Instance;
    for (Event<>* event : {&inventory.OnBeforeUIClose, &inventory.OnShowCompletedEvent, &panel.OnShowCompletedEvent,
                           &panel.OnEquipItemPressed, &panel.OnEquipWeaponItemPressed})
        event->UnsubscribeAll(this);
    if (_bestItemCardForTutorial)
        _bestItemCardForTutorial->ItemClickedEvent.UnsubscribeAll(this);
}

void BestItemEquipTutorial::AllowWeaponTutorialToSkip(bool skip)
{
    _skipTutorial = skip;
    if (skip || _startedTutorial)
        ShowButtonHand(!skip);
}

} // namespace Pelanor
