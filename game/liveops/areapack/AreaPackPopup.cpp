/*
 * Offers the pack of the newest unlocked area after the player enters the base, and runs the popup
 * that shows it. The manager listens for the homecoming, waits in a routine, looks the pack up
 * again and hands it to the popup through its static instance. The popup builds the pack's card,
 * flies in, and on any close flies into its button before the base panel hides. The show and hide
 * sequences move the same rectangle, so each kills the other before it starts.
 */
#include "game/liveops/areapack/AreaPackPopup.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Timeline.h"
#include "engine/tween/Tween.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/loading/SceneLoadingUI.h"
#include "game/data/areas/AreaManager.h"
#include "game/shops/catalogue/ShopData.h"
#include "game/shops/catalogue/ShopPacks.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "game/shops/sections/PackSections.h"
#include "game/ui/effects/FlyIntoButton.h"
#include "game/ui/popups/PopupControls.h"
#include "game/world/bases/PlayerBaseOperations.h"

namespace Pelanor {

using namespace UI;

REGISTER(AreaPackPopupManager, m_DelayTime);
REGISTER(InGameAreaPopupUI, m_CloseButton, m_PackContainer, m_OpenButtonRect, m_DimmedScreen, m_PopUpRect,
         m_PopParticle);

// Offering

void AreaPackPopupManager::Start()
{
    if (PlayerBaseOperations::Instance)
        PlayerBaseOperations::Instance->PlayerEnterBaseEvent.Subscribe(
            this, &AreaPackPopupManager::TryShowPopupForLatestUnlockedArea);
}

void AreaPackPopupManager::OnDestroy()
{
    // A wait still pending must end here, since it would go on to use this component.
    _delayTween.Stop();
    if (PlayerBaseOperations::Instance)
        PlayerBaseOperations::Instance->PlayerEnterBaseEvent.Unsubscribe(
            this, &AreaPackPopupManager::TryShowPopupForLatestUnlockedArea);
}

void AreaPackPopupManager::TryShowPopupForLatestUnlockedArea()
{
    // The crab waking up in its nest, under the loading screen, is no homecoming.
    if (!LevelController::Instance || !LevelController::Instance->IsLevelLoaded ||
        (SceneLoadingUI::Instance && SceneLoadingUI::Instance->IsShowing))
        return;
    // From here on a true result of GetValidPackForLatestUnlockedArea means there is nothing to
    // offer, so it leads to the return.
    const int area = AreaManager::Instance->GetLatestUnlockedAreaNumber();
    Ref<AreaPack> pack;
    if (area == _shownAreaNumberThisSession || GetValidPackForLatestUnlockedArea(area, pack))
        return;
    // At most one offer is pending: coming home again during the wait drops the old routine and
    // starts the delay afresh.
    _delayTween.Stop();
    _delayTween = StartRoutine(OfferWhenFree(area));
}

Routine AreaPackPopupManager::OfferWhenFree(int areaNumber)
{
    co_await RealSeconds(m_DelayTime);
    // The screen is tested after the delay, so the answer holds at the moment of the offer and not
    // two seconds earlier.
    co_await Until(MayOfferPopup);
    // Bought, or offered by another homecoming, while it waited.
    Ref<AreaPack> pack;
    if (areaNumber != _shownAreaNumberThisSession && !GetValidPackForLatestUnlockedArea(areaNumber, pack))
        ShowPopup(pack, areaNumber);
}

Ref<AreaPack> AreaPackPopupManager::GetPackForAreaNumber(int areaNumber) const
{
    // Both chapter and area number must match. Null entries are skipped, the first match wins, and
    // an area without a pack gives null.
    const ChapterId chapter = LevelManager::Instance->CurrentChapterId();
    for (const Ref<AreaPack>& pack : PurchaseManager::Instance->ShopData()->GetAreaPacksForCurrentChapter())
        if (pack && pack->UnlockAtArea.Chapter == chapter && pack->UnlockAtArea.AreaNumber == areaNumber)
            return pack;
    return nullptr;
}

bool AreaPackPopupManager::GetValidPackForLatestUnlockedArea(int areaNumber, Ref<AreaPack>& pack) const
{
    pack = GetPackForAreaNumber(areaNumber);
    return !pack || pack->IsPurchased() || !pack->IsUnlocked();
}

Ref<AreaPack> AreaPackPopupManager::GetLastUnlockedAreaPack() const
{
    // With area 4 newest, no pack for 4 and the pack for 3 already bought, area 2 is tried next,
    // then 1. Below 1 the search ends with null.
    for (int area = AreaManager::Instance->GetLatestUnlockedAreaNumber(); area >= 1; --area)
        if (Ref<AreaPack> pack; !GetValidPackForLatestUnlockedArea(area, pack))
            return pack;
    return nullptr;
}

void AreaPackPopupManager::ShowPopup(Ref<AreaPack> pack, int areaNumber)
{
    // Noted before the popup is asked, so the same area is not offered again even when there is no
    // popup to show it.
    _shownAreaNumberThisSession = areaNumber;
    if (InGameAreaPopupUI::Instance)
        InGameAreaPopupUI::Instance->Show(pack);
}

// The popup

void InGameAreaPopupUI::OnCreate()
{
    UIPanel::OnCreate();
    Instance = this;
    // Read before the first show moves the panel, because PlayShow flies back to this position.
    _initialPopUpRectPos = m_PopUpRect->AnchoredPosition();
    m_CloseButton->OnClick.Subscribe(this, [this] {
        AudioManager::ButtonClick();
        PlayHide();
    });
    _closeRect = m_CloseButton->GetComponent<RectTransform>();
}

void InGameAreaPopupUI::OnDestroy()
{
    // Another popup may have taken the place since, and it must stay registered.
    if (Instance == this)
        Instance = nullptr;
    if (_areaPack)
        _areaPack->OnPackPurchased.Unsubscribe(this, &InGameAreaPopupUI::OnPackPurchased);
    if (_currentPackUI)
        Destroy(_currentPackUI->GetSceneObject());
    UIPanel::OnDestroy();
}

void InGameAreaPopupUI::Show(Ref<AreaPack> pack)
{
    // A pack without a card has nothing to show.
    if (!pack || !pack->PackUITemplate || !pack->PackUITemplate.Get()) {
        Log::Warning("The area pack '{}' has no card to show", pack ? pack->Name() : "");
        return;
    }
    // Without this, buying the earlier pack would close a popup that now shows another one, and
    // showing the same pack twice would subscribe twice.
    if (_areaPack)
        _areaPack->OnPackPurchased.Unsubscribe(this, &InGameAreaPopupUI::OnPackPurchased);
    _areaPack = pack;
    pack->OnPackPurchased.Subscribe(this, &InGameAreaPopupUI::OnPackPurchased);
    if (_currentPackUI)
        Destroy(_currentPackUI->GetSceneObject());
    const Ref<SceneObject> card = Instantiate(pack->PackUITemplate, m_PackContainer);
    _currentPackUI = card->GetComponent<AreaPackUI>();
    if (_currentPackUI)
        _currentPackUI->Init(pack);
    pack->SetPopupAsShowed();
    PlayShow();
}

Sequence InGameAreaPopupUI::PlayShow()
{
    // A hide still in flight would end by hiding the panel that is now being shown. Its flag has
    // to be cleared too, or PlayHide would return early and the popup could not be closed.
    _hideSequence.Kill();
    _isFlying = false;
    m_PopUpRect->SetAnchoredPosition({-450, -1050});
    m_PopUpRect->SetLocalScale(Vec3(0));
    _closeRect->SetLocalScale(Vec3(0));
    m_CloseButton->SetInteractable(false);
    // The caller gets the base panel's sequence, not the flight built below.
    const Sequence show = UIPanel::PlayShow();
    _showSequence.Kill();
    // The three tweens start together, and the callback follows the longest of them, at 0.5
    // seconds.
    _showSequence = Sequence::Create(this)
                        .Unscaled()
                        .Insert(0, Tween::Scale(m_PopUpRect, 1, 0.5f).SetEase(Ease::OutBack))
                        .Insert(0, Tween::AnchoredMove(m_PopUpRect, _initialPopUpRectPos, 0.3f).SetEase(Ease::OutQuad))
                        .Insert(0, Tween::Scale(_closeRect, 1, 0.25f))
                        .AppendCallback(this, [this] {
                            if (const Ref<Timeline> timeline = m_PopUpRect->GetComponentInChildren<Timeline>())
                                timeline->Play();
                        });
    return show;
}

void InGameAreaPopupUI::AfterShow() { m_CloseButton->SetInteractable(true); }

void InGameAreaPopupUI::OnModalClick()
{
    if (_isModalEnabled && IsVisible())
        PlayHide();
}

void InGameAreaPopupUI::OnPackPurchased()
{
    // The subscription outlives the close, so a purchase made elsewhere also arrives here while
    // the popup is hidden.
    if (IsVisible())
        PlayHide();
}

Sequence InGameAreaPopupUI::HideSequence()
{
    // Built when needed, so that a close at any moment finds one, and aimed at where the button is now.
    return FlyIntoButton::Hide(this, m_PopUpRect, _closeRect, nullptr, m_OpenButtonRect);
}

Sequence InGameAreaPopupUI::PlayHide()
{
    // Bought while it flies: starting over would send it back along its path.
    if (_isFlying)
        return _hideSequence;
    _isFlying = true;
    _isAnimating = true;
    m_CloseButton->SetInteractable(false);
    // A close in the middle of the show flies from wherever the show had got to.
    _showSequence.Kill();
    _hideSequence.Kill();
    // The base hide runs only once the flight has ended. The call names UIPanel because a plain
    // PlayHide would come back to this override and start another flight.
    _hideSequence = HideSequence().AppendCallback(this, [this] {
        _isFlying = false;
        UIPanel::PlayHide();
        PlayButtonPop();
    });
    return _hideSequence;
}

void InGameAreaPopupUI::PlayButtonPop()
{
    if (m_OpenButtonRect && !_buttonPopSequence.IsPlaying())
        _buttonPopSequence = FlyIntoButton::PopButton(this, m_OpenButtonRect, m_PopParticle);
}

} // namespace Pelanor
