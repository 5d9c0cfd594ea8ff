#pragma once

#include "engine/scene/Layers.h"
#include "game/Prelude.h"

#include <span>

namespace Engine {
class CapsuleCollider;
}

namespace Pelanor {

namespace HitboxUtil {

/// Each query sees at most this many colliders.
inline constexpr int OverlapBufferSize = 256;

/// The colliders on those layers that overlap any part of a hitbox, each once, triggers included. The next call
/// reuses the list.
const std::vector<Ref<Collider>>& CollectOverlap(std::span<const Ref<Collider>> hitboxColliders, LayerMask layerMask);

/// The centres of the two caps and the radius, in the world.
void GetCapsuleWorld(const CapsuleCollider& capsule, Vec3& pointA, Vec3& pointB, float& radius);
float MaxAbs(float a, float b, float c);
Vec3 AbsVec(Vec3 v);
/// Any axis but 0 and 1 gives the third component.
float GetAxis(Vec3 v, int axis);
/// Appends what one query found, less unset colliders, the hitbox part itself and those already listed.
void Add(std::span<const Ref<Collider>> found, const Collider& hitboxCollider, std::vector<Ref<Collider>>& results);

} // namespace HitboxUtil

} // namespace Pelanor
