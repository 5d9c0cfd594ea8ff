#pragma once

#include "engine/scene/Layers.h"
#include "game/Prelude.h"

#include <span>

namespace Pelanor {

namespace HitboxUtil {

/// The colliders on those layers that overlap any part of a hitbox, each once. The next call reuses the list.
const std::vector<Ref<Collider>>& CollectOverlap(std::span<const Ref<Collider>> hitboxColliders, LayerMask layerMask);

} // namespace HitboxUtil

} // namespace Pelanor
