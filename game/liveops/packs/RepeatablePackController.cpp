/*
 * Connects one pack offer to the scene: every frame the pack is refreshed, and when its
 * availability flips, the clock's event makes the controller bring the HUD button and popup into
 * line. The subscription lasts only while the component is enabled. The store variant refreshes
 * the pack only as long as its reward can be had, and afterwards takes popup and button away by
 * itself.
 */
#include "game/liveops/packs/RepeatablePackController.h"

#include "engine/content/Register.h"
#include "framework/ui/UIElement.h"
#include "game/liveops/packs/OfferPopUpUI.h"
#include "game/liveops/packs/PackOfferData.h"

namespace Pelanor {

using namespace Controllers;
using namespace UI;

REGISTER(RepeatablePackController, m_PackOfferData, m_OfferPopUI, m_OpenButtonElement);
REGISTER(IAPPackController);

void RepeatablePackController::OnCreate()
{
    m_OfferPopUI->Setup(m_PackOfferData);
    m_PackOfferData->RepeatTimeData().ResetData();
}

void RepeatablePackController::OnEnable()
{
    m_PackOfferData->RepeatTimeData().OnOfferStateChanged.Subscribe(
        this, &RepeatablePackController::SyncOfferVisibilityState);
}

void RepeatablePackController::OnDisable()
{
    m_PackOfferData->RepeatTimeData().OnOfferStateChanged.Unsubscribe(
        this, &RepeatablePackController::SyncOfferVisibilityState);
}

void RepeatablePackController::Update() { m_PackOfferData->RefreshValue(); }

void RepeatablePackController::Unlock()
{
    if (!m_PackOfferData->IsUnlocked())
        m_PackOfferData->SetAsUnlocked(true);
}

void RepeatablePackController::UnlockAndShow()
{
    // Unlocking sets the flag tested here, so later calls return early and the popup opens by this
    // route only on the first unlock.
    if (m_PackOfferData->IsUnlocked())
        return;
    Unlock();
    m_OfferPopUI->PlayShow();
}

void RepeatablePackController::HideOfferButton()
{
    if (!m_OpenButtonElement || !m_OpenButtonElement->GetSceneObject()->IsActiveSelf())
        return;
    if (const Ref<Button> button = ButtonOf(*m_OpenButtonElement))
        button->SetInteractable(false);
    m_OpenButtonElement->Hide();
}

void RepeatablePackController::SyncOfferVisibilityState()
{
    const bool available = m_PackOfferData->IsOfferAvailable;
    if (!CanShowOfferButton())
        return HideOfferButton();
    // The popup's own answer decides here, not `available`. An open popup whose offer still runs
    // falls through and stays untouched.
    if (!m_OfferPopUI->IsVisible() && m_OfferPopUI->IsAvailableNow())
        return m_OfferPopUI->ShowButton();
    if (available)
        return;
    if (m_OfferPopUI->IsVisible()) {
        if (m_OpenButtonElement) {
            if (const Ref<Button> button = ButtonOf(*m_OpenButtonElement))
                button->SetInteractable(false);
            m_OpenButtonElement->Hide();
        }
        m_OfferPopUI->PlayHide();
        if (m_OpenButtonElement && m_OpenButtonElement->GetSceneObject()->IsActiveSelf())
            HideOfferButton();
        return;
    }
    HideOfferButton();
}

// Store packs

void IAPPackController::Update()
{
    if (m_PackOfferData->IsRewardAvailable()) {
        _hasHiddenUnavailableOffer = false;
        m_PackOfferData->RefreshValue();
        return;
    }
    // Bought (or tried and taken away): a sequence may be waiting on the popup, so it closes as a close.
    m_OfferPopUI->CloseAtOnce();
    // No refresh happens on this path, so the clock's event cannot be relied on to hide the
    // button. The flag limits the hiding to once per loss of the reward.
    if (!_hasHiddenUnavailableOffer) {
        HideOfferButton();
        _hasHiddenUnavailableOffer = true;
    }
}

void IAPPackController::UnlockAndShow()
{
    if (m_PackOfferData->IsRewardAvailable())
        RepeatablePackController::UnlockAndShow();
}

} // namespace Pelanor
