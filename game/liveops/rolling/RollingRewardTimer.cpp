/*
 * Derives the time left from two saved points, the start of the cycle and the end of the pause,
 * measured against the current UTC time, so nothing has to count down. In play, RefreshTimer
 * updates RemainingTicks and raises the event of the phase that ran out; at start-up,
 * CheckAndHandleOfflineExpiry reaches the same decision but returns it. Phase changes are written
 * to the save at once. The parser at the end reads the remote settings one by one, so one bad
 * value does not spoil the others.
 */
#include "game/liveops/rolling/RollingRewardTimer.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "framework/save/SaveSystem.h"

#include <cmath>

namespace Pelanor {

// UTC, so a change of time zone or daylight saving does not move a running cycle.
int64_t RollingRewardTimerService::Now() { return Clock::UtcNow().ticks; }

std::string RollingRewardTimerService::ClockText(int64_t ticks)
{
    // Part seconds are dropped and hours do not roll over into days: 90061 seconds become
    // 25:01:01.
    const int64_t seconds = std::max<int64_t>(0, ticks) / TimeSpan::TicksPerSecond;
    return Format::Composite("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Callers have a fallback for a missing value: an unreadable start gives the full duration, an
// unreadable pause end gives no time left.
std::optional<int64_t> RollingRewardTimerService::ReadTicks(std::string_view key)
{
    // A number before the first day or after the last is no point in time either.
    const std::optional<int64_t> ticks = SaveSystem::FindLong(key);
    return ticks && DateTime::FromTicks(*ticks).IsValid() ? ticks : std::nullopt;
}

// Keeps the functions rather than their results, so a changed setting counts from the next call
// on. The pause flag is restored from the mere presence of a saved end, even one already past;
// CheckAndHandleOfflineExpiry sorts that out and so has to run after this.
void RollingRewardTimerService::Initialize(std::function<TimeSpan()> getDuration, std::function<TimeSpan()> getDelay)
{
    _getDuration = std::move(getDuration);
    _getDelay = std::move(getDelay);
    IsInDelayPhase = ReadTicks(DELAY_END_KEY).has_value();
}

int64_t RollingRewardTimerService::GetRemainingDurationTicks() const
{
    const std::optional<int64_t> start = ReadTicks(TIMER_START_KEY);
    if (!start)
        return GetDuration().ticks;
    // With a start at 10:00 and one hour of duration, 10:45 gives 15 minutes and 11:20 gives minus
    // 20. The negative part matters: the start-up check takes it off the pause.
    return (DateTime::FromTicks(*start) + GetDuration() - DateTime::FromTicks(Now())).ticks;
}

int64_t RollingRewardTimerService::GetRemainingDelayTicks() const
{
    const std::optional<int64_t> end = ReadTicks(DELAY_END_KEY);
    // Zero for a missing end makes the next refresh finish the pause, where it would otherwise
    // have no way to end.
    return end ? (DateTime::FromTicks(*end) - DateTime::FromTicks(Now())).ticks : 0;
}

void RollingRewardTimerService::RefreshTimer()
{
    if (IsInDelayPhase) {
        RemainingTicks = GetRemainingDelayTicks();
        if (RemainingTicks <= 0) {
            // The phase ends before the event goes out. The other way round, a handler that starts
            // a new pause would have its saved end deleted here.
            EndDelayPhase();
            OnDelayExpired.Raise();
        }
        // The start of the finished cycle stays in the save during the pause, so going on from
        // here could report that cycle as expired again.
        return;
    }
    RemainingTicks = GetRemainingDurationTicks();
    // Nothing here changes the phase, so the event comes again with each refresh until a handler
    // starts the pause or resets the timer.
    if (RemainingTicks <= 0)
        OnDurationExpired.Raise();
}

void RollingRewardTimerService::SaveDelayEnd(int64_t ticks)
{
    IsInDelayPhase = true;
    SaveSystem::SetString(DELAY_END_KEY, std::to_string(ticks));
    SaveSystem::Save();
}

void RollingRewardTimerService::StartDelayPhase()
{
    // A second call must not push the end of a running pause further away.
    if (IsInDelayPhase)
        return;
    const TimeSpan delay = GetDelay();
    SaveDelayEnd((DateTime::FromTicks(Now()) + delay).ticks);
    RemainingTicks = delay.ticks;
}

void RollingRewardTimerService::StartDelayPhaseWithRemainingDuration()
{
    if (IsInDelayPhase)
        return;
    // With 20 minutes left and a delay of 60, the wait is 80 minutes. An overrun cycle counts as 0
    // left and gets the plain delay.
    const TimeSpan wait = TimeSpan::FromTicks(std::max<int64_t>(0, GetRemainingDurationTicks())) + GetDelay();
    SaveDelayEnd((DateTime::FromTicks(Now()) + wait).ticks);
    RemainingTicks = wait.ticks;
}

void RollingRewardTimerService::EndDelayPhase()
{
    IsInDelayPhase = false;
    SaveSystem::DeleteKey(DELAY_END_KEY);
    SaveSystem::Save();
}

// Starts a cycle from now. The pause has to go first, since RefreshTimer looks at the duration
// only outside a pause; RemainingTicks is set here so that readers see the full time before the
// next refresh.
void RollingRewardTimerService::ResetTimer()
{
    EndDelayPhase();
    SaveSystem::SetString(TIMER_START_KEY, std::to_string(Now()));
    SaveSystem::Save();
    RemainingTicks = GetDuration().ticks;
}

RollingRewardTimerService::Expiry RollingRewardTimerService::CheckAndHandleOfflineExpiry()
{
    if (IsInDelayPhase) {
        if (GetRemainingDelayTicks() > 0)
            return DelayRunning;
        // Clears the finished pause without raising OnDelayExpired; the caller learns of it from
        // the result alone.
        EndDelayPhase();
        return Expired;
    }
    const TimeSpan remaining = TimeSpan::FromTicks(GetRemainingDurationTicks());
    if (remaining.ticks > 0)
        return StillRunning;
    const TimeSpan delay = GetDelay();
    // Both the duration and the whole pause passed while the game was closed. With a delay of 60
    // minutes, a cycle that ended 70 minutes ago is Expired, while one that ended 20 minutes ago
    // goes on below with a wait of 40.
    if (-remaining >= delay)
        return Expired;
    // The delay runs as if the game had stayed open.
    const TimeSpan wait = remaining + delay;
    SaveDelayEnd((DateTime::FromTicks(Now()) + wait).ticks);
    RemainingTicks = wait.ticks;
    return DelayRunning;
}

// Moves the saved point of the running phase back, which has the same effect as time passing. The
// refresh at the end makes an expiry show at once. Without a saved point there is nothing to move.
void RollingRewardTimerService::FastForwardByTicks(int64_t ticks)
{
    const std::string_view key = IsInDelayPhase ? DELAY_END_KEY : TIMER_START_KEY;
    const std::optional<int64_t> saved = ReadTicks(key);
    if (!saved)
        return;
    SaveSystem::SetString(key, std::to_string((DateTime::FromTicks(*saved) - TimeSpan::FromTicks(ticks)).ticks));
    SaveSystem::Save();
    RefreshTimer();
}

namespace {

// The order of the keys decides, not the order in the object: if both "Duration" and
// "rolling_offer_duration" are present, the first listed wins. The result points into the object
// and must not outlive it.
const Json* FindIgnoringCase(const Json& object, std::initializer_list<std::string_view> keys)
{
    for (const std::string_view key : keys)
        for (const auto& [name, value] : object.Members())
            if (Strings::EqualsIgnoreCase(name, key))
                return &value;
    return nullptr;
}

// A dumped string would carry its quotes, which no number parser accepts, so strings are taken as
// they are.
std::string TextOf(const Json& value) { return value.IsString() ? value.AsString() : value.Dump(); }

} // namespace

std::optional<int> RollingRewardConfigParser::ReadInt(const Json& value)
{
    if (value.IsInteger()) {
        const int64_t number = value.AsLong();
        // A number outside the int range, such as 3000000000, is refused, because the cast below
        // would change its value.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(number);
    }
    if (value.IsNumber())
        return Numbers::Parse<int>(value.NumberText());
    return Numbers::Parse<int>(TextOf(value));
}

std::optional<double> RollingRewardConfigParser::ReadSeconds(const Json& value)
{
    std::optional<double> seconds;
    if (value.IsNumber()) {
        seconds = value.AsDouble();
    } else if (value.IsString()) {
        std::string text = value.AsString();
        std::string digits = text;
        // Commas count as digit grouping, so "3,600" reads as 3600.
        std::erase(digits, ',');
        seconds = Numbers::Parse<double>(digits);
        // A text with a colon, such as "01:30:00", is tried as a time span only after it failed as
        // a plain number.
        if (!seconds && Strings::Contains(text, ":"))
            if (const std::optional<TimeSpan> span = TimeSpan::Parse(text))
                seconds = span->TotalSeconds();
    }
    // Anything that ticks cannot hold would wrap the clock.
    constexpr double limit = static_cast<double>(std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerSecond);
    if (!seconds || !std::isfinite(*seconds) || std::abs(*seconds) > limit)
        return std::nullopt;
    return seconds;
}

// Values are stored one at a time: a good level next to an unreadable delay changes the level,
// keeps the old delay and still returns true.
bool RollingRewardConfigParser::Apply(std::string_view text)
{
    if (Strings::TrimView(text).empty())
        return false;
    std::string error;
    const std::optional<Json> json = Json::Parse(text, &error);
    if (!json || !json->IsObject()) {
        // Valid JSON of another kind, such as an array, leaves no parser error, so the warning
        // gets a reason of its own.
        if (json)
            error = "not an object";
        Log::Warning("Failed to parse rolling reward config JSON. Payload: {}\n{}", text, error);
        return false;
    }
    if (const Json* level = FindIgnoringCase(*json, {"UnlockAtLevelNo", "unlock_at_level_no"})) {
        if (const std::optional<int> value = ReadInt(*level))
            UnlockAtLevelNo = *value;
        else
            Log::Warning("Failed to parse rolling reward int value for key '{}'. Value: {}", "UnlockAtLevelNo",
                         level->Dump());
    }
    const auto readSeconds = [&](double& target, std::string_view first, std::initializer_list<std::string_view> keys) {
        if (const Json* found = FindIgnoringCase(*json, keys)) {
            if (const std::optional<double> value = ReadSeconds(*found))
                target = *value;
            else
                Log::Warning("Failed to parse rolling reward duration value for key '{}'. Value: {}", first,
                             found->Dump());
        }
    };
    readSeconds(Duration, "Duration", {"Duration", "duration", "rolling_offer_duration"});
    readSeconds(Delay, "Delay", {"Delay", "delay", "rolling_offer_delay"});
    return true;
}

} // namespace Pelanor
