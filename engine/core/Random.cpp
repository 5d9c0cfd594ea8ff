/*
 * Turns a 64-bit state into integers, floats, directions and ids. Each draw from a source goes
 * through Next, which moves that state on, so the number and order of calls decide what a seed
 * gives later. Game draws share `s_Source`, while NewGuid takes two steps of `s_Ids`.
 */
#include "engine/core/Random.h"

#include <random>

#include <fmt/format.h>

namespace Engine {

uint64_t RandomSource::Next()
{
    // SplitMix64.
    uint64_t bits = m_State += 0x9E3779B97F4A7C15u;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
    return bits ^ bits >> 31;
}

int RandomSource::Range(int min, int max)
{
    // The span is taken in 64 bits, since max - min can overflow an int. Reversed bounds count
    // down from `min`: Range(5, 2) has span -3 and gives 5, 4 or 3.
    const int64_t span = static_cast<int64_t>(max) - min;
    if (span == 0)
        return min;
    const auto offset = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomSource::Range(float min, float max) { return std::lerp(min, max, Value()); }
float RandomSource::Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }
double RandomSource::NextDouble() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

Vec2 RandomSource::InsideUnitCircle()
{
    const float angle = Range(0.0f, 2 * Math::Pi);
    // The square root spreads points evenly over the area instead of crowding the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomSource::InsideUnitSphere()
{
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomSource::OnUnitSphere()
{
    // Equal bands of height cover equal areas of a sphere, so an even height gives even
    // directions.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Math::Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

namespace Random {
namespace {

constinit RandomSource s_Source(1);
constinit RandomSource s_Ids(2);

} // namespace

RandomSource& Source() { return s_Source; }
void Seed(uint64_t seed) { s_Source = RandomSource(seed); }
void SeedIds(uint64_t seed) { s_Ids = RandomSource(RandomSource(seed).Next()); }

uint64_t Entropy()
{
    std::random_device device;
    return uint64_t{device()} << 32 | device();
}

Quat Rotation()
{
    const Quat aim = Math::LookRotation(OnUnitSphere());
    return aim * Math::AngleAxis(Range(0.0f, 360.0f), Math::Forward);
}

std::string NewGuid()
{
    const uint64_t high = s_Ids.Next(), low = s_Ids.Next();
    // The literal 4 is the version digit; 0x8000 over the top 14 bits of `low` makes the fourth
    // group begin with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFFFFFFFFFF);
}

} // namespace Random
} // namespace Engine
