/*
 * Shortens and rounds numbers for display, and helps with ranges, moves and object paths. The
 * short form cuts a number to the digits it will show before dividing by the unit, so text and cut
 * value agree. The nice form picks between the other two roundings by size.
 */
#include "framework/utilities/Helper.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/text/Localization.h"

namespace Kestra::Helper {
namespace {

struct Unit {
    int64_t size;
    const char* suffix;
};

// Callers turn away numbers below 1000 first, so thousands can be the fallback.
Unit UnitOf(int64_t number)
{
    if (number >= 1'000'000'000)
        return {1'000'000'000, "B"};
    return number >= 1'000'000 ? Unit{1'000'000, "M"} : Unit{1'000, "K"};
}

// Plain negation would overflow for the lowest 64-bit value.
int64_t Magnitude(int64_t value) { return value < 0 ? Numbers::SaturatingMultiply(value, -1) : value; }

} // namespace

int64_t GetRoundUpNumbers(int64_t number, int decimalPlaces)
{
    if (number < 1000)
        return number;
    int64_t step = UnitOf(number).size;
    // 15,999 with two places takes the step from 1000 to 10 and gives 15,990. Stopping at 1 keeps
    // the step from reaching zero, which the remainder below can't divide by.
    for (int i = 0; i < decimalPlaces && step > 1; ++i)
        step /= 10;
    return number - number % step;
}

std::string GetRoundUpNumbersAsString(int64_t number, int decimalPlaces)
{
    if (number < 1000)
        return std::to_string(number);
    const Unit unit = UnitOf(number);
    // Already cut, so formatting has nothing left to round up: 999,999 becomes 999.99, not 1000.
    const float value = static_cast<float>(GetRoundUpNumbers(number, decimalPlaces)) / static_cast<float>(unit.size);
    const std::string picture = decimalPlaces > 0 ? "0." + std::string(decimalPlaces, '#') : "0";
    // The decimal mark follows the language the player picked, as every other number on screen does; the device's
    // culture decides only when it speaks that language, so one screen never shows two marks.
    return Localization::Number(value, picture) + unit.suffix;
}

std::string ConvertValueToK(int64_t value)
{
    if (value < 1000)
        return std::to_string(value);
    // Dividing by 100 first leaves one decimal to round: 1,960 gives 19.6, then 20, then 2.
    return Localization::Number(Numbers::Round(static_cast<double>(value) / 100) / 10, "0.#") + "K";
}

int64_t RoundToMostSignificantDigits(int64_t number)
{
    int64_t step = 1;
    while (Magnitude(number) / step >= 1000)
        step *= 10;
    // Half a step turns the cutting division into rounding: 12,367 has step 100, becomes 12,417
    // and ends as 12,400.
    return Numbers::SaturatingAdd(number, step / 2) / step * step;
}

int64_t RoundToNearestMultiple(int64_t value, int64_t multiple)
{
    if (multiple < 1)
        return value;
    const double times = std::round(static_cast<double>(value) / static_cast<double>(multiple));
    return Numbers::SaturatingMultiply(multiple, Numbers::ToLong(times));
}

int64_t RoundToNiceNumber(int64_t value, bool applyBelow100)
{
    const int64_t size = Magnitude(value);
    if (size < 10 || (size < 100 && !applyBelow100))
        return value;
    // Rounds the size and restores the sign afterwards, so -47 mirrors 47 and gives -45 when small
    // values are included.
    const int64_t nice =
        size < 1000 ? RoundToNearestMultiple(size, size < 100 ? 5 : 10) : RoundToMostSignificantDigits(size);
    return value < 0 ? -nice : nice;
}

float Remap(float value, float fromMin, float fromMax, float toMin, float toMax)
{
    return (value - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
}

float NextFloat(RandomSource& rand, float min, float max)
{
    return min + (max - min) * static_cast<float>(rand.NextDouble());
}

Tween DoMoveDynamic(Ref<Transform> trans, Ref<Transform> target, float duration)
{
    // Read once, because each step blends from the original place, not from where the last step
    // left the object.
    const Vec3 start = trans->Position();
    // If the target goes away, the move ends where it was last seen.
    return Tween::Value(trans, 0, 1, duration, [=, end = target->Position()](float t) mutable {
        if (target)
            end = target->Position();
        trans->SetPosition(Math::Lerp(start, end, t));
    });
}

std::string FullObjectPath(Ref<SceneObject> go)
{
    const Ref<Transform> parent = go->GetTransform()->Parent();
    return parent ? FullObjectPath(parent->GetSceneObject()) + "/" + go->Name() : go->Name();
}

} // namespace Kestra::Helper
