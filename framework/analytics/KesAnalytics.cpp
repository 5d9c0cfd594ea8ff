#include "framework/analytics/KesAnalytics.h"

#include "engine/text/Localization.h"

namespace Kestra::Analytics {

std::vector<std::shared_ptr<KesAnalyticsAdapter>> KesAnalytics::_adapterList;

namespace Adapter {

void DebugAnalyticsAdapter::Init() { Log::Info("Debug Analytics Initialized"); }

void DebugAnalyticsAdapter::TrackDesignEvent(const std::string& eventType, float value)
{
    Log::Info("DesignEvent: {}: {}", eventType, Localization::DeviceNumber(value));
}

void DebugAnalyticsAdapter::TrackDesignEvent(const std::string& eventType) { Log::Info("DesignEvent: {}", eventType); }

} // namespace Adapter

void KesAnalytics::AddAdapter(std::shared_ptr<KesAnalyticsAdapter> adapter)
{
    _adapterList.push_back(adapter);
    // An empty entry has no `Init` to call; events skip it.
    if (adapter)
        adapter->Init();
}

void KesAnalytics::ClearAllAdapters() { _adapterList.clear(); }

void KesAnalytics::TrackDesignEvents(const std::string& eventName, float value)
{
    // A copy, so that an adapter that adds or clears adapters cannot pull the list from under the walk.
    for (const auto& adapter : std::vector(_adapterList))
        if (adapter)
            adapter->TrackDesignEvent(eventName, value);
}

void KesAnalytics::TrackDesignEvents(const std::string& eventName)
{
    // A copy, so that an adapter that adds or clears adapters cannot pull the list from under the walk.
    for (const auto& adapter : std::vector(_adapterList))
        if (adapter)
            adapter->TrackDesignEvent(eventName);
}

} // namespace Kestra::Analytics
