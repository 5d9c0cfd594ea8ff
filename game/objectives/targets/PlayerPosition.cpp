/*
 * Reads the player through the current level on each call and caches nothing; a level without a
 * player entity counts as no player.
 */
#include "game/objectives/targets/PlayerPosition.h"

#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"

namespace Pelanor {

Ref<Transform> PlayerTransform()
{
    const Ref<LevelController> level = LevelController::Instance;
    return level && level->PlayerEntity ? level->PlayerEntity->GetTransform() : nullptr;
}

Vec3 PlayerPosition()
{
    const Ref<Transform> player = PlayerTransform();
    return player ? player->Position() : Vec3(0);
}

} // namespace Pelanor
