#pragma once

#include "engine/core/DateTime.h"
#include "game/Prelude.h"
#include "game/data/time/ITimeFastForward.h"

namespace Pelanor {

/// Counts one span of local wall time after another, also while the game is closed. The game has one save key for it.
class RealTimeCounter : public Component, public ITimeFastForward {
    ENGINE_TYPE(RealTimeCounter, Component)

public:
    TimeSpan TimePassed() const { return Clock::Now() - _startTime; }
    TimeSpan TimeLeft() const { return TimeSpan::FromSeconds(m_TotalTimeInSeconds) - TimePassed(); }
    std::string TimerText() const;
    /// Whether a span has ended since the last call.
    bool CheckAndConsumeTimeHasPassed() { return std::exchange(_hasTimePassed, false); }

    std::string KeyToFastForward() const override { return "TraderNpcTImerKey"; }
    void UpdateLastClaimTick(int64_t) override {}

    /// The start was read, or a span has ended.
    Event<> TimerUpdateEvent;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void Load();
    void StartNewSpan();

    int m_TotalTimeInSeconds = 3600;
    DateTime _startTime;
    bool _hasTimePassed = false;
};

} // namespace Pelanor
