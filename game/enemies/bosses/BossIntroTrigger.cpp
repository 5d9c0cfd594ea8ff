/*
 * Plays a boss's introduction when the player enters its prey zone, and starts or stops the intro
 * music as the fight changes. OnCreate finds the components beside it, and Start finds the zone
 * above and subscribes to its events. Two flags carry the state between handlers: whether the
 * player is inside, and whether the introduction has been shown. Finding a target restarts the
 * music only when both are set and the boss is alive.
 */
#include "game/enemies/bosses/BossIntroTrigger.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/senses/EnemyTargetDetector.h"
#include "game/ui/camera/BossFocusController.h"
#include "game/world/bosses/BossPreyZone.h"
#include "game/world/zones/EnemySpawnZone.h"

namespace Pelanor {

REGISTER(BossIntroTrigger);

void BossIntroTrigger::OnCreate()
{
    _enemyEntity = GetComponent<EnemyEntity>();
    _enemyTargetDetector = GetComponent<EnemyTargetDetector>();
}

void BossIntroTrigger::Start()
{
    _bossPreyZone = GetComponentInParent<BossPreyZone>();
    // Without a zone nothing is subscribed here, so the area handlers, which use the zone
    // unchecked, get no events.
    if (!_bossPreyZone)
        return;
    _bossPreyZone->AllEntitiesDeathEvent.Subscribe(this, &BossIntroTrigger::OnBossDeathEvent);
    _bossPreyZone->OnBossAreaEnterEvent.Subscribe(this, &BossIntroTrigger::OnBossAreaEnterEvent);
    _bossPreyZone->OnBossAreaExitEvent.Subscribe(this, &BossIntroTrigger::OnBossAreaExitEvent);
}

void BossIntroTrigger::OnEnable()
{
    if (_enemyTargetDetector)
        _enemyTargetDetector->TargetFoundEvent.Subscribe(this, &BossIntroTrigger::OnTargetFound);
}

void BossIntroTrigger::OnDisable()
{
    if (_enemyTargetDetector)
        _enemyTargetDetector->TargetFoundEvent.Unsubscribe(this, &BossIntroTrigger::OnTargetFound);
}

bool BossIntroTrigger::CheckIfIntroCanBeShown()
{
    if (_bossPreyZone->HasBossBeenKilled()) {
        // A killed boss clears the flag, so the introduction can play again on a later entry once
        // the zone no longer reports the kill.
        _hasShownIntroThisSession = false;
        return false;
    }
    return !_hasShownIntroThisSession;
}

void BossIntroTrigger::OnBossAreaEnterEvent()
{
    _isPlayerInBossZone = true;
    if (CheckIfIntroCanBeShown())
        ShowBossIntroAnimation();
}

void BossIntroTrigger::ShowBossIntroAnimation()
{
    // Set even when there is no focus controller to show anything; OnTargetFound relies on it to
    // allow the music.
    _hasShownIntroThisSession = true;
    if (BossFocusController::Instance)
        BossFocusController::Instance->ShowBossIntro(_enemyEntity, _bossPreyZone->BossIntroCamera());
}

void BossIntroTrigger::OnBossAreaExitEvent()
{
    _isPlayerInBossZone = false;
    StopBossMusic();
}

void BossIntroTrigger::OnTargetFound()
{
    // Before its first frame it knows no zone yet.
    if (_bossPreyZone && _isPlayerInBossZone && _hasShownIntroThisSession && !_bossPreyZone->HasBossBeenKilled() &&
        BossFocusController::Instance)
        BossFocusController::Instance->PlayBossIntroMusic();
}

void BossIntroTrigger::StopBossMusic()
{
    if (BossFocusController::Instance)
        BossFocusController::Instance->StopBossIntroMusic();
}

void BossIntroTrigger::PlayBossIntroAnimation()
{
    if (_enemyEntity && _enemyEntity->m_Animator)
        _enemyEntity->m_Animator->SetTrigger(IntroHash);
}

} // namespace Pelanor
