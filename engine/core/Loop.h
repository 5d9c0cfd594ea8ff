#pragma once

#include <exception>
#include <string_view>

namespace Engine {

class Object;

/// The frame, in the order in which it runs.
namespace Loop {

enum class Phase {
    /// Once, before the first scene loads.
    ProcessStart,
    /// Once, after the first scene's creation hooks.
    FirstSceneLoaded,

    /// Work from other threads, answers of services, input.
    Begin,
    // Scene loads, `Start`, then `FixedUpdate` and the next phase for each fixed step.
    Physics,
    /// Pointer events of the interface.
    Input,
    // `Update`, then routines and delayed calls.
    Tweens,
    Navigation,
    Animation,
    // `LateUpdate`, then this frame's destructions.
    Cameras,
    /// Particles, trails, sound.
    Effects,
    Layout,
    /// Culling and drawing.
    Draw,
    // Routines waiting for the frame's end; memory is freed.

    /// Once, after the last object was destroyed.
    Shutdown,
};

/// Runs `function` in that phase, by rising `order` and then by name. Use `LOOP_SYSTEM`.
bool AddSystem(Phase phase, std::string_view name, void (*function)(), int order = 0);

void RunPhase(Phase phase);

/// Runs the `ProcessStart` phase.
void Begin();
/// Runs one frame that lasts `seconds` of real time.
void Step(double seconds);
/// Lets real time pass without a frame, as while minimised.
void Idle(double seconds);

void NotifyFocus(bool focused);
void NotifyPause(bool paused);
/// Calls every `OnImmediateGui`; the overlay does so inside its own frame.
void DrawImmediateGui();
bool WantsImmediateGui();

/// Sends `OnQuit`, destroys every object (those that survive scene loads last) and runs `Shutdown`.
void Quit();
bool IsQuitting();

void ReportException(const std::exception& error, const Object* where);

/// Calls game code on the engine's behalf: an exception is logged with the object's path, and play goes on.
template<class F>
void Guarded(const Object* where, F&& function)
{
    try {
        function();
    } catch (const std::exception& error) {
        ReportException(error, where);
    }
}

} // namespace Loop
} // namespace Engine

#define ENGINE_JOIN_(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_(a, b)
/// Evaluates an expression while the program starts, so that a file can register itself.
#define ENGINE_AT_STARTUP(...) [[maybe_unused]] static const bool ENGINE_JOIN(s_Registered, __COUNTER__) = (__VA_ARGS__)

/// `LOOP_SYSTEM(Tweens, UpdateTweens);` at namespace scope, with an optional order.
#define LOOP_SYSTEM(phase, function, ...)                                                                              \
    ENGINE_AT_STARTUP(                                                                                                 \
        ::Engine::Loop::AddSystem(::Engine::Loop::Phase::phase, #function, function __VA_OPT__(, ) __VA_ARGS__))
