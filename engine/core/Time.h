#pragma once

namespace Engine {

/// Which clock a wait follows: the game's, which the time scale slows or stops, or the real one.
enum class TimeMode { Scaled, Unscaled };

/// Frame time, in seconds. The calendar is in DateTime.h.
namespace Time {

/// Scaled time at the start of this frame.
float Now();
float UnscaledNow();
/// The same without rounding, for comparing deadlines.
double Exact(TimeMode mode);
/// Real time since the process began; unlike `UnscaledNow` it also counts time spent minimised.
double Real();

/// The length of this frame, or of the fixed step while that runs.
float Delta();
float UnscaledDelta();
float Delta(TimeMode mode);
inline constexpr float FixedDelta = 0.02f;
int FrameCount();

/// 0 pauses the game.
float Scale();
void SetScale(float scale);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

} // namespace Time
} // namespace Engine
