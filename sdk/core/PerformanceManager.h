#pragma once

#include "sdk/core/FpsMonitor.h"

namespace OvPerformance {

/// Keeps the frame-rate monitor running, window after window. It reports nothing.
class PerformanceManager : public Lifetime {
public:
    static PerformanceManager& Instance();

    void StartMeasurement();
    void Pause() { fpsMonitor.Pause(); }
    void Resume() { fpsMonitor.Resume(); }
    /// Ends this manager; the next `Instance` makes a new one.
    void Cleanup();
    void SendFpsDataAsync() {}

    bool IsMeasuring() const { return fpsMonitor.IsMeasuring(); }

    void OnLowFpsDetected(float) {}
    void OnMeasurementComplete() { StartMeasurement(); }

private:
    static std::unique_ptr<PerformanceManager> _instance;
    FpsMonitor fpsMonitor;
    [[maybe_unused]] int _sendCounter = 1;
};

} // namespace OvPerformance

namespace Orvanta {
using OvPerformance::PerformanceManager;
} // namespace Orvanta
