#pragma once

#include "engine/core/Enum.h"

namespace Pelanor {

/// The stat that an item's value raises.
ENGINE_ENUM(ItemEffects, None = 0, BASE_ATTACK = 5, WEAPON_ATTACK = 10, HEALTH = 20, ATTACK_SPEED = 30,
            MOVEMENT_SPEED = 40, HEALTH_REGEN = 50, Storage = 60);

} // namespace Pelanor
