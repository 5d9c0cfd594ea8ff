#include "game/data/time/ITimeFastForward.h"

#include "engine/core/DateTime.h"
#include "framework/save/SaveSystem.h"
#include "game/data/time/SavedTicks.h"
#include "game/data/time/TimeManager.h"

namespace Pelanor {

void ITimeFastForward::FastForwardByAnHour() { FastForwardByTick(TimeSpan::TicksPerHour); }
void ITimeFastForward::FastForwardByAMinute() { FastForwardByTick(TimeSpan::TicksPerMinute); }
void ITimeFastForward::FastForwardByTenMinutes() { FastForwardByTick(10 * TimeSpan::TicksPerMinute); }

void ITimeFastForward::FastForwardByTick(int64_t ticks)
{
    const std::string key = KeyToFastForward();
    if (key.empty() || !SaveSystem::HasKey(key))
        return;
    const int64_t start = SavedTicks::Read(key) - ticks;
    SavedTicks::Write(key, start);
    SaveSystem::Save();
    UpdateLastClaimTick(start);
}

void ITimeFastForward::RegisterForFastForwardCallback()
{
    _registration.RenewLifetime();
    TimeManager::OnTimeForwardByAnHour.Subscribe(&_registration, [this] { FastForwardByAnHour(); });
    TimeManager::OnTimeForwardByAMinute.Subscribe(&_registration, [this] { FastForwardByAMinute(); });
    TimeManager::OnTimeForwardByTenMinute.Subscribe(&_registration, [this] { FastForwardByTenMinutes(); });
    TimeManager::OnListTimers.Subscribe(&_registration, [this] { Log::Info("Subscribed To: {}", KeyToFastForward()); });
}

} // namespace Pelanor
