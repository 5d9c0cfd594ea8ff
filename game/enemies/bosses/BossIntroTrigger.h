#pragma once

#include "game/Prelude.h"

namespace Pelanor {

class BossPreyZone;
namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;
namespace Characters::Enemy {
class EnemyTargetDetector;
} // namespace Characters::Enemy
using Characters::Enemy::EnemyTargetDetector;

/// Introduces a boss when the crab first enters its ground, and keeps the music in step with the fight.
class BossIntroTrigger : public Component {
    ENGINE_TYPE(BossIntroTrigger, Component)

public:
    void OnBossAreaEnterEvent();
    void OnBossAreaExitEvent();
    void OnBossDeathEvent() { StopBossMusic(); }
    void OnTargetFound();
    bool CheckIfIntroCanBeShown();
    void ShowBossIntroAnimation();
    void StopBossMusic();
    void PlayBossIntroAnimation();

private:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<EnemyEntity> _enemyEntity;
    Ref<EnemyTargetDetector> _enemyTargetDetector;
    Ref<BossPreyZone> _bossPreyZone;
    bool _hasShownIntroThisSession = false;
    bool _isPlayerInBossZone = false;

public:
    /// The boss's introduction trigger. The engine's animator takes parameters by name, not by hash.
    static constexpr const char* IntroHash = "Intro";
};

} // namespace Pelanor
