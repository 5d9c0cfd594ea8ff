/*
 * Forces the left claw to zero scale every frame until the player entity reports a second claw.
 * GetProstheticClaw shows it, either at once or through the animation, and records it as
 * collected.
 */
#include "game/characters/model/ZodeProstheticClawController.h"

#include "engine/content/Register.h"
#include "game/characters/model/ZodeClawAnimation.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/objectives/unlocks/LeftClawData.h"

namespace Pelanor {

REGISTER(ZodeProstheticClawController, m_LeftClaw);

void ZodeProstheticClawController::OnCreate()
{
    _playerEntity = GetComponent<PlayerEntity>();
    _zodeClawAnimation = GetComponent<ZodeClawAnimation>();
}

void ZodeProstheticClawController::LateUpdate()
{
    if (!_playerEntity->HasSecondClaw())
        m_LeftClaw->SetLocalScale(0);
}

void ZodeProstheticClawController::GetProstheticClaw(bool animate)
{
    if (animate)
        _zodeClawAnimation->StartEffect();
    else
        m_LeftClaw->SetLocalScale(1);

    // Recorded in the same call, because LateUpdate would shrink the claw again while
    // HasSecondClaw is still false.
    if (!_playerEntity->HasSecondClaw())
        _playerEntity->LeftClawData()->SetAsCollected();
}

} // namespace Pelanor
