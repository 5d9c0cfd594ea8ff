#pragma once

#include "engine/core/Callback.h"

#include <functional>

namespace Engine {

namespace MainThread {

/// From any thread: runs the function at the start of the next frame, unless its owner is gone by then.
void Post(Owner owner, std::function<void()> function);
bool IsCurrent();

} // namespace MainThread

namespace Background {

/// Runs `work` on another thread, where it must touch no engine object, and then `done` at the start of a frame.
/// Headless, both run on the main thread at the start of the next frame. An exception is logged.
void Run(std::function<void()> work, Action done = {});
/// Waits for all work under way, as quitting does; each `done` still waits for its frame.
void Finish();

} // namespace Background
} // namespace Engine
