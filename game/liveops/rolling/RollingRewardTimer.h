#pragma once

#include "engine/core/DateTime.h"
#include "game/Prelude.h"

#include <functional>

namespace Engine {
class Json;
}

namespace Pelanor {

namespace LiveOpsFeatures::RollingRewardOffer::Services {

/// Keeps the rolling offer's cycle and the pause after it on the wall clock, in the save, so that both go on while the
/// game is closed.
class RollingRewardTimerService {
public:
    static constexpr std::string_view TIMER_START_KEY = "RollingReward_TimerStart";
    static constexpr std::string_view DELAY_END_KEY = "RollingReward_DelayEnd";

    /// What the start-up check found.
    enum Expiry { StillRunning = 0, DelayRunning = 1, Expired = 2 };

    void Initialize(std::function<TimeSpan()> getDuration, std::function<TimeSpan()> getDelay);
    TimeSpan GetDuration() const { return _getDuration ? _getDuration() : TimeSpan::FromHours(24); }
    TimeSpan GetDelay() const { return _getDelay ? _getDelay() : TimeSpan::FromHours(1); }

    bool HasTimerStarted() const { return ReadTicks(TIMER_START_KEY).has_value(); }
    /// May be negative.
    int64_t GetRemainingDurationTicks() const;
    int64_t GetRemainingDelayTicks() const;

    void RefreshTimer();
    /// From now, when the duration ran out in play.
    void StartDelayPhase();
    /// From the planned end of the duration, when the cycle finished early.
    void StartDelayPhaseWithRemainingDuration();
    void EndDelayPhase();
    void ResetTimer();
    Expiry CheckAndHandleOfflineExpiry();

    void FastForwardByTicks(int64_t ticks);
    void FastForwardByMinute() { FastForwardByTicks(TimeSpan::TicksPerMinute); }
    void FastForwardByHour() { FastForwardByTicks(TimeSpan::TicksPerHour); }

    /// Hours (as many digits as they take), minutes and seconds; 00:00:00 for a time that has passed.
    static std::string ClockText(int64_t ticks);
    /// A saved point in time; a value that does not read as ticks counts as missing.
    static std::optional<int64_t> ReadTicks(std::string_view key);

    Event<> OnDurationExpired;
    Event<> OnDelayExpired;

    int64_t RemainingTicks = 0;
    bool IsInDelayPhase = false;

private:
    static int64_t Now();
    void SaveDelayEnd(int64_t ticks);

    std::function<TimeSpan()> _getDuration, _getDelay;
};

} // namespace LiveOpsFeatures::RollingRewardOffer::Services

using LiveOpsFeatures::RollingRewardOffer::Services::RollingRewardTimerService;

namespace LiveOpsFeatures::RollingRewardOffer::Data {

/// The rolling offer's remote settings: a JSON object that may set the unlock level, the duration and the delay.
class RollingRewardConfigParser {
public:
    /// False for a blank text or one that is not a JSON object; a value that does not read keeps the one before.
    bool Apply(std::string_view text);

    int UnlockAtLevelNo = 3;
    double Duration = 3600;
    double Delay = 3600;

private:
    static std::optional<int> ReadInt(const Json& value);
    static std::optional<double> ReadSeconds(const Json& value);
};

} // namespace LiveOpsFeatures::RollingRewardOffer::Data

using LiveOpsFeatures::RollingRewardOffer::Data::RollingRewardConfigParser;

} // namespace Pelanor
