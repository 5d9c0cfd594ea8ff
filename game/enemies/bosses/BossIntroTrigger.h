#pragma once

#include "game/Prelude.h"

namespace Pelanor {

class BossPreyZone;

/// Introduces a boss when the crab first enters its ground, and keeps the music in step with the fight.
class BossIntroTrigger : public Component {
    ENGINE_TYPE(BossIntroTrigger, Component)

public:
    void PlayBossIntroAnimation();

private:
    void Start() override;
    void OnBossAreaEnterEvent();
    void OnBossAreaExitEvent();
    void OnTargetFound();
    bool CheckIfIntroCanBeShown();
    void StopBossMusic();

    Ref<BossPreyZone> _bossPreyZone;
    bool _hasShownIntroThisSession = false;
    bool _isPlayerInBossZone = false;
};

} // namespace Pelanor
