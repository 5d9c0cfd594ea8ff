#include "game/data/chance/FloatWeightedList.h"

#include <algorithm>
#include <numeric>

namespace Pelanor {

uint64_t NewWeightedListSeed() { return std::hash<std::string>()(Random::NewGuid()); }

int PickByWeight(std::span<const float> weights, std::optional<RandomSource>& generator, int seed)
{
    std::vector<int> lightestFirst(weights.size());
    std::iota(lightestFirst.begin(), lightestFirst.end(), 0);
    std::ranges::stable_sort(lightestFirst, {}, [&](int row) { return weights[row]; });

    if (!generator)
        generator.emplace(seed);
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
