/*
 * Keeps a function of any kind in one untyped closure, next to the owner whose life decides
 * whether it still runs. The typed template builds the closure, a holder for a callable or for an
 * object and its method, and records a key for comparing. A call packs the addresses of its
 * arguments into an array, and the closure's override casts them back. Both ends use the same
 * Args, which is what makes those casts valid.
 */
#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <bit>
#include <utility>

namespace Engine {

/// The untyped half of `Callback`.
class CallbackBase {
public:
    /// Tells two member functions apart; zero for a lambda.
    using MethodKey = std::array<std::uintptr_t, 2>;

    CallbackBase() = default;
    CallbackBase(const CallbackBase& other);
    CallbackBase& operator=(const CallbackBase& other);
    ~CallbackBase();

    /// Whether calling it would do anything.
    explicit operator bool() const { return m_Closure && m_Owner.IsAlive(); }
    Owner GetOwner() const { return m_Owner; }
    // Lambdas share the zero key, so two of them with one owner look the same here.
    bool Is(Owner owner, MethodKey method) const { return m_Owner == owner && m_Method == method; }
    /// The same owner and the same method, or copies of one lambda.
    bool operator==(const CallbackBase& other) const;

    template<class M>
    static MethodKey KeyOf(M method)
    {
        // The cast compiles only where a member function pointer is exactly two words wide.
        if constexpr (std::is_member_function_pointer_v<M>)
            return std::bit_cast<MethodKey>(method);
        else if constexpr (std::is_pointer_v<M>)
            return {reinterpret_cast<std::uintptr_t>(method), 0};
        else
            return {};
    }

protected:
    friend class EventBase;
    struct Closure {
        virtual ~Closure() = default;
        virtual void Call(void* const* arguments) = 0;
        // Starts at one, for the callback that has just allocated the closure.
        int users = 1;
    };
    void Call(void* const* arguments) const;

    Owner m_Owner;
    MethodKey m_Method{};
    Closure* m_Closure = nullptr;
};

/// A function and its owner: `{this, &Door::Open}` or `{this, [this] { ... }}`. Calling one that is empty, or whose
/// owner is gone, does nothing. The function takes all of the arguments or none.
template<class... Args>
class Callback : public CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template<class F>
        requires(!std::is_member_function_pointer_v<F>)
    Callback(Owner owner, F function)
    {
        // These members belong to the base, so a constructor's initializer list could not name
        // them.
        m_Owner = owner;
        m_Method = KeyOf(function);
        m_Closure = new Holder<F>(static_cast<F&&>(function));
    }
    template<class T, class M>
        requires std::is_member_function_pointer_v<M>
    Callback(T* owner, M method)
    {
        m_Owner = Owner(owner);
        m_Method = KeyOf(method);
        m_Closure = new MethodHolder<T, M>(owner, method);
    }
    template<class T, class M>
        requires std::is_member_function_pointer_v<M>
    Callback(const Ref<T>& owner, M method)
    {
        m_Owner = owner;
        m_Method = KeyOf(method);
        m_Closure = new MethodHolder<T, M>(owner.Get(), method);
    }

    void operator()(Args... arguments) const
    {
        // The closing null keeps the array from having zero length when there are no arguments.
        // Callback<int, float> passes {&int, &float, nullptr}.
        void* const pointers[] = {const_cast<void*>(static_cast<const void*>(&arguments))..., nullptr};
        Call(pointers);
    }

private:
    template<class F>
    struct Holder final : Closure {
        explicit Holder(F&& f) : function(static_cast<F&&>(f)) {}
        void Call(void* const* arguments) override { Unpack(arguments, std::index_sequence_for<Args...>()); }
        template<std::size_t... I>
        void Unpack([[maybe_unused]] void* const* arguments, std::index_sequence<I...>)
        {
            // Tests whether the function accepts all the arguments as lvalues; if not, it is
            // called with none. One that takes only some of them fails to compile.
            if constexpr (requires(std::remove_reference_t<Args>&... a) { function(a...); })
                function(*static_cast<std::remove_reference_t<Args>*>(arguments[I])...);
            else
                function();
        }
        F function;
    };
    template<class T, class M>
    struct MethodHolder final : Closure {
        MethodHolder(T* t, M m) : target(t), method(m) {}
        void Call(void* const* arguments) override { Unpack(arguments, std::index_sequence_for<Args...>()); }
        template<std::size_t... I>
        void Unpack([[maybe_unused]] void* const* arguments, std::index_sequence<I...>)
        {
            if constexpr (requires(std::remove_reference_t<Args>&... a) { (target->*method)(a...); })
                (target->*method)(*static_cast<std::remove_reference_t<Args>*>(arguments[I])...);
            else
                (target->*method)();
        }
        // A raw pointer that keeps nothing alive; m_Owner is what tells whether the object still
        // exists.
        T* target;
        M method;
    };
};

using Action = Callback<>;

} // namespace Engine
