/*
 * Keeps a saved record of which bosses in the collection have died, and runs the world board that
 * opens the screen showing it. The manager fills its set from the save when created, waits for the
 * gameplay scene, then listens for boss deaths; each first defeat goes into the set and the save
 * before the events are raised. The board pops up a button while its trigger is entered, and a
 * click on that button opens the screen, which reads the manager's set when refreshed.
 */
#include "game/objectives/bosses/BossQuest.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "framework/save/SaveSystem.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/controls/JoystickController.h"
#include "game/boot/levels/LevelController.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/entity/EnemyMonitor.h"
#include "game/objectives/bosses/BossScreens.h"

namespace Pelanor {

REGISTER(BossQuestItemsCollection, m_Bosses);
REGISTER(ResummonButtonUI, m_ResummonButton);

namespace BossQuest {

REGISTER(BossQuestManager, m_BossQuestCollection);
REGISTER(BossQuest, m_Icon, m_TriggerEventLauncher, m_InteractionUI, m_InteractionButton, m_InteractionUIPopDuration,
         ForceRefresh);

// The set is rebuilt from one save flag per listed boss, so a boss that was beaten but is no
// longer in the collection does not count.
void BossQuestManager::OnCreate()
{
    Instance = this;
    _defeatedBosses.clear();
    if (!m_BossQuestCollection)
        return;
    for (const Ref<EnemyEntityData>& boss : m_BossQuestCollection->Bosses())
        if (boss && SaveSystem::GetBool(GetSaveKey(boss->m_EnemyName)))
            _defeatedBosses.insert(boss->m_EnemyName);
}

void BossQuestManager::Start()
{
    LevelController::WhenGameplaySceneLoaded({this, &BossQuestManager::OnGameplaySceneLoaded});
}

void BossQuestManager::OnGameplaySceneLoaded()
{
    LevelController::OnGameplaySceneLoaded.Unsubscribe(this, &BossQuestManager::OnGameplaySceneLoaded);
    if (EnemyMonitor::Instance) {
        // Removing the handler before adding it keeps a single subscription even if this runs
        // twice.
        EnemyMonitor::Instance->BossDeathEvent.Unsubscribe(this, &BossQuestManager::OnBossDeath);
        EnemyMonitor::Instance->BossDeathEvent.Subscribe(this, &BossQuestManager::OnBossDeath);
    }
}

void BossQuestManager::OnDestroy()
{
    LevelController::OnGameplaySceneLoaded.Unsubscribe(this, &BossQuestManager::OnGameplaySceneLoaded);
    if (EnemyMonitor::Instance)
        EnemyMonitor::Instance->BossDeathEvent.Unsubscribe(this, &BossQuestManager::OnBossDeath);
}

bool BossQuestManager::IsBossInCollection(const EnemyEntityData& boss) const
{
    if (!m_BossQuestCollection)
        return false;
    return std::ranges::any_of(m_BossQuestCollection->Bosses(), [&](const Ref<EnemyEntityData>& listed) {
        return listed && listed->m_EnemyName == boss.m_EnemyName;
    });
}

bool BossQuestManager::IsBossDefeated(const EnemyEntityData& boss) const
{
    return _defeatedBosses.contains(boss.m_EnemyName);
}

// An empty list is turned away first because all_of is true for an empty range, which would report
// a finished quest. Null entries are passed over, so an empty slot cannot block completion.
bool BossQuestManager::IsQuestCompleted() const
{
    if (!m_BossQuestCollection || m_BossQuestCollection->Bosses().empty())
        return false;
    return std::ranges::all_of(m_BossQuestCollection->Bosses(),
                               [this](const Ref<EnemyEntityData>& boss) { return !boss || IsBossDefeated(*boss); });
}

// Only a listed boss's first death gets past the checks. With bosses A, B and C, the deaths A, B,
// A, C raise OnBossDefeated three times and OnQuestCompleted once, at C. The set is updated before
// the events, so listeners that query the manager already see the new defeat.
void BossQuestManager::OnBossDeath(Ref<EnemyEntity> boss)
{
    if (!boss || !boss->m_EnemyData)
        return;
    const Ref<EnemyEntityData> data = boss->m_EnemyData;
    if (!IsBossInCollection(*data) || IsBossDefeated(*data))
        return;
    _defeatedBosses.insert(data->m_EnemyName);
    SaveSystem::SetBool(GetSaveKey(data->m_EnemyName), true);
    SaveSystem::Save();
    OnBossDefeated.Raise(data);
    if (IsQuestCompleted())
        OnQuestCompleted.Raise();
}

void BossQuest::OnCreate()
{
    Instance = this;
    _bossQuestUI = GetComponentInChildren<BossQuestUI>(Inactive::Include);
}

void BossQuest::Start()
{
    m_InteractionUI->SetObjectActive(false);
    m_InteractionButton->OnClick.Subscribe(this, &BossQuest::OnInteractionClicked);
    m_TriggerEventLauncher->OnTriggerEnterEvent.Subscribe(this, &BossQuest::OnEntered);
    m_TriggerEventLauncher->OnTriggerExitEvent.Subscribe(this, &BossQuest::OnExited);
}

// A kept tween restarts from the scale it first began at, so a shrink after a cut-short pop-up would jump; each pop
// starts a fresh tween instead, and the shrink begins wherever the button stands.
void BossQuest::OnEntered(Ref<SceneObject>, Ref<Collider>)
{
    // Both tweens drive the same scale, so neither may still be running when the new pop starts.
    _interactionDownPopUpTween.Kill();
    _interactionUIPopUpTween.Kill();
    m_InteractionUI->SetLocalScale(0);
    m_InteractionUI->SetObjectActive(true);
    _interactionUIPopUpTween = Tween::Scale(m_InteractionUI, 1, m_InteractionUIPopDuration).SetEase(Ease::OutBack);
}

void BossQuest::OnExited(Ref<SceneObject>, Ref<Collider>)
{
    _interactionUIPopUpTween.Kill();
    _interactionDownPopUpTween.Kill();
    // The button is switched off only once the shrink has ended. Entering again within those 0.2
    // seconds kills this tween before the button is switched back on, so no late hide can follow.
    _interactionDownPopUpTween = Tween::Scale(m_InteractionUI, 0, 0.2f).SetEase(Ease::InSine).OnComplete(this, [this] {
        m_InteractionUI->SetObjectActive(false);
    });
}

void BossQuest::OnInteractionClicked()
{
    // This check comes before the joystick is disabled: it is the screen's BeforeHide that enables
    // it again, so without a screen the player would be left unable to move.
    if (!_bossQuestUI)
        return;
    if (JoystickController::Instance)
        JoystickController::Instance->DisableJoyStick();
    AudioManager::ButtonClick();
    _bossQuestUI->PlayShow();
    _bossQuestUI->RefreshUI();
}

void BossQuest::ForceRefresh()
{
    if (_bossQuestUI)
        _bossQuestUI->RefreshUI();
}

} // namespace BossQuest

void ResummonButtonUI::Start()
{
    UIPanel::Start();
    m_ResummonButton->OnClick.Subscribe(this, &ResummonButtonUI::OnResummonClicked);
}

void ResummonButtonUI::OnDestroy()
{
    if (m_ResummonButton)
        m_ResummonButton->OnClick.Unsubscribe(this, &ResummonButtonUI::OnResummonClicked);
    UIPanel::OnDestroy();
}

} // namespace Pelanor
