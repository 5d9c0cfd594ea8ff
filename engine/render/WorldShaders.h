#pragma once

#include "engine/render/Gl.h"
#include "engine/render/Material.h"

namespace Engine::WorldShaders {

/// Each combination is compiled apart, so that a surface pays only for what it uses.
enum Feature : unsigned {
    Shadows = 1 << 0,
    Dissolve = 1 << 1,
    Textured = 1 << 2,
    /// The glow around the global heat sources.
    Warmth = 1 << 3,
    /// The swollen back faces that make an outline.
    Hull = 1 << 4,
    DepthOnly = 1 << 5,
    Loose = 1 << 6,
    /// Fades what stands between the eye and `Rendering::Sight`.
    Sight = 1 << 7,
};

Gl::Program& Get(ShaderKind kind, unsigned features);

} // namespace Engine::WorldShaders
