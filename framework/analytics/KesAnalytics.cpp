#include "framework/analytics/KesAnalytics.h"

#include "engine/text/Localization.h"

namespace Kestra {
namespace {

std::vector<std::shared_ptr<KesAnalyticsAdapter>> _adapterList;

} // namespace

void DebugAnalyticsAdapter::Init() { Log::Info("Debug Analytics Initialized"); }

void DebugAnalyticsAdapter::TrackDesignEvent(const std::string& eventType, float value)
{
    Log::Info("DesignEvent: {}: {}", eventType, Localization::DeviceNumber(value));
}

void DebugAnalyticsAdapter::TrackDesignEvent(const std::string& eventType) { Log::Info("DesignEvent: {}", eventType); }

void KesAnalytics::AddAdapter(std::shared_ptr<KesAnalyticsAdapter> adapter)
{
    // An empty adapter would have no `Init` to call; events skip it anyway.
    if (!adapter)
        return;
    _adapterList.push_back(adapter);
    adapter->Init();
}

void KesAnalytics::ClearAllAdapters() { _adapterList.clear(); }

void KesAnalytics::TrackDesignEvents(const std::string& eventName, float value)
{
    for (const auto& adapter : std::vector(_adapterList))
        adapter->TrackDesignEvent(eventName, value);
}

void KesAnalytics::TrackDesignEvents(const std::string& eventName)
{
    for (const auto& adapter : std::vector(_adapterList))
        adapter->TrackDesignEvent(eventName);
}

} // namespace Kestra
