/*
 * Lays numbers out as text and fills `{0}` items in patterns. FromInteger and FromReal turn a
 * value into a Decimal, and FormatDecimal chooses a layout by letter or hands the format to
 * Picture. The layouts round with KeepDigits first and then join sign, whole part and fraction.
 * Composite walks a pattern and lets FormatItem replace each item through FormatArg::ToString,
 * where text, hexadecimal and non-finite values leave before any Decimal is made.
 */
#include "engine/core/Format.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

#include <algorithm>

#include <fmt/format.h>

namespace Engine {
namespace {

/// A number as decimal digits, so that rounding sees what a reader would: 0.digits times ten to the `point`.
struct Decimal {
    bool negative = false;
    // 12.5 is `125` with point 2, and 0.05 is `5` with point -1. No digits at all means zero.
    std::string digits;
    int point = 0;

    // Rounds to the first `count` digits, halves away from zero because the sign plays no part.
    // The count may be 0, where 0.6 still becomes 1, or negative, which gives zero.
    void KeepDigits(int count)
    {
        if (count < std::ssize(digits)) {
            const bool up = count >= 0 && digits[count] >= '5';
            digits.resize(std::max(count, 0));
            if (up) {
                // Trailing nines carry into the digit before them; the zeros they leave are
                // implied by DigitAt. If all were nines, a new leading digit moves the point: 9.96
                // kept to 2 digits goes from `99` with point 1 to `1` with point 2, which is 10.
                digits = Strings::TrimEnd(digits, "9");
                if (digits.empty()) {
                    digits = "0";
                    ++point;
                }
                ++digits.back();
            }
        }
        digits = Strings::TrimEnd(digits, "0");
        // Resetting drops the sign too, so -0.004 with two decimals prints as 0.00, not -0.00.
        if (digits.empty())
            *this = {};
    }

    std::string Sign() const { return negative ? "-" : ""; }
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    std::string Whole(int minDigits, bool grouped) const
    {
        std::string text;
        // `left` counts the places still to write, so a comma follows when a multiple of three
        // remains: 1234 gets one after the 1. Places before the first digit read as 0, which pads
        // to `minDigits`.
        for (int left = std::max(point, minDigits); left > 0; --left) {
            text += DigitAt(point - left);
            if (grouped && left > 1 && left % 3 == 1)
                text += ',';
        }
        return text;
    }

    std::string Fraction(int minDigits) const
    {
        std::string text;
        // Writes every remaining digit even beyond `minDigits`, so callers must round first. A
        // negative point yields leading zeros: `5` with point -1 gives `.05`.
        for (int i = 0; i < minDigits || point + i < std::ssize(digits); ++i)
            text += DigitAt(point + i);
        return text.empty() ? text : "." + text;
    }
};

Decimal FromInteger(int64_t value)
{
    // Stripping the minus from the text avoids negating the smallest int64_t, which would
    // overflow. A plain 0 becomes no digits.
    const std::string digits = Strings::TrimStart(std::to_string(value), "-0");
    return {value < 0, digits, static_cast<int>(digits.size())};
}

Decimal FromReal(double value, int precision)
{
    // 12.5 at precision 7 prints as `1.250000e+01`, which gives digits `1250000` and point 1 + 1 =
    // 2; KeepDigits then trims the zeros. The precision must be at least 2, or there would be no
    // decimal point to skip, and the value must be finite.
    const std::string text = fmt::format("{:.{}e}", std::abs(value), precision - 1);
    const size_t exponent = text.find('e');
    Decimal number{value < 0, text[0] + text.substr(2, exponent - 2), std::stoi(text.substr(exponent + 1)) + 1};
    number.KeepDigits(precision);
    return number;
}

std::string Fixed(Decimal number, int decimals, bool grouped)
{
    // Decimals count from the point: 1234.567 with one decimal keeps 4 + 1 digits and gives
    // 1234.6.
    number.KeepDigits(number.point + decimals);
    return number.Sign() + number.Whole(1, grouped) + number.Fraction(decimals);
}

std::string Scientific(Decimal number, int minDecimals, char letter, int exponentDigits)
{
    const int exponent = number.digits.empty() ? 0 : number.point - 1;
    number.point = 1;
    // The width includes the sign, hence the extra 1: three exponent digits give `E+004`.
    return fmt::format("{}{}{}{}{:+0{}}", number.Sign(), number.DigitAt(0), number.Fraction(minDecimals), letter,
                       exponent, exponentDigits + 1);
}

std::string General(Decimal number, int precision)
{
    number.KeepDigits(precision);
    // 0.0001 has point -3 and stays plain; 0.00001 has point -4 and becomes `1E-05`.
    if (number.point > precision || number.point < -3)
        return Scientific(number, 0, 'E', 2);
    return number.Sign() + number.Whole(1, false) + number.Fraction(0);
}

std::string Picture(Decimal number, std::string_view format)
{
    const std::vector<std::string> sections = Strings::Split(format, ';');
    // Sections stand for positive, negative and zero, in that order. One that is missing or empty
    // falls back to the first.
    const size_t wanted = number.digits.empty() ? 2 : number.negative ? 1 : 0;
    const size_t section = wanted < sections.size() && !sections[wanted].empty() ? wanted : 0;
    const std::string_view picture = sections[section];
    const auto literal = [](std::string_view text) {
        std::string plain(text);
        std::erase_if(plain, [](char c) { return c == '\\' || c == '\'' || c == '"'; });
        return plain;
    };
    if (picture.find_first_of("0#") == picture.npos)
        return literal(picture);

    // The body runs from the first placeholder to the last; what surrounds it is literal text,
    // such as the `%` in `0%`.
    const size_t first = picture.find_first_of("0#."), last = picture.find_last_of("0#") + 1;
    const std::string_view body = picture.substr(first, last - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
    const auto places = [](std::string_view text) {
        return static_cast<int>(std::ranges::count_if(text, [](char c) { return c == '0' || c == '#'; }));
    };
    if (Strings::Contains(picture, "%"))
        number.point += 2;
    // Both `0` and `#` allow a decimal, but trailing `#` places are not forced: `0.0#` writes
    // 1.256 as 1.26 and 1.5 as 1.5.
    number.KeepDigits(number.point + places(fraction));
    // A negative section of its own writes its own sign, so `+0;-0;0` turns -5 into -5 with a
    // single minus.
    return (section == 0 ? number.Sign() : "") + literal(picture.substr(0, first)) +
           number.Whole(places(Strings::TrimStart(whole, "#,")), Strings::Contains(whole, ",")) +
           number.Fraction(places(Strings::TrimEnd(fraction, "#"))) + literal(picture.substr(last));
}

std::string FormatDecimal(Decimal number, std::string_view format, int naturalPrecision)
{
    if (format.empty())
        return General(number, naturalPrecision);
    const std::string_view rest = format.substr(1);
    // A letter takes at most two digits. `0.##` goes to Picture here, while `00` passes this test
    // and gets there by the default case.
    if (rest.size() > 2 || rest.find_first_not_of("0123456789") != rest.npos)
        return Picture(number, format);

    const std::optional<int> precision = Numbers::Parse<int>(rest);
    switch (std::toupper(static_cast<unsigned char>(format[0]))) {
    case 'D':
        number.KeepDigits(number.point);
        return number.Sign() + number.Whole(std::max(precision.value_or(1), 1), false);
    case 'F': return Fixed(number, precision.value_or(2), false);
    case 'N': return Fixed(number, precision.value_or(2), true);
    case 'P': number.point += 2; return Fixed(number, precision.value_or(2), true) + " %";
    case 'E':
        number.KeepDigits(precision.value_or(6) + 1);
        return Scientific(number, precision.value_or(6), format[0], 3);
    case 'G':
    // An absent precision compares as less than 0, so `G` and `G0` both use the natural one.
    case 'R': return General(number, precision > 0 ? *precision : naturalPrecision);
    default: return Picture(number, format);
    }
}

std::optional<std::string> FormatItem(std::string_view item, const std::vector<FormatArg>& args)
{
    const size_t colon = item.find(':');
    // Only the part before the colon is split, so the comma in `{0:#,##0}` is not taken for a
    // width.
    const std::vector<std::string> head = Strings::Split(item.substr(0, colon), ',');
    const std::optional<size_t> index = Numbers::Parse<size_t>(head[0]);
    // No width means 0, whereas one that cannot be parsed rejects the item. A negative width pads
    // on the right.
    const std::optional<short> width = head.size() > 1 ? Numbers::Parse<short>(head[1]) : 0;
    if (!index || *index >= args.size() || !width)
        return std::nullopt;
    const std::string text = args[*index].ToString(colon == item.npos ? "" : item.substr(colon + 1));
    const std::string padding(std::max(std::abs(*width) - static_cast<int>(Strings::Length(text)), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}

} // namespace

FormatArg::FormatArg(std::string value) : m_Kind(Kind::Text), m_Text(std::move(value)) {}
FormatArg::FormatArg(const FormatArg&) = default;
FormatArg& FormatArg::operator=(const FormatArg&) = default;
FormatArg::~FormatArg() = default;
bool FormatArg::operator==(const FormatArg&) const = default;

std::string FormatArg::ToString(std::string_view format) const
{
    if (m_Kind == Kind::Text)
        return m_Text;
    if (m_Kind == Kind::Integer) {
        const auto width = format.size() > 1 ? Numbers::Parse<uint8_t>(format.substr(1)) : 1;
        // 19 digits hold any int64_t, so integers are not rounded by default.
        if (!width || !(format.starts_with('X') || format.starts_with('x')))
            return FormatDecimal(FromInteger(m_Integer), format, 19);
        // Negative values show their 64-bit two's complement: -1 gives sixteen `f`.
        const std::string hex = fmt::format("{:0{}x}", static_cast<uint64_t>(m_Integer), *width);
        return format[0] == 'X' ? Strings::ToUpper(hex) : hex;
    }
    if (!std::isfinite(m_Real))
        return std::isnan(m_Real) ? "NaN" : m_Real < 0 ? "-Infinity" : "Infinity";
    const int precision = m_Kind == Kind::Float ? 7 : 15;
    return FormatDecimal(FromReal(m_Real, precision), format, precision);
}

std::string Format::Number(const FormatArg& value, std::string_view format) { return value.ToString(format); }

std::string Format::Composite(std::string_view pattern, const std::vector<FormatArg>& args)
{
    std::string result;
    while (!pattern.empty()) {
        const size_t close = pattern[0] == '{' ? pattern.find('}') : pattern.npos;
        // Items are tried before doubled braces. In `{{0}}` the candidate `{0` is no index, so the
        // pair becomes one brace and the result is `{0}`.
        if (const auto item = close == pattern.npos ? std::nullopt : FormatItem(pattern.substr(1, close - 1), args)) {
            result += *item;
            pattern.remove_prefix(close + 1);
        } else {
            result += pattern[0];
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

} // namespace Engine
