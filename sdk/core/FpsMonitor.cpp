#include "sdk/core/FpsMonitor.h"

#include "sdk/core/App.h"

namespace OvPerformance {
using Orvanta::App;

namespace {

float RealTime() { return static_cast<float>(Time::Real()); }

} // namespace

void FpsMonitor::StartMeasurement(Completion onComplete, LowFps onLowFps)
{
    StopMeasurement();
    OnMeasurementComplete = onComplete;
    OnLowFpsEvent = onLowFps;
    // Of a pause that is under way, only the rest belongs to this window.
    startTime = pauseStartTime = RealTime();
    currentCoroutine = App::Coroutine(Measure());
}

void FpsMonitor::StopMeasurement()
{
    App::CancelCoroutine(currentCoroutine);
    ResetMeasurement();
}

void FpsMonitor::ResetMeasurement()
{
    totalFrameCount = 0;
    totalTime = 0;
    totalPauseDuration = 0;
    minFps = std::numeric_limits<float>::max();
    maxFps = std::numeric_limits<float>::lowest();
    currentCoroutine = {};
}

void FpsMonitor::Pause()
{
    if (!std::exchange(isPaused, true))
        pauseStartTime = RealTime();
}

void FpsMonitor::Resume()
{
    if (std::exchange(isPaused, false))
        totalPauseDuration += RealTime() - pauseStartTime;
}

Routine FpsMonitor::Measure()
{
    while (totalTime < measurementDuration) {
        co_await NextFrame();
        // A frame of no time would be an infinite rate and spoil the maximum for the whole window.
        if (!isPaused && Time::UnscaledDelta() > 0)
            CountFrame();
    }
    // A copy, because the callback usually starts the next window and so replaces itself.
    const Completion complete = OnMeasurementComplete;
    complete(static_cast<float>(totalFrameCount) / totalTime, measurementDuration, maxFps, minFps);
}

void FpsMonitor::CountFrame()
{
    const float fps = 1 / Time::UnscaledDelta();
    ++totalFrameCount;
    minFps = std::min(minFps, fps);
    maxFps = std::max(maxFps, fps);
    totalTime = RealTime() - startTime - totalPauseDuration;

    if (fps >= targetFps) {
        isLowFpsTriggered = false;
    } else if (!isLowFpsTriggered) {
        OnLowFpsEvent(totalTime);
        isLowFpsTriggered = true;
    }
}

} // namespace OvPerformance
