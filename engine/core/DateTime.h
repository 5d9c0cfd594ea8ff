#pragma once

#include "engine/core/Numbers.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A length of time in ticks of 100 ns. Arithmetic saturates.
struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    int64_t ticks = 0;

    static TimeSpan FromTicks(int64_t ticks) { return {ticks}; }
    static TimeSpan FromMilliseconds(double count) { return {Numbers::RoundToLong(count * TicksPerMillisecond)}; }
    static TimeSpan FromSeconds(double count) { return {Numbers::RoundToLong(count * TicksPerSecond)}; }
    static TimeSpan FromMinutes(double count) { return {Numbers::RoundToLong(count * TicksPerMinute)}; }
    static TimeSpan FromHours(double count) { return {Numbers::RoundToLong(count * TicksPerHour)}; }
    static TimeSpan FromDays(double count) { return {Numbers::RoundToLong(count * TicksPerDay)}; }
    /// Reads `[-][d.]hh:mm[:ss[.fffffff]]`, or a number of days.
    static std::optional<TimeSpan> Parse(std::string_view text);

    double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }

    // The fields as a clock would show them
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

    /// Runs of d, h, m, s and f are fields; a backslash or quotes escape. Without a format, the form that Parse reads.
    std::string ToString(std::string_view format = {}) const;

    TimeSpan operator-() const { return {Numbers::SaturatingMultiply(ticks, -1)}; }
    TimeSpan operator+(TimeSpan other) const { return {Numbers::SaturatingAdd(ticks, other.ticks)}; }
    TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A moment in ticks since the start of year 1. Whether it is UTC or local is up to whoever holds it.
struct DateTime {
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    int64_t ticks = 0;

    static DateTime FromTicks(int64_t ticks) { return {ticks}; }
    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    /// Reads ISO 8601, `MM/dd/yyyy[ HH:mm:ss]` and HTTP dates. A text with an offset is converted to UTC.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads only what ToString would write with that format, which may hold numeric fields down to seconds.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);
    static int DaysInMonth(int year, int month);

    /// Whether the moment lies within years 1 to 9999.
    bool IsValid() const { return ticks >= 0 && ticks <= MaxTicks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    /// Sunday is 0.
    int DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::TicksPerDay + 1) % 7); }
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// The midnight that began the day.
    DateTime Date() const { return {ticks - TimeOfDay().ticks}; }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::TicksPerDay}; }
    int64_t ToUnixSeconds() const
    {
        return (ticks / TimeSpan::TicksPerSecond) - UnixEpochTicks / TimeSpan::TicksPerSecond;
    }
    int64_t ToUnixMilliseconds() const
    {
        return (ticks / TimeSpan::TicksPerMillisecond) - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    }

    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    DateTime AddMonths(int count) const;

    /// Runs of y, M, d, H, h, m, s, f and t are fields; a backslash or quotes escape. Alone, "o" is ISO 8601 in UTC
    /// with every tick, "s" the same to the second without a zone, and "r" the HTTP form.
    std::string ToString(std::string_view format = "MM/dd/yyyy HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const { return {Numbers::SaturatingAdd(ticks, span.ticks)}; }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan{ticks} - TimeSpan{other.ticks}; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    auto operator<=>(const DateTime&) const = default;
};

/// The one wall clock: the system's, or a virtual one that moves only when told to.
namespace Clock {

DateTime UtcNow();
/// Local time.
DateTime Now();
/// How far local time is ahead of UTC.
TimeSpan LocalOffset();
DateTime ToLocal(DateTime utc);
DateTime ToUtc(DateTime local);

/// Stops following the system. Local time is UTC until an offset is set.
void UseVirtual(DateTime utc);
bool IsVirtual();
/// Set and Advance move either kind of clock; the system's own time is never touched.
void Set(DateTime utc);
void Advance(TimeSpan span);
void SetLocalOffset(TimeSpan offset);

} // namespace Clock
} // namespace Engine
