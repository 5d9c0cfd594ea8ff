/*
 * Measures a play session frame by frame and reports it in pieces. `RunPlayModeTests` waits for
 * the game to leave the loader scene and for the manager's `IsRunning` flag, then feeds each
 * usable frame to a `Measurement`, which keeps running totals and takes a sample at each
 * measurement interval. When a save interval has passed, the figures go out through `Report` and
 * the sample lists start afresh; a last report marked as completed closes the run. Frames in the
 * background, or within the cooldown after a return, are left out, so the test's clock stands
 * still meanwhile.
 */
#include "sdk/core/TestRunner.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "sdk/core/TestLabManager.h"
#include "sdk/core/TestMetrics.h"
#include "sdk/core/User.h"

#include <fmt/format.h>
#include <numeric>

namespace Orvanta {
namespace {

// Gives 0 for an empty list, as when memory profiling is off, instead of dividing by zero.
// Starting from 0.0 keeps the sum in floating point, so large readings cannot overflow an int.
double Average(const std::vector<int>& values)
{
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

std::string Graph(const std::vector<int>& values) { return fmt::format("{}", fmt::join(values, ",")); }

/// The figures of one run.
struct Measurement {
    void AddFrame(float seconds)
    {
        // The lower bound avoids a division by zero and caps the rate at about 10000.
        const float fps = 1 / std::max(seconds, 0.0001f);
        // A running mean of the per-frame rates, which needs no list of frames. Rates of 60 and
        // then 30 give 60, then 60 + (30 - 60) / 2 = 45. It is not frames divided by time, so
        // short frames weigh as much as long ones.
        averageFps += (fps - averageFps) / static_cast<float>(++frames);
        drops += fps < config.fpsDropThreshold;
        sampleSum += fps;
        ++sampleFrames;
        // Comes after the frame has been counted, so `TakeSample` has at least one frame to divide
        // by.
        if (elapsed - lastSample >= config.fpsMeasurementInterval)
            TakeSample();
        elapsed += seconds;
    }

    void TakeSample()
    {
        if (config.enableMemoryProfiling) {
            const MemoryProfiler::MemoryUsage usage = MemoryProfiler::GetCurrentMemoryUsage();
            device.push_back(usage.device);
            native.push_back(usage.native);
            engine.push_back(usage.engine);
        }
        // The exchanges read the sum and the count and reset both, so each point averages only the
        // frames since the previous one.
        fpsGraph.push_back(
            Numbers::RoundToInt(std::exchange(sampleSum, 0) / static_cast<float>(std::exchange(sampleFrames, 0))));
        // Moves by the interval and not to `elapsed`, so that late samples do not add up. With an
        // interval of 60, a sample taken at 60.01 leaves the next one due at 120.
        lastSample += config.fpsMeasurementInterval;
    }

    // The average rate and the drop count cover the run so far, while the graphs and the average
    // memory cover only the samples since the last report. The initializers must keep the order in
    // which `TestMetrics` declares its fields.
    TestMetrics Metrics(float duration, bool completed) const
    {
        return {.index = index,
                .Completed = completed,
                .PackageName = AsKey(std::string(Application::Identifier)),
                .GameVersion = AsKey(Application::Version()),
                .DeviceId = AsKey(Device::UniqueId()),
                .DeviceModel = AsKey(Device::Model()),
                .DeviceName = Device::Name(),
                .OperatingSystem = Device::OperatingSystem(),
                .SystemMemorySize = fmt::format("{} MB", Device::SystemMemoryMb()),
                .ProcessorType = Device::ProcessorType(),
                .AvgFps = averageFps,
                .DroppedFrames = drops,
                .DurationSeconds = duration,
                .SinceStartup = loadingTime,
                .AvgAllocated = fmt::format("{:.2f} MB", Average(engine) + Average(native)),
                .GraphFps = Graph(fpsGraph),
                .GraphAllocatedDevice = Graph(device),
                .GraphAllocatedEngine = Graph(engine),
                .GraphAllocatedNative = Graph(native),
                .UserLevel = std::to_string(User::Level()),
                .UserStage = std::to_string(User::Stage())};
    }

    // `index` must grow before the lists are cleared, as it counts the points already sent. With
    // the default intervals of 60 and 600 and ordinary frames, the first report carries nine
    // points, at 60 to 540, and the next has index 9. A partly filled sample is kept and goes into
    // the next report.
    void BeginNextReport()
    {
        lastReport = elapsed;
        index += Count(fpsGraph);
        fpsGraph = device = native = engine = {};
    }

    // The run is built by position from the configuration and the loading time, so these two must
    // stay the first members.
    TestConfiguration config;
    float loadingTime = 0, elapsed = 0, lastSample = 0, lastReport = 0;
    float averageFps = 0, sampleSum = 0;
    int frames = 0, drops = 0, sampleFrames = 0, index = 0;
    std::vector<int> fpsGraph, device, native, engine;
};

// The arguments are copies, so that they stay valid while the routine is suspended in the request.
Routine Report(Ref<MetricsReporter> reporter, TestMetrics metrics, TestConfiguration config)
{
    const std::string lines[] = {
        "Package Name: " + metrics.PackageName,
        "Game Version: " + metrics.GameVersion,
        "Device Model: " + metrics.DeviceModel,
        "Device Name: " + metrics.DeviceName,
        "Operating System: " + metrics.OperatingSystem,
        "System Memory: " + metrics.SystemMemorySize,
        "Processor Type: " + metrics.ProcessorType,
        fmt::format("Initial loading time: {:.2f}", metrics.SinceStartup),
        fmt::format("Average FPS: {:.2f}", metrics.AvgFps),
        fmt::format("FPS drops (below {}FPS): {}", config.fpsDropThreshold, metrics.DroppedFrames),
        "Average Allocated Memory: " + metrics.AvgAllocated,
        "Graph FPS: " + metrics.GraphFps,
        "Graph Allocated Device: " + metrics.GraphAllocatedDevice,
        "Graph Allocated Native: " + metrics.GraphAllocatedNative,
        "Graph Allocated Engine: " + metrics.GraphAllocatedEngine,
        "User Level: " + metrics.UserLevel,
        "User Stage: " + metrics.UserStage,
    };
    // Governs only these lines; the report is sent either way.
    if (config.enableDebugLogs)
        for (const std::string& line : lines)
            Log::Info("[TestRunner] {}", line);
    co_await reporter->SendMetricsToServer(metrics);
}

} // namespace

REGISTER(TestRunner);

// Checks the rules in order and stops at the first broken one, so a single warning appears even if
// several values are wrong. A duration of 0 is valid, but the intervals must be above 0. A NaN
// fails its comparison and is refused too.
bool TestConfiguration::IsValid() const
{
    const std::pair<bool, std::string_view> rules[] = {
        {scenarioNumber >= 1, "[TestConfig] 시나리오 번호는 1 이상이어야 합니다."},
        {testDurationMinutes >= 0, "[TestConfig] 테스트 시간은 0 이상이어야 합니다."},
        {saveIntervalSeconds > 0, "[TestConfig] 저장 간격은 0보다 커야 합니다."},
        {fpsDropThreshold > 0, "[TestConfig] FPS 드롭 임계값은 0보다 커야 합니다."},
        {fpsMeasurementInterval > 0, "[TestConfig] FPS 측정 간격은 0보다 커야 합니다."},
    };
    for (const auto& [holds, warning] : rules) {
        if (!holds) {
            Log::Warning(warning);
            return false;
        }
    }
    return true;
}

std::string TestConfiguration::ToString() const
{
    return fmt::format(
        "TestConfig: Scenario={}, Duration={}s, OutputPath={}, SaveInterval={}s, FpsThreshold={}, MemoryProfiling={}, ",
        scenarioNumber, testDurationMinutes, outputPath, saveIntervalSeconds, fpsDropThreshold,
        enableMemoryProfiling ? "True" : "False");
}

void TestRunner::Debug(std::string_view message) const
{
    if (testConfig.enableDebugLogs)
        Log::Info("[TestRunner] {}", message);
}

// The configuration is copied because the routine runs on long after its caller has returned. With
// a duration of 0 the loop is skipped and the closing report goes out with empty graphs.
Routine TestRunner::RunPlayModeTests(TestConfiguration configuration)
{
    if (!configuration.IsValid())
        co_return Log::Warning("[TestRunner] 유효하지 않은 테스트 설정입니다.");
    // Stored before the first `Debug` call, which reads its switch from here.
    testConfig = configuration;
    const float duration = configuration.testDurationMinutes * 60;
    Debug("Test started - " + configuration.ToString());

    co_await Until([] { return Scenes::Active()->Name() != "Loader"; });
    // The real time at which the loader scene was left becomes the reported loading time, so this
    // must come before the wait for the flag.
    Measurement run{configuration, static_cast<float>(Time::Real())};
    co_await Until([] { return TestLabManager::IsRunning; });

    // The wait for the next frame is the loop's step, so `continue` passes through it as well and
    // a skipped frame cannot spin the loop. `elapsed` grows only in `AddFrame`; three minutes in
    // the background make the test end three minutes later.
    for (; run.elapsed < duration; co_await NextFrame()) {
        if (isInBackground || IsCoolingDown())
            continue;
        run.AddFrame(Time::UnscaledDelta());
        if (configuration.enableIntermediateSaves &&
            run.elapsed - run.lastReport >= configuration.saveIntervalSeconds) {
            // The loop stands still until the request has ended, so the frames that pass meanwhile
            // are not measured.
            co_await Report(metricsReporter, run.Metrics(run.elapsed, false), configuration);
            run.BeginNextReport();
        }
    }

    // Reports the configured duration, not `elapsed`, which may have overshot it by part of a
    // frame.
    const TestMetrics result = run.Metrics(duration, true);
    co_await Report(metricsReporter, result, configuration);
    if (!configuration.outputPath.empty())
        metricsReporter->SaveTestLabOutput(configuration.outputPath, result);
    Debug("Test completed successfully.");
    if (configuration.autoExitOnComplete)
        Application::RequestQuit();
}

// Also ends the cooldown: the first call after it has run out clears the flag, and later calls
// return at once.
bool TestRunner::IsCoolingDown()
{
    if (!justReturnedFromBackground)
        return false;
    const double since = Time::Real() - backgroundReturnTime;
    if (since >= BACKGROUND_COOLDOWN_TIME) {
        justReturnedFromBackground = false;
        Debug("백그라운드 복귀 후 대기 완료 - 데이터 수집 재개");
        return false;
    }
    // Logs once per whole second, although it is called each frame: at 0.2 s the stored second
    // goes from -1 to 0 and a line appears, at 0.7 s it is still 0 and nothing does.
    if (std::exchange(_announcedSecond, static_cast<int>(since)) != static_cast<int>(since))
        Debug(fmt::format("백그라운드 복귀 후 대기 중... {:.1f}초 남음", BACKGROUND_COOLDOWN_TIME - since));
    return true;
}

void TestRunner::OnApplicationPaused(bool paused)
{
    // A repeated notice of the same state changes nothing. As the flag starts out false, a first
    // "not paused" does not start a cooldown either.
    if (std::exchange(isInBackground, paused) == paused)
        return;
    if (paused)
        return Debug("앱이 백그라운드로 이동 - 데이터 수집 일시정지");
    // Each return restarts the full cooldown, even if an earlier one had not run out. The -1
    // matches no elapsed second, so the first countdown line is logged again.
    justReturnedFromBackground = true;
    backgroundReturnTime = static_cast<float>(Time::Real());
    _announcedSecond = -1;
    Debug(fmt::format("앱이 포그라운드로 복귀 - {}초간 데이터 수집 대기", BACKGROUND_COOLDOWN_TIME));
}

} // namespace Orvanta
