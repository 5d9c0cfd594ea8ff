/*
 * Ranks item rarities by ascending number, which lets code compare them.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Pelanor {

ENGINE_ENUM(Rarity, Common = 0, Uncommon = 10, Rare = 20, Epic = 30, Legendary = 40);

} // namespace Pelanor
