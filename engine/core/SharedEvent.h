#pragma once

#include "engine/core/Callback.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace Engine {

/// An event that any thread may subscribe to or leave without a lock: each change swaps in a new list, retrying until
/// no other change came between. It is raised on one thread, with the list as it was when the raise began.
template<class... Args>
class SharedEvent {
public:
    template<class O, class F>
    void Subscribe(const O& owner, F function)
    {
        Subscribe(Callback<Args...>(owner, static_cast<F&&>(function)));
    }
    void Subscribe(const Callback<Args...>& callback)
    {
        if (!callback)
            return;
        // Each entry is shared, so that copying the list never copies a callback on another thread.
        const auto entry = std::make_shared<const Callback<Args...>>(callback);
        Change([&](List& list) {
            std::erase_if(list, [](const auto& other) { return !*other; });
            list.push_back(entry);
            return true;
        });
    }
    /// Removes the latest copy of that subscription; harmless without one.
    void Unsubscribe(const Callback<Args...>& callback)
    {
        Change([&](List& list) {
            for (size_t i = list.size(); i-- > 0;)
                if (*list[i] == callback) {
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                    return true;
                }
            return false;
        });
    }

    bool HasSubscribers() const
    {
        const std::shared_ptr<const List> list = m_List.load();
        return list && std::ranges::any_of(*list, [](const auto& entry) { return bool(*entry); });
    }

    void Raise(Args... arguments) const
    {
        if (const std::shared_ptr<const List> list = m_List.load())
            for (const auto& entry : *list)
                (*entry)(arguments...);
    }

private:
    using List = std::vector<std::shared_ptr<const Callback<Args...>>>;

    /// `edit` changes a copy of the list and tells whether it changed anything.
    template<class Edit>
    void Change(Edit edit)
    {
        std::shared_ptr<const List> present = m_List.load();
        for (;;) {
            auto changed = present ? std::make_shared<List>(*present) : std::make_shared<List>();
            if (!edit(*changed))
                return;
            if (m_List.compare_exchange_weak(present, std::shared_ptr<const List>(std::move(changed))))
                return;
        }
    }

    std::atomic<std::shared_ptr<const List>> m_List;
};

} // namespace Engine
