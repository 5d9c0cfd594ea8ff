#pragma once

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Input.h"

#include <functional>
#include <string>
#include <vector>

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
};
