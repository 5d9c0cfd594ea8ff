#pragma once

#include "sdk/Prelude.h"

#include <limits>

namespace OvPerformance {
using namespace Engine;

/// Measures the real frame rate over a window of active play, and notices each drop below the target.
class FpsMonitor : public Lifetime {
public:
    using Completion = Callback<float /*average*/, float /*duration*/, float /*max*/, float /*min*/>;
    using LowFps = Callback<float /*activeSeconds*/>;

    /// Discards a window under way. It runs on the `App`, and not at all without one.
    void StartMeasurement(Completion onComplete, LowFps onLowFps);
    void StopMeasurement();
    /// Clears the counts and forgets the routine, without stopping it.
    void ResetMeasurement();
    void Pause();
    void Resume();
    void Dispose() { StopMeasurement(); }

    bool IsMeasuring() const { return currentCoroutine.IsRunning(); }

private:
    Routine Measure();
    void CountFrame();

    Completion OnMeasurementComplete;
    LowFps OnLowFpsEvent;
    RoutineHandle currentCoroutine;

public:
    static constexpr float measurementDuration = 100;
    static constexpr int targetFps = 20;

private:
    int totalFrameCount = 0;
    float minFps = std::numeric_limits<float>::max();
    float maxFps = std::numeric_limits<float>::lowest();
    float startTime = 0;
    float totalTime = 0;
    float pauseStartTime = 0;
    float totalPauseDuration = 0;
    bool isPaused = false;
    bool isLowFpsTriggered = false;
};

} // namespace OvPerformance

namespace Orvanta {
using OvPerformance::FpsMonitor;
} // namespace Orvanta
