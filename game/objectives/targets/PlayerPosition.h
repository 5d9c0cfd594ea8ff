#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// The crab's transform; none outside a level.
Ref<Transform> PlayerTransform();
/// The origin outside a level.
Vec3 PlayerPosition();

} // namespace Pelanor
