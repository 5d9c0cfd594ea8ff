/*
 * Runs the popup of a timed pack offer, its HUD button and, for store packs, price and purchase.
 * Setup hands over the offer data; Update then writes the countdown from it, while
 * PackOfferData::RefreshValue does the recomputing. Opening blocks the HUD button and suppresses
 * the ad banner; closing lifts the banner, raises OnPopupClosed and brings the HUD button back if
 * the offer still runs. Store packs need their data before OnCreate and Start, because both take
 * another path for a bought pack.
 */
#include "game/liveops/packs/OfferPopUpUI.h"

#include "engine/content/Register.h"
#include "engine/core/Format.h"
#include "engine/text/Text.h"
#include "game/boot/audio/AudioManager.h"
#include "game/liveops/packs/PackOfferData.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/shops/ads/AdManager.h"
#include "game/shops/purchases/PurchaseManager.h"

namespace Pelanor {

using namespace UI;

REGISTER(OfferPopUpUI, m_OpenButtonElement, m_CloseButton, m_ButtonRemainingTimeTxt, m_PopupRemainingTimeTxt);
REGISTER(IAPPackOfferUI, m_PurchaseButton, m_PriceText);

// Prefers the element's own reference and falls back to a component lookup. The result can be
// empty, so callers test it.
Ref<Button> ButtonOf(const Dravenhold::UIElement& element)
{
    return element.m_Button ? Ref<Button>(element.m_Button) : element.GetComponent<Button>();
}

// Offer popups

void OfferPopUpUI::OnCreate()
{
    UIPanel::OnCreate();
    if (m_OpenButtonElement) {
        m_OpenButtonElement->Initialize();
        m_OpenButtonElement->SetObjectActive(false);
        if (const Ref<Button> button = ButtonOf(*m_OpenButtonElement))
            button->OnClick.Subscribe(this, &OfferPopUpUI::OnOpenButtonClicked);
    }
    m_CloseButton->OnClick.Subscribe(this, &OfferPopUpUI::OnCloseButtonClicked);
}

// _packData is stored first, so an override of SetupInternal can already use it.
void OfferPopUpUI::Setup(Ref<PackOfferData> packData)
{
    _packData = packData;
    SetupInternal(packData);
}

void OfferPopUpUI::Update() { RefreshVisual(); }

void OfferPopUpUI::RefreshVisual()
{
    if (!_packData || !_packData->IsOfferAvailable)
        return;
    _tempTimeSpan = TimeSpan::FromTicks(_packData->RepeatTimeData().RemainingTicks);
    // The HUD label moves by the minute; in the last one it shows the seconds left at that moment. It is written at
    // least once, or an offer that starts with less than a minute left would show an empty label.
    const float moved = static_cast<float>(std::abs((_tempTimeSpan - _lastUsedTimeSpan).TotalMinutes()));
    // The absolute difference also catches a jump upwards, as when a new cycle starts. After a
    // write at 1:30 the next comes at 0:30, as 30s.
    if (m_ButtonRemainingTimeTxt && (moved >= 1.0f || !_isLabelSet)) {
        _lastUsedTimeSpan = _tempTimeSpan;
        _isLabelSet = true;
        // 599,999,999 ticks of 100 ns are one tick short of a minute. 26 hours and 5 minutes give
        // 26h.05m, since the total hours do not wrap at a day.
        m_ButtonRemainingTimeTxt->SetText(_tempTimeSpan.ticks <= 599'999'999
                                              ? Format::Composite("{0:00}s", _tempTimeSpan.Seconds())
                                              : Format::Composite("{0:00}h.{1:00}m",
                                                                  static_cast<int64_t>(_tempTimeSpan.TotalHours()),
                                                                  _tempTimeSpan.Minutes()));
    }
    if (m_PopupRemainingTimeTxt && IsVisible())
        m_PopupRemainingTimeTxt->SetText(Format::Composite("{0:00}:{1:00}:{2:00}",
                                                           static_cast<int64_t>(_tempTimeSpan.TotalHours()),
                                                           _tempTimeSpan.Minutes(), _tempTimeSpan.Seconds()));
}

void OfferPopUpUI::OnOpenButtonClicked()
{
    if (WorldUITutorialHandler::IsBlocking())
        return;
    AudioManager::ButtonClick();
    PlayShow();
}

void OfferPopUpUI::OnCloseButtonClicked()
{
    AudioManager::ButtonClick();
    PlayHide();
}

void OfferPopUpUI::BeforeShow()
{
    if (IsVisible())
        return;
    AdManager::Instance->SuppressBanner(this);
    // Blocked until AfterShow, so that a press cannot hide the popup in the middle of its opening.
    m_CloseButton->SetInteractable(false);
    if (m_OpenButtonElement)
        if (const Ref<Button> button = ButtonOf(*m_OpenButtonElement))
            button->SetInteractable(false);
    PopUpAnimationSequence();
}

void OfferPopUpUI::AfterShow()
{
    UIPanel::AfterShow();
    m_CloseButton->SetInteractable(true);
}

void OfferPopUpUI::BeforeHide()
{
    m_CloseButton->SetInteractable(false);
    AdManager::Instance->UnsuppressBanner(this);
}

void OfferPopUpUI::AfterHide()
{
    UIPanel::AfterHide();
    OnPopupClosed.Raise();
    ShowButton();
}

// Lifts the banner and raises the event itself, but makes no ShowButton call, unlike AfterHide.
// For a popup that is not visible nothing is raised.
void OfferPopUpUI::CloseAtOnce()
{
    if (!IsVisible())
        return;
    AdManager::Instance->UnsuppressBanner(this);
    InstantHide();
    OnPopupClosed.Raise();
}

void OfferPopUpUI::ShowButton()
{
    if (!_packData)
        return;
    // Brings IsOfferAvailable up to date first, or the button of an offer that ended behind the
    // open popup could return.
    _packData->RefreshValue();
    if (!_packData->IsOfferAvailable || !m_OpenButtonElement)
        return;
    if (const Ref<Button> button = ButtonOf(*m_OpenButtonElement))
        button->SetInteractable(true);
    m_OpenButtonElement->Show();
}

bool OfferPopUpUI::IsAvailableNow() { return _packData && _packData->CanShowAsStartingPopup(); }

// Store packs

void IAPPackOfferUI::SetupInternal(Ref<PackOfferData> packData)
{
    _data = dynamic_cast<IAPPackOfferData*>(packData.Get());
}

// False without store data, so a missing pack is treated as not bought.
bool IAPPackOfferUI::IsBought() const { return _data && _data->IsPurchased(); }

void IAPPackOfferUI::OnCreate()
{
    // A bought pack skips the offer setup, so the open and close buttons get no click handlers.
    if (!IsBought())
        return OfferPopUpUI::OnCreate();
    if (m_OpenButtonElement)
        m_OpenButtonElement->SetObjectActive(false);
    // The panel still starts hidden, whatever its scene says, or a bought pack's popup would stay on screen.
    UIPanel::OnCreate();
}

void IAPPackOfferUI::Start()
{
    if (IsBought())
        return;
    if (_data)
        _data->RegisterForFastForwardCallback();
    if (m_PurchaseButton)
        m_PurchaseButton->OnClick.Subscribe(this, &IAPPackOfferUI::OnPurchaseClicked);
    // Subscribing before the test leaves no gap: products that arrive later raise the event, and
    // those already there are handled at once.
    PurchaseManager::Instance->OnStoreProductRetrieved.Subscribe(this, &IAPPackOfferUI::OnStoreProductRetrieved);
    if (PurchaseManager::IsIapInitialized)
        OnStoreProductRetrieved();
    OfferPopUpUI::Start();
}

void IAPPackOfferUI::OnDestroy()
{
    if (PurchaseManager::Instance)
        PurchaseManager::Instance->OnStoreProductRetrieved.UnsubscribeAll(this);
    OfferPopUpUI::OnDestroy();
}

void IAPPackOfferUI::BeforeShow()
{
    Log::Info("[WP] : before show-6");
    OfferPopUpUI::BeforeShow();
    Log::Info("[WP] : before show-7");
    // Runs even if the base returned early for a visible popup, so the price is refreshed then
    // too.
    UpdateButtonPrice();
}

void IAPPackOfferUI::UpdateButtonPrice()
{
    if (!m_PurchaseButton || !_data || !m_PriceText)
        return;
    m_PriceText->SetText(PurchaseManager::Instance->GetPrice(_data->IAPItem()));
}

void IAPPackOfferUI::OnPurchaseClicked()
{
    AudioManager::ButtonClick();
    if (_data)
        PurchaseManager::Instance->InitiatePurchase(_data->IAPItem());
}

} // namespace Pelanor
