/*
 * Counts a label from one number to another. The int form computes each value from a fraction
 * between 0 and 1, while the 64-bit form tweens the value itself as a float and corrects the end.
 * Both can show the short form instead of every digit.
 */
#include "engine/core/Numbers.h"
#include "engine/text/Text.h"
#include "framework/utilities/Helper.h"

namespace Kestra::Helper {

Tween AnimateNumberForTextRoundUp(Ref<Text> txt, int from, int to, float duration, std::string prefix,
                                  std::string suffix, Action onComplete)
{
    return AnimateNumberForText(txt, from, to, duration, true, std::move(prefix), std::move(suffix), onComplete);
}

Tween AnimateNumberForText(Ref<Text> txt, int from, int to, float duration, bool covertToRoundUpString,
                           std::string prefix, std::string suffix, Action onComplete)
{
    // A whole-number tween: each step shows the nearest whole number.
    const auto show = [=](float t) {
        // The difference is taken in double because two distant ints, such as -2 billion and 2
        // billion, lie further apart than an int can hold.
        const int value = Numbers::RoundToInt(from + (static_cast<double>(to) - from) * t);
        txt->SetText(prefix + (covertToRoundUpString ? GetRoundUpNumbersAsString(value, 2) : std::to_string(value)) +
                     suffix);
    };
    return Tween::Value(txt, 0, 1, duration, show).OnComplete(onComplete);
}

Tween AnimateNumberForText(Ref<Text> txt, int64_t from, int64_t to, float duration, bool covertToRoundUpString,
                           std::string prefix, std::string suffix, Action onComplete)
{
    const auto show = [=](int64_t value) {
        txt->SetText(prefix + (covertToRoundUpString ? GetRoundUpNumbersAsString(value, 2) : std::to_string(value)) +
                     suffix);
    };
    // A float tween is only as exact as a float, so the end puts `to` itself on the label.
    const auto start = static_cast<float>(from);
    // Above 16,777,216 a float skips whole numbers, so 16,777,217 would show as 16,777,216.
    return Tween::Value(txt, start, static_cast<float>(to), duration,
                        [=](float value) { show(Numbers::ToLong(value)); })
        .OnComplete(txt, [=] {
            // Set before the callback, which therefore finds the final text in place.
            show(to);
            if (onComplete)
                onComplete();
        });
}

} // namespace Kestra::Helper
