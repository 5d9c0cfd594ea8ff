#pragma once

#include "engine/core/Enum.h"

namespace Pelanor {

/// How a weapon hurts; enemies are weak or resistant to each.
ENGINE_ENUM(DamageType, None = 0, Piercing = 10, Blunt = 20, Slash = 30);

} // namespace Pelanor
