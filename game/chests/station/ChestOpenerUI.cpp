/*
 * Runs the screen where the station's chest slots are tapped, and the popup that offers to open a
 * chest early. Slot data comes from ChestManager through OnDataInitialized, which hands each slot
 * to a button; while shown, the button redraws itself when its slot raises OnStateChanged. A tap
 * goes the other way: by the slot's state it opens the chest, shows the popup or pays to unlock
 * the slot. Buttons and popup hold plain pointers into the same slot data, so each must drop its
 * handlers before it turns to another slot.
 */
#include "game/chests/station/ChestOpenerUI.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/ui/UINavigator.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/levels/LevelController.h"
#include "game/chests/slots/ChestManager.h"
#include "game/chests/slots/TreasureChestData.h"
#include "game/chests/station/TreasureChestStation.h"
#include "game/data/currencies/Currency.h"
#include "game/ui/ads/AdButton.h"
#include "game/ui/bottombar/BottomBarButtons.h"

namespace Pelanor {

using enum TreasureChestSlotType;

REGISTER(TreasureChestUISlot, m_ChestPreviewImage, m_Button, m_AdButton, m_CurrencyObject, m_CurrencyText, m_TimerText,
         m_VisualStates);
REGISTER(ChestOpenerUI, m_CloseButton, m_TreasureChestSlots);
REGISTER(TreasureChestSlotPopupUI, m_ChestIconImage, m_BuyButton, m_BuyText, m_WatchAd, m_CloseButton, m_TimerText,
         m_CardShowSfx);

// Reports first and opens second, while the slot still names the chest being opened.
static void OpenChest(TreasureChestSlotData& slot, std::string_view method)
{
    AnalyticsController::SendTreasureChestEvent(slot.TreasureChestData->Name(),
                                                AnalyticsController::ChestStateEnum::Opened, method);
    slot.OpenChestOnSlot();
}

void TreasureChestUISlot::Initialize(TreasureChestSlotData& slot)
{
    // Both this screen and the station pass the slots in, so being given the same slot again must
    // change nothing.
    if (_treasureChestSlotData == &slot)
        return;
    // Must run before the pointer changes, because the handlers are taken off whichever slot the
    // pointer names.
    UnbindEvents();
    _treasureChestSlotData = &slot;
    // A hidden button only remembers its slot; OnEnable binds and redraws it later.
    if (IsActiveAndEnabled()) {
        BindEvents();
        RefreshUI();
    }
}

void TreasureChestUISlot::AddChestToSlot(Ref<TreasureChestData> chest)
{
    // Until Initialize has given the button a slot, there is nothing to put the chest in.
    if (_treasureChestSlotData)
        _treasureChestSlotData->AssignChest(chest);
}

// A hidden screen's slots stop listening, and catch up when shown again.
void TreasureChestUISlot::OnEnable()
{
    BindEvents();
    if (_treasureChestSlotData)
        RefreshUI();
    m_AdButton->OnClick.Subscribe(this, &TreasureChestUISlot::SlotPressed);
}

void TreasureChestUISlot::OnDisable()
{
    UnbindEvents();
    m_AdButton->OnClick.UnsubscribeAll(this);
}

void TreasureChestUISlot::BindEvents()
{
    // OnEnable and Initialize both lead here, and the flag keeps the same handlers from being
    // added twice.
    if (_isBound || !_treasureChestSlotData)
        return;
    _isBound = true;
    _treasureChestSlotData->OnStateChanged.Subscribe(this, &TreasureChestUISlot::RefreshUI);
    _treasureChestSlotData->OnTickUpdate.Subscribe(this, &TreasureChestUISlot::TickUpdateSlot);
}

void TreasureChestUISlot::UnbindEvents()
{
    // The exchange clears the flag and returns its old value, so a second call ends here. A set
    // flag also proves that there is a slot, since BindEvents checks the pointer before setting
    // it.
    if (!std::exchange(_isBound, false))
        return;
    _treasureChestSlotData->OnStateChanged.UnsubscribeAll(this);
    _treasureChestSlotData->OnTickUpdate.UnsubscribeAll(this);
}

void TreasureChestUISlot::RefreshUI()
{
    // Everything goes off before one visual goes on: a slot passing from InProgress to Openable
    // loses the first look and gains the second. A state without an entry leaves them all hidden.
    for (const Chests::VisualState& visual : m_VisualStates)
        visual.state->SetActive(false);
    const auto shown = std::ranges::find(m_VisualStates, _treasureChestSlotData->State(), &Chests::VisualState::Type);
    if (shown != m_VisualStates.end())
        shown->state->SetActive(true);
    UpdateButtonInteraction();
    UpdateUnlockableCurrency();
    UpdateChestImage();
}

void TreasureChestUISlot::UpdateButtonInteraction()
{
    // The ad button would make the button interactable again at its next refresh.
    if (_treasureChestSlotData->IsInteractable())
        m_AdButton->EnableRefresh();
    else
        m_AdButton->DisableRefresh();
    m_Button->SetInteractable(_treasureChestSlotData->IsInteractable());
    m_AdButton->SetEnabled(_treasureChestSlotData->IsInteractable());
}

void TreasureChestUISlot::UpdateUnlockableCurrency()
{
    m_CurrencyObject->SetActive(_treasureChestSlotData->State() == Unlockable);
    m_CurrencyText->SetText(_treasureChestSlotData->GetSlotBuyAmount());
}

void TreasureChestUISlot::UpdateChestImage()
{
    const TreasureChestSlotData& slot = *_treasureChestSlotData;
    // The chest's data is read only in these two states; in the others the slot may hold no chest.
    const bool hasChest = slot.State() == Openable || slot.State() == InProgress;
    m_ChestPreviewImage->SetObjectActive(hasChest);
    if (hasChest)
        m_ChestPreviewImage->SetSprite(slot.TreasureChestData->chestIcon);
}

// Picks the action from the state at the moment of the tap. A Locked or UnlockedAndEmpty slot
// gives the click sound and nothing more.
void TreasureChestUISlot::SlotPressed()
{
    AudioManager::ButtonClick();
    TreasureChestSlotData& slot = *_treasureChestSlotData;
    if (slot.State() == Openable)
        OpenChest(slot, "TimeComplete");
    else if (slot.State() == InProgress)
        TreasureChestSlotPopupUI::Instance->InitializeAndShow(slot);
    else if (slot.State() == Unlockable)
        UnlockSlot();
}

// A short balance has the manager offer the top-up instead.
void TreasureChestUISlot::UnlockSlot()
{
    if (ChestManager::UnlockByCurrency(_treasureChestSlotData->SlotUnlockData()))
        _treasureChestSlotData->UnlockSlot();
}

void ChestOpenerUI::OnCreate()
{
    UIPanel::OnCreate();
    m_CloseButton->OnClick.Subscribe(this, &ChestOpenerUI::OnCloseButtonClicked);
    InitializeSlotsFromChestManager();
    // The bottom bar and the station are looked for only when the gameplay scene is there. A
    // screen created earlier waits for the event.
    if (LevelController::Instance && LevelController::Instance->IsGameplaySceneLoaded)
        InitializeBottomBar();
    else
        LevelController::OnGameplaySceneLoaded.Subscribe(this, &ChestOpenerUI::InitializeBottomBar);
    Instance = this;
}

void ChestOpenerUI::OnDestroy()
{
    // The manager may be gone before this screen, so it is tested before the handler is removed.
    if (ChestManager::Instance)
        ChestManager::Instance->OnDataInitialized.UnsubscribeAll(this);
    UIPanel::OnDestroy();
}

void ChestOpenerUI::InitializeSlotsFromChestManager()
{
    // Slots that are ready are taken at once; otherwise the event delivers them to the same
    // method.
    if (ChestManager::Instance->IsInitialized)
        OnDataInitialized(ChestManager::Instance->TreasureChestSlots());
    else
        ChestManager::Instance->OnDataInitialized.Subscribe(this, &ChestOpenerUI::OnDataInitialized);
}

void ChestOpenerUI::InitializeBottomBar()
{
    // Drops the subscription that may have led here, so that a later scene load does not repeat
    // the search.
    LevelController::OnGameplaySceneLoaded.UnsubscribeAll(this);
    _bottomBarButtons = FindComponent<BottomBarButtons>(Inactive::Include);
    const Ref<TreasureChestStation> station = FindComponent<TreasureChestStation>(Inactive::Include);
    // Stays null without a station or its zoom controller, which OnCloseButtonClicked allows for.
    _ncpZoomInController = station ? station->GetComponent<NPCZoomInController>() : nullptr;
}

void ChestOpenerUI::OnDataInitialized(std::vector<TreasureChestSlotData>& slots)
{
    // A view of the caller's vector and not a copy. If that vector reallocated, this span and the
    // buttons' pointers would dangle.
    _slotDataReferences = slots;
    // With four buttons and three slots, i from 0 to 2 shows a button and gives it slots[i], while
    // i = 3 is hidden. Slots beyond the last button get none.
    for (int i = 0; i < Count(m_TreasureChestSlots); ++i) {
        // A row drawn with more buttons than the station has slots hides the spare ones.
        m_TreasureChestSlots[i]->SetObjectActive(InRange(slots, i));
        if (InRange(slots, i))
            m_TreasureChestSlots[i]->Initialize(slots[i]);
    }
}

void ChestOpenerUI::OnCloseButtonClicked()
{
    UINavigator::Instance->Close(Id());
    // The crab may still be standing in the trigger, so no exit event can be relied on to move the
    // camera back.
    if (_ncpZoomInController)
        _ncpZoomInController->ZoomOut();
}

void ChestOpenerUI::BeforeShow()
{
    // Null until InitializeBottomBar has found the bar.
    if (_bottomBarButtons)
        _bottomBarButtons->ActivateSneakyVisibility();
}

void ChestOpenerUI::BeforeHide()
{
    if (_bottomBarButtons)
        _bottomBarButtons->DeactivateSneakyVisibility();
}

void TreasureChestSlotPopupUI::OnCreate()
{
    UIPanel::OnCreate();
    // The first popup created keeps this place; a later one does not take it over.
    if (!Instance)
        Instance = this;
}

void TreasureChestSlotPopupUI::InitializeAndShow(TreasureChestSlotData& slot)
{
    // A disabled popup returns before touching its slot or its handlers.
    if (_disablePopup)
        return;
    // Shown again for another slot, it stops hearing the one it had.
    if (_slotData && _slotData != &slot)
        _slotData->OnTickUpdate.UnsubscribeAll(this);
    _slotData = &slot;
    // Clears what an earlier show without a hide may have left, so that BindEvents adds each
    // handler once.
    UnBindEvents();
    BindEvents();
    m_ChestIconImage->SetSprite(slot.TreasureChestData->chestIcon);
    m_BuyText->SetText(slot.GetChestBuyAmount());
    PlayShow();
}

void TreasureChestSlotPopupUI::BindEvents()
{
    _slotData->OnTickUpdate.Subscribe(this, &Self::UpdateTimer);
    m_BuyButton->OnClick.Subscribe(this, &Self::OnClickBuyButton);
    m_WatchAd->OnClick.Subscribe(this, &Self::OnClickAdButton);
    m_CloseButton->OnClick.Subscribe(this, &Self::OnCloseButtonClicked);
}

// The buttons let go too, so that a late tap on a hiding popup opens nothing.
void TreasureChestSlotPopupUI::UnBindEvents()
{
    if (_slotData)
        _slotData->OnTickUpdate.UnsubscribeAll(this);
    m_BuyButton->OnClick.UnsubscribeAll(this);
    m_WatchAd->OnClick.UnsubscribeAll(this);
    m_CloseButton->OnClick.UnsubscribeAll(this);
}

void TreasureChestSlotPopupUI::UpdateTimer()
{
    if (_slotData)
        _slotData->SetRemainingTime(m_TimerText);
}

void TreasureChestSlotPopupUI::OnClickBuyButton()
{
    if (!_slotData)
        return;
    // The chest names the currency and the slot gives the amount at the moment of the tap. A
    // refused payment hides the popup and leaves the chest closed.
    const Ref<Currency> currency = _slotData->TreasureChestData->ChestBuyCost.m_Currency;
    if (ChestManager::UnlockByCurrency({currency, _slotData->GetAmountOverTime()}))
        ChestOpen(currency->CurrencyName);
    else
        PlayHide();
}

void TreasureChestSlotPopupUI::OnClickAdButton()
{
    if (!_slotData || !m_WatchAd->IsAdButton())
        return;
    AudioManager::ButtonClick();
    // The tap itself opens nothing; the chest opens in the callback. Hiding the popup does not
    // clear _slotData, so the callback can still find the slot afterwards.
    AdManager::Instance->ShowRewardedAd(RVAdID::RV_TREASURE_CHEST_OPEN, {this, [this] { ChestOpen("Ad"); }});
}

// Both the purchase and the ad end here. The method passed on to analytics is the currency's name
// or "Ad".
void TreasureChestSlotPopupUI::ChestOpen(std::string_view openMethod)
{
    if (!_slotData)
        return;
    AnalyticsController::SendTreasureChestEvent(_slotData->TreasureChestData->Name(),
                                                AnalyticsController::ChestStateEnum::Opened, openMethod);
    AudioManager::Play(m_CardShowSfx, 1);
    _slotData->OpenChestOnSlot();
    // Leads to BeforeHide, which takes the handlers off the slot and the buttons.
    PlayHide();
}

} // namespace Pelanor
