#include "game/progression/research/ResearchFeatureUnlockController.h"

#include "engine/content/Register.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/progression/research/ResearchTreeManager.h"
#include "game/progression/research/ResearchTreeTutorial.h"
#include "game/ui/unlock/NewFeatureUnlock.h"

namespace Pelanor {

REGISTER(ResearchFeatureUnlockController, m_FeatureUnlock, m_ResearchTreeTutorial, m_DungeonHubButtonUnlockKey);

void ResearchFeatureUnlockController::Start()
{
    ResearchTreeManager::Instance->ResearchLabUnlocked.Subscribe(this,
                                                                 &ResearchFeatureUnlockController::UnlockWithAnimation);
    if (m_DungeonHubButtonUnlockKey)
        m_DungeonHubButtonUnlockKey->OnValueChanged.Subscribe(
            this, &ResearchFeatureUnlockController::UnlockForSaveFromOlderBuild);
    LevelController::WhenLevelLoaded({this, &ResearchFeatureUnlockController::OnLevelLoaded});
}

bool ResearchFeatureUnlockController::IsFeatureUnlocked() const { return m_FeatureUnlock->IsUnlocked(); }

void ResearchFeatureUnlockController::OnLevelLoaded()
{
    if (IsFeatureUnlocked())
        RevealButton();
    else if (ResearchTreeManager::Instance->IsResearchLabUnlocked())
        UnlockWithAnimation();
    else
        UnlockForSaveFromOlderBuild();
}

void ResearchFeatureUnlockController::UnlockWithAnimation()
{
    if (_isAnimating || IsFeatureUnlocked())
        return;
    _isAnimating = true;
    m_FeatureUnlock->UnlockButton({this, &ResearchFeatureUnlockController::RevealButton});
}

void ResearchFeatureUnlockController::UnlockForSaveFromOlderBuild()
{
    if (LevelManager::Instance->IsInDungeon() || !m_DungeonHubButtonUnlockKey)
        return;
    if (m_DungeonHubButtonUnlockKey->GetValue() && ResearchTreeManager::Instance->IsLabUnlockObjectivePassed())
        ResearchTreeManager::Instance->UnlockResearchLab();
}

void ResearchFeatureUnlockController::RevealButton()
{
    _isAnimating = false;
    m_FeatureUnlock->SetObjectActive(true);
    m_ResearchTreeTutorial->BeginTutorial();
}

void ResearchFeatureUnlockController::ResetUnlockPersistence()
{
    m_FeatureUnlock->SetUnLockState(false);
    m_FeatureUnlock->SetObjectActive(false);
}

} // namespace Pelanor
