#pragma once

#include "engine/core/Math.h"

#include <string>

namespace Engine {

// clang-format off
/// Keys by their place on the keyboard; the values are USB usage ids.
enum class Key {
    None = 0,
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Enter, Escape, Backspace, Tab, Space, Minus, Equals,
    BackQuote = 53,
    F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Insert = 73, Home, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
    KeypadEnter = 88,
    LeftControl = 224, LeftShift, LeftAlt, LeftSuper, RightControl, RightShift, RightAlt, RightSuper,
};
// clang-format on

/// This frame's input. The mouse is the one finger, in screen pixels from the bottom left. A press and its release
/// never fall in the same frame.
namespace Input {

Vec2 PointerPosition();
Vec2 PointerDelta();
bool PointerHeld();
/// Only in the frame of the change.
bool PointerPressed();
bool PointerReleased();
/// Notches turned in this frame; positive y is away from the user.
Vec2 Wheel();

bool KeyHeld(Key key);
bool KeyPressed(Key key);
bool AnyKeyPressed();
bool AnyKeyHeld();
bool KeyReleased(Key key);
/// Nobody else sees this frame's press of the key.
void ConsumeKey(Key key);
/// Pressed in this frame, or repeating because it is held.
bool KeyTyped(Key key);
bool ControlHeld();
bool ShiftHeld();
/// WASD and the arrows, no longer than 1; zero while a text field has the keyboard.
Vec2 MoveAxis();

/// The UTF-8 typed in this frame.
const std::string& Text();
/// A text field sets this while it has the keyboard.
void SetTextInputActive(bool active);
bool IsTextInputActive();

// The window and the tests queue input here; it shows from the next frame on.
void InjectPointerMove(Vec2 position);
void InjectPointerDown(Vec2 position);
void InjectPointerUp(Vec2 position);
void InjectWheel(Vec2 notches);
/// Down for a key that is already held is a repeat.
void InjectKey(Key key, bool down);
void InjectText(std::string text);
/// Lets go of the pointer and of every key.
void ReleaseAll();

} // namespace Input
} // namespace Engine
