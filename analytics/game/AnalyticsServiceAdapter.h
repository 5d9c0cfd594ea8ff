/*
 * Forwards design and progression events to Services::DesignEvents and starts that service on
 * first use. Each tracking method calls Initialize first, so Init may come early, late or not at
 * all.
 */
#pragma once

#include "framework/analytics/KesAnalytics.h"
#include "game/Prelude.h"
#include "services/analytics/AnalyticsServices.h"

namespace Pelanor::Analytics {

/// Connects the framework's design events to the design-event service.
class AnalyticsServiceAdapter final : public KesAnalyticsAdapter {
public:
    void Init() override { Initialize(); }

    void Initialize()
    {
        // Makes repeated calls cheap and keeps the service from being started twice.
        if (_isInitialized)
            return;
        Services::DesignEvents::Initialize();
        _isInitialized = true;
        Log::Info("AnalyticsServiceAdapter initialized");
    }

    void TrackDesignEvent(const std::string& eventType, float value) override
    {
        Initialize();
        Services::DesignEvents::NewDesignEvent(eventType, value);
    }

    void TrackDesignEvent(const std::string& eventType) override
    {
        Initialize();
        Services::DesignEvents::NewDesignEvent(eventType);
    }

    // Overrides nothing, so it can be reached only through this concrete type, which is why
    // AnalyticsController keeps its own pointer.
    void TrackProgressionEvent(Services::ProgressionStatus progressionStatus, std::string_view progression1,
                               std::string_view progression2, std::string_view progression3, int score)
    {
        Initialize();
        Services::DesignEvents::NewProgressionEvent(progressionStatus, progression1, progression2, progression3, score);
    }

private:
    bool _isInitialized = false;
};

} // namespace Pelanor::Analytics
