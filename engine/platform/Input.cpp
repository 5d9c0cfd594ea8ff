/*
 * Turns queued input into a snapshot for each frame. The Inject functions append changes;
 * UpdateInput clears s_Frame and applies changes from the front of the queue until one has to
 * wait; the query functions read the result. s_Held and s_Position carry over between frames,
 * while s_Frame starts empty. The pointer's button shares the bitsets with the keys, so presses
 * and releases follow one path.
 */
#include "engine/platform/Input.h"

#include "engine/core/Loop.h"

#include <bitset>
#include <deque>

namespace Engine::Input {
namespace {

// The pointer's button is kept with the keys, after the last of them.
constexpr size_t PointerButton = 256;
using Buttons = std::bitset<PointerButton + 1>;

struct Change {
    enum class Kind { Move, Wheel, Down, Up, Text };
    Kind kind;
    // 0 means that the change belongs to no button, so it never makes the queue wait.
    size_t button = 0;
    Vec2 vector;
    std::string text;
};

struct Frame {
    Buttons pressed, released, typed;
    Vec2 delta, wheel;
    std::string text;
};

std::deque<Change> s_Queue;
Frame s_Frame;
Buttons s_Held;
Vec2 s_Position;
bool s_TextInputActive = false;

// Values out of range become 0, which InjectKey drops, so queries for them find a bit that is
// never set.
size_t ButtonOf(Key key) { return static_cast<size_t>(key) < PointerButton ? static_cast<size_t>(key) : 0; }

/// A button changes once a frame at most, and the pointer stays where it changed, so that slow frames lose no taps.
bool MustWait(const Change& change)
{
    // For a tap queued between two frames, the first frame applies the move and the press. The
    // release's own move carries the same button, so it waits, and both show in the next frame.
    return change.button != 0 && (s_Frame.pressed[change.button] || s_Frame.released[change.button]);
}

void Apply(const Change& change)
{
    switch (change.kind) {
    case Change::Kind::Move:
        // Adds up over the frame: from (10, 10) by way of (14, 10) to (14, 13) gives (4, 3).
        s_Frame.delta += change.vector - s_Position;
        s_Position = change.vector;
        break;
    case Change::Kind::Wheel: s_Frame.wheel += change.vector; break;
    case Change::Kind::Text: s_Frame.text += change.text; break;
    case Change::Kind::Down:
        // Must read s_Held before the next line sets it. For a repeat the key is already held, so
        // `pressed` stays false and only `typed` is set.
        s_Frame.pressed[change.button] = !s_Held[change.button];
        s_Frame.typed[change.button] = s_Held[change.button] = true;
        // A finger that lands has not moved.
        if (change.button == PointerButton)
            s_Frame.delta = {};
        break;
    case Change::Kind::Up:
        // A release without a press before it reports nothing.
        s_Frame.released[change.button] = s_Held[change.button];
        s_Held[change.button] = false;
        break;
    }
}

void UpdateInput()
{
    s_Frame = {};
    // Stops at the first change that must wait, even if later ones concern other buttons, so that
    // the order is kept.
    for (; !s_Queue.empty() && !MustWait(s_Queue.front()); s_Queue.pop_front())
        Apply(s_Queue.front());
}

float Axis(Key less, Key otherLess, Key more, Key otherMore)
{
    // Opposite keys cancel: 1 - 1 = 0. Two keys for the same direction still count as 1.
    return static_cast<float>((KeyHeld(more) || KeyHeld(otherMore)) - (KeyHeld(less) || KeyHeld(otherLess)));
}

} // namespace

LOOP_SYSTEM(Begin, UpdateInput, -100);

Vec2 PointerPosition() { return s_Position; }
Vec2 PointerDelta() { return s_Frame.delta; }
bool PointerHeld() { return s_Held[PointerButton]; }
bool PointerPressed() { return s_Frame.pressed[PointerButton]; }
bool PointerReleased() { return s_Frame.released[PointerButton]; }
Vec2 Wheel() { return s_Frame.wheel; }

bool KeyHeld(Key key) { return s_Held[ButtonOf(key)]; }
bool KeyPressed(Key key) { return s_Frame.pressed[ButtonOf(key)]; }
// The pointer's bit is in the same set, so it is discounted: a click alone gives 1 > 1, which is
// false.
bool AnyKeyPressed() { return s_Frame.pressed.count() > (PointerPressed() ? 1u : 0u); }
bool AnyKeyHeld() { return s_Held.count() > (PointerHeld() ? 1u : 0u); }
bool KeyReleased(Key key) { return s_Frame.released[ButtonOf(key)]; }
bool KeyTyped(Key key) { return s_Frame.typed[ButtonOf(key)]; }

void ConsumeKey(Key key)
{
    // KeyHeld and KeyReleased still report a consumed key.
    s_Frame.pressed[ButtonOf(key)] = false;
    s_Frame.typed[ButtonOf(key)] = false;
}
bool ControlHeld() { return KeyHeld(Key::LeftControl) || KeyHeld(Key::RightControl); }
bool ShiftHeld() { return KeyHeld(Key::LeftShift) || KeyHeld(Key::RightShift); }

Vec2 MoveAxis()
{
    if (s_TextInputActive)
        return {};
    // Two directions at once give (1, 1), which is scaled to about (0.71, 0.71), so diagonals are
    // no faster.
    return Math::Normalize(Vec2(Axis(Key::A, Key::Left, Key::D, Key::Right), Axis(Key::S, Key::Down, Key::W, Key::Up)));
}

const std::string& Text() { return s_Frame.text; }
void SetTextInputActive(bool active) { s_TextInputActive = active; }
bool IsTextInputActive() { return s_TextInputActive; }

// Tagged with the pointer's button so that it cannot overtake a press or release in the same
// frame.
void InjectPointerMove(Vec2 position) { s_Queue.push_back({Change::Kind::Move, PointerButton, position}); }

void InjectPointerDown(Vec2 position)
{
    // Queued first, so that the press is applied with the pointer already in place.
    InjectPointerMove(position);
    s_Queue.push_back({Change::Kind::Down, PointerButton});
}

void InjectPointerUp(Vec2 position)
{
    InjectPointerMove(position);
    s_Queue.push_back({Change::Kind::Up, PointerButton});
}

void InjectWheel(Vec2 notches) { s_Queue.push_back({Change::Kind::Wheel, 0, notches}); }
void InjectText(std::string text) { s_Queue.push_back({Change::Kind::Text, 0, {}, std::move(text)}); }

void InjectKey(Key key, bool down)
{
    if (ButtonOf(key) != 0)
        s_Queue.push_back({down ? Change::Kind::Down : Change::Kind::Up, ButtonOf(key)});
}

void ReleaseAll()
{
    // Changes still waiting are dropped, or a queued press could follow the releases. The releases
    // go through the queue, so the next frame reports them as usual.
    s_Queue.clear();
    for (size_t button = 0; button < s_Held.size(); ++button) {
        if (s_Held[button])
            s_Queue.push_back({Change::Kind::Up, button});
    }
}

} // namespace Engine::Input
