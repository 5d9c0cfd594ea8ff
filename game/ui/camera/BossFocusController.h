/*
 * Runs a boss intro as a timed chain. ShowBossIntro turns the camera to the boss, and after the
 * blend and the stay, 1 + 3 = 4 seconds by default, the boss screen and music start.
 * OnFightButtonPressed then releases the camera, and EndIntro gives back UI and joystick after the
 * blend out.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class PlaylistController;
class VirtualCamera;
} // namespace Engine

namespace Pelanor {

namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;
namespace Characters {
class Entity;
}
using Characters::Entity;
namespace Characters::Enemy {
class EnemyEntityData;
}
using Characters::Enemy::EnemyEntityData;

/// Introduces a boss: its camera, its screen and its music, until the player chooses to fight.
class BossFocusController : public Component {
    ENGINE_TYPE(BossFocusController, Component)

public:
    static constexpr int BOSS_CAMERA_PRIORITY = 1000;

    static inline Ref<BossFocusController> Instance;

    /// Ignored while an intro runs.
    void ShowBossIntro(Ref<EnemyEntity> boss, Ref<VirtualCamera> bossCamera);
    void ShowBossUI(Ref<EnemyEntityData> bossData);
    // Also called when the boss dies during the intro or there is no boss screen to show.
    void OnFightButtonPressed();
    bool IsShowingBossIntro() const { return _isCurrentlyShowingBoss; }

    void PlayBossIntroMusic();
    // EndIntro leaves the music alone, so the default playlist returns only through a call to
    // this.
    void StopBossIntroMusic();

private:
    void OnCreate() override;
    void EndIntro();
    void OnIntroBossDied(Ref<Entity> boss);

    float m_BlendInDuration = 1;
    float m_StayDuration = 3;
    float m_BlendOutDuration = 1;
    OptionalRef<PlaylistController> m_BossPlayListController;
    float m_FadeInDuration = 1;
    float m_GraceAfterIntro = 1;

    // Stays true through the blend out, until EndIntro.
    bool _isCurrentlyShowingBoss = false;
    Tween _bossSequence;
    Ref<VirtualCamera> _currentBossCamera;
    Ref<EnemyEntity> _currentBossEntity;
};

} // namespace Pelanor
