#include "game/data/time/ITimeFastForward.h"

#include "engine/core/DateTime.h"
#include "framework/save/SaveSystem.h"
#include "game/data/time/SavedTicks.h"
#include "game/data/time/TimeManager.h"

namespace Pelanor {
namespace {

/// An object's name and class, else its class; with the key, which is what a developer looks for.
std::string TextOf(const ITimeFastForward& holder)
{
    if (const auto* object = dynamic_cast<const Object*>(&holder))
        return fmt::format("{} ({}) {}", object->Name(), object->TypeName(), holder.KeyToFastForward());
    if (const auto* serializable = dynamic_cast<const Serializable*>(&holder))
        return fmt::format("{} {}", serializable->TypeName(), holder.KeyToFastForward());
    const ITimeFastForward& kind = holder;
    return fmt::format("{} {}", typeid(kind).name(), holder.KeyToFastForward());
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
    TimeManager::OnListTimers.Subscribe(&owner, [&holder] { Log::Info("Subscribed To: {}", TextOf(holder)); });
}

} // namespace Pelanor
