#pragma once

#include "engine/core/Random.h"
#include "game/Prelude.h"

#include <optional>
#include <span>

namespace Pelanor {

/// Draws by weight with a generator of its own.
class WeightedPicker {
public:
    void SetSeed(int seed)
    {
        _randomSeed = seed;
        _pseudoRandom.emplace(seed);
    }

    /// The index of a row, or -1 when none has any weight.
    template<class Rows>
    int Pick(const Rows& rows) const
    {
        std::vector<float> weights;
        for (const auto& row : rows)
            weights.push_back(row.Weight);
        return PickByWeight(weights);
    }

private:
    int PickByWeight(std::span<const float> weights) const;

    int _randomSeed = 0;
    mutable std::optional<RandomSource> _pseudoRandom;
};

template<class T>
struct FloatWeightedElement {
    T Element{};
    float Weight = 1;

    FIELDS(Element, Weight)
};

template<class T>
class FloatWeightedList {
public:
    /// The empty value when nothing has any weight.
    T GetRandom() const
    {
        const int index = _picker.Pick(m_Items);
        return index < 0 ? T{} : m_Items[index].Element;
    }
    void SetSeed(int seed) { _picker.SetSeed(seed); }

    std::vector<FloatWeightedElement<T>> m_Items;

    FIELDS(m_Items)

private:
    WeightedPicker _picker;
};

} // namespace Pelanor
