/*
 * Keeps the picture's size, insets and densities, from which the getters work out their answers at
 * each call. Setters store first and then raise OnChanged, only if the outcome differs, so that
 * listeners read the new values. SetDisplayDpi raises nothing, since Dpi does not use it.
 */
#include "engine/platform/Screen.h"

#include "engine/platform/Window.h"

#include <SDL.h>

namespace Engine::Screen {
namespace {

constexpr float PhoneWidthInches = 2.7f;

Vec2i s_Size = DefaultSize;
Vec2 s_InsetMin, s_InsetMax;
float s_Dpi = 0;
float s_DisplayDpi = 0;

} // namespace

int Width() { return s_Size.x; }
int Height() { return s_Size.y; }
Vec2 Size() { return s_Size; }
float Aspect() { return Size().x / Size().y; }
// Insets larger than the picture give an empty area, not an inverted one.
Rect SafeArea() { return Rect::FromMinMax(s_InsetMin, glm::max(s_InsetMin, Size() - s_InsetMax)); }
// The default 540 x 960 gives 540 / 2.7 = 200.
float Dpi() { return s_Dpi > 0 ? s_Dpi : std::min(Size().x, Size().y) / PhoneWidthInches; }

std::optional<float> ReportedDpi()
{
    if (s_Dpi > 0)
        return s_Dpi;
    if (s_DisplayDpi > 0)
        return s_DisplayDpi;
    return std::nullopt;
}

void SetDpi(float dpi)
{
    if (std::exchange(s_Dpi, std::max(dpi, 0.0f)) != std::max(dpi, 0.0f))
        OnChanged.Raise();
}

void SetDisplayDpi(float dpi) { s_DisplayDpi = std::max(dpi, 0.0f); }

void SetSize(Vec2i size)
{
    // At least one pixel, so that Aspect never divides by zero.
    size = glm::max(size, 1);
    if (std::exchange(s_Size, size) != size)
        OnChanged.Raise();
}

void SetSafeInsets(float left, float bottom, float right, float top)
{
    const Rect before = SafeArea();
    s_InsetMin = {left, bottom};
    s_InsetMax = {right, top};
    if (SafeArea() != before)
        OnChanged.Raise();
}

void SetKeepAwake(bool keepAwake)
{
    if (Window::IsOpen())
        keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

} // namespace Engine::Screen
