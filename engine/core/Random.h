#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace Engine {

/// A stream of random numbers that is the same on every machine for one seed. Copy it to save its state.
class RandomSource {
public:
    constexpr explicit RandomSource(uint64_t seed = 0) : m_State(seed) {}

    uint64_t Next();
    /// From `min` up to but without `max`; `min` when they are equal.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();
    /// From 0 up to but without 1.
    double NextDouble();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    template<class List>
    void Shuffle(List& list)
    {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i)
            std::swap(list[i], list[Range(0, i + 1)]);
    }

    bool operator==(const RandomSource&) const = default;

private:
    uint64_t m_State;
};

/// The game's shared random source.
namespace Random {

using State = RandomSource;

RandomSource& Source();
void Seed(uint64_t seed);
/// A seed that nobody can predict.
uint64_t Entropy();
inline State GetState() { return Source(); }
inline void SetState(State state) { Source() = state; }

inline int Range(int min, int max) { return Source().Range(min, max); }
inline float Range(float min, float max) { return Source().Range(min, max); }
inline float Value() { return Source().Value(); }
inline Vec2 InsideUnitCircle() { return Source().InsideUnitCircle(); }
inline Vec3 InsideUnitSphere() { return Source().InsideUnitSphere(); }
inline Vec3 OnUnitSphere() { return Source().OnUnitSphere(); }
Quat Rotation();

template<class List>
void Shuffle(List& list)
{
    Source().Shuffle(list);
}

/// A copy of one element; throws if there is none.
template<class List>
auto Pick(const List& list)
{
    if (std::empty(list))
        throw std::out_of_range("Cannot pick from an empty list");
    return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
}

/// A UUID in lower case with hyphens. Ids have a stream of their own, so reseeding the game never repeats one.
std::string NewGuid();
void SeedIds(uint64_t seed);

} // namespace Random
} // namespace Engine
