#pragma once

#include "framework/singletons/ResetTasks.h"
#include "game/data/time/CustomTimeSpan.h"
#include "game/data/time/ITimeFastForward.h"

namespace Pelanor {

/// Counts the ads that one feature may show in a period. A period ends only when someone checks.
class DailyAdsHandler : public ITimeFastForward, public ICleanupOnExitingPlaymode {
public:
    void Initialize(std::string key);
    void CheckForDailyReset();
    bool TryConsumeAd();
    void SaveDataAndNotify();

    int MaxDailyAds() const { return m_MaxDailyReviveAds; }
    int RemainingAds() const;
    bool HasAdsAvailable() const { return RemainingAds() > 0; }
    TimeSpan GetTimeUntilReset() const;
    std::string GetFormattedTimeUntilReset() const;

    std::string KeyToFastForward() const override { return Key + "_LastResetTick"; }
    void UpdateLastClaimTick(int64_t lastClaimTick) override;

    void Cleanup() override { OnAdConsumed.Clear(); }

    /// For the `Validate` of whoever holds it.
    void Validate(Problems& problems) const;

    CustomTimeSpan m_DailyResetInterval;
    int m_MaxDailyReviveAds = 3;

private:
    int _currentDailyAdCount = 0;
    int64_t _lastResetTick = 0;

public:
    std::string Key;
    /// After any change of the count.
    Event<> OnAdConsumed;

    FIELDS(m_DailyResetInterval, m_MaxDailyReviveAds)

private:
    std::string CountKey() const { return Key + "_DailyAdCount"; }
};

} // namespace Pelanor
