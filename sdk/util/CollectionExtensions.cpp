/*
 * Turns text into numbers or lists, with a fallback or an empty list for unusable input, and works
 * out which places the Shuffle template exchanges.
 */
#include "sdk/util/CollectionExtensions.h"

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace Orvanta::Util::CollectionExtensions {

using namespace Engine;

bool IsNullOrEmpty(std::string_view text) { return text.empty() || text == "null"; }

int IntValue(std::string_view text, int fallback) { return Numbers::Parse<int>(text).value_or(fallback); }

float FloatValue(std::string_view text, float fallback) { return Numbers::Parse<float>(text).value_or(fallback); }

double DoubleValue(std::string_view text, double fallback)
{
    // A leading plus sign is a number too.
    text = Strings::TrimView(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    return Numbers::Parse<double>(text).value_or(fallback);
}

std::vector<std::string> ToStringList(std::string_view text, char separator)
{
    // The text "null" gives no parts rather than one part reading "null".
    if (IsNullOrEmpty(text) || separator == '\0')
        return {};
    return Strings::Split(text, separator);
}

std::vector<std::pair<int, int>> ShuffleSwaps(int count, std::optional<int> seed)
{
    constexpr int passes = 5;
    if (count < 2)
        return {};
    // Seeding replaces the shared generator's state, so it is put aside here and restored once the
    // pairs are drawn.
    const Random::State saved = Random::GetState();
    Random::Seed(static_cast<uint32_t>(seed.value_or(static_cast<int>(Clock::UtcNow().ticks))));
    // For a count of 5, half is 2 and odd is 1: places 0 and 1 each trade with a place from 2 on
    // in every pass, 10 pairs in all.
    const int half = count / 2, odd = count % 2;

    std::vector<std::pair<int, int>> swaps;
    for (int pass = 0; pass < passes; ++pass)
        for (int i = 0; i < half; ++i)
            swaps.emplace_back(i, half + Random::Range(0, half + odd));
    Random::SetState(saved);
    return swaps;
}

} // namespace Orvanta::Util::CollectionExtensions
