#pragma once

#include <cstdint>

namespace Engine {

class Lifetime;

namespace Detail {
struct Slot {
    std::uint32_t generation;
    /// While the slot is in use: whether an `Object` holds it.
    std::uint32_t nextFree;
    Lifetime* lifetime;
};
/// Fixed in size, so that it exists before any static initialiser; untouched pages cost nothing.
extern Slot g_Slots[];
} // namespace Detail

/// Names a lifetime without keeping it, and knows whether it has ended. Main thread only.
class Handle {
public:
    [[gnu::always_inline]] bool IsAlive() const
    {
        return m_Index != 0 && Detail::g_Slots[m_Index].generation == m_Generation;
    }
    /// Whether it ever named anything.
    bool IsSet() const { return m_Index != 0; }
    Lifetime* Get() const { return IsAlive() ? Detail::g_Slots[m_Index].lifetime : nullptr; }
    std::uint64_t Key() const { return std::uint64_t{m_Generation} << 32 | m_Index; }
    bool operator==(const Handle&) const = default;

private:
    friend class Lifetime;
    std::uint32_t m_Index = 0;
    std::uint32_t m_Generation = 0;
};

/// Lets a class own callbacks, which end with it. Derive from it, or hold one and pass its address.
/// A copy has a lifetime of its own.
class Lifetime {
public:
    Lifetime() { BeginLifetime(); }
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() { EndLifetime(); }

    Handle GetHandle() const { return m_Handle; }
    /// Ends everything owned so far and starts afresh.
    void RenewLifetime();

protected:
    void EndLifetime();

private:
    void BeginLifetime();
    Handle m_Handle;
};

template<class T>
class Ref;

/// Whoever a callback belongs to: usually `this`, a `Ref`, or `Owner::Process()` in static code.
class Owner : public Handle {
public:
    Owner() = default;
    Owner(const Lifetime* lifetime) : Handle(lifetime ? lifetime->GetHandle() : Handle()) {}
    template<class T>
    Owner(const Ref<T>& ref) : Handle(ref.GetHandle())
    {}
    explicit Owner(Handle handle) : Handle(handle) {}

    static Owner Process();
};

} // namespace Engine
