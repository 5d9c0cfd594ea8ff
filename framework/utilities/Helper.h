#pragma once

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace Engine {
class Text;
}

/// Small operations used all over the game.
namespace Kestra::Helper {

// Numbers

/// The interface's short form, cut and never rounded up: 15,999 gives "15.99K".
std::string GetRoundUpNumbersAsString(int64_t number, int decimalPlaces = 2);
/// The value that the short form stands for.
int64_t GetRoundUpNumbers(int64_t number, int decimalPlaces = 2);
/// Thousands, rounded to one decimal: "1.5K".
std::string ConvertValueToK(int64_t value);
/// Keeps three digits.
int64_t RoundToMostSignificantDigits(int64_t number);
int64_t RoundToNearestMultiple(int64_t value, int64_t multiple);
int64_t RoundToNiceNumber(int64_t value, bool applyBelow100);
/// Does not clamp.
float Remap(float value, float fromMin, float fromMax, float toMin, float toMax);
float NextFloat(RandomSource& rand, float min, float max);

// Labels that count; each tween ends with its label.

Tween AnimateNumberForTextRoundUp(Ref<Text> txt, int from, int to, float duration, std::string prefix = {},
                                  std::string suffix = {}, Action onComplete = {});
Tween AnimateNumberForText(Ref<Text> txt, int from, int to, float duration, bool covertToRoundUpString = false,
                           std::string prefix = {}, std::string suffix = {}, Action onComplete = {});
Tween AnimateNumberForText(Ref<Text> txt, int64_t from, int64_t to, float duration, bool covertToRoundUpString = false,
                           std::string prefix = {}, std::string suffix = {}, Action onComplete = {});

/// Moves to a target that may itself be moving.
Tween DoMoveDynamic(Ref<Transform> trans, Ref<Transform> target, float duration);

inline Vec3 ChangeY(Vec3 vector, float newY) { return {vector.x, newY, vector.z}; }
inline Vec3 ChangeZ(Vec3 vector, float newZ) { return {vector.x, vector.y, newZ}; }
inline Vec3 AddY(Vec3 vector, float addY) { return ChangeY(vector, vector.y + addY); }
inline Color ChangeAlpha(Color color, float alpha) { return color.WithAlpha(Math::Clamp01(alpha)); }

/// The names from the top object down, joined by "/".
std::string FullObjectPath(Ref<SceneObject> go);

template<class List>
void Shuffle(List& list)
{
    Random::Shuffle(list);
}

constexpr bool IsAndroid() { return true; }
constexpr bool IsIOS() { return false; }
/// Content is only ever read, so there is nothing to save.
inline void SaveIfDirty(Ref<Object>) {}

} // namespace Kestra::Helper
