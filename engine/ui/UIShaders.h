#pragma once

#include "engine/ui/UIMesh.h"

namespace Engine {

namespace Gl {
class Program;
}

/// What a graphic asks of its shader. Each combination is a program of its own, so plain pictures stay cheap.
struct UIShaderKey {
    UIShading shading = UIShading::Color;
    bool textured = false;
    bool masked = false;
    bool finished = false;
    bool cutout = false;

    auto operator<=>(const UIShaderKey&) const = default;
};

Gl::Program& UIShader(UIShaderKey key);

} // namespace Engine
