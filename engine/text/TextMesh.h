#pragma once

#include "engine/text/TextInfo.h"

namespace Engine {

struct Markup;
struct UIMesh;

/// How laid-out glyphs are painted. Lengths are in ems.
struct TextLook {
    Color color;
    /// Top, then bottom.
    std::array<Color, 2> gradient;
    Color outlineColor;
    float outline = 0;
    float shadow = 0;
    /// Negative for all.
    int visibleCharacters = -1;
};

/// Adds every shadow, then every outline, then the faces, so that no outline cuts into a neighbour.
void AddText(UIMesh& mesh, const TextInfo& info, const Markup& markup, const TextLook& look);

} // namespace Engine
