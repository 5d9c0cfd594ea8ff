/*
 * Empties the three static skip events on load and on cleanup. The log reads the one-minute list
 * alone, because ITimeFastForward::Register joins a holder to all three events.
 */
#include "game/data/time/TimeManager.h"

#include "engine/content/Register.h"
#include "game/data/time/ITimeFastForward.h"

namespace Pelanor {

REGISTER(TimeManager);

void TimeManager::ClearEvents()
{
    OnTimeForwardByAMinute.Clear();
    OnTimeForwardByTenMinute.Clear();
    OnTimeForwardByAnHour.Clear();
}

void TimeManager::DebugSubscription()
{
    for (const Callback<>& subscriber : OnTimeForwardByAMinute.List())
        Log::Info("Subscribed To: {}", ITimeFastForward::SubscriberText(subscriber.GetOwner()));
}

} // namespace Pelanor
