#include "engine/scene/Component.h"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// Scene objects and components come from blocks of their own, one after another in the order they are made, rather
// than from the general heap among strings and buffers. An instantiated creature's objects then lie together, and a
// frame that visits them reads a few neighbouring pages instead of lines scattered over the heap.

namespace Engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Pooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Pooled = false;
#else
constexpr bool Pooled = true;
#endif
#else
constexpr bool Pooled = true;
#endif

/// A cache line: an object starts on one, so that its first fields, which every hook reads, share a single line.
constexpr std::size_t Grain = 64;
/// Larger ones are rare and go to the heap.
constexpr std::size_t Largest = 4096;
/// The size of a huge page, which the kernel may back one with.
constexpr std::size_t BlockSize = std::size_t{2} << 20;

struct Freed {
    Freed* next;
};

struct Store {
    /// What was freed, by size, for the next object of that size.
    Freed* freed[Largest / Grain + 1] = {};
    std::byte* next = nullptr;
    std::byte* end = nullptr;
};

// Never destroyed: objects may be freed after static destruction has begun.
Store& s_Store = *new Store;

std::size_t ClassOf(std::size_t size) { return (size + Grain - 1) / Grain; }

std::byte* NewBlock()
{
    void* block = std::aligned_alloc(BlockSize, BlockSize);
    if (!block)
        throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(block, BlockSize, MADV_HUGEPAGE);
#endif
    return static_cast<std::byte*>(block);
}

} // namespace

void* HierarchyObject::operator new(std::size_t size)
{
    if (!Pooled || size > Largest)
        return ::operator new(size);
    const std::size_t sizeClass = ClassOf(size);
    if (Freed* reused = s_Store.freed[sizeClass]) {
        s_Store.freed[sizeClass] = reused->next;
        return reused;
    }
    const std::size_t rounded = sizeClass * Grain;
    // The rest of a block too small for this one is left unused: at most `Largest` in 2 MB.
    if (static_cast<std::size_t>(s_Store.end - s_Store.next) < rounded) {
        s_Store.next = NewBlock();
        s_Store.end = s_Store.next + BlockSize;
    }
    void* result = s_Store.next;
    s_Store.next += rounded;
    return result;
}

void HierarchyObject::operator delete(void* pointer, std::size_t size)
{
    if (!pointer)
        return;
    if (!Pooled || size > Largest)
        return ::operator delete(pointer, size);
    const std::size_t sizeClass = ClassOf(size);
    s_Store.freed[sizeClass] = new (pointer) Freed{s_Store.freed[sizeClass]};
}

} // namespace Engine
