/*
 * Forwards PlayEffect, which is registered for content to call, to LevelUpWorldFx, and does
 * nothing while that has no instance.
 */
#include "game/liveops/levelup/LevelUpPopupController.h"

#include "engine/content/Register.h"
#include "game/progression/levelup/LevelUpWorldFx.h"

namespace Pelanor::LevelUpReward {

REGISTER(LevelUpPopupController, PlayEffect);

void LevelUpPopupController::PlayEffect()
{
    if (LevelUpWorldFx::Instance)
        LevelUpWorldFx::Instance->PlayLevelUpWorldFX();
}

} // namespace Pelanor::LevelUpReward
