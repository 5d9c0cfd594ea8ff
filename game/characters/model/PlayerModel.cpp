/*
 * Switches the model's leg animation off as soon as a chapter starts to unload; the rest is
 * references for other components.
 */
#include "game/characters/model/PlayerModel.h"

#include "engine/animation/Animator.h"
#include "engine/animation/LegsAnimator.h"
#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/boot/levels/LevelManager.h"

namespace Pelanor::Characters::Player {

REGISTER(PlayerModel, Renderer, Animator, Pelvis, HitParticle, WaterTrail, LeftClawWeaponHolder, RightClawWeaponHolder,
         LegsAnimator);

void PlayerModel::Start()
{
    LevelManager::Instance->OnChapterUnloadingStarted.Subscribe(this, [this] {
        // The reference is optional and is tested when the event comes, not when subscribing.
        if (LegsAnimator)
            LegsAnimator->SetEnabled(false);
    });
}

} // namespace Pelanor::Characters::Player
