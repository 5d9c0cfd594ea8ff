/*
 * Holds one running average and its sample count, which AddSample feeds, SendFPSAnalytics reports
 * and ResetFPS clears.
 */
#pragma once

#include "game/Prelude.h"

namespace Pelanor {

class FrameRateMonitor;

/// Averages the frame rate, afresh in each sub-area, and reports it every minute.
class FPSTracker : public Component {
    ENGINE_TYPE(FPSTracker, Component)

public:
    static inline Ref<FPSTracker> Instance;

    void SendFPSAnalytics();
    void ResetFPS();
    void AddSample(float fps);
    float AverageFps() const { return _averageFps; }

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Routine SendAfterDelay();
    void StartReporting();
    void FollowLevelAreas();
    void OnGameplaySceneLoaded();
    void SubscribeToAreaChanges();

    // Counted in samples, not seconds: 60 samples last about a second at 60 fps. It must be above
    // 0, since AddSample divides by it.
    int frameRange = 60;
    float m_SendDelay = 60;

    float _averageFps = 0;
    // Stops growing at frameRange.
    int _frameCount = 0;
    OptionalRef<FrameRateMonitor> _monitor;
};

} // namespace Pelanor
