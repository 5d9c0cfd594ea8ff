#pragma once

#include "sdk/Prelude.h"

namespace Orvanta {

/// One report of a test run. The fields' names and order are the JSON's.
struct TestMetrics {
    /// Frame-rate samples sent in earlier reports.
    int index = 0;
    bool Completed = false;
    std::string PackageName, GameVersion, DeviceId, DeviceModel, DeviceName;
    std::string OperatingSystem, SystemMemorySize, ProcessorType;
    float AvgFps = 0;
    int DroppedFrames = 0;
    float DurationSeconds = 0;
    float SinceStartup = 0;
    std::string AvgAllocated, GraphFps, GraphAllocatedDevice, GraphAllocatedEngine, GraphAllocatedNative;
    std::string UserLevel, UserStage;

    FIELDS(index, Completed, PackageName, GameVersion, DeviceId, DeviceModel, DeviceName, OperatingSystem,
           SystemMemorySize, ProcessorType, AvgFps, DroppedFrames, DurationSeconds, SinceStartup, AvgAllocated,
           GraphFps, GraphAllocatedDevice, GraphAllocatedEngine, GraphAllocatedNative, UserLevel, UserStage)
};

/// The text without the characters that the backend refuses in a key.
std::string AsKey(std::string text);

/// Sends a test run's reports; lives beside the runner.
class MetricsReporter : public Component {
    ENGINE_TYPE(MetricsReporter, Component)

public:
    /// The publisher's data-collection service; here the stand-in server's.
    static std::string SERVER_URL();
    /// A failure is only logged.
    static Routine SendMetricsToServer(TestMetrics metrics);
    /// Writes test_lab_output.json in the data folder, unless the path is empty.
    static void SaveTestLabOutput(const std::string& outputPath, const TestMetrics& metrics);
};

/// In megabytes.
namespace MemoryProfiler {

/// From the process's status file; 0 with a warning when it cannot be read.
int ReadRssMemory();
int ReadRssMemory(const std::filesystem::path& statusFile);
int ReadNativeHeapAllocatedSize();
int ReadEngineMemory();

struct MemoryUsage {
    int device = 0, native = 0, engine = 0;
};
/// The three readings, in that order.
MemoryUsage GetCurrentMemoryUsage();

} // namespace MemoryProfiler
} // namespace Orvanta
