#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "game/Prelude.h"

#include <optional>
#include <span>

namespace Pelanor {

/// The index of the row drawn by weight, lightest rows first, or -1 when none has any weight. Makes the generator on
/// first use when there is none yet.
int PickByWeight(std::span<const float> weights, std::optional<RandomSource>& generator);

template<class Rows>
std::vector<float> WeightsOf(const Rows& rows)
{
    std::vector<float> weights;
    for (const auto& row : rows)
        weights.push_back(row.Weight);
    return weights;
}

template<class T>
struct FloatWeightedElement {
    T Element{};
    float Weight = 1;

    FIELDS(Element, Weight)
};

template<class T>
class FloatWeightedList {
public:
    FloatWeightedList() : _randomSeed(Clock::Now().TimeOfDay().Milliseconds()) {}

    /// The empty value when nothing has any weight.
    T GetRandom() const
    {
        const int index = PickByWeight(WeightsOf(m_Items), _pseudoRandom);
        return index < 0 ? T{} : m_Items[index].Element;
    }
    void SetSeed(int seed)
    {
        _randomSeed = seed;
        _pseudoRandom.emplace(seed);
    }

private:
    int _randomSeed = 0;

public:
    std::vector<FloatWeightedElement<T>> m_Items;

    FIELDS(m_Items)

private:
    mutable std::optional<RandomSource> _pseudoRandom;
};

} // namespace Pelanor
