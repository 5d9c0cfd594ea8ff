#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// A timer whose saved start can be moved back.
class ITimeFastForward {
public:
    virtual ~ITimeFastForward();

    /// The save key of the timer's start.
    virtual std::string KeyToFastForward() const = 0;
    virtual void FastForwardByAnHour();
    virtual void FastForwardByAMinute();
    virtual void FastForwardByTenMinutes();
    /// The saved start has moved; refresh the copy in memory.
    virtual void UpdateLastClaimTick(int64_t lastClaimTick) = 0;

    /// Does nothing while the key is not in the save.
    void FastForwardByTick(int64_t ticks);
    /// Follows the console's skips for as long as the holder lives. Registering twice counts once.
    static void Register(ITimeFastForward& holder);
    void RegisterForFastForwardCallback() { Register(*this); }
    /// Stops following the console's skips before the holder ends, for holders that outlive their use.
    static void Unregister(ITimeFastForward& holder);
    /// How a subscriber of the console's skips reads in a log: a registered holder or an object by its name and
    /// class, a holder without a name by its class.
    static std::string SubscriberText(Owner owner);

private:
    Lifetime _registration;
};

namespace TimeFastForwardExtensionMethods {
inline void RegisterForFastForwardCallback(ITimeFastForward& holder) { ITimeFastForward::Register(holder); }
} // namespace TimeFastForwardExtensionMethods

} // namespace Pelanor
