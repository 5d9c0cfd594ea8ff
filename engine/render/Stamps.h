#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshData.h"

namespace Engine {

class Texture;

/// The built-in white shapes of particles and ground marks. Pointed ones point up.
ENGINE_ENUM(Stamp, Soft, Circle, Ring, Star, Sparkle, Plus, Drop, Bubble, Puff, Coin, Square, Heart, Streak, Slash,
            Burst, Flame, Shadow, Zone, DashedRing, Arrow, Bolt, Snowflake, Splat, Leaf);

/// All stamps lie in one texture, so that they are drawn together.
namespace Stamps {

Ref<Texture> Sheet();
Rect UvOf(Stamp stamp);

/// Adds a quad that reaches `right` and `up` from its centre.
void AddQuad(MeshData& mesh, Vec3 center, Vec3 right, Vec3 up, const Rect& uv, Color color);

} // namespace Stamps
} // namespace Engine
