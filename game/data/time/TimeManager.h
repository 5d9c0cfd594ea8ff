#pragma once

#include "framework/singletons/ResetTasks.h"
#include "framework/singletons/ScriptableSingletonBase.h"
#include "game/Prelude.h"

namespace Pelanor {

/// Lets the developer console skip time for every registered timer.
class TimeManager : public ScriptableSingletonBase<TimeManager>, public ICleanupOnExitingPlaymode {
    ENGINE_TYPE(TimeManager, Asset)

public:
    static void FastForwardTimeByAMinute() { OnTimeForwardByAMinute.Raise(); }
    static void FastForwardTimeByTenMinute() { OnTimeForwardByTenMinute.Raise(); }
    static void FastForwardTimeByAnHour() { OnTimeForwardByAnHour.Raise(); }
    /// Drops all subscribers, so it must load before any timer does.
    void Initialize() { ClearEvents(); }
    void Cleanup() override { ClearEvents(); }
    /// Lists who follows the one-minute skip.
    static void DebugSubscription();

    static inline Event<> OnTimeForwardByAMinute;
    static inline Event<> OnTimeForwardByTenMinute;
    static inline Event<> OnTimeForwardByAnHour;

protected:
    void OnSingletonEnabled() override { Initialize(); }

private:
    static void ClearEvents();
};

} // namespace Pelanor
