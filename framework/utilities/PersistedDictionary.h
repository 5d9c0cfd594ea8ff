#pragma once

#include "engine/core/Random.h"
#include "framework/Prelude.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace Kestra {

/// A lookup table that content fills, in the order written.
template<class K, class V>
using PersistedDictionary = OrderedMap<K, V>;

/// The same with values of different derived kinds.
template<class K, class V>
using PersistedReferenceDictionary = OrderedMap<K, std::shared_ptr<V>>;

/// Items with weights, drawn by a generator of its own. No weight counts for less than 1.
template<class T>
class WeightedDictionary : public OrderedMap<T, int> {
public:
    using OrderedMap<T, int>::OrderedMap;

    /// The default value when there are no items.
    T GetRandom()
    {
        // Raised before the total: a weight below 1 would otherwise shrink the total, or make it negative, while the
        // walk still counts it as 1, and the heaviest items would lose their share.
        RaiseWeights();
        std::vector<std::pair<T, int>> lightestFirst(this->begin(), this->end());
        std::ranges::stable_sort(lightestFirst, {}, &std::pair<T, int>::second);
        int64_t total = 0;
        for (const auto& [item, weight] : lightestFirst)
            total += weight;

        if (!_pseudoRandom)
            _pseudoRandom.emplace(std::hash<std::string>()(Random::NewGuid()));
        int64_t roll = static_cast<int64_t>(_pseudoRandom->NextDouble() * static_cast<double>(total));
        for (const auto& [item, weight] : lightestFirst)
            if ((roll -= weight) < 0)
                return item;
        return {};
    }

    template<class Source, class Context>
    void ReadFrom(const Source& node, Context& context)
    {
        Read(static_cast<OrderedMap<T, int>&>(*this), node, context);
        RaiseWeights();
    }

private:
    void RaiseWeights()
    {
        for (auto& [item, weight] : *this)
            weight = std::max(weight, 1);
    }

    std::optional<RandomSource> _pseudoRandom;
};

} // namespace Kestra
