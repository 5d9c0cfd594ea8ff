/*
 * Gives each Lifetime a slot in one fixed table and frees it when the lifetime ends. Freed slots
 * are chained through nextFree and reused before untouched ones.
 */
#include "engine/core/Lifetime.h"

#include "engine/core/Object.h"

#include <stdexcept>

namespace Engine {
namespace {
constexpr std::uint32_t SlotCount = 1 << 21;
// Slot 0 stays unused: it is what an unset handle points to.
std::uint32_t s_NeverUsed = 1;
std::uint32_t s_FirstFree = 0;
} // namespace

Detail::Slot Detail::g_Slots[SlotCount];

void Lifetime::BeginLifetime()
{
    std::uint32_t index = s_FirstFree;
    if (index != 0)
        s_FirstFree = Detail::g_Slots[index].nextFree;
    else if (s_NeverUsed < SlotCount)
        index = s_NeverUsed++;
    else
        throw std::length_error("Too many live objects");

    Detail::g_Slots[index].nextFree = 0;
    Detail::g_Slots[index].lifetime = this;
    m_Handle.m_Index = index;
    m_Handle.m_Generation = Detail::g_Slots[index].generation;
}

void Lifetime::EndLifetime()
{
    if (!m_Handle.IsAlive())
        return;
    Detail::Slot& slot = Detail::g_Slots[m_Handle.m_Index];
    // The raised generation is what makes old handles stale: one holding generation 0 no longer
    // matches a slot at 1, even after reuse.
    slot = {slot.generation + 1, s_FirstFree, nullptr};
    s_FirstFree = m_Handle.m_Index;
}

void Lifetime::RenewLifetime()
{
    EndLifetime();
    BeginLifetime();
}

Object::Object()
{
    static std::uint64_t made = 0;
    m_InstanceId = ++made;
    // The base constructor has already taken the slot; the cast keeps the key's low half, the
    // index.
    Detail::g_Slots[static_cast<std::uint32_t>(GetHandle().Key())].nextFree = 1;
}

Object* Detail::ObjectOf(Handle handle)
{
    // A free slot may also hold 1, as its link to slot 1, but Get then gives null for the stale
    // handle.
    return g_Slots[static_cast<std::uint32_t>(handle.Key())].nextFree == 1 ? static_cast<Object*>(handle.Get())
                                                                           : nullptr;
}

Owner Owner::Process()
{
    static const Lifetime process;
    return &process;
}

} // namespace Engine
