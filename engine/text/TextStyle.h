#pragma once

#include "engine/core/Math.h"
#include "engine/text/Font.h"

namespace Engine {

/// A named look for labels; the game's are in content/text/styles. Lengths are in ems, so they grow with the text.
class TextStyle : public Asset {
    ENGINE_TYPE(TextStyle, Asset)

public:
    Ref<Engine::Font> Font;
    float Size = 40;
    Engine::Color Color;
    /// Multiplied into the colour at the foot of each letter.
    Engine::Color FootTint;
    float Outline = 0;
    Engine::Color OutlineColor = Engine::Color::Black;
    /// How far a copy of the outline drops below it.
    float Shadow = 0;
    float LetterSpacing = 0;
    float LineSpacing = 1;
    bool Wrap = false;
    bool UpperCase = false;
};

} // namespace Engine
