#pragma once

#include "engine/core/Files.h"
#include "engine/core/Loop.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// Opaque RGBA pixels, top row first.
struct Snapshot {
    Vec2i size;
    std::vector<uint8_t> pixels;

    /// Counted from the bottom left, like the screen.
    Color At(int x, int y) const;
    /// Writes a PNG; a failure is logged.
    bool Save(const Path& file) const;
    /// Reads a picture that Save wrote, or any PNG; empty, with the failure logged, when it cannot.
    static Snapshot Load(const Path& file);
};

/// The window and its GL ES 3.0 context, with 24 bits of depth and 8 of stencil.
namespace Window {

/// Painters issue a frame's GL calls, by rising order, starting with framebuffer 0 bound, cleared and of the screen's
/// size. In a window they run after every frame; headless only for a capture, so they must not change game state.
bool AddPainter(void (*paint)(), int order);
inline constexpr int WorldOrder = 0, InterfaceOrder = 100, OverlayOrder = 200;

/// Makes the context current, creating one off screen if there is no window. It then lasts for the process.
bool EnsureContext();
bool HasContext();
/// Paints the present state and reads it back. Empty, with an error logged, when there is no GL.
Snapshot Capture();

// For the runner

/// Without a size, the largest portrait window that suits the display. A failure is logged.
bool Open(std::optional<Vec2i> size);
bool IsOpen();
/// Passes the desktop's events to Input, Screen and Application.
void PumpEvents();
void Present();
/// On by default; a window opened later takes the last wish.
void SetVerticalSync(bool on);
void Close();

} // namespace Window
} // namespace Engine

/// `WINDOW_PAINTER(DrawWorld, Window::WorldOrder);` at namespace scope.
#define WINDOW_PAINTER(function, order) ENGINE_AT_STARTUP(::Engine::Window::AddPainter(function, order))
