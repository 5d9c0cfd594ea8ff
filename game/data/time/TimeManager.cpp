#include "game/data/time/TimeManager.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(TimeManager);

void TimeManager::OnSingletonEnabled()
{
    OnTimeForwardByAMinute.Clear();
    OnTimeForwardByTenMinute.Clear();
    OnTimeForwardByAnHour.Clear();
    OnListTimers.Clear();
}

} // namespace Pelanor
