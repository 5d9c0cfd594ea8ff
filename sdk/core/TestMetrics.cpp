/*
 * Carries a test run's figures out of the process and reads the memory figures that go into them.
 * The `TestRunner` calls `GetCurrentMemoryUsage` at each sample, builds a `TestMetrics` from what
 * it gathered, and passes that to `SendMetricsToServer` and, after the last report, perhaps to
 * `SaveTestLabOutput`. Both turn the metrics into JSON through the struct's field list. Failed
 * requests, failed writes and unreadable memory figures end in a log line, so that a test run goes
 * on without them.
 */
#include "sdk/core/TestMetrics.h"

#include "engine/content/Register.h"
#include "engine/core/Files.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "services/backend/Backend.h"

namespace Orvanta {
namespace {
constexpr double PerMegabyte = 1.0 / (1 << 20);
}

REGISTER(MetricsReporter);

// "1.2.3" becomes "1_2_3". The change cannot be undone, since "1_2_3" itself gives the same key.
std::string AsKey(std::string text)
{
    std::ranges::replace_if(text, [](char c) { return Contains(std::string_view(". #$[]/"), c); }, '_');
    return text;
}

std::string MetricsReporter::SERVER_URL() { return Services::ServerAddress() + "/metrics"; }

// The metrics are taken by value because the routine outlives the call: a reference could dangle
// once it is suspended at the fetch.
Routine MetricsReporter::SendMetricsToServer(TestMetrics metrics)
{
    const WebRequest request = WebRequest::Post(SERVER_URL(), ToJson(metrics).Dump());
    Log::Info("[MetricsReporter] Sending metrics to server: {}", request.body);
    Log::Info("[MetricsReporter] URL: {}", request.url);
    const WebResponse response = co_await request.Fetch();
    if (response.Succeeded()) {
        Log::Info("[MetricsReporter] Successfully sent performance data to server.");
        Log::Info("[MetricsReporter] Server Response: {}", response.body);
    } else {
        Log::Warning("[MetricsReporter] Failed to send metrics to server: {}", response.error);
        Log::Warning("[MetricsReporter] Response Code: {}", response.status);
        Log::Warning("[MetricsReporter] Response Text: {}", response.body);
    }
}

// The path serves only as a switch: when it is not empty, the file still goes to the data folder
// under its fixed name. The JSON is built before that test, so a failure to build it is logged
// even when nothing would be written.
void MetricsReporter::SaveTestLabOutput(const std::string& outputPath, const TestMetrics& metrics)
{
    try {
        const std::string json = ToJson(metrics).Dump();
        if (outputPath.empty())
            return Log::Info("[MetricsReporter] No output path provided; skipping write");
        // The writer's answer is logged as it comes; only a thrown failure is a warning.
        const bool written = Files::Replace(Application::DataFolder() / "test_lab_output.json", json);
        Log::Info("[MetricsReporter] TestLab output write success: {}", written ? "True" : "False");
    } catch (const std::exception& error) {
        Log::Warning("[MetricsReporter] Failed writing metrics: {}", error.what());
    }
}

int MemoryProfiler::ReadRssMemory() { return ReadRssMemory("/proc/self/status"); }

// Picks the `VmRSS` line out of text of the form "name: number kB". A value of "204800 kB" gives
// 204800 / 1024 = 200. The division drops the remainder, so anything under 1024 kB reads as 0, the
// same as a failure.
int MemoryProfiler::ReadRssMemory(const std::filesystem::path& statusFile)
{
    if (!Files::Exists(statusFile)) {
        Log::Warning("[MemoryProfiler] File not found: {}", statusFile.string());
        return 0;
    }
    std::map<std::string, std::string> values;
    for (const std::string& line : Files::ReadLines(statusFile)) {
        // Other lines are passed over before the colon is looked for, so an odd line elsewhere in
        // the file cannot make the reading fail.
        if (!Strings::Contains(line, "Vm") && !Strings::Contains(line, "Rss"))
            continue;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) {
            Log::Warning("[MemoryProfiler] Error reading /proc/self/status: no ':' in \"{}\"", line);
            return 0;
        }
        values[Strings::Trim(line.substr(0, colon))] = Strings::Trim(line.substr(colon + 1));
    }
    // A file without this entry counts as "0" and gives 0 with no warning, unlike an entry that is
    // not a number.
    const auto found = values.find("VmRSS");
    const std::vector<std::string> parts = Strings::Split(found == values.end() ? "0" : found->second, ' ', true);
    const std::optional<int> kilobytes = parts.empty() ? std::nullopt : Numbers::Parse<int>(parts.front());
    if (!kilobytes) {
        Log::Warning("[MemoryProfiler] Error reading /proc/self/status: \"{}\" is not a number of kilobytes",
                     parts.empty() ? "" : parts.front());
        return 0;
    }
    return *kilobytes / 1024;
}

// The phone's native and runtime heaps have no counterpart here; the C heap's reserved size stands in for both.
int MemoryProfiler::ReadNativeHeapAllocatedSize()
{
    // The cast cuts off the fraction, whereas `ReadEngineMemory` rounds: 1.6 MB is 1 here and 2
    // there.
    return static_cast<int>(static_cast<float>(Device::ReservedBytes()) * static_cast<float>(PerMegabyte));
}

int MemoryProfiler::ReadEngineMemory()
{
    return Numbers::RoundToInt(static_cast<double>(Device::AllocatedBytes()) * PerMegabyte);
}

MemoryProfiler::MemoryUsage MemoryProfiler::GetCurrentMemoryUsage()
{
    MemoryUsage usage;
    usage.device = ReadRssMemory();
    usage.native = ReadNativeHeapAllocatedSize();
    usage.engine = ReadEngineMemory();
    return usage;
}

} // namespace Orvanta
