#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// The HUD's own height, in canvas units, in a window wider than a phone: what grows there grows as if the window were
/// only this high.
inline constexpr float WideHudHeight = 1280;

/// How much a part grows in `room` canvas units when it counts only `minHeight` of them: 1 in a portrait window, and
/// never so much that it would be narrower than the reference.
float WideZoomFor(Vec2 room, float minHeight = WideHudHeight);

/// The zoom of the window's own canvas, for what stands outside it: labels in the world.
float ScreenWideZoom(float minHeight = WideHudHeight);

} // namespace Engine
