#pragma once

#include "framework/Prelude.h"

#include <memory>
#include <vector>

namespace Kestra {
namespace Analytics {
namespace Adapter {

/// Forwards design events to one analytics back end.
class KesAnalyticsAdapter {
public:
    virtual ~KesAnalyticsAdapter() = default;

    virtual void Init() = 0;
    virtual void TrackDesignEvent(const std::string& eventType, float value) = 0;
    virtual void TrackDesignEvent(const std::string& eventType) = 0;
};

/// Only logs.
class DebugAnalyticsAdapter final : public KesAnalyticsAdapter {
public:
    void Init() override;
    void TrackDesignEvent(const std::string& eventType, float value) override;
    void TrackDesignEvent(const std::string& eventType) override;
};

} // namespace Adapter

using Adapter::DebugAnalyticsAdapter;
using Adapter::KesAnalyticsAdapter;

/// Passes each design event, unchanged, to every adapter in the order added.
class KesAnalytics {
public:
    KesAnalytics() = delete;

    static void AddAdapter(std::shared_ptr<KesAnalyticsAdapter> adapter);
    static void ClearAllAdapters();
    static void TrackDesignEvents(const std::string& eventName, float value);
    static void TrackDesignEvents(const std::string& eventName);

private:
    static std::vector<std::shared_ptr<KesAnalyticsAdapter>> _adapterList;
};

} // namespace Analytics

using Analytics::KesAnalytics;
using Analytics::Adapter::DebugAnalyticsAdapter;
using Analytics::Adapter::KesAnalyticsAdapter;

} // namespace Kestra
