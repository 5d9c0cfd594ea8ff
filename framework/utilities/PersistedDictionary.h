#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "framework/Prelude.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Kestra {
namespace Utilities {

namespace Dictionaries {

/// Only references can be missing; a zero number or an empty text is a key like any other.
template<class K>
bool IsMissingKey(const K& key)
{
    if constexpr (std::is_base_of_v<RefBase, K> || std::is_pointer_v<K>)
        return !key;
    else if constexpr (requires { typename K::element_type; })
        return key == nullptr;
    else
        return false;
}

/// Reads a table that content writes as a map or as a list of [key, value] into two parallel lists, keeping
/// duplicates and order so that the rebuild decides which entry wins.
template<class K, class V, class Source, class Context>
void ReadPairs(std::vector<K>& keys, std::vector<V>& values, const Source& node, Context& context)
{
    keys.clear();
    values.clear();
    for (const auto& pair : node.Items()) {
        if (pair.Items().size() != 2)
            return context.Error(pair, "expected [key, value]");
        Read(keys.emplace_back(), pair.Items()[0], context);
        Read(values.emplace_back(), pair.Items()[1], context);
    }
    if (node.IsList() || !node || !context.Expect(node, Source::Kind::Map))
        return;
    for (const auto& [name, value] : node.Entries()) {
        Read(keys.emplace_back(), value.WithText(name), context);
        Read(values.emplace_back(), value, context);
    }
}

/// The shared rebuild of the lists into the table; `Fix` adjusts each stored value on the way in.
template<class Map, class K, class V, class Fix>
void Rebuild(Map& map, const std::vector<K>& keys, const std::vector<V>& values, Fix fix)
{
    map.clear();
    const size_t count = std::min(keys.size(), values.size());
    for (size_t i = 0; i < count; ++i) {
        if (IsMissingKey(keys[i])) {
            Log::Error("The table has no key at index {}; the entries after it are left out", i);
            return;
        }
        map.insert_or_assign(keys[i], fix(values[i]));
    }
}

} // namespace Dictionaries

/// A lookup table that content fills. Content stores it as two parallel lists, keys and values; the table is rebuilt
/// from them after loading and they are refilled from the table before it is stored.
template<class K, class V>
class PersistedDictionary : public OrderedMap<K, V> {
public:
    using OrderedMap<K, V>::OrderedMap;
    PersistedDictionary() = default;
    PersistedDictionary(OrderedMap<K, V> map) : OrderedMap<K, V>(std::move(map)) {}

    void OnBeforeSerialize()
    {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    /// Extra elements of the longer list are ignored; a key given twice keeps its later value; a missing key stops the
    /// rebuild there.
    void OnAfterDeserialize()
    {
        Dictionaries::Rebuild(*this, keyData, valueData, [](const V& value) { return value; });
    }

    template<class Source, class Context>
    void ReadFrom(const Source& node, Context& context)
    {
        Dictionaries::ReadPairs(keyData, valueData, node, context);
        OnAfterDeserialize();
    }

    std::vector<K> keyData;
    std::vector<V> valueData;
};

/// The same with values of different derived kinds.
template<class K, class V>
using PersistedReferenceDictionary = PersistedDictionary<K, std::shared_ptr<V>>;

/// Items with weights, drawn by a generator of its own. No weight counts for less than 1.
template<class T>
class WeightedDictionary : public OrderedMap<T, int> {
public:
    WeightedDictionary() : _pseudoRandom(RandomSource(static_cast<uint64_t>(Clock::UtcNow().ticks))) {}
    WeightedDictionary(std::initializer_list<typename OrderedMap<T, int>::value_type> entries)
        : OrderedMap<T, int>(entries), _pseudoRandom(RandomSource(static_cast<uint64_t>(Clock::UtcNow().ticks)))
    {}

    /// The default value when there are no items.
    T GetRandom()
    {
        // Raised before the total: a weight below 1 would otherwise shrink the total, or make it negative, while the
        // walk still counts it as 1, and the heaviest items would lose their share.
        RaiseWeights();
        std::vector<std::pair<T, int>> lightestFirst(this->begin(), this->end());
        std::ranges::stable_sort(lightestFirst, {}, &std::pair<T, int>::second);
        int total = 0;
        for (const auto& [item, weight] : lightestFirst)
            total += weight;

        if (!_pseudoRandom)
            _pseudoRandom.emplace(static_cast<uint64_t>(static_cast<uint32_t>(_seed)));
        const int roll = _pseudoRandom->Range(0, total);
        int sum = 0;
        for (const auto& [item, weight] : lightestFirst)
            if ((sum += weight) > roll)
                return item;
        return {};
    }

    void OnBeforeSerialize()
    {
        keyData.clear();
        valueData.clear();
        for (const auto& [item, weight] : *this) {
            keyData.push_back(item);
            valueData.push_back(std::max(1, weight));
        }
    }

    void OnAfterDeserialize()
    {
        Dictionaries::Rebuild(*this, keyData, valueData, [](int weight) { return std::max(1, weight); });
    }

    template<class Source, class Context>
    void ReadFrom(const Source& node, Context& context)
    {
        Dictionaries::ReadPairs(keyData, valueData, node, context);
        OnAfterDeserialize();
    }

private:
    void RaiseWeights()
    {
        for (auto& [item, weight] : *this)
            weight = std::max(weight, 1);
    }

    std::optional<RandomSource> _pseudoRandom;

public:
    /// Seeds a generator only where the dictionary has none.
    int _seed = 0;
    std::vector<T> keyData;
    std::vector<int> valueData;
};

} // namespace Utilities

using Utilities::PersistedDictionary;
using Utilities::PersistedReferenceDictionary;
using Utilities::WeightedDictionary;

} // namespace Kestra
