#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Rendering.h"

/// Turns draw lists into GL calls, on whatever target is bound.
namespace Engine::WorldPainter {

/// Depth as the sun sees it.
struct ShadowMap {
    static constexpr int Size = 1536;

    unsigned texture = 0;
    /// From the world to the texture.
    Mat4 matrix{1};
};

/// Clears depth and stencil, and the colours too when one is given.
void Clear(std::optional<Color> color);
/// Solid things from near to far, then water, then see-through things from far to near.
void Draw(DrawList& list, const Daylight& light, const ShadowMap& shadows = {});
/// Draws only the depth of the solid meshes.
void DrawCasters(const DrawList& list);

} // namespace Engine::WorldPainter
