#include "game/data/chance/FloatWeightedList.h"

#include <algorithm>
#include <numeric>

namespace Pelanor {

int WeightedPicker::PickByWeight(std::span<const float> weights) const
{
    std::vector<int> lightestFirst(weights.size());
    std::iota(lightestFirst.begin(), lightestFirst.end(), 0);
    std::ranges::stable_sort(lightestFirst, {}, [&](int row) { return weights[row]; });

    // Seeded from the ids' stream, not from the clock's millisecond: tables loaded in the same millisecond would
    // draw the same sequence. It still differs at each launch, and repeats in a run with a fixed seed.
    if (!_pseudoRandom)
        _pseudoRandom.emplace(std::hash<std::string>()(Random::NewGuid()));
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    const auto target = static_cast<float>(_pseudoRandom->NextDouble() * total);

    float sum = 0;
    for (const int row : lightestFirst) {
        sum += weights[row];
        if (target < sum)
            return row;
    }
    // Rounding can lift the target onto the total.
    return total > 0 ? lightestFirst.back() : -1;
}

} // namespace Pelanor
