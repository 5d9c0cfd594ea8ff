/*
 * Saves the start of the current span as a tick count and compares it with the clock in every
 * update. Remaining time is derived from that start rather than counted down, which is why time
 * spent with the game closed counts as well.
 */
#include "game/characters/helpers/RealTimeCounter.h"

#include "engine/content/Register.h"
#include "engine/core/Format.h"
#include "framework/save/SaveSystem.h"
#include "game/data/time/TimeManager.h"

namespace Pelanor {

REGISTER(RealTimeCounter, m_TotalTimeInSeconds);

void RealTimeCounter::OnCreate()
{
    Load();
    RegisterForFastForwardCallback();
}

void RealTimeCounter::Start()
{
    // Each forward step reads the start from the save again, so a value changed there under this
    // key takes effect.
    TimeManager::OnTimeForwardByAMinute.Subscribe(this, &Self::Load);
    TimeManager::OnTimeForwardByTenMinute.Subscribe(this, &Self::Load);
    TimeManager::OnTimeForwardByAnHour.Subscribe(this, &Self::Load);
}

void RealTimeCounter::Update()
{
    if (TimePassed().TotalSeconds() < m_TotalTimeInSeconds)
        return;
    // The flag and the new start are set before the event, so listeners already see the fresh
    // span. A long absence ends one span, not several: three hours away with a total of 3600
    // seconds counts once.
    _hasTimePassed = true;
    StartNewSpan();
    TimerUpdateEvent.Raise();
}

void RealTimeCounter::Load()
{
    const std::optional<int64_t> ticks = Numbers::Parse<int64_t>(SaveSystem::GetString(KeyToFastForward()));
    // A count outside the calendar is as unreadable as no number, and would never complete a span.
    if (!ticks || !DateTime::FromTicks(*ticks).IsValid()) {
        StartNewSpan();
        return;
    }
    _startTime = DateTime::FromTicks(*ticks);
    TimerUpdateEvent.Raise();
}

void RealTimeCounter::StartNewSpan()
{
    _startTime = Clock::Now();
    SaveSystem::SetString(KeyToFastForward(), Numbers::ToString(_startTime.ticks));
    // Written out at once, so that the span survives the game being closed.
    SaveSystem::Save();
}

std::string RealTimeCounter::TimerText() const
{
    const TimeSpan left = TimeLeft();
    return Format::Composite("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds());
}

} // namespace Pelanor
