/*
 * Registers the style asset and its public fields with the content system.
 */
#include "engine/text/TextStyle.h"

#include "engine/content/Register.h"

namespace Engine {

REGISTER(TextStyle, Font, Size, Color, FootTint, Outline, OutlineColor, Shadow, LetterSpacing, LineSpacing, Wrap,
         UpperCase);

} // namespace Engine
