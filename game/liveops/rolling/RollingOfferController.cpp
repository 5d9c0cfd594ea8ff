/*
 * Connects the rolling offer to the startup popups, the level-up actions and the clock.
 * RollingRewardManager holds the offer's state, the button handles unlocking, and this controller
 * decides when to activate, unlock or show them. The popup path runs from ShowPopup through
 * PlayStartupPopup to OnRollingPopupClosed, and the level-up path goes through StartAction. Both
 * report their end through events, also when there was nothing to show. Activation can leave the
 * offer in its delay phase, so the popup path checks the state after activating.
 */
#include "game/liveops/rolling/RollingOfferController.h"

#include "engine/content/Register.h"
#include "engine/tween/Tween.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/time/TimeManager.h"
#include "game/liveops/rolling/RollingRewardButtonController.h"
#include "game/liveops/rolling/RollingRewardManager.h"
#include "game/liveops/rolling/RollingSnakeUIManager.h"

namespace Pelanor {

REGISTER(RollingOfferController, m_RollingOfferButton, OnPopupClosed, OnLevelUpActionCompleted);

// May be null, so callers hold the result and test it before use.
RollingRewardManager* RollingOfferController::Manager() { return RollingRewardManager::Instance.Get(); }

void RollingOfferController::OnCreate() { Instance = this; }

void RollingOfferController::Start()
{
    if (StartingPopupManager::Instance)
        StartingPopupManager::Instance->RegisterPopup(this);
    if (RollingRewardManager* manager = Manager()) {
        // The manager itself is the subscriber, not this controller, so OnDestroy has to name the
        // manager again to remove these.
        TimeManager::OnTimeForwardByAMinute.Subscribe(manager, &RollingRewardManager::FastForwardByAMinute);
        TimeManager::OnTimeForwardByAnHour.Subscribe(manager, &RollingRewardManager::FastForwardByAnHour);
    }
    // Runs on unscaled time, so the short wait passes even if the game is paused.
    Tween::Delay(this, 0.1f, [this] { AfterStartDelay(); }).Unscaled();
}

// An unlocked button activates the offer at once. A player below the required level joins the
// level-up actions instead. One who has the level but not yet the button gets neither here;
// ShowPopup or ShowButton does the unlocking.
void RollingOfferController::AfterStartDelay()
{
    RollingRewardManager* manager = Manager();
    if (!manager)
        return;
    if (IsButtonUnlocked()) {
        manager->TryActivateRollingOffer();
    } else if (!IsLevelReached() && LevelUpActionsController::Instance) {
        _isLevelUpAction = true;
        LevelUpActionsController::Instance->AddToILevelUpAction(this);
        LevelUpActionsController::Instance->OnAllLevelUpActionsCompleted.Subscribe(
            this, &RollingOfferController::OnAllLevelUpActionCompleted);
    }
}

void RollingOfferController::OnDestroy()
{
    // Only the current instance clears the pointer, so a newer controller is not forgotten when an
    // old one goes.
    if (Instance == this)
        Instance = nullptr;
    if (RollingRewardManager* manager = Manager()) {
        TimeManager::OnTimeForwardByAMinute.Unsubscribe(manager, &RollingRewardManager::FastForwardByAMinute);
        TimeManager::OnTimeForwardByAnHour.Unsubscribe(manager, &RollingRewardManager::FastForwardByAnHour);
    }
    if (m_RollingOfferButton && m_RollingOfferButton->RollingSnakeUI()) {
        // The popup may outlive this object, so both of its closing hooks are taken back.
        m_RollingOfferButton->RollingSnakeUI()->OnPopupClosed.UnsubscribeAll(this);
        m_RollingOfferButton->RollingSnakeUI()->SetOnPopupFullyClosed({});
    }
}

bool RollingOfferController::IsButtonUnlocked() const
{
    return m_RollingOfferButton && m_RollingOfferButton->IsUnlocked();
}

// Reaching the level exactly is enough: with an unlock level of 5, level 5 passes and 4 does not.
// A missing manager or level data counts as not reached.
bool RollingOfferController::IsLevelReached() const
{
    const RollingRewardManager* manager = Manager();
    return manager && PlayerLevelManager::Instance &&
           PlayerLevelManager::Instance->CurrentPlayerXPLevel() >= manager->GetUnlockAtLevel();
}

// Limits the refresh to one per interval instead of one per frame. Unscaled time keeps it going
// while the game is paused.
void RollingOfferController::Update()
{
    if (Time::UnscaledNow() >= _nextTimerRefreshTime) {
        _nextTimerRefreshTime = Time::UnscaledNow() + TIMER_REFRESH_INTERVAL;
        RefreshNow();
    }
}

void RollingOfferController::RefreshRollingOfferTimer() { RefreshNow(); }

void RollingOfferController::RefreshNow()
{
    RollingRewardManager* manager = Manager();
    // Before the first activation the clock has not started.
    if (manager && (manager->Timer().HasTimerStarted() || manager->IsInDelayPhase()))
        manager->RefreshTimer();
}

void RollingOfferController::OnApplicationFocused(bool focused)
{
    // Catches the timer up as soon as the player returns, without waiting for the next interval in
    // Update.
    if (focused)
        RefreshNow();
}

void RollingOfferController::OnApplicationPaused(bool paused)
{
    if (!paused)
        RefreshNow();
}

// More than a question: it tries to activate the offer first, so the answer describes the state
// after that. A reached level counts even while the button is locked, because ShowPopup can unlock
// it.
bool RollingOfferController::IsAvailableNow()
{
    RollingRewardManager* manager = Manager();
    if (!m_RollingOfferButton || !manager)
        return false;
    manager->TryActivateRollingOffer();
    return !manager->IsInDelayPhase() && manager->HasVisibleRewards() && (IsButtonUnlocked() || IsLevelReached());
}

// Each exit that shows nothing raises OnPopupClosed, so whoever listens for the end still hears
// it. The two routes that go on leave that to PlayStartupPopup and the popup's closing.
void RollingOfferController::ShowPopup()
{
    RollingRewardManager* manager = Manager();
    if (!m_RollingOfferButton) {
        Log::Warning("[RollingOfferController] ShowPopup failed. RollingRewardButtonController is missing.");
        return OnPopupClosed.Raise();
    }
    if (!manager) {
        Log::Warning("[RollingOfferController] ShowPopup failed. RollingRewardManager instance is missing.");
        return OnPopupClosed.Raise();
    }
    if (!IsAvailableNow()) {
        Log::Info("[RollingOfferController] ShowPopup skipped. Offer is not available now.");
        return OnPopupClosed.Raise();
    }
    manager->TryActivateRollingOffer();
    // Asked again because the activation just above may have changed the phase or the rewards.
    if (manager->IsInDelayPhase() || !manager->HasVisibleRewards()) {
        Log::Info("[RollingOfferController] ShowPopup skipped. Offer entered delay or has no visible rewards.");
        return OnPopupClosed.Raise();
    }
    if (IsButtonUnlocked())
        return PlayStartupPopup();
    // The popup waits for the unlock to finish; it is handed over as the callback.
    if (IsLevelReached())
        return m_RollingOfferButton->TryToUnlock({this, &RollingOfferController::PlayStartupPopup});
    Log::Info("[RollingOfferController] ShowPopup skipped. Offer is not unlockable by level.");
    OnPopupClosed.Raise();
}

// Brings up the sidebar button without opening the popup. An already unlocked button finishes
// immediately, while a fresh unlock raises both events only from its callback.
void RollingOfferController::ShowButton()
{
    RollingRewardManager* manager = Manager();
    if (!m_RollingOfferButton || !manager)
        return OnPopupClosed.Raise();
    if (IsButtonUnlocked()) {
        manager->TryActivateRollingOffer();
        m_RollingOfferButton->RefreshVisibility();
        OnLevelUpActionCompleted.Raise();
        return OnPopupClosed.Raise();
    }
    if (IsLevelReached()) {
        manager->TryActivateRollingOffer();
        // Checked after activation, so a button is not unlocked for an offer that has just gone
        // into its delay or has nothing to show.
        if (!manager->IsInDelayPhase() && manager->HasVisibleRewards())
            return m_RollingOfferButton->TryToUnlock({this, [this] {
                                                          OnLevelUpActionCompleted.Raise();
                                                          OnPopupClosed.Raise();
                                                      }});
    }
    OnPopupClosed.Raise();
}

void RollingOfferController::PlayStartupPopup()
{
    // A second call during a showing is dropped; the end of the running one raises the event.
    if (_isShowingStartupPopup)
        return;
    // The popup is created on demand, so this has to succeed before RollingSnakeUI is asked for
    // it.
    if (!m_RollingOfferButton->EnsurePopup()) {
        Log::Warning("[RollingOfferController] Startup popup failed to instantiate.");
        m_RollingOfferButton->RefreshVisibility();
        return OnPopupClosed.Raise();
    }
    const Ref<RollingSnakeUIManager> popup = m_RollingOfferButton->RollingSnakeUI();
    if (!popup) {
        Log::Warning("[RollingOfferController] Startup popup failed. RollingSnakeUIManager component is missing.");
        m_RollingOfferButton->RefreshVisibility();
        return OnPopupClosed.Raise();
    }
    Log::Info("[RollingOfferController] Opening rolling startup popup.");
    // Set before PlayShow, since OnRollingPopupClosed ignores any closing that arrives while the
    // flag is down.
    _isShowingStartupPopup = true;
    // Removing it first keeps one subscription when the same popup is opened again.
    popup->OnPopupClosed.Unsubscribe(this, &RollingOfferController::OnRollingPopupClosed);
    popup->OnPopupClosed.Subscribe(this, &RollingOfferController::OnRollingPopupClosed);
    popup->SetOnPopupFullyClosed({this, &RollingOfferController::OnRollingPopupClosed});
    popup->PlayShow();
}

void RollingOfferController::OnRollingPopupClosed()
{
    // Both hooks lead here; the first one ends the step.
    if (!_isShowingStartupPopup)
        return;
    if (const Ref<RollingSnakeUIManager> popup =
            m_RollingOfferButton ? m_RollingOfferButton->RollingSnakeUI() : nullptr) {
        // Both hooks are released, so later closings of a popup opened by the player do not end a
        // startup step that is long over.
        popup->OnPopupClosed.Unsubscribe(this, &RollingOfferController::OnRollingPopupClosed);
        popup->SetOnPopupFullyClosed({});
    }
    // Cleared before OnPopupClosed is raised, so a listener may start another showing from within
    // the event.
    _isShowingStartupPopup = false;
    Log::Info("[RollingOfferController] Rolling startup popup closed callback received.");
    if (Manager() && Manager()->IsInDelayPhase()) {
        Log::Info("[RollingOfferController] Skip showing rolling button. Offer is in delay phase.");
    } else if (m_RollingOfferButton) {
        Log::Info("[RollingOfferController] Showing rolling sidebar button after popup close.");
        m_RollingOfferButton->RefreshVisibility();
    }
    OnPopupClosed.Raise();
}

// The level-up step. It raises OnLevelUpActionCompleted on each route, at once or after the
// unlock, and leaves OnPopupClosed alone because no popup is part of it.
void RollingOfferController::StartAction()
{
    RollingRewardManager* manager = Manager();
    if (!manager || !m_RollingOfferButton)
        return OnLevelUpActionCompleted.Raise();
    if (IsButtonUnlocked()) {
        manager->TryActivateRollingOffer();
        m_RollingOfferButton->RefreshVisibility();
        return OnLevelUpActionCompleted.Raise();
    }
    if (IsLevelReached()) {
        manager->TryActivateRollingOffer();
        return m_RollingOfferButton->TryToUnlock({this, [this] { OnLevelUpActionCompleted.Raise(); }});
    }
    OnLevelUpActionCompleted.Raise();
}

// Stays registered over as many level-ups as it takes. With an unlock level of 5, the rounds
// ending at 3 and 4 return here, and the one at 5 removes the controller from the actions.
void RollingOfferController::OnAllLevelUpActionCompleted()
{
    if (!IsLevelReached() || !_isLevelUpAction)
        return;
    // Lowered first, so a repeated call returns early and does not remove the action twice.
    _isLevelUpAction = false;
    LevelUpActionsController::Instance->OnAllLevelUpActionsCompleted.Unsubscribe(
        this, &RollingOfferController::OnAllLevelUpActionCompleted);
    LevelUpActionsController::Instance->RemoveFromILevelUpAction(this);
}

} // namespace Pelanor
