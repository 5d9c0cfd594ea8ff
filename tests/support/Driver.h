#pragma once

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/platform/Input.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class RectTransform;
} // namespace Engine

/// Runs the headless engine for a test: time, real input, the log and screenshots. While one exists, a logged error
/// that was not expected fails the test.
class Driver {
public:
    Driver();
    Driver(const Driver&) = delete;
    ~Driver();

    // Time; a frame is 1/60 s

    void Step(int frames = 1);
    /// Runs frames for that many unscaled seconds.
    void Advance(double seconds);
    /// Runs frames until the condition holds, and says whether it did in time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Goes to the background, stays away that long, and comes back.
    void Minimise(double seconds);

    // Input, in screen pixels from the bottom left; each runs the frames it needs

    void PressAt(Engine::Vec2 position);
    void MoveTo(Engine::Vec2 position);
    void Release();
    void TapAt(Engine::Vec2 position);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, double seconds = 0.25);
    void Scroll(Engine::Vec2 position, float notches);
    void PressKey(Engine::Key key);
    void HoldKey(Engine::Key key, double seconds);
    void TypeText(std::string text);

    // The interface. A path is object names joined by slashes; it may start at any depth and skip levels. Of several
    // matches the first that shows counts.

    /// Whether it is active, not faded out, and has a graphic on the screen.
    bool Sees(std::string_view path) const;
    /// The first text that shows on or below it, without tags. Fails the test when there is none.
    std::string Reads(std::string_view path) const;
    /// Whether a finger could press it now.
    bool CanTap(std::string_view path) const;
    /// Waits a little for a screen that is still opening. Fails the test when it stays covered, hidden or disabled.
    void Tap(std::string_view path, double patience = 2);
    /// Why a finger could not press it now; empty when it could.
    std::string Obstacle(std::string_view path) const;
    /// The same for one object, where several share a path.
    bool CanTap(const Engine::Ref<Engine::RectTransform>& rect) const;
    void Tap(const Engine::Ref<Engine::RectTransform>& rect, double patience = 2);
    /// From its middle, in canvas units.
    void Drag(std::string_view path, Engine::Vec2 offset, double seconds = 0.25);
    /// Drags the scroll views around it until it shows.
    void ScrollTo(std::string_view path);
    /// Holds the joystick that way (up the screen is positive y) for a while, then lets go.
    void Steer(Engine::Vec2 direction, double seconds);
    /// Runs one frame with the joystick held that way, and keeps hold until `Release`. False when no touch reaches it.
    bool HoldStick(Engine::Vec2 direction);

    // The log

    /// At least one error containing the text must be logged by the end of the test; any number may.
    void ExpectError(std::string text);
    /// Such errors may be logged, but need not.
    void AllowError(std::string text);
    /// How many messages so far, of any level or of one, contain the text.
    int Logged(std::string_view text) const;
    int Logged(Engine::LogLevel level, std::string_view text) const;
    void ClearLog();

    /// Saves the present picture as screenshots/NAME.png beside the test program, or at NAME if that is absolute.
    Engine::Path Screenshot(const std::string& name);

protected:
    /// Fails the test for each error that was not expected and each expected one that did not come.
    void CheckErrors();

private:
    struct Message {
        Engine::LogLevel level;
        std::string text;
    };

    std::vector<Message> m_Messages;
    std::vector<std::string> m_Errors;
    std::vector<std::string> m_Expected;
    std::vector<std::string> m_Allowed;
    int m_Listener = 0;
    Engine::Vec2 m_StickOrigin;
};
