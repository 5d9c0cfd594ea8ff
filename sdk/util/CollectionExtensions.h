#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvanta::Util::CollectionExtensions {

/// Also true for "null", which is how the platforms' bridges spell a missing text.
bool IsNullOrEmpty(std::string_view text);

int IntValue(std::string_view text, int fallback = 0);
float FloatValue(std::string_view text, float fallback = 0);
double DoubleValue(std::string_view text, double fallback = 0);

/// Empty parts are kept.
std::vector<std::string> ToStringList(std::string_view text, char separator);

/// The pairs of places that `Shuffle` exchanges, in order.
std::vector<std::pair<int, int>> ShuffleSwaps(int count, std::optional<int> seed);

/// Mixes the two halves of the list into each other, which is not uniform. Without a seed it takes the clock; the
/// game's random stream is left alone.
template<class List>
void Shuffle(List& list, std::optional<int> seed = std::nullopt)
{
    for (const auto& [first, second] : ShuffleSwaps(static_cast<int>(std::size(list)), seed))
        std::swap(list[first], list[second]);
}

inline void ShuffleIntArray(std::vector<int>& array) { Shuffle(array); }

} // namespace Orvanta::Util::CollectionExtensions

namespace Orvanta {
namespace CollectionExtensions = Util::CollectionExtensions;
} // namespace Orvanta
