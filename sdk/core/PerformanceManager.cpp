/*
 * Creates the manager on first use and connects its two handlers to the frame-rate monitor, which
 * StartMeasurement starts and Cleanup stops.
 */
#include "sdk/core/PerformanceManager.h"

namespace OvPerformance {

std::unique_ptr<PerformanceManager> PerformanceManager::_instance;

PerformanceManager& PerformanceManager::Instance()
{
    if (!_instance)
        _instance = std::make_unique<PerformanceManager>();
    return *_instance;
}

void PerformanceManager::StartMeasurement()
{
    fpsMonitor.StartMeasurement({this, &PerformanceManager::OnMeasurementComplete},
                                {this, &PerformanceManager::OnLowFpsDetected});
}

void PerformanceManager::Cleanup()
{
    fpsMonitor.StopMeasurement();
    // This destroys the object the method runs on, so no member may be used after it. A later
    // Instance() builds a new manager.
    _instance.reset();
}

} // namespace OvPerformance
