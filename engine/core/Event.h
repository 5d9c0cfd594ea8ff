#pragma once

#include "engine/core/Callback.h"

#include <memory>
#include <span>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace Engine {

struct Operation;

/// The untyped half of `Event`.
class EventBase {
public:
    EventBase();
    EventBase(const EventBase&);
    EventBase& operator=(const EventBase&);
    ~EventBase();

    /// Removes the latest copy of that subscription; harmless without one.
    template<class M>
    void Unsubscribe(Owner owner, M method)
    {
        Remove(owner, CallbackBase::KeyOf(method));
    }
    void Unsubscribe(const CallbackBase& callback);
    /// Removes everything that `owner` subscribed, lambdas too.
    void UnsubscribeAll(Owner owner);
    /// Removes every subscriber; what content bound stays.
    void Clear();

    /// Living subscribers and bindings.
    int Count() const;
    bool HasSubscribers() const { return Count() > 0; }

protected:
    friend class Cloner;
    friend class LoadContext;

    /// A call that content bound to the event; these run before the subscribers.
    struct Binding {
        Ref<Object> target;
        const Operation* operation = nullptr;
        /// Null passes the event's first argument on.
        std::shared_ptr<void> argument;
    };
    struct Listeners {
        std::vector<Binding> bindings;
        std::vector<CallbackBase> callbacks;
    };

    void Add(const CallbackBase& callback);
    void Remove(Owner owner, CallbackBase::MethodKey method);
    template<class Matches>
    void RemoveLatest(Matches matches);
    void Dispatch(void* const* arguments) const;
    std::span<const CallbackBase> Callbacks() const;
    Listeners& Edit();

    /// Copied on write, so that a raise keeps the list it began with.
    std::shared_ptr<Listeners> m_Listeners;
};

/// A synchronous, ordered, re-entrant event. A subscription ends with its owner, so unsubscribing on destruction is
/// never needed. A registered event can be bound in content: `[{target: ., call: PlayHide}]`.
template<class... Args>
class Event : public EventBase {
public:
    /// `Subscribe(this, &Hud::OnChanged)` or `Subscribe(this, [this](int value) { ... })`.
    template<class O, class F>
    void Subscribe(const O& owner, F function)
    {
        Add(Callback<Args...>(owner, static_cast<F&&>(function)));
    }
    void Subscribe(const Callback<Args...>& callback) { Add(callback); }

    void Raise(Args... arguments) const
    {
        void* const pointers[] = {const_cast<void*>(static_cast<const void*>(&arguments))..., nullptr};
        Dispatch(pointers);
    }

    /// The living subscribers, in order.
    std::vector<Callback<Args...>> List() const
    {
        std::vector<Callback<Args...>> list;
        for (const CallbackBase& callback : Callbacks())
            if (callback)
                static_cast<CallbackBase&>(list.emplace_back()) = callback;
        return list;
    }
};

} // namespace Engine
