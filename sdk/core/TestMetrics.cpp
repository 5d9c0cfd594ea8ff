#include "sdk/core/TestMetrics.h"

#include "engine/core/JsonFields.h"
#include "engine/core/Numbers.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "services/backend/Backend.h"

namespace Orvanta {
namespace {
constexpr int64_t Megabyte = 1 << 20;
}

std::string AsKey(std::string text)
{
    std::ranges::replace_if(text, [](char c) { return Contains(std::string_view(". #$[]/"), c); }, '_');
    return text;
}

Routine MetricsReporter::SendMetricsToServer(TestMetrics metrics)
{
    const WebRequest request = WebRequest::Post(Services::ServerAddress() + "/metrics", ToJson(metrics).Dump());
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

void MetricsReporter::SaveTestLabOutput(const std::string& outputPath, const TestMetrics& metrics)
{
    if (outputPath.empty())
        Log::Info("[MetricsReporter] No output path provided; skipping write");
    else if (Files::Replace(Application::DataFolder() / "test_lab_output.json", ToJson(metrics).Dump()))
        Log::Info("[MetricsReporter] TestLab output write success: True");
    else
        Log::Warning("[MetricsReporter] Failed writing metrics: {}", Files::LastError());
}

int MemoryProfiler::ReadRssMemory() { return Numbers::Saturate<int>(Device::ResidentBytes() / Megabyte); }

int MemoryProfiler::ReadNativeHeapAllocatedSize() { return Numbers::Saturate<int>(Device::ReservedBytes() / Megabyte); }

int MemoryProfiler::ReadEngineMemory()
{
    return Numbers::RoundToInt(static_cast<double>(Device::AllocatedBytes()) / Megabyte);
}

} // namespace Orvanta
