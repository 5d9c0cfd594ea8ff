/*
 * Walks the popup list with _currentPopupIndex, opens the next one that is available and waits for
 * it to close. Start hands Begin to the level load, Begin waits and calls ShowStartingPopups, and
 * each close advances the index and schedules that method again. Finish ends the walk and tells
 * listeners; when Start or Begin turns back early, that event is not raised.
 */
#include "game/boot/popups/StartingPopupManager.h"

#include "engine/content/Register.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/objectives/tutorials/TutorialManager.h"

#include <algorithm>

namespace Pelanor {

REGISTER(StartingPopupManager, m_StartingPopups, m_InitialFrameDelay, m_StartingDelay, m_DelayBetweenPopups);

void StartingPopupManager::RegisterPopup(Ref<IStartingPopup> popup)
{
    // A popup already in the list may register itself again without being shown twice.
    if (!popup || Contains(m_StartingPopups, popup))
        return;
    // Finds the first slot that tests false: adding C to A, empty, B gives A, C, B.
    const auto emptySlot = std::ranges::find_if(m_StartingPopups, std::logical_not());
    if (emptySlot != m_StartingPopups.end())
        *emptySlot = popup;
    else
        m_StartingPopups.push_back(popup);
}

void StartingPopupManager::Start()
{
    if (!TutorialManager::IsDone() || LevelManager::Instance->IsInDungeon())
        return;
    // Set before the level has loaded, so the wait already counts as running.
    IsCurrentlyRunning = true;
    LevelController::WhenLevelLoaded({this, [this] { StartBound(Begin()); }});
}

void StartingPopupManager::OnDestroy()
{
    // A newer manager may have taken the place by now and must keep it.
    if (Instance == this)
        Instance = nullptr;
}

Routine StartingPopupManager::Begin()
{
    // The tutorial lives in the chapter's scene, which was not there yet at this manager's first frame.
    IsCurrentlyRunning = TutorialManager::IsDone();
    if (!IsCurrentlyRunning)
        co_return;
    co_await Frames(m_InitialFrameDelay);
    co_await Seconds(m_StartingDelay);
    ShowStartingPopups();
}

void StartingPopupManager::ShowStartingPopups()
{
    if (LevelManager::Instance->ChapterLoadedCounter > 1) {
        ShowButtons();
        Finish();
        return;
    }
    for (; _currentPopupIndex < Count(m_StartingPopups); ++_currentPopupIndex) {
        const Ref<IStartingPopup> popup = m_StartingPopups[_currentPopupIndex];
        // A slot left empty, or whose popup went with its object, is passed over rather than used.
        if (popup && popup->IsAvailableNow()) {
            // Subscribed before showing, because a popup such as FeatureMigrationController closes
            // inside ShowPopup. The index stays on the open popup, which OnPopupClosed relies on.
            popup->OnPopupClosed.Subscribe(this, &StartingPopupManager::OnPopupClosed);
            popup->ShowPopup();
            return;
        }
    }
    Finish();
}

void StartingPopupManager::ShowButtons()
{
    // A copy, because showing a button may register another popup.
    for (const Ref<IStartingPopup>& popup : std::vector(m_StartingPopups))
        if (popup && popup->IsAvailableNow())
            popup->ShowButton();
}

void StartingPopupManager::OnPopupClosed()
{
    // Must come before the increment, while the index still names the popup that closed.
    m_StartingPopups[_currentPopupIndex]->OnPopupClosed.UnsubscribeAll(this);
    if (++_currentPopupIndex < Count(m_StartingPopups))
        CallAfter(m_DelayBetweenPopups, &StartingPopupManager::ShowStartingPopups);
    else
        Finish();
}

void StartingPopupManager::Finish()
{
    // Cleared first, so listeners to the event already see the flow as over.
    IsCurrentlyRunning = false;
    OnStartingPopupFlowFinished.Raise();
}

} // namespace Pelanor
