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
REGISTER(DiaryController, m_DiaryFeatureUnlock, m_DiaryTutorial);

namespace {

constexpr std::string_view TutorialKey = "DiaryTutorialKey";

} // namespace

void DiaryTutorial::StartTutorial(bool enableClickRestriction)
{
    if (SaveSystem::HasKey(TutorialKey))
        return;
    m_DiaryIconButton->OnClick.Subscribe(this, &DiaryTutorial::OnClickedDiaryButton);
    if (!enableClickRestriction)
        return m_HandUIIndicator->ShowHand(HandPosition::Right);
    m_HandUIIndicator->InstantHideUI();
    ShowSpotlight(m_DiaryIconButton->GetTransform(), HandPosition::Right);
}

void DiaryTutorial::OnClickedDiaryButton()
{
    SaveSystem::SetBool(TutorialKey, true);
    m_DiaryIconButton->OnClick.UnsubscribeAll(this);
    m_HandUIIndicator->PlayHide();
    HideSpotLight();
}

void DiaryController::OnCreate()
{
    Instance = this;
    // The screen may have been made first; it registers itself only when this exists.
    if (const Ref<PopupButtonLoader> loader = GetComponent<PopupButtonLoader>())
        if (const Ref<UIPanel> panel = loader->PopupInstance())
            m_DiaryUI = panel->GetComponent<DiaryUI>();
    for (const Ref<DiaryCollection>& collection : DiaryManager::Instance->m_DiaryCollections)
        collection->Init();
    if (IsUnlocked()) {
        // Only the tap on the button ends the lesson, so a hand that a quit or a crash took away comes back.
        LevelController::WhenLevelLoaded({this, [this] { m_DiaryTutorial->StartTutorial(false); }});
        return;
    }
    PlayerLevelManager::Instance->OnPlayerLevelledUp.Subscribe(this, &DiaryController::OnPlayerLevelledUp);
    DiaryManager::Instance->m_DiaryBoolKey->OnValueChanged.Subscribe(this, &DiaryController::OnValueChanged);
}

void DiaryController::OnDestroy()
{
    if (Instance == this)
        Instance = nullptr;
}

void DiaryController::OnValueChanged()
{
    // Unlocked by other means: no animation and no hand.
    if (!IsUnlocked())
        return;
    PlayerLevelManager::Instance->OnPlayerLevelledUp.UnsubscribeAll(this);
    DiaryManager::Instance->m_DiaryBoolKey->OnValueChanged.UnsubscribeAll(this);
}

bool DiaryController::IsUnlocked() const
{
    const Ref<SaveSystemBoolKey> flag = DiaryManager::Instance->m_DiaryBoolKey;
    if (!flag->GetValue() &&
        PlayerLevelManager::Instance->CurrentPlayerXPLevel() >= DiaryManager::Instance->m_UnlockAtNo)
        flag->SetValue(true);
    return flag->GetValue();
}

void DiaryController::OnPlayerLevelledUp(int)
{
    if (!IsUnlocked())
        return;
    PlayerLevelManager::Instance->OnPlayerLevelledUp.UnsubscribeAll(this);
    DiaryManager::Instance->m_DiaryBoolKey->OnValueChanged.UnsubscribeAll(this);
    _canShowTutorial = true;
    const Ref<LevelUpActionsController> actions = LevelUpActionsController::Instance;
    actions->AddToILevelUpAction(this);
    actions->OnAllLevelUpActionsCompleted.Subscribe(this, [this, actions] { actions->RemoveFromILevelUpAction(this); });
}

void DiaryController::StartAction()
{
    if (!std::exchange(_canShowTutorial, false))
        return ShowButtonAndStartTutorial();
    m_DiaryFeatureUnlock->UnlockButton({this, &DiaryController::ShowButtonAndStartTutorial});
}

void DiaryController::ShowButtonAndStartTutorial()
{
    const Ref<PopupButtonLoader> loader = GetComponent<PopupButtonLoader>();
    if (m_DiaryUI || (loader && loader->EnsurePopup() && m_DiaryUI)) {
        m_DiaryUI->ShowButton();
        m_DiaryTutorial->StartTutorial(false);
    }
    OnLevelUpActionCompleted.Raise();
}

} // namespace Pelanor
