#include "game/data/time/ITimeFastForward.h"

#include "engine/core/DateTime.h"
#include "engine/core/Type.h"
#include "framework/save/SaveSystem.h"
#include "game/data/time/SavedTicks.h"
#include "game/data/time/TimeManager.h"

#include <unordered_map>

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

/// Registered holders by the lifetime their subscriptions belong to, so that a subscription can name its holder.
/// Never destroyed: holders that outlive it at exit still take themselves out.
std::unordered_map<std::uint64_t, const ITimeFastForward*>& Holders()
{
    static auto* holders = new std::unordered_map<std::uint64_t, const ITimeFastForward*>;
    return *holders;
}

} // namespace

ITimeFastForward::~ITimeFastForward() { Holders().erase(_registration.GetHandle().Key()); }

std::string ITimeFastForward::SubscriberText(Owner owner)
{
    if (const auto holder = Holders().find(owner.Key()); holder != Holders().end())
        return TextOf(*holder->second);
    if (const Object* object = Detail::ObjectOf(owner))
        return fmt::format("{} ({})", object->Name(), object->TypeName());
    // Static code and plain lifetimes carry neither a name nor a class.
    return "unnamed";
}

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
    Holders().erase(owner.GetHandle().Key());
    owner.RenewLifetime();
    Holders()[owner.GetHandle().Key()] = &holder;
    TimeManager::OnTimeForwardByAnHour.Subscribe(&owner, [&holder] { holder.FastForwardByAnHour(); });
    TimeManager::OnTimeForwardByAMinute.Subscribe(&owner, [&holder] { holder.FastForwardByAMinute(); });
    TimeManager::OnTimeForwardByTenMinute.Subscribe(&owner, [&holder] { holder.FastForwardByTenMinutes(); });
}

void ITimeFastForward::Unregister(ITimeFastForward& holder)
{
    const Owner owner(&holder._registration);
    TimeManager::OnTimeForwardByAnHour.UnsubscribeAll(owner);
    TimeManager::OnTimeForwardByAMinute.UnsubscribeAll(owner);
    TimeManager::OnTimeForwardByTenMinute.UnsubscribeAll(owner);
    Holders().erase(owner.Key());
}

} // namespace Pelanor
