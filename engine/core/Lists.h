#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Engine {

/// The size as an `int`, which is what the game counts in.
template<class List>
int Count(const List& list)
{
    return static_cast<int>(list.size());
}

template<class List>
bool InRange(const List& list, long long index)
{
    return index >= 0 && index < static_cast<long long>(list.size());
}

/// -1 when it is not there.
template<class List, class T>
int IndexOf(const List& list, const T& value)
{
    int index = 0;
    for (const auto& item : list) {
        if (item == value)
            return index;
        ++index;
    }
    return -1;
}

template<class List, class T>
bool Contains(const List& list, const T& value)
{
    return IndexOf(list, value) >= 0;
}

/// Appends the value unless the list holds it; tells whether it did.
template<class List, class T>
bool AddUnique(List& list, const T& value)
{
    if (Contains(list, value))
        return false;
    list.push_back(value);
    return true;
}

/// Removes the first copy; tells whether there was one.
template<class List, class T>
bool RemoveFirst(List& list, const T& value)
{
    const int index = IndexOf(list, value);
    if (index >= 0)
        list.erase(list.begin() + index);
    return index >= 0;
}

/// Members in the order in which they joined, for registries that many join and leave: leaving takes no search. Each
/// member lends an `int` that holds its place. A place left empty is closed up when no walk is under way.
template<class T>
class Roster {
public:
    void Join(T* member, int& place)
    {
        if (IsMember(place))
            return;
        place = Count(m_Members);
        m_Members.push_back(member);
        m_Places.push_back(&place);
    }

    /// Harmless for one that is not a member.
    void Leave(int& place)
    {
        if (!IsMember(place))
            return;
        m_Members[place] = nullptr;
        m_Places[place] = nullptr;
        place = -1;
        ++m_Gaps;
    }

    bool IsMember(const int& place) const { return InRange(m_Places, place) && m_Places[place] == &place; }

    /// Good until the next join; holds nulls for those that left during a walk.
    std::span<T* const> Members()
    {
        Close();
        return m_Members;
    }

    /// Visits each member, those that join on the way included; one that leaves before its turn is skipped.
    template<class Visit>
    void ForEach(Visit&& visit)
    {
        Close();
        struct Walk {
            int& depth;
            explicit Walk(int& d) : depth(++d) {}
            ~Walk() { --depth; }
        } walk(m_Walking);
        for (std::size_t i = 0; i < m_Members.size(); ++i)
            if (T* member = m_Members[i])
                visit(*member);
    }

private:
    void Close()
    {
        if (m_Gaps == 0 || m_Walking > 0)
            return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_Members.size(); ++i) {
            if (!m_Members[i])
                continue;
            m_Members[kept] = m_Members[i];
            m_Places[kept] = m_Places[i];
            *m_Places[kept] = static_cast<int>(kept);
            ++kept;
        }
        m_Members.resize(kept);
        m_Places.resize(kept);
        m_Gaps = 0;
    }

    std::vector<T*> m_Members;
    std::vector<int*> m_Places;
    int m_Gaps = 0;
    int m_Walking = 0;
};

} // namespace Engine
