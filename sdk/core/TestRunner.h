#pragma once

#include "sdk/Prelude.h"
#include "sdk/core/TestMetrics.h"

#include <optional>

namespace Orvanta {

struct TestConfiguration {
    static TestConfiguration CreateDefault() { return {}; }
    /// Warns about the first value that is not.
    bool IsValid() const;
    std::string ToString() const;

    int scenarioNumber = 1;
    float testDurationMinutes = 61;
    std::string outputPath;
    float saveIntervalSeconds = 600;
    float fpsDropThreshold = 15;
    float fpsMeasurementInterval = 60;
    bool enableMemoryProfiling = true;
    bool autoExitOnComplete = false;
    bool enableDebugLogs = true;
    bool enableIntermediateSaves = true;
};

/// Measures frame rate and memory during ordinary play, and reports them.
class TestRunner : public Component {
    ENGINE_TYPE(TestRunner, Component)

public:
    Routine RunPlayModeTests(TestConfiguration configuration);

private:
    void OnCreate() override { metricsReporter = GetSceneObject()->GetOrAddComponent<MetricsReporter>(); }
    void OnApplicationPaused(bool paused) override;
    /// The frames just after a return from the background would spoil the figures.
    bool IsCoolingDown();
    void Debug(std::string_view message) const;

    OptionalRef<MetricsReporter> metricsReporter;
    TestConfiguration testConfig;
    bool isInBackground = false;
    bool justReturnedFromBackground = false;
    /// Real seconds since start-up.
    float backgroundReturnTime = 0;

public:
    static constexpr float BACKGROUND_COOLDOWN_TIME = 3;

private:
    int _announcedSecond = -1;
};

} // namespace Orvanta
