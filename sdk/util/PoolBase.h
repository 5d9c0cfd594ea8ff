#pragma once

#include "engine/core/Loop.h"
#include "sdk/Prelude.h"
#include "sdk/util/IPoolObject.h"

#include <bit>
#include <unordered_set>

namespace Orvanta {
namespace Util {

/// Keeps up to `Capacity` items, handed out or waiting. `Item` is a `Ref` or a `std::shared_ptr`. Errors in hooks, the
/// generator or the terminator are logged, and the pool stays consistent.
template<class Item>
class PoolBase : public IPoolBase {
public:
    using Generator = std::function<Item(const Item& origin)>;
    using Terminator = std::function<void(const Item&)>;

    static constexpr int Limit = 2147483591;

    /// Fills itself at once. A derived pool whose hooks must see those items passes 0 and then calls `Prepare`.
    PoolBase(Item origin, Generator generate, Terminator terminate, int capacity)
        : Origin(std::move(origin)), generator(std::move(generate)), terminator(std::move(terminate))
    {
        if (!generator)
            throw std::invalid_argument("PoolBase : generator is null");
        if (!terminator)
            throw std::invalid_argument("PoolBase : terminator is null");
        PoolBase::Resize(capacity, false);
        Prepare(capacity, true);
    }
    PoolBase(const PoolBase&) = delete;

    ~PoolBase() override
    {
        for (const Item& item : actives)
            if (IPoolObject* object = AsPoolObject(item))
                object->SetOwnPool(nullptr);
        for (const Item& item : inactives)
            if (IPoolObject* object = AsPoolObject(item))
                object->SetOwnPool(nullptr);
    }

    int Count() const { return Engine::Count(actives) + Engine::Count(inactives); }
    int EmptyCount() const { return Capacity - Count(); }

    /// The item returned last, or a new one; empty when neither can be had.
    Item Get(bool increaseCapacity)
    {
        // An item may have been destroyed with its parent while it waited.
        while (!inactives.empty() && !inactives.back())
            inactives.pop_back();

        Item item;
        if (!inactives.empty()) {
            item = inactives.back();
            inactives.pop_back();
        } else {
            if (increaseCapacity && EmptyCount() <= 0)
                Resize(Capacity + 1, false);
            if (EmptyCount() < 1 || !TryGenerate(item))
                return {};
        }
        actives.insert(item);
        Notify(item, &PoolBase::OnGet, &IPoolObject::OnGet);
        return item;
    }

    void Return(Item item)
    {
        if (actives.erase(item) > 0)
            Store(item);
    }

    void Return(IPoolObject* object) override
    {
        if (!object)
            return;
        for (const Item& item : actives)
            if (AsPoolObject(item) == object)
                return Return(Item(item));
    }

    void ReturnAll()
    {
        // Every item hears of its return before any of them waits again.
        const std::vector<Item> returned(actives.begin(), actives.end());
        for (const Item& item : returned)
            Notify(item, &PoolBase::OnReturn, &IPoolObject::OnReturn);
        inactives.insert(inactives.end(), returned.begin(), returned.end());
        actives.clear();
    }

    /// The one returned longest ago comes first.
    const std::vector<Item>& GetInactives() const { return inactives; }

    /// Makes `count` more waiting items, or none if they do not all fit.
    void Prepare(int count, bool increaseCapacity)
    {
        if (count < 1)
            return;
        if (increaseCapacity && EmptyCount() < count)
            Resize(Capacity + count, false);
        if (EmptyCount() < count)
            return;

        if (inactives.capacity() < inactives.size() + count)
            inactives.reserve(GetOptimalCapacity(Engine::Count(inactives) + count));
        for (int i = 0; i < count; ++i)
            if (Item item; TryGenerate(item))
                Store(item);
    }

protected:
    virtual void OnGenerate(const Item&) {}
    virtual void OnGet(const Item&) {}
    virtual void OnReturn(const Item&) {}
    virtual void OnTerminate(const Item&) {}

public:
    /// Does nothing for a capacity below the number of items handed out.
    virtual void Resize(int capacity, bool trimExcess)
    {
        if (capacity < 0)
            throw std::out_of_range("capacity");
        if (capacity > Limit)
            return Log::Info("Resize : capacity greater than Limit({}/{})", capacity, Limit);
        if (capacity < Engine::Count(actives))
            return;

        const int shrunk = Capacity - capacity;
        Capacity = capacity;
        if (shrunk <= 0)
            return;
        // Each unit of capacity given up beyond the items handed out costs one waiting item. A full pool with items
        // out would keep more than its capacity that way, and then even a growing `Get` could not make a new item,
        // so the surplus always goes.
        const int removed =
            std::clamp(std::max(shrunk - Engine::Count(actives), Count() - Capacity), 0, Engine::Count(inactives));
        const auto kept = inactives.end() - removed;
        // Off the list before their end, so that a handler asking the pool for an item is not given a dying one.
        const std::vector<Item> surplus(kept, inactives.end());
        inactives.erase(kept, inactives.end());
        for (const Item& item : surplus)
            Terminate(item);
        if (trimExcess)
            TrimExcess();
    }

    /// Terminates every item and keeps the capacity.
    virtual void Clear(bool trimExcess)
    {
        // Both lists are emptied before the hooks run, so that a hook giving its item back cannot change a list
        // while it is walked.
        for (const Item& item : std::exchange(actives, {})) {
            Notify(item, &PoolBase::OnReturn, &IPoolObject::OnReturn);
            Terminate(item);
        }
        for (const Item& item : std::exchange(inactives, {}))
            Terminate(item);
        if (trimExcess)
            TrimExcess();
    }

    void TrimExcess()
    {
        actives.rehash(0);
        inactives.shrink_to_fit();
        inactives.reserve(GetOptimalCapacity(Engine::Count(inactives)));
    }

    static int GetOptimalCapacity(int count)
    {
        return static_cast<int>(std::min<unsigned>(std::bit_ceil<unsigned>(std::max(count, 4)), Limit));
    }

    /// False for an item that was destroyed, although that too reads as empty.
    static bool IsTrueNull(const Item& item) { return item == Item(); }

private:
    static IPoolObject* AsPoolObject(const Item& item)
    {
        if constexpr (std::is_polymorphic_v<std::remove_reference_t<decltype(*item)>>)
            return item ? dynamic_cast<IPoolObject*>(&*item) : nullptr;
        else
            return nullptr;
    }

    /// Tells the pool and then the item; false when either threw.
    bool Notify(const Item& item, void (PoolBase::*poolHook)(const Item&), void (IPoolObject::*itemHook)())
    {
        bool done = false;
        Loop::Guarded(nullptr, [&] {
            (this->*poolHook)(item);
            if (IPoolObject* object = AsPoolObject(item))
                (object->*itemHook)();
            done = true;
        });
        return done;
    }

    bool TryGenerate(Item& item)
    {
        Loop::Guarded(nullptr, [&] { item = generator(Origin); });
        if (IsTrueNull(item))
            return false;
        if (IPoolObject* object = AsPoolObject(item))
            object->SetOwnPool(this);
        if (Notify(item, &PoolBase::OnGenerate, &IPoolObject::OnGenerate))
            return true;
        Terminate(item);
        return false;
    }

    void Store(const Item& item)
    {
        Notify(item, &PoolBase::OnReturn, &IPoolObject::OnReturn);
        inactives.push_back(item);
    }

    void Terminate(const Item& item)
    {
        Notify(item, &PoolBase::OnTerminate, &IPoolObject::OnTerminate);
        if (IPoolObject* object = AsPoolObject(item))
            object->SetOwnPool(nullptr);
        Loop::Guarded(nullptr, [&] { terminator(item); });
    }

    std::unordered_set<Item> actives;
    std::vector<Item> inactives;

public:
    const Item Origin;

private:
    const Generator generator;
    const Terminator terminator;

public:
    int Capacity = 0;
};

} // namespace Util

using Util::PoolBase;

} // namespace Orvanta
