#pragma once

namespace Engine {

/// The frame loop's side of routines and delayed calls.
namespace Scheduler {

enum class Moment { Frame, FixedStep, EndOfFrame };

void Resume(Moment moment);
/// Frees what has finished, was stopped or lost its owner.
void Sweep();
void StopEverything();

} // namespace Scheduler
} // namespace Engine
