/*
 * Runs one SDL window, shown or off screen, with its GL ES context, and moves Snapshot pictures to
 * and from PNG files. Open and EnsureContext both rely on StartVideo and then CreateSurface, which
 * hands the existing context on to a replacement window. Events flow from PumpEvents through
 * HandleEvent into Input and Application. Present and Capture share Paint, which runs the
 * registered painters; one swaps the result to the display, the other reads it back.
 */
#include "engine/platform/Window.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

#include <algorithm>
#include <map>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

namespace Engine {

// Rows are stored top first while y counts from the bottom, so y is flipped: in a 4 by 3 picture,
// At(1, 0) reads row 2, at byte (2 * 4 + 1) * 4 = 36.
Color Snapshot::At(int x, int y) const
{
    const uint8_t* pixel = &pixels.at((static_cast<size_t>(size.y - 1 - y) * size.x + x) * 4);
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

bool Snapshot::Save(const Path& file) const
{
    if (pixels.empty())
        return false;
    if (file.has_parent_path())
        Files::CreateFolder(file.parent_path());
    // The surface borrows the vector's memory instead of copying it, so freeing the surface leaves
    // the pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), size.x, size.y, 32,
                                                              size.x * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!saved)
        Log::Error("Could not write {}: {}", file.string(), SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

Snapshot Snapshot::Load(const Path& file)
{
    SDL_Surface* loaded = IMG_Load(file.c_str());
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!surface) {
        Log::Error("Could not read {}: {}", file.string(), SDL_GetError());
        return {};
    }
    Snapshot picture{{surface->w, surface->h}, std::vector<uint8_t>(4 * size_t(surface->w) * surface->h)};
    SDL_LockSurface(surface);
    // Surface rows may be padded to a pitch wider than 4 * w, whereas Snapshot rows are packed,
    // hence one copy per row.
    for (int row = 0; row < surface->h; ++row)
        std::copy_n(static_cast<const uint8_t*>(surface->pixels) + size_t(row) * surface->pitch, 4 * surface->w,
                    &picture.pixels[4 * size_t(row) * surface->w]);
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return picture;
}

namespace Window {
namespace {

SDL_Window* s_Window = nullptr;
bool s_VerticalSync = true;
SDL_GLContext s_Context = nullptr;
bool s_Visible = false;

// A function-local static is built on first use, so painters can register during static
// initialisation, whatever the order of the source files.
std::multimap<int, void (*)()>& Painters()
{
    static std::multimap<int, void (*)()> painters;
    return painters;
}

bool StartVideo()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before CreateSurface runs.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    return true;
}

/// Makes a window in place of any earlier one, keeping the context.
bool CreateSurface(Vec2i size, Uint32 flags)
{
    SDL_Window* window = SDL_CreateWindow(Application::ProductName.data(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.x, size.y, SDL_WINDOW_OPENGL | flags);
    if (!window)
        return false;
    if (!s_Context)
        s_Context = SDL_GL_CreateContext(window);
    const bool current = s_Context && SDL_GL_MakeCurrent(window, s_Context) == 0;
    // On success the earlier window goes, but only after the context has moved to the new one. On
    // failure the new window goes and s_Window keeps its value.
    if (SDL_Window* unused = current ? std::exchange(s_Window, window) : window)
        SDL_DestroyWindow(unused);
    return current;
}

Vec2i DrawableSize()
{
    Vec2i size;
    SDL_GL_GetDrawableSize(s_Window, &size.x, &size.y);
    return size;
}

Vec2i SizeForDisplay()
{
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return Screen::DefaultSize;
    // Takes nine tenths of the usable height and rounds down to a multiple of 16, so that the 9:16
    // width is a whole number: 1040 gives 936, then 928, and a width of 522.
    const int height = std::clamp(usable.h * 9 / 10, 480, 1920) / 16 * 16;
    return {height * 9 / 16, height};
}

Vec2 ToScreen(int x, int y)
{
    Vec2i size;
    SDL_GetWindowSize(s_Window, &size.x, &size.y);
    // Aims at the middle of the window unit, flips y and scales to the screen's pixels. In a 400
    // by 800 window drawn at 800 by 1600, (0, 0) becomes (1, 1599). The max avoids dividing by
    // zero.
    return Vec2(x + 0.5f, size.y - y - 0.5f) * Screen::Size() / Vec2(glm::max(size, 1));
}

void HandleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: Application::SetInBackground(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: Application::SetInBackground(false); break;
    default: break;
    }
}

void HandleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: Application::RequestQuit(); break;
    case SDL_APP_LOWMEMORY: Application::OnLowMemory.Raise(); break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
    case SDL_MOUSEMOTION: Input::InjectPointerMove(ToScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::InjectPointerDown(ToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::InjectPointerUp(ToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL: Input::InjectWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_KEYDOWN:
    // The scancode names a position on the keyboard, not a letter of the layout. Repeats of a held
    // key pass through as further presses.
    case SDL_KEYUP: Input::InjectKey(static_cast<Key>(event.key.keysym.scancode), event.type == SDL_KEYDOWN); break;
    case SDL_TEXTINPUT: Input::InjectText(event.text.text); break;
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // On removal `which` is an instance id, while on arrival it is a device index, so the open
        // controller has to be looked up first.
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        break;
    default: break;
    }
}

void Paint()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::Width(), Screen::Height());
    // glClear obeys the scissor test and the write masks, so whatever a painter left set in an
    // earlier frame must be reset before clearing.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (const auto& [order, paint] : Painters())
        Loop::Guarded(nullptr, paint);
}

} // namespace

// Painters of equal order run in the order they were added.
bool AddPainter(void (*paint)(), int order)
{
    Painters().emplace(order, paint);
    return true;
}

bool EnsureContext()
{
    const Vec2i size = Screen::Size();
    if (s_Visible || (s_Window && DrawableSize() == size))
        return true;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // An off-screen surface cannot be resized, only replaced.
    if ((s_Window || StartVideo()) && CreateSurface(size, SDL_WINDOW_HIDDEN))
        return true;
    Log::Error("Could not start OpenGL ES 3: {}", SDL_GetError());
    return false;
}

bool HasContext() { return s_Context != nullptr; }
bool IsOpen() { return s_Visible; }

Snapshot Capture()
{
    if (!EnsureContext())
        return {};
    Paint();
    const Vec2i size = Screen::Size();
    const size_t stride = static_cast<size_t>(size.x) * 4;
    Snapshot snapshot{size, std::vector<uint8_t>(stride * size.y)};
    uint8_t* pixels = snapshot.pixels.data();
    // A painter may have left another framebuffer bound, and the read must take what was drawn to
    // the window's own.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // GL returns the bottom row first. Swapping the outer rows inward flips the picture in place;
    // with 5 rows, 0 and 1 trade with 4 and 3, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(pixels + y * stride, pixels + (y + 1) * stride, pixels + (size.y - 1 - y) * stride);
    for (size_t alpha = 3; alpha < snapshot.pixels.size(); alpha += 4)
        pixels[alpha] = 255;
    return snapshot;
}

bool Open(std::optional<Vec2i> size)
{
    // Left to itself, SDL would fall back to a window that nobody can see.
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    else if (!std::getenv("SDL_VIDEODRIVER")) {
        Log::Error("Could not open a window: there is no display (try --headless)");
        return false;
    }
    if (!StartVideo() ||
        !CreateSurface(size.value_or(SizeForDisplay()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
        Log::Error("Could not open a window: {}", SDL_GetError());
        return false;
    }
    s_Visible = true;
    SDL_SetWindowMinimumSize(s_Window, 90, 160);
    SDL_GL_SetSwapInterval(s_VerticalSync ? 1 : 0);
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    Screen::SetSize(DrawableSize());
    float dpi = 0;
    Screen::SetDisplayDpi(SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(s_Window), &dpi, nullptr, nullptr) == 0 ? dpi
                                                                                                              : 0);
    return true;
}

// The size is read after the queue is drained, so resizing needs no event case of its own and a
// burst of resizes sets it once.
void PumpEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        HandleEvent(event);
    Screen::SetSize(DrawableSize());
}

// Without a window the wish is only stored, and Open applies it once a context is current.
void SetVerticalSync(bool on)
{
    s_VerticalSync = on;
    if (s_Window)
        SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Present()
{
    Paint();
    SDL_GL_SwapWindow(s_Window);
}

void Close()
{
    // The context stays, because static destructors may still free textures through it.
    if (std::exchange(s_Visible, false))
        SDL_HideWindow(s_Window);
}

} // namespace Window
} // namespace Engine
