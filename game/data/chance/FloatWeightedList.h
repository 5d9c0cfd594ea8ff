#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "game/Prelude.h"

#include <optional>
#include <span>

namespace Pelanor {

/// The index of the row drawn by weight, lightest rows first, or -1 when none has any weight. Makes the generator
/// from `seed` when there is none yet.
int PickByWeight(std::span<const float> weights, std::optional<RandomSource>& generator, int seed);

/// A seed for a new table's generator, drawn apart from the clock.
uint64_t NewWeightedListSeed();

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
    // The generator draws its own seed: lists loaded within the same millisecond of the clock would otherwise draw
    // the same sequence. It still differs at each launch, and repeats in a run with a fixed seed.
    FloatWeightedList()
        : _randomSeed(Clock::Now().TimeOfDay().Milliseconds()), _pseudoRandom(std::in_place, NewWeightedListSeed())
    {}

    /// The empty value when nothing has any weight.
    T GetRandom() const
    {
        const int index = PickByWeight(WeightsOf(m_Items), _pseudoRandom, _randomSeed);
        return index < 0 ? T{} : m_Items[index].Element;
    }
    void SetSeed(int seed)
    {
        _randomSeed = seed;
        _pseudoRandom.emplace(seed);
    }

    std::vector<FloatWeightedElement<T>> m_Items;

    FIELDS(m_Items)

private:
    int _randomSeed = 0;
    mutable std::optional<RandomSource> _pseudoRandom;
};

} // namespace Pelanor
