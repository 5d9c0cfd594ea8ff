#pragma once

#include "engine/core/Enum.h"

namespace Pelanor {

/// Decides the equipment slot of an item.
ENGINE_ENUM(ItemTypes, None = 0, WEAPON = 10, ARMOR = 20, BOOTS = 30, RING = 40, AMULET = 50);

} // namespace Pelanor
