#pragma once

#include "engine/core/Lists.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace Engine {

/// Reuses objects or components. Idle ones that were destroyed are skipped, and returning one twice is ignored.
template<class T>
class ObjectPool {
public:
    struct Rules {
        std::function<Ref<T>()> create;
        std::function<void(Ref<T>)> onTake;
        std::function<void(Ref<T>)> onReturn;
        /// For those that find the pool full, and on `Clear`.
        std::function<void(Ref<T>)> onDiscard;
        int capacity = 10;
        int maxIdle = 10000;
    };

    explicit ObjectPool(Rules rules) : m_Rules(std::move(rules)) { m_Idle.reserve(std::max(m_Rules.capacity, 0)); }

    Ref<T> Get()
    {
        Ref<T> item;
        while (!item && !m_Idle.empty()) {
            item = m_Idle.back();
            m_Idle.pop_back();
            m_CountAll -= item ? 0 : 1;
        }
        if (!item) {
            item = m_Rules.create();
            ++m_CountAll;
        }
        if (m_Rules.onTake)
            m_Rules.onTake(item);
        return item;
    }

    void Release(Ref<T> item)
    {
        if (!item || Contains(m_Idle, item) || Contains(m_Returning, item))
            return;
        // Its own disable hook may release it again.
        m_Returning.push_back(item);
        if (m_Rules.onReturn)
            m_Rules.onReturn(item);
        RemoveFirst(m_Returning, item);

        if (CountIdle() < m_Rules.maxIdle)
            m_Idle.push_back(item);
        else
            Discard(item);
    }

    void Clear()
    {
        for (const Ref<T>& item : std::exchange(m_Idle, {}))
            Discard(item);
    }

    int CountAll() const { return m_CountAll; }
    int CountIdle() const { return Count(m_Idle); }

private:
    void Discard(Ref<T> item)
    {
        --m_CountAll;
        if (item && m_Rules.onDiscard)
            m_Rules.onDiscard(item);
    }

    Rules m_Rules;
    std::vector<Ref<T>> m_Idle;
    std::vector<Ref<T>> m_Returning;
    int m_CountAll = 0;
};

} // namespace Engine
