/*
 * Rounds to a number of decimals and converts between text and numbers. Parse is a template
 * defined here, so the list of instantiations below it decides which types callers can link
 * against.
 */
#include "engine/core/Numbers.h"

#include "engine/core/Strings.h"

#include <charconv>

#include <fmt/format.h>

namespace Engine::Numbers {

double Round(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // From 1e16 on a double has no fraction left, so the value passes through, as do infinities
    // and not-a-number. Halves go to even: 0.125 to two decimals becomes 12.5, 12, then 0.12.
    return std::abs(value) < 1e16 ? Round(value * scale) / scale : value;
}

template<class T>
std::optional<T> Parse(std::string_view text)
{
    text = Strings::TrimView(text);
    if constexpr (std::is_same_v<T, bool>) {
        const bool isTrue = Strings::EqualsIgnoreCase(text, "true");
        return isTrue || Strings::EqualsIgnoreCase(text, "false") ? std::optional(isTrue) : std::nullopt;
    } else {
        // from_chars takes no leading plus, so one is removed. "+-5" keeps its plus and is refused
        // rather than read as -5.
        if (text.starts_with('+') && !text.starts_with("+-"))
            text.remove_prefix(1);
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The end test refuses trailing text such as "12px"; the last test is needed because
        // from_chars reads "inf" and "nan".
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
            return std::nullopt;
        return value;
    }
}

template std::optional<bool> Parse(std::string_view);
template std::optional<signed char> Parse(std::string_view);
template std::optional<unsigned char> Parse(std::string_view);
template std::optional<short> Parse(std::string_view);
template std::optional<unsigned short> Parse(std::string_view);
template std::optional<int> Parse(std::string_view);
template std::optional<unsigned> Parse(std::string_view);
template std::optional<long> Parse(std::string_view);
template std::optional<unsigned long> Parse(std::string_view);
template std::optional<long long> Parse(std::string_view);
template std::optional<unsigned long long> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);

std::string ToString(float value) { return fmt::to_string(value); }
std::string ToString(double value) { return fmt::to_string(value); }

} // namespace Engine::Numbers
