/*
 * Converts between ticks, calendar fields and text, and keeps the program's clock. Both ToString
 * methods walk a format with Expand, which hands each run of a letter to a callback; ParseExact
 * uses the same walk to read. The other parsers take fields off a Scanner, which goes on after a
 * mistake with values forced into range, so the outcome is checked once at the end. The clock adds
 * a shift to the system time or, when virtual, uses the shift as the time itself.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>

#include <fmt/format.h>

namespace Engine {
namespace {

namespace chrono = std::chrono;

// Days from the start of year 1 to the Unix epoch, from which chrono counts.
constexpr int64_t EpochDay = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;
constexpr std::string_view MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

chrono::year_month_day Calendar(DateTime time)
{
    // Clamping gives moments outside years 1 to 9999 the date of the nearest end.
    const int64_t day = std::clamp<int64_t>(time.ticks, 0, DateTime::MaxTicks) / TimeSpan::TicksPerDay;
    return chrono::sys_days(chrono::days(day - EpochDay));
}

// Drops the sign, so a negative span shows it only where the format writes one. The width is a
// minimum; longer numbers are not cut.
std::string Padded(int64_t value, size_t width) { return fmt::format("{:0{}}", std::abs(value), width); }
std::string Fraction(int64_t ticks, size_t width)
{
    // Cuts rather than rounds: 1,234,567 ticks at width 3 give "123".
    return Padded(ticks % TimeSpan::TicksPerSecond, 7).substr(0, width);
}

/// Replaces each run of one letter by what `field` makes of it.
template<class Field>
std::string Expand(std::string_view format, Field field)
{
    std::string result;
    while (!format.empty()) {
        const char letter = format[0];
        size_t length = 1;
        if (letter == '\\') {
            // A backslash at the very end adds nothing, and the step past it is capped below.
            result += format.substr(1, 1);
            length = 2;
        } else if (letter == '\'' || letter == '"') {
            // Without a closing quote, the rest of the format is taken literally.
            length = std::min(format.find(letter, 1), format.size()) + 1;
            result += format.substr(1, length - 2);
        } else if (letter != '%') {
            // Separators reach the callback too, which has to return them for them to appear. A
            // percent sign is dropped, so "%s" means the seconds field where "s" alone names a
            // whole format.
            length = std::min(format.find_first_not_of(letter), format.size());
            result += field(letter, length);
        }
        format.remove_prefix(std::min(length, format.size()));
    }
    return result;
}

/// Reads fields off the front of a text, and remembers whether any was missing or out of range.
struct Scanner {
    std::string_view text;
    // Once set it stays set, so callers can read a whole text before asking Done.
    bool failed = false;

    bool Done() const { return !failed && text.empty(); }
    size_t DigitCount() const { return std::min(text.find_first_not_of("0123456789"), text.size()); }

    bool Take(std::string_view word)
    {
        const bool found = text.starts_with(word);
        text.remove_prefix(found ? word.size() : 0);
        return found;
    }

    void Expect(std::string_view word) { failed |= !Take(word); }

    // Takes at most maxDigits digits; nine still fit an int. Text that does not parse counts as
    // -1, below every minimum used here, and so fails. The clamped result keeps later date
    // arithmetic within bounds even then.
    int Number(int min, int max, size_t maxDigits = 9)
    {
        const size_t length = std::min(DigitCount(), maxDigits);
        const int value = Numbers::Parse<int>(text.substr(0, length)).value_or(-1);
        text.remove_prefix(length);
        failed |= value < min || value > max;
        return std::clamp(value, min, max);
    }

    int MonthName()
    {
        for (int month = 1; month <= 12; ++month) {
            // Only the first three letters are compared, and their case matters.
            if (Take(MonthNames[month - 1].substr(0, 3)))
                return month;
        }
        failed = true;
        return 1;
    }

    TimeSpan TimeOfDay()
    {
        int64_t ticks = Number(0, 23) * TimeSpan::TicksPerHour;
        Expect(":");
        ticks += Number(0, 59) * TimeSpan::TicksPerMinute;
        if (Take(":"))
            ticks += Number(0, 59) * TimeSpan::TicksPerSecond;
        if (Take(".")) {
            std::string digits(text.substr(0, DigitCount()));
            text.remove_prefix(digits.size());
            failed |= digits.empty();
            // Pads or cuts to seven digits, which are ticks: ".5" becomes 5,000,000, half a
            // second. An empty fraction has already failed, but the zeros still give stoi
            // something to read.
            digits.resize(7, '0');
            ticks += std::stoi(digits);
        }
        return {ticks};
    }

    TimeSpan ZoneOffset()
    {
        const int sign = Take("+") ? 1 : Take("-") ? -1 : 0;
        if (sign == 0)
            return {};
        // The limit of two digits lets "+0530" split into 5 hours and 30 minutes, 330 in all, just
        // like "+05:30".
        const int hours = Number(0, 14, 2);
        Take(":");
        return TimeSpan::FromMinutes(sign * (hours * 60 + (text.empty() ? 0 : Number(0, 59))));
    }
};

std::atomic<bool> s_Virtual = false;
/// The virtual time, or how far the clock has been moved from the system's.
std::atomic<int64_t> s_Shift = 0;
// When set, it replaces the system's time zone for both kinds of clock.
std::optional<TimeSpan> s_LocalOffset;

// Expects UTC, because the system's offset depends on the moment, as with daylight saving.
TimeSpan OffsetAt(DateTime utc)
{
    if (s_LocalOffset || s_Virtual)
        return s_LocalOffset.value_or(TimeSpan());
    const time_t seconds = utc.ToUnixSeconds();
    tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_gmtoff * TimeSpan::TicksPerSecond};
}

} // namespace

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text)
{
    Scanner scanner{Strings::TrimView(text)};
    const bool negative = scanner.Take("-");
    const bool hasTime = Strings::Contains(text, ":");
    TimeSpan span;
    // A dot before the first colon ends a day count, as in "1.02:03:04"; a later one starts the
    // fraction.
    if (!hasTime || text.find('.') < text.find(':')) {
        // The largest number of whole days whose ticks fit in 64 bits.
        span.ticks = scanner.Number(0, 10'675'199) * TicksPerDay;
        scanner.Expect(hasTime ? "." : "");
    }
    if (hasTime)
        span += scanner.TimeOfDay();
    // The sign is applied last, so it covers the days and the time together.
    return scanner.Done() ? std::optional(negative ? -span : span) : std::nullopt;
}

std::string TimeSpan::ToString(std::string_view format) const
{
    // Picks a format with only the parts the span needs and calls itself once more with that.
    // Minus 90 minutes gives "-01:30:00".
    if (format.empty() || format == "c")
        return ToString(fmt::format("{}{}hh:mm:ss{}", ticks < 0 ? "-" : "", Days() ? "d." : "",
                                    ticks % TicksPerSecond ? ".fffffff" : ""));
    return Expand(format, [&](char letter, size_t count) {
        switch (letter) {
        case 'd': return Padded(Days(), count);
        case 'h': return Padded(Hours(), count);
        case 'm': return Padded(Minutes(), count);
        case 's': return Padded(Seconds(), count);
        case 'f': return Fraction(ticks, count);
        default: return std::string(count, letter);
        }
    });
}

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second)
{
    // A day past the end of its month runs on into the next, so 31 February 2023 becomes 3 March.
    // Both parsers have to catch that themselves.
    const int64_t days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count();
    return FromUnixSeconds(((days * 24 + hour) * 60 + minute) * 60 + second);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds)
{
    return FromUnixMilliseconds(Numbers::SaturatingMultiply(seconds, 1000));
}
DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds)
{
    return DateTime{UnixEpochTicks} +
           TimeSpan{Numbers::SaturatingMultiply(milliseconds, TimeSpan::TicksPerMillisecond)};
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    Scanner scanner{Strings::TrimView(text)};
    int year = 0, month = 0, day = 0;
    // A comma after three letters marks the HTTP form, such as "Tue, 05 Mar 2024 10:00:00 GMT".
    // The weekday is skipped without checking it against the date.
    if (scanner.text.find(", ") == 3) {
        scanner.text.remove_prefix(5);
        day = scanner.Number(1, 31);
        scanner.Expect(" ");
        month = scanner.MonthName();
        scanner.Expect(" ");
        year = scanner.Number(1, 9999);
    } else if (scanner.DigitCount() == 4) {
        year = scanner.Number(1, 9999);
        scanner.Expect("-");
        month = scanner.Number(1, 12);
        scanner.Expect("-");
        day = scanner.Number(1, 31);
    } else {
        month = scanner.Number(1, 12);
        scanner.Expect("/");
        day = scanner.Number(1, 31);
        scanner.Expect("/");
        year = scanner.Number(1, 9999);
    }
    DateTime time = FromDate(year, month, day);
    if (scanner.Take("T") || scanner.Take(" ")) {
        time += scanner.TimeOfDay();
        scanner.Take(" ");
        // An offset says how far the text is ahead of UTC, so it is subtracted: 10:00+02:00 is
        // 08:00. Without a zone the time stays as written.
        if (!scanner.Take("Z") && !scanner.Take("GMT"))
            time -= scanner.ZoneOffset();
    }
    // The validity check also refuses a time that its offset moved out of years 1 to 9999.
    return scanner.Done() && day <= DaysInMonth(year, month) && time.IsValid() ? std::optional(time) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format)
{
    Scanner scanner{text};
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    // Walks the format only for its fields; the text that Expand returns is thrown away.
    Expand(format, [&](char letter, size_t count) {
        const auto read = [&](int min, int max) {
            // Skips whatever stands before the next digit, since separators are compared at the
            // end.
            scanner.text.remove_prefix(std::min(scanner.text.find_first_of("0123456789"), scanner.text.size()));
            // At least two digits, so that a single "d" can read 15, but no more than the field
            // holds, so that "yyyyMMdd" splits "20240305" correctly.
            return scanner.Number(min, max, std::max<size_t>(count, 2));
        };
        switch (letter) {
        case 'y': year = count <= 2 ? 2000 + read(0, 99) : read(1, 9999); break;
        case 'M': month = read(1, 12); break;
        case 'd': day = read(1, 31); break;
        case 'H':
        case 'h': hour = read(0, 23); break;
        case 'm': minute = read(0, 59); break;
        case 's': second = read(0, 59); break;
        // Adjusts the hour already read, so the hour field has to come first. 12 AM becomes 0 and
        // 12 PM stays 12.
        case 't': hour = hour % 12 + (Strings::Contains(text, "P") ? 12 : 0); break;
        }
        return std::string();
    });
    // Writing it out again checks the separators, the widths and the day of the month.
    const DateTime time = FromDate(year, month, day, hour, minute, second);
    // This also catches numbers that were out of range, because their clamped values are written
    // differently.
    return time.ToString(format) == text ? std::optional(time) : std::nullopt;
}

int DateTime::DaysInMonth(int year, int month)
{
    return static_cast<unsigned>((chrono::year(year) / month / chrono::last).day());
}
int DateTime::Year() const { return static_cast<int>(Calendar(*this).year()); }
int DateTime::Month() const { return static_cast<unsigned>(Calendar(*this).month()); }
int DateTime::Day() const { return static_cast<unsigned>(Calendar(*this).day()); }
int DateTime::DayOfYear() const { return (*this - FromDate(Year(), 1, 1)).Days() + 1; }

DateTime DateTime::AddMonths(int count) const
{
    // Counts months from year 0 with January as 0, so that division gives back the year and month.
    const int months = Year() * 12 + Month() - 1 + count;
    const int year = months / 12, month = months % 12 + 1;
    // 31 January 2024 plus one month is 29 February. The time of day is added separately to keep
    // fractions of a second.
    return FromDate(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToString(std::string_view format) const
{
    // Moments out of range are written as the first or last valid one.
    if (!IsValid())
        return DateTime{ticks < 0 ? 0 : MaxTicks}.ToString(format);
    // These names count only as the whole format. The Z and GMT they add are plain text; nothing
    // is converted to UTC.
    if (format == "o" || format == "O")
        format = "yyyy-MM-ddTHH:mm:ss.fffffffZ";
    else if (format == "s")
        format = "yyyy-MM-ddTHH:mm:ss";
    else if (format == "r" || format == "R")
        format = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
    return Expand(format, [&](char letter, size_t count) {
        // Three letters give the short name, more give the full one.
        const auto name = [&](std::string_view full) { return std::string(count == 3 ? full.substr(0, 3) : full); };
        switch (letter) {
        case 'y': return Padded(count <= 2 ? Year() % 100 : Year(), count);
        case 'M': return count > 2 ? name(MonthNames[Month() - 1]) : Padded(Month(), count);
        case 'd': return count > 2 ? name(DayNames[DayOfWeek()]) : Padded(Day(), count);
        case 'H': return Padded(Hour(), count);
        // Hours 0 and 12 both show as 12, and 13 as 1.
        case 'h': return Padded((Hour() + 11) % 12 + 1, count);
        case 'm': return Padded(Minute(), count);
        case 's': return Padded(Second(), count);
        case 'f': return Fraction(ticks, count);
        case 't': return std::string(Hour() < 12 ? "AM" : "PM").substr(0, count);
        default: return std::string(count, letter);
        }
    });
}

namespace Clock {

DateTime UtcNow()
{
    if (s_Virtual)
        return {s_Shift};
    // One tick is 100 nanoseconds.
    const int64_t sinceEpoch = chrono::nanoseconds(chrono::system_clock::now().time_since_epoch()).count() / 100;
    return {DateTime::UnixEpochTicks + sinceEpoch + s_Shift};
}

DateTime Now() { return ToLocal(UtcNow()); }
TimeSpan LocalOffset() { return OffsetAt(UtcNow()); }
DateTime ToLocal(DateTime utc) { return utc + OffsetAt(utc); }
// The first lookup treats local time as if it were UTC. The second uses the resulting estimate,
// which matters close to a change of offset.
DateTime ToUtc(DateTime local) { return local - OffsetAt(local - OffsetAt(local)); }

void UseVirtual(DateTime utc)
{
    s_Virtual = true;
    s_Shift = utc.ticks;
}

bool IsVirtual() { return s_Virtual; }
// Moving by the difference works for both kinds of clock, as each includes the shift in its time.
void Set(DateTime utc) { Advance(utc - UtcNow()); }
void Advance(TimeSpan span) { s_Shift += span.ticks; }
void SetLocalOffset(TimeSpan offset) { s_LocalOffset = offset; }

} // namespace Clock
} // namespace Engine
