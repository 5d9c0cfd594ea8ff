/*
 * Plays the engine by hand for a test: input is injected first and a headless frame then runs, so
 * a press and its release fall in different frames. Durations become whole frame counts through
 * FramesIn. Meanwhile a log listener gathers messages and errors, and CheckErrors compares the
 * errors with the texts the test expected or allowed.
 */
#include "tests/support/Driver.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Runner.h"
#include "engine/platform/Window.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Rounds up to whole frames, but takes off a thousandth of a frame first so that floating-point
// noise cannot add one: at 60 frames a second 0.25 s gives 14.999, so 15 frames, while 0.26 s
// gives 15.599, so 16.
int FramesIn(double seconds) { return Numbers::CeilToInt(seconds / Runner::HeadlessFrame - 1e-3); }

} // namespace

Driver::Driver()
{
    // The listener captures this object, so the destructor has to remove it before the lists it
    // writes to are gone.
    m_Listener = Log::AddListener([this](LogLevel level, std::string_view text) {
        m_Messages.push_back({level, std::string(text)});
        if (level == LogLevel::Error)
            m_Errors.emplace_back(text);
    });
}

Driver::~Driver() { Log::RemoveListener(m_Listener); }

void Driver::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        Runner::StepHeadless();
}

void Driver::Advance(double seconds) { Step(FramesIn(seconds)); }

bool Driver::StepUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first frame and again after the last, so zero seconds
    // still tests it once.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0)
            return false;
        Step();
    }
    return true;
}

void Driver::Minimise(double seconds)
{
    Application::SetInBackground(true);
    Runner::Idle(seconds);
    Application::SetInBackground(false);
    Step();
}

void Driver::PressAt(Vec2 position)
{
    Input::InjectPointerDown(position);
    Step();
}

void Driver::MoveTo(Vec2 position)
{
    Input::InjectPointerMove(position);
    Step();
}

void Driver::Release()
{
    Input::InjectPointerUp(Input::PointerPosition());
    Step();
}

void Driver::TapAt(Vec2 position)
{
    PressAt(position);
    Release();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds)
{
    PressAt(from);
    // At least one move, so that even a drag of zero seconds reaches its end before the release.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame)
        MoveTo(Math::Lerp(from, to, static_cast<float>(frame) / frames));
    Release();
}

void Driver::Scroll(Vec2 position, float notches)
{
    Input::InjectPointerMove(position);
    Input::InjectWheel({0, notches});
    Step();
}

void Driver::PressKey(Key key) { HoldKey(key, Runner::HeadlessFrame); }

void Driver::HoldKey(Key key, double seconds)
{
    Input::InjectKey(key, true);
    Advance(seconds);
    Input::InjectKey(key, false);
    Step();
}

void Driver::TypeText(std::string text)
{
    Input::InjectText(std::move(text));
    Step();
}

void Driver::ExpectError(std::string text)
{
    // An expected error must also be allowed, or CheckErrors would report it as unexpected.
    m_Expected.push_back(text);
    AllowError(std::move(text));
}

void Driver::AllowError(std::string text) { m_Allowed.push_back(std::move(text)); }

int Driver::Logged(std::string_view text) const
{
    return std::ranges::count_if(m_Messages,
                                 [&](const Message& message) { return Strings::Contains(message.text, text); });
}
int Driver::Logged(LogLevel level, std::string_view text) const
{
    return std::ranges::count_if(m_Messages, [&](const Message& message) {
        return message.level == level && Strings::Contains(message.text, text);
    });
}
// m_Errors stays as it is, so clearing the log hides nothing from CheckErrors.
void Driver::ClearLog() { m_Messages.clear(); }

Path Driver::Screenshot(const std::string& name)
{
    const Path file = Application::ProgramFolder() / "screenshots" / (name.ends_with(".png") ? name : name + ".png");
    Window::Capture().Save(file);
    return file;
}

void Driver::CheckErrors()
{
    for (const std::string& text : m_Expected) {
        if (std::ranges::none_of(m_Errors, [&](const std::string& error) { return Strings::Contains(error, text); }))
            ADD_FAILURE() << "An expected error was not logged: " << text;
    }
    // An error text logged in many frames is reported once.
    std::set<std::string> reported;
    for (const std::string& error : m_Errors) {
        const bool allowed =
            std::ranges::any_of(m_Allowed, [&](const std::string& text) { return Strings::Contains(error, text); });
        if (!allowed && reported.insert(error).second)
            ADD_FAILURE() << "Unexpected error: " << error;
    }
}
