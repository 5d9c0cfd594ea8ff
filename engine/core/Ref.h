#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <type_traits>

namespace Engine {

struct EmptyRefError : std::logic_error {
    using std::logic_error::logic_error;
};

/// The untyped half of `Ref`.
class RefBase {
public:
    [[gnu::always_inline]] explicit operator bool() const { return m_Handle.IsAlive(); }
    Handle GetHandle() const { return m_Handle; }
    Object* GetObject() const { return static_cast<Object*>(m_Handle.Get()); }

    /// Identity, which outlasts the target so that a dead entry can still be found in a list or map.
    friend bool operator==(const RefBase& a, const RefBase& b) { return a.m_Handle == b.m_Handle; }
    friend bool operator==(const RefBase& a, std::nullptr_t) { return !a; }
    friend bool operator==(const RefBase& a, const Object* b) { return a.GetObject() == b; }

protected:
    friend class Cloner;
    friend class LoadContext;
    [[noreturn]] static void ThrowEmpty(const char* function);

    void* m_Pointer = nullptr;
    Handle m_Handle;
};

/// The only way to keep a scene object, component or asset, or an interface of one. It reads as empty once the target
/// is destroyed, and using an empty one throws. `T` may be incomplete where the reference is merely held.
template<class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target)
    {
        if (!target)
            return;
        m_Pointer = const_cast<std::remove_const_t<T>*>(target);
        if constexpr (std::is_base_of_v<Object, T>)
            m_Handle = static_cast<const Object*>(target)->GetHandle();
        else
            m_Handle = dynamic_cast<const Object&>(*target).GetHandle();
    }
    template<class U>
        requires(!std::is_same_v<U, T>) && requires(U* from, void (*take)(T*)) { take(from); }
    Ref(const Ref<U>& other)
    {
        m_Pointer = const_cast<std::remove_const_t<T>*>(static_cast<T*>(other.Get()));
        m_Handle = other.GetHandle();
    }

    [[gnu::always_inline]] T* operator->() const
    {
        if (!m_Handle.IsAlive()) [[unlikely]]
            ThrowEmpty(__PRETTY_FUNCTION__);
        return static_cast<T*>(m_Pointer);
    }
    [[gnu::always_inline]] T& operator*() const { return *operator->(); }
    /// The target or null, for use within one call.
    [[gnu::always_inline]] T* Get() const { return m_Handle.IsAlive() ? static_cast<T*>(m_Pointer) : nullptr; }

    /// The same target as another class or interface; empty when it is not one.
    template<class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(GetObject());
    }
};

/// A field that content may leave unset.
template<class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef() = default;
    OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

} // namespace Engine

template<class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::RefBase& ref) const { return ref.GetHandle().Key(); }
};
