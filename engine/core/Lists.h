#pragma once

#include <cstddef>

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

} // namespace Engine
