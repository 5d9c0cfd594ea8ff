#include "game/chests/station/ChestOpenerUI.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/slots/ChestManager.h"
#include "game/chests/slots/TreasureChestData.h"
#include "game/chests/station/TreasureChestStation.h"
#include "game/data/currencies/Currency.h"
#include "game/ui/ads/AdButton.h"
#include "game/ui/bottombar/BottomBarButtons.h"

namespace Pelanor {

using enum TreasureChestSlotType;

REGISTER(TreasureChestUISlot, m_ChestPreviewImage, m_Button, m_CurrencyObject, m_CurrencyText, m_TimerText,
         m_VisualStates);
REGISTER(ChestOpenerUI, m_CloseButton, m_TreasureChestSlots);
REGISTER(TreasureChestSlotPopupUI, m_ChestIconImage, m_BuyButton, m_BuyText, m_WatchAd, m_CloseButton, m_TimerText,
         m_CardShowSfx);

static void OpenChest(TreasureChestSlotData& slot, std::string_view method)
{
    AnalyticsController::SendTreasureChestEvent(slot.TreasureChestData->Name(),
                                                AnalyticsController::ChestStateEnum::Opened, method);
    slot.OpenChestOnSlot();
}

void TreasureChestUISlot::Initialize(TreasureChestSlotData& slot)
{
    if (_treasureChestSlotData == &slot)
        return;
    if (_treasureChestSlotData) {
        _treasureChestSlotData->OnStateChanged.UnsubscribeAll(this);
        _treasureChestSlotData->OnTickUpdate.UnsubscribeAll(this);
    } else {
        m_Button->OnClick.Subscribe(this, &TreasureChestUISlot::SlotPressed);
    }
    _treasureChestSlotData = &slot;
    slot.OnStateChanged.Subscribe(this, &TreasureChestUISlot::RefreshUI);
    slot.OnTickUpdate.Subscribe(this, &TreasureChestUISlot::TickUpdateSlot);
    RefreshUI();
}

void TreasureChestUISlot::RefreshUI()
{
    const TreasureChestSlotData& slot = *_treasureChestSlotData;
    Chests::VisualState::Show(m_VisualStates, slot.State());
    m_Button->SetInteractable(slot.IsInteractable());
    m_CurrencyObject->SetActive(slot.State() == Unlockable);
    m_CurrencyText->SetText(slot.GetSlotBuyAmount());
    const bool hasChest = slot.State() == Openable || slot.State() == InProgress;
    m_ChestPreviewImage->SetObjectActive(hasChest);
    if (hasChest)
        m_ChestPreviewImage->SetSprite(slot.TreasureChestData->chestIcon);
}

void TreasureChestUISlot::SlotPressed()
{
    AudioManager::ButtonClick();
    TreasureChestSlotData& slot = *_treasureChestSlotData;
    if (slot.State() == Openable)
        OpenChest(slot, "TimeComplete");
    else if (slot.State() == InProgress)
        TreasureChestSlotPopupUI::Instance->InitializeAndShow(slot);
    else if (slot.State() == Unlockable && ChestManager::UnlockByCurrency(slot.SlotUnlockData()))
        slot.UnlockSlot();
}

void ChestOpenerUI::OnCreate()
{
    UIPanel::OnCreate();
    Instance = this;
    m_CloseButton->OnClick.Subscribe(this, &ChestOpenerUI::PlayHide);
    if (ChestManager::Instance->IsInitialized)
        OnDataInitialized(ChestManager::Instance->TreasureChestSlots());
    else
        ChestManager::Instance->OnDataInitialized.Subscribe(this, &ChestOpenerUI::OnDataInitialized);
}

void ChestOpenerUI::OnDataInitialized(std::vector<TreasureChestSlotData>& slots)
{
    for (int i = 0; i < Count(m_TreasureChestSlots); ++i) {
        m_TreasureChestSlots[i]->SetObjectActive(InRange(slots, i));
        if (InRange(slots, i))
            m_TreasureChestSlots[i]->Initialize(slots[i]);
    }
}

void ChestOpenerUI::BeforeShow()
{
    if (const Ref<BottomBarButtons> bar = FindComponent<BottomBarButtons>(Inactive::Include))
        bar->ActivateSneakyVisibility();
}

void ChestOpenerUI::BeforeHide()
{
    if (const Ref<BottomBarButtons> bar = FindComponent<BottomBarButtons>(Inactive::Include))
        bar->DeactivateSneakyVisibility();
    if (const Ref<NPCZoomInController> zoom = FindComponent<NPCZoomInController>())
        zoom->ZoomOut();
}

void TreasureChestSlotPopupUI::OnCreate()
{
    UIPanel::OnCreate();
    if (!Instance)
        Instance = this;
    m_BuyButton->OnClick.Subscribe(this, &TreasureChestSlotPopupUI::OnClickBuyButton);
    m_WatchAd->OnClick.Subscribe(this, &TreasureChestSlotPopupUI::OnClickAdButton);
    m_CloseButton->OnClick.Subscribe(this, &TreasureChestSlotPopupUI::PlayHide);
}

void TreasureChestSlotPopupUI::InitializeAndShow(TreasureChestSlotData& slot)
{
    if (_disablePopup)
        return;
    _slotData = &slot;
    m_ChestIconImage->SetSprite(slot.TreasureChestData->chestIcon);
    m_BuyText->SetText(slot.GetChestBuyAmount());
    PlayShow();
}

void TreasureChestSlotPopupUI::Update()
{
    if (_slotData && _slotData->State() == InProgress)
        _slotData->SetRemainingTime(m_TimerText);
}

void TreasureChestSlotPopupUI::OnClickBuyButton()
{
    if (!_slotData)
        return;
    const Ref<Currency> currency = _slotData->TreasureChestData->ChestBuyCost.m_Currency;
    if (ChestManager::UnlockByCurrency({currency, _slotData->GetAmountOverTime()}))
        ChestOpen(currency->CurrencyName);
    else
        PlayHide();
}

void TreasureChestSlotPopupUI::OnClickAdButton()
{
    if (!_slotData)
        return;
    AudioManager::ButtonClick();
    AdManager::Instance->ShowRewardedAd(RVAdID::RV_TREASURE_CHEST_OPEN, {this, [this] { ChestOpen("Ad"); }});
}

void TreasureChestSlotPopupUI::ChestOpen(std::string_view openMethod)
{
    if (!_slotData)
        return;
    AudioManager::Play(m_CardShowSfx);
    OpenChest(*_slotData, openMethod);
    PlayHide();
}

} // namespace Pelanor
