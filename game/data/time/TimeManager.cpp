#include "game/data/time/TimeManager.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(TimeManager);

void TimeManager::ClearEvents()
{
    OnTimeForwardByAMinute.Clear();
    OnTimeForwardByTenMinute.Clear();
    OnTimeForwardByAnHour.Clear();
    OnListTimers.Clear();
}

} // namespace Pelanor
