/*
 * Keeps entries in a linked list in insertion order and finds them by scanning or, for larger maps
 * with text or integer keys, through a hash table of list iterators. Insertions and lookups go
 * through find, which builds the table when it is missing. Erasing empties the table and inserting
 * either extends or empties it, so it is at all times either complete or empty. Changes to
 * m_Entries must keep to that rule.
 */
#pragma once

#include <bit>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

/// A map that enumerates in insertion order. As with std::map, entries never move. Keys need only ==; large maps with
/// text or integer keys are indexed by hash.
template<class K, class V>
class OrderedMap {
    static constexpr bool TextKeys = std::is_same_v<K, std::string>;
    static constexpr bool Hashed = TextKeys || std::is_integral_v<K>;
    using KeyView = std::conditional_t<TextKeys, std::string_view, const K&>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    // A repeated key keeps its first place and takes the last value.
    OrderedMap(std::initializer_list<value_type> entries)
    {
        for (const value_type& entry : entries)
            insert_or_assign(entry.first, entry.second);
    }
    // The index is left out because its iterators point into the other map's list; the copy builds
    // its own when needed.
    OrderedMap(const OrderedMap& other) : m_Entries(other.m_Entries) {}
    OrderedMap(OrderedMap&&) noexcept = default;
    // Taking the map by value serves both copying and moving. Swapping lists keeps iterators
    // valid, so the index can be swapped along with its list.
    OrderedMap& operator=(OrderedMap other) noexcept
    {
        m_Entries.swap(other.m_Entries);
        m_Index.swap(other.m_Index);
        return *this;
    }

    iterator begin() { return m_Entries.begin(); }
    iterator end() { return m_Entries.end(); }
    const_iterator begin() const { return m_Entries.begin(); }
    const_iterator end() const { return m_Entries.end(); }
    auto rbegin() const { return m_Entries.rbegin(); }
    auto rend() const { return m_Entries.rend(); }
    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    // Order counts: the same entries inserted in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return m_Entries == other.m_Entries; }

    // Lookup

    iterator find(KeyView key)
    {
        if constexpr (Hashed) {
            if (size() > LongestScan) {
                if (m_Index.empty())
                    BuildIndex();
                const iterator found = Slot(key);
                // A default iterator marks a free slot, meaning the key is absent.
                return found == iterator() ? end() : found;
            }
        }
        iterator entry = begin();
        while (entry != end() && !(entry->first == key))
            ++entry;
        return entry;
    }
    // Even a const lookup may fill m_Index, which is why that is mutable.
    const_iterator find(KeyView key) const { return const_cast<OrderedMap*>(this)->find(key); }
    bool contains(KeyView key) const { return find(key) != end(); }
    size_t count(KeyView key) const { return contains(key); }

    /// The key's value, or null.
    V* Find(KeyView key)
    {
        const iterator entry = find(key);
        return entry == end() ? nullptr : std::addressof(entry->second);
    }
    const V* Find(KeyView key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    V ValueOr(KeyView key, V fallback = V()) const
    {
        const V* value = Find(key);
        return value ? *value : fallback;
    }

    V& at(KeyView key)
    {
        if (V* value = Find(key))
            return *value;
        throw std::out_of_range("The key is not in the map");
    }
    const V& at(KeyView key) const { return const_cast<OrderedMap*>(this)->at(key); }
    // Adds a default value when the key is missing, unlike `at`, which throws, and Find, which
    // returns null.
    V& operator[](KeyView key) { return try_emplace(key).first->second; }

    std::vector<K> Keys() const
    {
        std::vector<K> keys;
        for (const value_type& entry : m_Entries)
            keys.push_back(entry.first);
        return keys;
    }

    std::vector<V> Values() const
    {
        std::vector<V> values;
        for (const value_type& entry : m_Entries)
            values.push_back(entry.second);
        return values;
    }

    // Changes

    template<class... Args>
    std::pair<iterator, bool> try_emplace(KeyView key, Args&&... args)
    {
        if (const iterator entry = find(key); entry != end())
            return {entry, false};
        const iterator entry = m_Entries.insert(end(), value_type(K(key), V(std::forward<Args>(args)...)));
        if constexpr (Hashed) {
            // Past half full the index is dropped, and the next lookup builds a larger one. This
            // also covers an index not built yet, so Slot never runs on an empty table. Built for
            // 13 entries it has 64 slots and lasts up to 32.
            if (size() * 2 > m_Index.size())
                m_Index.clear();
            else
                Slot(entry->first) = entry;
        }
        return {entry, true};
    }
    std::pair<iterator, bool> emplace(KeyView key, V value) { return try_emplace(key, std::move(value)); }
    std::pair<iterator, bool> insert(value_type entry) { return try_emplace(entry.first, std::move(entry.second)); }

    std::pair<iterator, bool> insert_or_assign(KeyView key, V value)
    {
        const iterator entry = find(key);
        if (entry == end())
            return try_emplace(key, std::move(value));
        // An existing entry keeps its place in the order.
        entry->second = std::move(value);
        return {entry, false};
    }

    iterator erase(const_iterator entry)
    {
        // The index would otherwise hold a dead iterator, and freeing just that slot would cut off
        // keys stored further along its probe run.
        m_Index.clear();
        return m_Entries.erase(entry);
    }

    size_t erase(KeyView key)
    {
        const iterator entry = find(key);
        if (entry == end())
            return 0;
        erase(const_iterator(entry));
        return 1;
    }

    /// Removes the entries that the predicate, given the key and value as a pair, accepts.
    template<class Predicate>
    size_t EraseIf(Predicate predicate)
    {
        const size_t before = size();
        // erase returns the following entry, so the loop never steps from a removed one.
        for (iterator entry = begin(); entry != end();)
            entry = predicate(*entry) ? erase(const_iterator(entry)) : std::next(entry);
        return before - size();
    }

    void clear()
    {
        m_Index.clear();
        m_Entries.clear();
    }

private:
    static constexpr size_t LongestScan = 12;

    /// Where the index holds the key, or the free slot where it would.
    iterator& Slot(KeyView key)
    {
        const size_t mask = m_Index.size() - 1;
        // Multiplying and taking higher bits spreads keys whose hashes are close together. The
        // mask works as a remainder because the table size is a power of two.
        size_t slot = (std::hash<std::remove_cvref_t<KeyView>>()(key) * 0x9E3779B97F4A7C15u >> 32) & mask;
        // Ends because at least half the slots are free.
        while (m_Index[slot] != iterator() && m_Index[slot]->first != key)
            slot = (slot + 1) & mask;
        return m_Index[slot];
    }

    void BuildIndex()
    {
        // Four slots per entry, rounded up to a power of two: 13 entries ask for 52 and get 64.
        m_Index = std::vector<iterator>(std::bit_ceil(size() * 4));
        for (iterator entry = begin(); entry != end(); ++entry)
            Slot(entry->first) = entry;
    }

    // List nodes stay put, so the iterators in m_Index and the pointers from Find survive
    // insertions.
    std::list<value_type> m_Entries;
    /// Built by the first lookup that needs it; empty when out of date.
    mutable std::vector<iterator> m_Index;
};

} // namespace Engine
