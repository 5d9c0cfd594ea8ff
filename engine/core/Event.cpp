/*
 * Keeps an event's bindings and callbacks in one shared list that is copied on write. Changes go
 * through Edit, which clones the list while anyone else holds it. Dispatch is such a holder, so a
 * callback may subscribe, unsubscribe or raise again without disturbing the pass under way. Copies
 * of a callback share one closure, counted by hand.
 */
#include "engine/core/Event.h"

#include "engine/core/Type.h"

#include <algorithm>

namespace Engine {

CallbackBase::CallbackBase(const CallbackBase& other)
    : m_Owner(other.m_Owner), m_Method(other.m_Method), m_Closure(other.m_Closure)
{
    if (m_Closure)
        ++m_Closure->users;
}

CallbackBase& CallbackBase::operator=(const CallbackBase& other)
{
    // The copy takes its share of the new closure first. The swap then leaves the old one to the
    // copy's destructor, which runs once this object is already up to date, so self-assignment
    // works too.
    CallbackBase copy(other);
    m_Owner = copy.m_Owner;
    m_Method = copy.m_Method;
    std::swap(m_Closure, copy.m_Closure);
    return *this;
}

CallbackBase::~CallbackBase()
{
    if (m_Closure && --m_Closure->users == 0)
        delete m_Closure;
}

bool CallbackBase::operator==(const CallbackBase& other) const
{
    // Without a method key, only sharing the same closure makes two callbacks equal.
    return m_Closure == other.m_Closure || (m_Method != MethodKey{} && other.Is(m_Owner, m_Method));
}

void CallbackBase::Call(void* const* arguments) const
{
    if (!*this)
        return;
    // The function may overwrite or destroy the callback that holds it.
    const CallbackBase kept(*this);
    kept.m_Closure->Call(arguments);
}

EventBase::EventBase() = default;
// Copies share one list until either is edited.
EventBase::EventBase(const EventBase&) = default;
EventBase& EventBase::operator=(const EventBase&) = default;
EventBase::~EventBase() = default;

EventBase::Listeners& EventBase::Edit()
{
    if (!m_Listeners)
        m_Listeners = std::make_shared<Listeners>();
    else if (m_Listeners.use_count() > 1)
        m_Listeners = std::make_shared<Listeners>(*m_Listeners);
    return *m_Listeners;
}

std::span<const CallbackBase> EventBase::Callbacks() const
{
    return m_Listeners ? std::span<const CallbackBase>(m_Listeners->callbacks) : std::span<const CallbackBase>();
}

void EventBase::Add(const CallbackBase& callback)
{
    if (!callback)
        return;
    std::vector<CallbackBase>& callbacks = Edit().callbacks;
    // Dead subscribers make room before the list grows, so it stays bounded.
    if (callbacks.size() == callbacks.capacity())
        std::erase_if(callbacks, [](const CallbackBase& other) { return !other; });
    callbacks.push_back(callback);
}

// Searches the shared list and calls Edit only on a hit, so a miss never clones. The index stays
// right in the clone, which keeps the order. Removing A from A, B, A leaves A, B.
template<class Matches>
void EventBase::RemoveLatest(Matches matches)
{
    for (size_t i = Callbacks().size(); i-- > 0;) {
        if (matches(Callbacks()[i])) {
            std::vector<CallbackBase>& callbacks = Edit().callbacks;
            callbacks.erase(callbacks.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void EventBase::Remove(Owner owner, CallbackBase::MethodKey method)
{
    RemoveLatest([&](const CallbackBase& other) { return other.Is(owner, method); });
}

void EventBase::Unsubscribe(const CallbackBase& callback)
{
    RemoveLatest([&](const CallbackBase& other) { return other == callback; });
}

void EventBase::UnsubscribeAll(Owner owner)
{
    if (m_Listeners)
        std::erase_if(Edit().callbacks, [&](const CallbackBase& other) { return other.GetOwner() == owner; });
}

void EventBase::Clear()
{
    if (m_Listeners)
        Edit().callbacks.clear();
}

int EventBase::Count() const
{
    if (!m_Listeners)
        return 0;
    // Dead entries stay in the lists for a while, so their sizes would count too many.
    return static_cast<int>(
        std::ranges::count_if(m_Listeners->bindings, [](const Binding& b) { return bool(b.target); }) +
        std::ranges::count_if(m_Listeners->callbacks, [](const CallbackBase& c) { return bool(c); }));
}

void EventBase::Dispatch(void* const* arguments) const
{
    if (!m_Listeners)
        return;
    // Only this local is used from here on, so the list outlasts even an event that a callback
    // destroys.
    const std::shared_ptr<const Listeners> present = m_Listeners;
    // Each target is tested just before its call, as an earlier call may have ended it. Raise
    // closes its array with a null, so `arguments[0]` exists even for an event without arguments.
    for (const Binding& binding : present->bindings)
        if (binding.target)
            binding.operation->call(*binding.target, binding.argument ? binding.argument.get() : arguments[0]);
    for (const CallbackBase& callback : present->callbacks)
        if (callback)
            callback.m_Closure->Call(arguments);
}

} // namespace Engine
