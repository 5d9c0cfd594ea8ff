/*
 * Unlocks the diary once the player's level is high enough, then points a hand at its button until
 * the first tap. At creation the controller prepares the collections and listens for level-ups
 * only while the diary is locked. The unlocking level-up queues this object as an action;
 * `StartAction` plays the unlock, shows the button, starts the lesson and reports completion. The
 * unlock flag and the lesson's key are both saved, so neither step depends on a single session.
 */
#include "game/progression/diary/DiaryController.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/objectives/tutorials/HandUIIndicator.h"
#include "game/progression/diary/DiaryCollection.h"
#include "game/progression/diary/DiaryManager.h"
#include "game/progression/diary/DiaryUI.h"
#include "game/ui/buttons/PopupButtonLoader.h"
#include "game/ui/unlock/NewFeatureUnlock.h"

namespace Pelanor {

REGISTER(DiaryTutorial, m_DiaryIconButton, m_HandUIIndicator);
REGISTER(DiaryController, m_DiaryFeatureUnlock, DiaryTutorial);

void DiaryTutorial::StartTutorial(bool enableClickRestriction)
{
    _showDimScreen = enableClickRestriction;
    // The key is written on the first tap, so from then on no hand appears and no handler is
    // added.
    if (SaveSystem::HasKey(_showedDiaryTutorial))
        return;
    m_DiaryIconButton->OnClick.Subscribe(this, &DiaryTutorial::OnClickedDiaryButton);
    if (!_showDimScreen)
        return m_HandUIIndicator->ShowHand(HandPosition::Right);
    m_HandUIIndicator->InstantHideUI();
    ShowSpotlight(m_DiaryIconButton->GetTransform(), HandPosition::Right);
}

void DiaryTutorial::OnClickedDiaryButton()
{
    SaveSystem::SetBool(_showedDiaryTutorial, true);
    m_DiaryIconButton->OnClick.UnsubscribeAll(this);
    m_HandUIIndicator->PlayHide();
    HideSpotLight();
}

void DiaryController::OnCreate()
{
    Instance = this;
    _popupLoader = GetComponent<PopupButtonLoader>();
    if (_popupLoader) {
        DiaryTutorial->Initialize(
            _popupLoader->OpenButton(),
            _popupLoader->ButtonObject()->GetComponentInChildren<HandUIIndicator>(Inactive::Include));
        // The screen may have been made first; it registers itself only when this exists.
        if (const Ref<UIPanel> panel = _popupLoader->PopupInstance())
            m_DiaryUI = panel->GetComponent<DiaryUI>();
    }
    // Done whether or not the diary is unlocked, so the `Data` maps are filled in either case.
    for (const Ref<DiaryCollection>& collection : DiaryManager::Instance->m_DiaryCollections)
        collection->Init();
    // Read before `IsUnlocked`, which may set the flag itself and so hide whether the diary was
    // already open.
    const bool unlockedBefore = DiaryManager::Instance->m_DiaryBoolKey->GetValue();
    if (IsUnlocked()) {
        // Only the tap on the button ends the lesson, so a hand that a quit or a crash took away after the unlocking
        // level-up comes back; otherwise the lesson could never end.
        if (unlockedBefore)
            LevelController::WhenLevelLoaded({this, [this] { DiaryTutorial->StartTutorial(false); }});
        return;
    }
    PlayerLevelManager::Instance->OnPlayerLevelledUp.Subscribe(this, &DiaryController::OnPlayerLevelledUp);
    DiaryManager::Instance->m_DiaryBoolKey->OnValueChanged.Subscribe(this, &DiaryController::OnValueChanged);
}

void DiaryController::OnDestroy()
{
    // Another controller may have taken over `Instance` by now; its reference must stay.
    if (Instance == this)
        Instance = nullptr;
    Unsubscribe();
}

void DiaryController::Unsubscribe()
{
    // This also runs on destruction, so each singleton is tested before use.
    if (PlayerLevelManager::Instance)
        PlayerLevelManager::Instance->OnPlayerLevelledUp.UnsubscribeAll(this);
    if (DiaryManager::Instance && DiaryManager::Instance->m_DiaryBoolKey)
        DiaryManager::Instance->m_DiaryBoolKey->OnValueChanged.UnsubscribeAll(this);
}

void DiaryController::OnValueChanged()
{
    // Unlocked by other means: no animation and no hand.
    if (IsUnlocked())
        Unsubscribe();
}

bool DiaryController::IsUnlocked() const
{
    const Ref<SaveSystemBoolKey> flag = DiaryManager::Instance->m_DiaryBoolKey;
    // Asking can itself unlock. With `m_UnlockAtNo` at 5, the first call at level 5 or above
    // stores true, and later calls return it without looking at the level.
    if (!flag->GetValue() &&
        PlayerLevelManager::Instance->CurrentPlayerXPLevel() >= DiaryManager::Instance->m_UnlockAtNo)
        flag->SetValue(true);
    return flag->GetValue();
}

void DiaryController::OnPlayerLevelledUp(int)
{
    if (!IsUnlocked())
        return;
    // The unlocking is handled once, so later level-ups must not queue the action again.
    Unsubscribe();
    _canShowTutorial = true;
    LevelUpActionsController::Instance->AddToILevelUpAction(this);
    LevelUpActionsController::Instance->OnAllLevelUpActionsCompleted.Subscribe(
        this, &DiaryController::OnAllLevelUpActionCompleted);
}

void DiaryController::OnAllLevelUpActionCompleted()
{
    // The handler removes itself and the action together, as both were added for this one round of
    // level-up actions.
    LevelUpActionsController::Instance->OnAllLevelUpActionsCompleted.Unsubscribe(
        this, &DiaryController::OnAllLevelUpActionCompleted);
    LevelUpActionsController::Instance->RemoveFromILevelUpAction(this);
}

void DiaryController::StartAction()
{
    // The flag is read and cleared in one step, so the unlock animation plays once; a repeated
    // start goes straight to the button.
    if (!std::exchange(_canShowTutorial, false))
        return ShowButtonAndStartTutorial();
    m_DiaryFeatureUnlock->UnlockButton({this, &DiaryController::ShowButtonAndStartTutorial});
}

void DiaryController::ShowButtonAndStartTutorial()
{
    // The screen may exist already or be made by `EnsurePopup`. In the second case it fills
    // `m_DiaryUI` through `RegisterUI`, which is why the field is tested again after the call.
    if (m_DiaryUI || (_popupLoader && _popupLoader->EnsurePopup() && m_DiaryUI)) {
        m_DiaryUI->ShowButton();
        DiaryTutorial->StartTutorial(false);
    }
    // Raised even without a screen, because this event is how the action reports that it has
    // ended.
    OnLevelUpActionCompleted.Raise();
}

} // namespace Pelanor
