#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <optional>

/// The picture's size in pixels. Its origin is the bottom left corner.
namespace Engine::Screen {

inline constexpr Vec2i DefaultSize{540, 960};

int Width();
int Height();
Vec2 Size();
/// Width over height.
float Aspect();
/// The part that no notch covers: all of it, unless insets are set.
Rect SafeArea();
/// That of a phone as wide as the picture, so that finger distances scale with the window, unless one is set.
float Dpi();
/// Only a density that someone named: the setting, else the display's own; none in headless runs.
std::optional<float> ReportedDpi();

/// For the window and for tests.
void SetSize(Vec2i size);
/// The setting `screen.dpi` gives the first value; 0 or less goes back to the phone's.
void SetDpi(float dpi);
/// What the display says of itself; 0 or less when it says nothing.
void SetDisplayDpi(float dpi);
/// In pixels; the settings `screen.insetTop` and `screen.insetBottom` give the first values.
void SetSafeInsets(float left, float bottom, float right, float top);
/// After the size or the safe area changed.
inline Event<> OnChanged;

void SetKeepAwake(bool keepAwake);

} // namespace Engine::Screen
