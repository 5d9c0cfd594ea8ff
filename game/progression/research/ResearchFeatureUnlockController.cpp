/*
 * Brings the research button into view once the research lab is open, and begins the tutorial
 * after it. Start chooses the path: an unlocked feature shows the button at once, while a locked
 * one waits for a loaded level and then either plays the unlock animation or checks whether an
 * older save has earned the lab. The ResearchLabUnlocked event leads to the same animation, so
 * several triggers can arrive and UnlockWithAnimation has to let just one through.
 */
#include "game/progression/research/ResearchFeatureUnlockController.h"

#include "engine/content/Register.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/progression/research/ResearchTreeManager.h"
#include "game/progression/research/ResearchTreeTutorial.h"
#include "game/ui/buttons/PopupButtonLoader.h"
#include "game/ui/unlock/NewFeatureUnlock.h"

namespace Pelanor {

REGISTER(ResearchFeatureUnlockController, m_FeatureUnlock, m_ResearchTreeTutorial, m_DungeonHubButtonUnlockKey);

void ResearchFeatureUnlockController::OnCreate()
{
    _popupButtonLoader = GetComponent<PopupButtonLoader>();
    if (!m_ResearchTreeTutorial)
        m_ResearchTreeTutorial = GetComponent<ResearchTreeTutorial>();
    // Depends on the loader fetched above; a reference assigned in the content takes precedence
    // over the loader's.
    if (!m_FeatureUnlock && _popupButtonLoader)
        m_FeatureUnlock = _popupButtonLoader->FeatureUnlock();
    // Execution goes on after the error: without the reference IsFeatureUnlocked returns false and
    // UnlockWithAnimation does nothing.
    if (!m_FeatureUnlock)
        Log::Error("ResearchFeatureUnlockController on '" + GetSceneObject()->Name() +
                   "' requires a NewFeatureUnlock reference.");
}

void ResearchFeatureUnlockController::Start()
{
    if (ResearchTreeManager::Instance)
        ResearchTreeManager::Instance->ResearchLabUnlocked.Subscribe(
            this, &ResearchFeatureUnlockController::OnResearchLabUnlocked);
    // The handler ignores the event's value and reads the key again, along with all its other
    // conditions.
    if (m_DungeonHubButtonUnlockKey)
        m_DungeonHubButtonUnlockKey->OnValueChanged.Subscribe(
            this, &ResearchFeatureUnlockController::UnlockForSaveFromOlderBuild);
    // The tutorial call below runs at every start with the feature unlocked, not just after the
    // first reveal.
    if (IsFeatureUnlocked()) {
        RevealButton();
        if (m_ResearchTreeTutorial)
            m_ResearchTreeTutorial->BeginTutorial();
    } else if (LevelController::Instance && LevelController::Instance->IsLevelLoaded)
        OnLevelLoaded();
    else
        LevelController::OnLevelLoaded.Subscribe(this, &ResearchFeatureUnlockController::OnLevelLoaded);
}

void ResearchFeatureUnlockController::OnDestroy()
{
    // The level event is static and outlives this component, so a subscription left behind would
    // point to a destroyed object.
    LevelController::OnLevelLoaded.UnsubscribeAll(this);
    if (ResearchTreeManager::Instance)
        ResearchTreeManager::Instance->ResearchLabUnlocked.UnsubscribeAll(this);
    if (m_DungeonHubButtonUnlockKey)
        m_DungeonHubButtonUnlockKey->OnValueChanged.UnsubscribeAll(this);
}

bool ResearchFeatureUnlockController::IsFeatureUnlocked() const
{
    return m_FeatureUnlock && m_FeatureUnlock->IsUnlocked();
}

void ResearchFeatureUnlockController::OnLevelLoaded()
{
    // Makes the handler run once per subscription; when Start calls it directly there is nothing
    // to remove.
    LevelController::OnLevelLoaded.UnsubscribeAll(this);
    if (ResearchTreeManager::Instance && ResearchTreeManager::Instance->IsResearchLabUnlocked())
        UnlockWithAnimation();
    else
        UnlockForSaveFromOlderBuild();
}

void ResearchFeatureUnlockController::OnResearchLabUnlocked() { UnlockWithAnimation(); }

void ResearchFeatureUnlockController::UnlockWithAnimation()
{
    // The flag covers the time between the request and its callback, when a second trigger could
    // otherwise start the animation again.
    if (_isAnimating || !m_FeatureUnlock || IsFeatureUnlocked())
        return;
    // Set before the call, so that a callback arriving immediately still leaves the flag false.
    _isAnimating = true;
    m_FeatureUnlock->UnlockButton({this, &ResearchFeatureUnlockController::OnUnlockAnimationComplete});
}

void ResearchFeatureUnlockController::OnUnlockAnimationComplete()
{
    _isAnimating = false;
    RevealButton();
    if (m_ResearchTreeTutorial)
        m_ResearchTreeTutorial->BeginTutorial();
}

void ResearchFeatureUnlockController::UnlockForSaveFromOlderBuild()
{
    const Ref<ResearchTreeManager> tree = ResearchTreeManager::Instance;
    // Nothing is remembered on an early return; a later change of the key evaluates every
    // condition afresh.
    if ((LevelManager::Instance && LevelManager::Instance->IsInDungeon()) || !tree || tree->IsResearchLabUnlocked() ||
        !m_DungeonHubButtonUnlockKey)
        return;
    if (m_DungeonHubButtonUnlockKey->GetValue(true) && tree->IsLabUnlockObjectivePassed())
        tree->UnlockResearchLab();
}

void ResearchFeatureUnlockController::RevealButton()
{
    if (_popupButtonLoader)
        _popupButtonLoader->ButtonObject()->SetActive(true);
}

void ResearchFeatureUnlockController::ResetUnlockPersistence()
{
    // Repeats the lookup from OnCreate, for the case where the loader had no unlock reference to
    // give at that time.
    if (!m_FeatureUnlock && _popupButtonLoader)
        m_FeatureUnlock = _popupButtonLoader->FeatureUnlock();
    if (!m_FeatureUnlock)
        return;
    m_FeatureUnlock->SetUnLockState(false);
    if (_popupButtonLoader)
        _popupButtonLoader->ButtonObject()->SetActive(false);
}

} // namespace Pelanor
