#include "game/data/time/ITimeFastForward.h"

#include "engine/core/DateTime.h"
#include "engine/core/Type.h"
#include "framework/save/SaveSystem.h"
#include "game/data/time/SavedTicks.h"
#include "game/data/time/TimeManager.h"

namespace Pelanor {
namespace {

/// How the holder reads in a log: a named object as its name and class, anything else as its class.
std::string TextOf(const ITimeFastForward& holder)
{
    if (const auto* object = dynamic_cast<const Object*>(&holder))
        return fmt::format("{} ({})", object->Name(), object->TypeName());
    if (const auto* serializable = dynamic_cast<const Serializable*>(&holder))
        return std::string(serializable->TypeName());
    const ITimeFastForward& kind = holder;
    return DottedName(typeid(kind));
}

} // namespace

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

void ITimeFastForward::Register(ITimeFastForward& holder)
{
    // Renewing the lifetime drops the earlier subscriptions, so a second registration replaces the first.
    Lifetime& owner = holder._registration;
    owner.RenewLifetime();
    TimeManager::OnTimeForwardByAnHour.Subscribe(&owner, [&holder] { holder.FastForwardByAnHour(); });
    TimeManager::OnTimeForwardByAMinute.Subscribe(&owner, [&holder] { holder.FastForwardByAMinute(); });
    TimeManager::OnTimeForwardByTenMinute.Subscribe(&owner, [&holder] { holder.FastForwardByTenMinutes(); });
    // A callback cannot say whose it is, so each holder answers the listing along with its one-minute subscription.
    TimeManager::OnListTimers.Subscribe(&owner, [&holder] { Log::Info("Subscribed To: {}", TextOf(holder)); });
}

} // namespace Pelanor
