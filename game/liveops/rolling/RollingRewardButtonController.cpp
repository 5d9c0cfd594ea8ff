/*
 * Keeps the sidebar button in step with the offer and opens the popup from it. The manager's
 * events, the unlock key and clicks all lead to a fresh check of the manager's state, and
 * _isButtonVisible remembers the outcome so that show and hide animations play only on a change.
 * While the button is visible, Update rewrites the time left. The second class reuses this
 * machinery but shows its button without activating the offer and works without a loader.
 */
#include "game/liveops/rolling/RollingRewardButtonController.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "framework/ui/UIElement.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/liveops/rolling/RollingRewardManager.h"
#include "game/liveops/rolling/RollingSnakeUIManager.h"
#include "game/ui/buttons/PopupButtonLoader.h"
#include "game/ui/unlock/NewFeatureUnlock.h"

namespace Pelanor {

REGISTER(RollingRewardButtonController, m_OpenButtonElement, m_RollingSnakeUI, m_RollingOfferUnlockKey,
         m_BlessingButtonFeatureUnlock, m_TimerPanel, m_RemainingTimeText, ShowUI);
REGISTER(RollingRewardButtonUI);

namespace {

RollingRewardManager* Manager() { return RollingRewardManager::Instance.Get(); }

} // namespace

Ref<Button> RollingRewardButtonController::ElementButton() const
{
    // The element may not have been created yet, so its own button field can still be empty.
    return m_OpenButtonElement ? m_OpenButtonElement->GetComponent<Button>() : nullptr;
}

// Leaves the button hidden and wired up; Start decides whether it appears. A missing element is
// logged but does not stop the manager's events from being subscribed, and the methods that touch
// the element check for it again.
void RollingRewardButtonController::OnCreate()
{
    _popupLoader = GetComponent<PopupButtonLoader>();
    if (!m_OpenButtonElement) {
        Log::Error("<color=red>[RollingReward]</color> Open button element reference is NULL!");
    } else {
        m_OpenButtonElement->Initialize();
        // Switched off directly rather than through Hide, so nothing animates or raises hide
        // events before the button was ever shown. _isButtonVisible has to agree with this, or the
        // first ShowSidebarButton would skip its animation.
        m_OpenButtonElement->GetSceneObject()->SetActive(false);
        if (ElementButton())
            ElementButton()->OnClick.Subscribe(this, &RollingRewardButtonController::ShowUI);
        _isButtonVisible = false;
    }
    if (RollingRewardManager* manager = Manager()) {
        manager->OnDurationExpired.Subscribe(this, &RollingRewardButtonController::OnShouldHide);
        manager->OnAllRewardsClaimed.Subscribe(this, &RollingRewardButtonController::OnShouldHide);
        manager->OnTimerReset.Subscribe(this, &RollingRewardButtonController::OnTimerReset);
    }
}

void RollingRewardButtonController::Start()
{
    // ShowInstantButton is virtual, so the derived class's version runs here when the object is a
    // RollingRewardButtonUI.
    m_RollingOfferUnlockKey->OnValueChanged.Subscribe(this, &RollingRewardButtonController::ShowInstantButton);
    RefreshVisibility();
}

void RollingRewardButtonController::OnDestroy()
{
    if (ElementButton())
        ElementButton()->OnClick.UnsubscribeAll(this);
    // The manager outlives the scene, so its events must let go of this button.
    if (RollingRewardManager* manager = Manager()) {
        manager->OnDurationExpired.UnsubscribeAll(this);
        manager->OnAllRewardsClaimed.UnsubscribeAll(this);
        manager->OnTimerReset.UnsubscribeAll(this);
    }
    if (m_RollingOfferUnlockKey)
        m_RollingOfferUnlockKey->OnValueChanged.UnsubscribeAll(this);
}

bool RollingRewardButtonController::IsUnlocked() const { return m_RollingOfferUnlockKey->GetValue(); }

// All four conditions must hold: a manager, no delay phase, something visible to claim, and the
// unlock key set. A player who has claimed everything therefore loses the button even though the
// offer stays unlocked.
bool RollingRewardButtonController::CanShowButton() const
{
    const RollingRewardManager* manager = Manager();
    return manager && !manager->IsInDelayPhase() && manager->HasVisibleRewards() && IsUnlocked();
}

// The comparison is inclusive: with an unlock level of 7, a player at level 7 qualifies and one at
// level 6 does not. It looks at the level alone, while IsUnlocked reads the saved key.
bool RollingRewardButtonController::GetIsUnlockedByLevel() const
{
    const RollingRewardManager* manager = Manager();
    return manager && PlayerLevelManager::Instance &&
           PlayerLevelManager::Instance->CurrentPlayerXPLevel() >= manager->GetUnlockAtLevel();
}

// The same test as CanShowButton without the unlock key, so the popup's own conditions do not
// depend on the button having been unlocked.
bool RollingRewardButtonController::CanOpenOfferUI() const
{
    const RollingRewardManager* manager = Manager();
    return manager && !manager->IsInDelayPhase() && manager->HasVisibleRewards();
}

void RollingRewardButtonController::RefreshVisibility()
{
    if (CanShowButton())
        ShowButton();
    else
        HideButton();
}

// Activation comes first because it can change the manager state that CanShowButton reads, so the
// conditions are checked again afterwards even when RefreshVisibility has just checked them.
void RollingRewardButtonController::ShowButton()
{
    RollingRewardManager* manager = Manager();
    if (!manager)
        return;
    manager->TryActivateRollingOffer();
    if (CanShowButton())
        ShowSidebarButton();
    else
        HideButton();
}

void RollingRewardButtonController::ShowSidebarButton()
{
    if (!m_OpenButtonElement)
        return Log::Warning("<color=yellow>[RollingReward]</color> '{}' cannot show. Open button element is null.",
                            GetSceneObject()->Name());
    if (ElementButton())
        ElementButton()->SetInteractable(true);
    // Animated only on a change, so that refreshing a shown button does not pop it in again.
    if (!_isButtonVisible)
        m_OpenButtonElement->Show();
    // Must be set before the call below, since Update returns at once for a hidden button. Calling
    // it here fills in the clock immediately instead of leaving old text until the next frame.
    _isButtonVisible = true;
    Update();
}

void RollingRewardButtonController::HideButton()
{
    if (!m_OpenButtonElement)
        return;
    if (ElementButton())
        ElementButton()->SetInteractable(false);
    // Likewise a hidden button is not hidden again, which would raise its hide events for nothing.
    if (_isButtonVisible)
        m_OpenButtonElement->Hide();
    _isButtonVisible = false;
    // Update stops working once the button is hidden, so the timer panel has to be switched off
    // here.
    SetTimerVisible(false);
}

// Update calls this every frame while the button is visible, so the panel is touched only when its
// state really changes.
void RollingRewardButtonController::SetTimerVisible(bool visible)
{
    if (m_TimerPanel->IsActiveSelf() != visible)
        m_TimerPanel->SetActive(visible);
}

// The panel is shown only for a started timer outside the delay phase; in the other cases it is
// hidden and the text is left alone.
void RollingRewardButtonController::Update()
{
    if (!_isButtonVisible)
        return;
    const RollingRewardManager* manager = Manager();
    if (!manager || !manager->Timer().HasTimerStarted())
        return SetTimerVisible(false);
    SetTimerVisible(!manager->IsInDelayPhase());
    if (manager->IsInDelayPhase())
        return;
    _tempTimeSpan = TimeSpan::FromTicks(manager->RemainingTicks());
    m_RemainingTimeText->SetText(RollingRewardTimerService::ClockText(_tempTimeSpan.ticks));
}

// Guarantees that a missing unlock reference does not stall the caller: onComplete then runs
// straight away. Otherwise the button is refreshed first, so the caller continues with its
// visibility already up to date.
void RollingRewardButtonController::TryToUnlock(Action onComplete)
{
    if (!m_BlessingButtonFeatureUnlock) {
        Log::Warning("<color=yellow>[RollingReward]</color> '{}' cannot unlock. NewFeatureUnlock reference is missing.",
                     GetSceneObject()->Name());
        return onComplete();
    }
    m_BlessingButtonFeatureUnlock->UnlockButton({this, [this, onComplete] {
                                                     RefreshVisibility();
                                                     onComplete();
                                                 }});
}

// An existing popup is used as it is; otherwise the loader is asked for one. Its success alone is
// not enough, as the popup field must also have been filled by then, which is what RegisterUI
// does.
bool RollingRewardButtonController::EnsurePopup()
{
    if (m_RollingSnakeUI)
        return true;
    if (_popupLoader && _popupLoader->EnsurePopup() && m_RollingSnakeUI)
        return true;
    Log::Warning("<color=yellow>[RollingReward]</color> Cannot open rolling UI. RollingSnakeUI reference is missing.");
    return false;
}

// Activates the offer before testing it, as a click may be what starts it. If there is nothing to
// open, the visibility is refreshed, so a button that no longer applies disappears. The click
// sound waits until a popup is certain, so a failed attempt stays silent.
void RollingRewardButtonController::ShowUI()
{
    RollingRewardManager* manager = Manager();
    if (!manager)
        return Log::Warning(
            "<color=yellow>[RollingReward]</color> Cannot open rolling UI. Manager instance is missing.");
    manager->TryActivateRollingOffer();
    if (!CanOpenOfferUI())
        return RefreshVisibility();
    if (!EnsurePopup())
        return;
    if (PlaysClickSound())
        AudioManager::ButtonClick();
    m_RollingSnakeUI->PlayShow();
}

// Answers both the end of the duration and the last claim. It hides without checking any
// conditions; the button can return through a later RefreshVisibility, such as the one on a timer
// reset.
void RollingRewardButtonController::OnShouldHide()
{
    Log::Info("[Rolling Offer] Hide");
    HideButton();
}

// The simpler form

void RollingRewardButtonUI::OnCreate()
{
    RollingRewardButtonController::OnCreate();
    // Without a loader, EnsurePopup depends entirely on the popup reference, which is why a
    // missing one is reported right here.
    _popupLoader = nullptr;
    if (!m_RollingSnakeUI)
        Log::Error("<color=red>[RollingReward]</color> m_RollingSnakeUI reference is NULL!");
    RefreshVisibility();
}

void RollingRewardButtonUI::ShowInstantButton()
{
    Log::Info("<color=cyan>[RollingReward]</color> Start initialized.");
    RefreshVisibility();
}

// Unlike the base version, this neither activates the offer nor checks the conditions again;
// RefreshVisibility has checked them when it is the caller. The clock text follows with the next
// Update.
void RollingRewardButtonUI::ShowButton()
{
    if (!m_OpenButtonElement)
        return;
    // A hide made it unclickable; showing it again must undo that.
    if (ElementButton())
        ElementButton()->SetInteractable(true);
    if (!_isButtonVisible)
        m_OpenButtonElement->Show();
    _isButtonVisible = true;
}

// Hands onComplete over as it is, without the refresh that the base class puts in front of it.
void RollingRewardButtonUI::TryToUnlock(Action onComplete)
{
    if (m_BlessingButtonFeatureUnlock)
        m_BlessingButtonFeatureUnlock->UnlockButton(onComplete);
    else
        onComplete();
}

} // namespace Pelanor
