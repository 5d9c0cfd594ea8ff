#include "game/data/chance/FloatWeightedList.h"

#include <algorithm>
#include <numeric>

namespace Pelanor {

int PickByWeight(std::span<const float> weights, std::optional<RandomSource>& generator)
{
    std::vector<int> lightestFirst(weights.size());
    std::iota(lightestFirst.begin(), lightestFirst.end(), 0);
    std::ranges::stable_sort(lightestFirst, {}, [&](int row) { return weights[row]; });

    // Seeded from the ids' stream, not from the clock's millisecond in `_randomSeed`: tables loaded in the same
    // millisecond would draw the same sequence. It still differs at each launch, and repeats in a run with a fixed
    // seed. Made on first use, so that copies made before it each get their own.
    if (!generator)
        generator.emplace(std::hash<std::string>()(Random::NewGuid()));
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    const auto target = static_cast<float>(generator->NextDouble() * total);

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
