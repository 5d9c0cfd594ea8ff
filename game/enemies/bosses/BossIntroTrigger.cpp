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

void BossIntroTrigger::Start()
{
    _bossPreyZone = GetComponentInParent<BossPreyZone>();
    if (!_bossPreyZone)
        return;
    _bossPreyZone->AllEntitiesDeathEvent.Subscribe(this, &BossIntroTrigger::StopBossMusic);
    _bossPreyZone->OnBossAreaEnterEvent.Subscribe(this, &BossIntroTrigger::OnBossAreaEnterEvent);
    _bossPreyZone->OnBossAreaExitEvent.Subscribe(this, &BossIntroTrigger::OnBossAreaExitEvent);
    GetComponent<EnemyTargetDetector>()->TargetFoundEvent.Subscribe(this, &BossIntroTrigger::OnTargetFound);
}

bool BossIntroTrigger::CheckIfIntroCanBeShown()
{
    if (!_bossPreyZone->HasBossBeenKilled())
        return !_hasShownIntroThisSession;
    _hasShownIntroThisSession = false;
    return false;
}

void BossIntroTrigger::OnBossAreaEnterEvent()
{
    _isPlayerInBossZone = true;
    if (!CheckIfIntroCanBeShown() || !BossFocusController::Instance)
        return;
    _hasShownIntroThisSession = true;
    BossFocusController::Instance->ShowBossIntro(GetComponent<EnemyEntity>(), _bossPreyZone->BossIntroCamera());
}

void BossIntroTrigger::OnBossAreaExitEvent()
{
    _isPlayerInBossZone = false;
    StopBossMusic();
}

void BossIntroTrigger::OnTargetFound()
{
    if (_isPlayerInBossZone && _hasShownIntroThisSession && !_bossPreyZone->HasBossBeenKilled() &&
        BossFocusController::Instance)
        BossFocusController::Instance->PlayBossIntroMusic();
}

void BossIntroTrigger::StopBossMusic()
{
    if (BossFocusController::Instance)
        BossFocusController::Instance->StopBossIntroMusic();
}

void BossIntroTrigger::PlayBossIntroAnimation() { GetComponent<EnemyEntity>()->m_Animator->SetTrigger("Intro"); }

} // namespace Pelanor
