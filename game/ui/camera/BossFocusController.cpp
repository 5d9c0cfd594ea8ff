#include "game/ui/camera/BossFocusController.h"

#include "engine/audio/PlaylistController.h"
#include "engine/content/Register.h"
#include "engine/render/VirtualCamera.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/controls/JoystickController.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/screens/UIController.h"
#include "game/characters/difficulty/EnemyDifficultyFinder.h"
#include "game/characters/displays/HealthBarUIEntity.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/bosses/BossIntroTrigger.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/objectives/bosses/BossScreens.h"
#include "game/ui/feedback/EnemyDifficultyUI.h"

namespace Pelanor {

REGISTER(BossFocusController, m_BlendInDuration, m_StayDuration, m_BlendOutDuration, m_BossPlayListController,
         m_FadeInDuration, m_GraceAfterIntro, OnFightButtonPressed);

namespace {

/// Longer than any intro; its end cuts it short.
constexpr float IntroInvincibility = 3600;

Ref<HealthComponent> CrabHealth()
{
    const Ref<LevelController>& level = LevelController::Instance;
    return level && level->PlayerEntity ? level->PlayerEntity->Health() : nullptr;
}

/// The bars over the crab and the boss would cross the boss in the close-up, and the banner says how hard it is.
void ShowOverheadLabels(const Ref<Entity>& entity, bool shown)
{
    if (!entity)
        return;
    for (const Ref<HealthBarUIEntity>& bar : entity->GetComponentsInChildren<HealthBarUIEntity>(Inactive::Include))
        bar->SetObjectActive(shown);
    for (const Ref<EnemyDifficultyUI>& label : entity->GetComponentsInChildren<EnemyDifficultyUI>(Inactive::Include))
        label->SetObjectActive(shown);
}

Ref<Entity> Crab()
{
    const Ref<LevelController>& level = LevelController::Instance;
    return level ? Ref<Entity>(level->PlayerEntity) : nullptr;
}

} // namespace

void BossFocusController::OnCreate()
{
    if (Instance && Instance != this)
        return Destroy(GetSceneObject());
    Instance = this;
}

void BossFocusController::ShowBossIntro(Ref<EnemyEntity> boss, Ref<VirtualCamera> bossCamera)
{
    // A boss already beaten or gone would leave the camera on an empty spot.
    if (!boss || boss->IsDead || !bossCamera || std::exchange(_isCurrentlyShowingBoss, true))
        return;
    _currentBossEntity = boss;
    boss->DeathEvent.Subscribe(this, &BossFocusController::OnIntroBossDied);
    _currentBossCamera = bossCamera;
    UIController::Instance->HideAllUI();
    if (JoystickController::Instance)
        JoystickController::Instance->DisableJoyStick();
    // The crab cannot move while the boss is shown, so nothing may hurt it until the fight begins.
    if (const Ref<HealthComponent> health = CrabHealth())
        health->SetInvincibleForDuration(IntroInvincibility);
    ShowOverheadLabels(boss, false);
    ShowOverheadLabels(Crab(), false);
    bossCamera->SetObjectActive(true);
    bossCamera->SetPriority(BOSS_CAMERA_PRIORITY);
    // Nothing else plays the boss's own intro move; it starts once the camera is on it.
    if (const auto trigger = boss->GetComponent<BossIntroTrigger>())
        Tween::Delay(trigger, m_BlendInDuration, [trigger] { trigger->PlayBossIntroAnimation(); });

    _bossSequence.Kill();
    _bossSequence = Tween::Delay(this, m_BlendInDuration + m_StayDuration, [this, data = boss->m_EnemyData] {
        ShowBossUI(data);
        PlayBossIntroMusic();
    });
}

void BossFocusController::ShowBossUI(Ref<EnemyEntityData> bossData)
{
    if (!BossIntroUI::Instance || !_currentBossEntity) {
        // Without the screen nothing could press Fight.
        OnFightButtonPressed();
        return;
    }
    const auto finder = _currentBossEntity->GetComponent<EnemyDifficultyFinder>();
    const int difficulty = finder ? static_cast<int>(finder->GetEnemyDifficulty()) : 1;
    BossIntroUI::Instance->ShowBossInfo(bossData->GetLocalizedName(), difficulty, bossData->DamageAffinities());
}

void BossFocusController::OnIntroBossDied(Ref<Entity> boss)
{
    boss->DeathEvent.Unsubscribe(this, &BossFocusController::OnIntroBossDied);
    if (!_isCurrentlyShowingBoss || boss != _currentBossEntity)
        return;
    // Nothing is left to introduce: leave the close-up as Fight would.
    if (BossIntroUI::Instance && BossIntroUI::Instance->IsVisible())
        BossIntroUI::Instance->PlayHide();
    OnFightButtonPressed();
}

void BossFocusController::OnFightButtonPressed()
{
    if (!_isCurrentlyShowingBoss)
        return;
    if (_currentBossEntity)
        _currentBossEntity->DeathEvent.Unsubscribe(this, &BossFocusController::OnIntroBossDied);
    ShowOverheadLabels(_currentBossEntity, true);
    ShowOverheadLabels(Crab(), true);
    if (_currentBossCamera) {
        _currentBossCamera->SetPriority(0);
        _currentBossCamera->SetObjectActive(false);
    }
    _bossSequence.Kill();
    _bossSequence = Tween::Delay(this, m_BlendOutDuration, &BossFocusController::EndIntro);
}

void BossFocusController::EndIntro()
{
    UIController::Instance->ShowAllUI();
    if (JoystickController::Instance)
        JoystickController::Instance->EnableJoyStick();
    // A moment's grace to step out of whatever gathered round during the intro.
    if (const Ref<HealthComponent> health = CrabHealth())
        health->SetInvincibleForDuration(m_GraceAfterIntro);
    _currentBossCamera = nullptr;
    _currentBossEntity = nullptr;
    _isCurrentlyShowingBoss = false;
}

void BossFocusController::PlayBossIntroMusic()
{
    if (!m_BossPlayListController)
        return;
    AudioManager::StopDefaultPlaylistController(m_FadeInDuration);
    AudioManager::StartPlaylist(m_BossPlayListController, m_FadeInDuration);
}

void BossFocusController::StopBossIntroMusic() { AudioManager::StartDefaultPlaylistController(2); }

} // namespace Pelanor
