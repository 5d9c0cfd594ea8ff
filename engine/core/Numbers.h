#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// Rounding, conversions that cannot overflow, and numbers as text in no locale.
namespace Engine::Numbers {

/// Converts towards zero, stopping at the type's limits. Not-a-number becomes zero.
template<std::integral To, class From>
constexpr To Saturate(From value)
{
    constexpr To min = std::numeric_limits<To>::min(), max = std::numeric_limits<To>::max();
    if constexpr (std::integral<From>)
        return std::cmp_less(value, min) ? min : std::cmp_greater(value, max) ? max : static_cast<To>(value);
    else if (__builtin_isnan(value))
        return 0;
    else
        return value <= static_cast<From>(min) ? min : value >= static_cast<From>(max) ? max : static_cast<To>(value);
}

template<std::integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b)
{
    T sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template<std::integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b)
{
    T product = 0;
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    return (a > 0) == (b > 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// Halves go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
inline double Round(double value) { return std::nearbyint(value); }
double Round(double value, int decimals);

inline int ToInt(double value) { return Saturate<int>(value); }
inline int RoundToInt(double value) { return ToInt(Round(value)); }
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }
inline int64_t ToLong(double value) { return Saturate<int64_t>(value); }
inline int64_t RoundToLong(double value) { return ToLong(Round(value)); }

/// Reads a bool, integer, float or double that fills the whole text, apart from white space around it. Values out of
/// range, infinities and not-a-number are refused.
template<class T>
std::optional<T> Parse(std::string_view text);

/// The shortest text that reads back as the same value.
std::string ToString(float value);
std::string ToString(double value);
template<std::integral T>
std::string ToString(T value)
{
    return std::to_string(value);
}

} // namespace Engine::Numbers
