#include "engine/core/Files.h"
#include "engine/core/JsonFields.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "sdk/core/PerfTraceBridge.h"
#include "sdk/core/TestMetrics.h"
#include "tests/support/EngineTest.h"

using namespace Orvanta;
using Engine::Json;

namespace {

using SdkMetrics = EngineTest;

TEST_F(SdkMetrics, ResidentMemoryIsTheStatusFilesVmRssInWholeMegabytes)
{
    const auto status = Application::DataFolder() / "status";
    struct Case {
        const char* contents;
        int megabytes;
    };
    for (const Case& c : {Case{"Name:\tpelanor\nVmPeak:\t  999999 kB\nVmRSS:\t  123456 kB\nRssAnon:\t 5 kB\n", 120},
                          Case{"VmRSS: 1 kB\nVmRSS:  2048 kB\n", 2}, // a later line of the same name wins
                          Case{"Name:\tpelanor\nThreads:\t4\n", 0}, Case{"VmRSS:\tlots kB\n", 0}}) {
        ASSERT_TRUE(Files::Replace(status, c.contents));
        EXPECT_EQ(MemoryProfiler::ReadRssMemory(status), c.megabytes) << c.contents;
    }
    EXPECT_EQ(Logged(LogLevel::Warning,
                     "[MemoryProfiler] Error reading /proc/self/status: \"lots\" is not a number of kilobytes"),
              1);
    EXPECT_EQ(MemoryProfiler::ReadRssMemory(Application::DataFolder() / "missing"), 0);
    EXPECT_EQ(Logged(LogLevel::Warning,
                     "[MemoryProfiler] File not found: " + (Application::DataFolder() / "missing").string()),
              1);
    EXPECT_GT(MemoryProfiler::GetCurrentMemoryUsage().device, 0);
}

TEST_F(SdkMetrics, ATraceThatIsGoneOrNeverStartedIsReportedMissing)
{
    PerfTraceBridge::PutAttribute("OV_Never", "key", "value");
    PerfTraceBridge::StartTrace("OV_Twice");
    PerfTraceBridge::StopTrace("OV_Twice");
    PerfTraceBridge::StopTrace("OV_Twice");
    EXPECT_EQ(Logged(LogLevel::Warning, "Trace 'OV_Never' does not exist."), 1);
    EXPECT_EQ(Logged(LogLevel::Warning, "Trace 'OV_Twice' does not exist."), 1);

    // Off Android the suite makes no trace, yet the name is filed and its stop forgets it.
    Settings::Set("device.platform", "ios");
    PerfTraceBridge::StartTrace("OV_Ios");
    PerfTraceBridge::PutAttribute("OV_Ios", "key", "value");
    PerfTraceBridge::StopTrace("OV_Ios");
    PerfTraceBridge::StopTrace("OV_Ios");
    EXPECT_EQ(Logged(LogLevel::Warning, "supported on Android only"), 1);
    EXPECT_EQ(Logged(LogLevel::Warning, "Trace 'OV_Ios' is not initialised and could not be started."), 1);
    EXPECT_EQ(Logged(LogLevel::Warning, "Trace 'OV_Ios' is not initialised and could not take key = value."), 1);
    EXPECT_EQ(Logged(LogLevel::Warning, "Trace 'OV_Ios' is not initialised and could not be stopped."), 1);
    EXPECT_EQ(Logged(LogLevel::Warning, "Trace 'OV_Ios' does not exist."), 1);
}

TEST_F(SdkMetrics, TheTestLabOutputLogsTheWritersAnswer)
{
    const auto output = Application::DataFolder() / "test_lab_output.json";
    MetricsReporter::SaveTestLabOutput("", TestMetrics{});
    EXPECT_EQ(Logged(LogLevel::Info, "[MetricsReporter] No output path provided; skipping write"), 1);
    EXPECT_FALSE(Files::Exists(output));

    MetricsReporter::SaveTestLabOutput("/sdcard/results", TestMetrics{.index = 7});
    EXPECT_EQ(Logged(LogLevel::Info, "[MetricsReporter] TestLab output write success: True"), 1);
    EXPECT_EQ(Json::Parse(Files::Read(output).value_or("")).value_or(Json())["index"].AsInt(), 7);

    // A full disk is a plain "False", not a warning.
    Files::FailWrites([](const auto&) { return true; });
    MetricsReporter::SaveTestLabOutput("/sdcard/results", TestMetrics{});
    Files::FailWrites({});
    EXPECT_EQ(Logged(LogLevel::Info, "[MetricsReporter] TestLab output write success: False"), 1);
    EXPECT_EQ(Logged(LogLevel::Warning, "[MetricsReporter] Failed writing metrics"), 0);
}

TEST_F(SdkMetrics, EmptyGraphsAreEmptyTexts)
{
    const Json json = ToJson(TestMetrics{});
    EXPECT_EQ(json["GraphFps"].AsString(), "");
    EXPECT_EQ(json["GraphAllocatedNative"].AsString(), "");
}

} // namespace
