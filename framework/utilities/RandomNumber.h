#pragma once

#include "engine/core/Random.h"
#include "framework/Prelude.h"

/// Draws from the game's shared random source. Integer ranges leave out their upper end; float ranges include it.
namespace Kestra::RandomNumber {

inline int GetNextRandomNumber(int min, int maxExclusive) { return Random::Range(min, maxExclusive); }
inline int GetNextRandomNumber(int maxExclusive) { return Random::Range(0, maxExclusive); }
inline float GetNextRandomNumber(float min, float max) { return Random::Range(min, max); }
inline float GetNextRandomNumber(Vec2 range) { return Random::Range(range.x, range.y); }
inline int GetNextRandomNumber(Vec2i range) { return Random::Range(range.x, range.y); }

/// Whole hundredths from 0 to 0.99.
inline float GetProbability() { return static_cast<float>(Random::Range(0, 100)) / 100; }
/// One hundredth more generous than it reads: even 0 succeeds once in 100. The drop tables are tuned to that.
inline bool CheckProbability(float val) { return val >= GetProbability(); }

/// An empty list logs an error and gives the empty value, rather than reading past its end.
template<class List>
typename List::value_type GetRandomElement(const List& list)
{
    if (!list.empty())
        return Random::Pick(list);
    Log::Error("Cannot get a random element of an empty list");
    return {};
}

/// Up to `max` elements from distinct places, in the order drawn.
template<class T>
std::vector<T> GetRandomElements(std::vector<T> pool, int max)
{
    std::vector<T> drawn;
    while (Count(drawn) < max && !pool.empty()) {
        const auto next = pool.begin() + GetNextRandomNumber(Count(pool));
        drawn.push_back(std::move(*next));
        pool.erase(next);
    }
    return drawn;
}

} // namespace Kestra::RandomNumber
