/*
 * Keeps the play-time record in memory behind a mutex and advances it by one second per tick,
 * writing it to its file each time. A single process-wide tracker is created by `Initialize`; it
 * loads the last run's record, opens a session and then ticks on its own thread, or through a
 * routine when headless. Two kinds of session run side by side: the play session breaks after a
 * gap between ticks, the analytics session after a longer idle time. The public getters work on a
 * copy of the record, and `Quit` ends the ticking and writes the closing times.
 */
#include "analytics/sdk/SessionTimeTracker.h"

#include "analytics/sdk/JsonRecordFile.h"
#include "engine/core/DateTime.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/platform/Background.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Orvanta::Analytics::Session {
namespace {

constexpr JsonRecordFile SessionFile{"session_data.json", "session data", LogLevel::Warning};
constexpr TimeSpan OneTick{TimeSpan::TicksPerSecond};
constexpr double NewSessionGapMinutes = 5;
constexpr double NewAnalyticsSessionGapMinutes = 30;

TimeSpan SpanOf(const std::string& text) { return TimeSpan::Parse(text).value_or(TimeSpan()); }
/// An unreadable time counts as the earliest one.
DateTime TimeOf(const std::string& text) { return DateTime::Parse(text).value_or(DateTime()); }

/// Dates and durations stay in the file's text form; the properties read and write them as values, and an unreadable
/// duration counts as zero.
struct SessionData {
    std::string sessionStartTime, elapsedTime;
    int sessionCount = 0;
    std::string sessionId, todayPlayTime, totalPlayTime, userTotalPlayTime;
    std::string currentDate, lastSessionEndTime, lastSessionPlayTime;
    int64_t analyticsSessionId = 0;
    int analyticsSessionNumber = 0;
    std::string analyticsLastActiveTime;

    // The record goes to and from the file through this list, so a new member has to be added here
    // as well to survive a restart.
    FIELDS(sessionStartTime, elapsedTime, sessionCount, sessionId, todayPlayTime, totalPlayTime, userTotalPlayTime,
           currentDate, lastSessionEndTime, lastSessionPlayTime, analyticsSessionId, analyticsSessionNumber,
           analyticsLastActiveTime)

    DateTime SessionStartTimeDateTime() const { return TimeOf(sessionStartTime); }
    void SetSessionStartTimeDateTime(DateTime value) { sessionStartTime = value.ToString("o"); }
    TimeSpan ElapsedTimeSpan() const { return SpanOf(elapsedTime); }
    void SetElapsedTimeSpan(TimeSpan value) { elapsedTime = value.ToString(); }
    TimeSpan TodayPlayTimeSpan() const { return SpanOf(todayPlayTime); }
    void SetTodayPlayTimeSpan(TimeSpan value) { todayPlayTime = value.ToString(); }
    TimeSpan TotalPlayTimeSpan() const { return SpanOf(totalPlayTime); }
    void SetTotalPlayTimeSpan(TimeSpan value) { totalPlayTime = value.ToString(); }
    TimeSpan UserTotalPlayTimeSpan() const { return SpanOf(userTotalPlayTime); }
    void SetUserTotalPlayTimeSpan(TimeSpan value) { userTotalPlayTime = value.ToString(); }
    DateTime LastSessionEndTimeDateTime() const { return TimeOf(lastSessionEndTime); }
    void SetLastSessionEndTimeDateTime(DateTime value) { lastSessionEndTime = value.ToString("o"); }
    TimeSpan LastSessionPlayTimeSpan() const { return SpanOf(lastSessionPlayTime); }
    void SetLastSessionPlayTimeSpan(TimeSpan value) { lastSessionPlayTime = value.ToString(); }
    DateTime AnalyticsLastActiveTimeDateTime() const { return TimeOf(analyticsLastActiveTime); }
    void SetAnalyticsLastActiveTimeDateTime(DateTime value) { analyticsLastActiveTime = value.ToString("o"); }
};

/// The record's file in the data folder.
struct SessionFileManager {
    static std::optional<SessionData> LoadSessionData()
    {
        SessionData data;
        return SessionFile.Load(data) ? std::optional(data) : std::nullopt;
    }

    // Stores `elapsed` in the record before writing it, so callers must pass the current value
    // even when it has not changed. The caller holds the tracker's lock or has already ended the
    // ticking.
    static void SaveSessionData(SessionData& data, TimeSpan elapsed)
    {
        data.SetElapsedTimeSpan(elapsed);
        SessionFile.Save(data);
    }
};

// `_mutex` guards the record and the pause flag, which the ticking thread shares with callers. The
// tracker is built in place and never moves, because the thread and the routine hold its `this`.
class TimeTracker {
public:
    TimeTracker()
    {
        const DateTime now = Clock::UtcNow();
        if (std::optional<SessionData> loaded = SessionFileManager::LoadSessionData()) {
            _data = std::move(*loaded);
        } else {
            _data.SetSessionStartTimeDateTime(now);
            _data.SetLastSessionEndTimeDateTime(now);
            _data.sessionId = Random::NewGuid();
            _data.currentDate = now.ToString("yyyy-MM-dd");
        }
        // Reading and writing back turns an empty or unreadable duration into the text of zero, so
        // a fresh record holds proper values from the start.
        _data.SetTodayPlayTimeSpan(_data.TodayPlayTimeSpan());
        _data.SetTotalPlayTimeSpan(_data.TotalPlayTimeSpan());
        _data.SetUserTotalPlayTimeSpan(_data.UserTotalPlayTimeSpan());
        // Has to come before `BeginSession`, which adds one. A record with 4 sessions from
        // yesterday goes to 0 and then 1, while one from today goes from 4 to 5.
        if (TurnDate(now))
            _data.sessionCount = 0;
        BeginSession(now);
        // The last active time still comes from the previous run here, so a restart within 30
        // minutes keeps the analytics session id.
        RefreshAnalyticsSession(now);
        // Without this the first tick would measure a huge gap and open a second session.
        _lastCheckedTime = now;

        if (Application::IsHeadless())
            _ticking = Routines::CallEvery(0, 1, {_process, [this] { Tick(); }}, TimeMode::Unscaled);
        else
            _thread = std::jthread([this](const std::stop_token& stop) { TrackSessionTime(stop); });
    }

    // Returns a copy made under the lock, so a reader never sees a tick half applied.
    SessionData Snapshot()
    {
        const std::lock_guard lock(_mutex);
        return _data;
    }

    // Pausing stamps the active time and saves at once, as ticks do nothing until the resume.
    // `_lastCheckedTime` is left alone on purpose of the gap check: after a 6 minute pause the
    // next tick opens a new play session, while the analytics session, with its 30 minute limit,
    // goes on.
    void SetPaused(bool paused)
    {
        const std::lock_guard lock(_mutex);
        _paused = paused;
        if (!paused)
            return RefreshAnalyticsSession(Clock::UtcNow());
        _data.SetAnalyticsLastActiveTimeDateTime(Clock::UtcNow());
        SessionFileManager::SaveSessionData(_data, _data.ElapsedTimeSpan());
    }

    void Stop()
    {
        if (std::exchange(_stopped, true))
            return;
        _ticking.Stop();
        // Assigning an empty thread asks the old one to stop and joins it. `_mutex` must not be
        // held here, since a tick waiting for it could then never finish. After the join no tick
        // can change the record any more.
        _thread = {};
        const DateTime now = Clock::UtcNow();
        _data.SetLastSessionEndTimeDateTime(now);
        _data.SetAnalyticsLastActiveTimeDateTime(now);
        SessionFileManager::SaveSessionData(_data, _data.ElapsedTimeSpan());
    }

private:
    // Ticks before it first waits, so one second is counted right at the start.
    void TrackSessionTime(const std::stop_token& stop)
    {
        std::mutex sleeping;
        std::condition_variable_any alarm;
        for (std::unique_lock lock(sleeping); !stop.stop_requested();) {
            Tick();
            // The predicate is never true, so the wait ends after a second or as soon as a stop is
            // requested. That keeps the join in `Stop` from waiting out the full second.
            alarm.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; });
        }
    }

    /// Adds exactly one second, whatever time really passed.
    void Tick()
    {
        const std::lock_guard lock(_mutex);
        if (_paused)
            return;
        const DateTime now = Clock::UtcNow();
        // The absolute value makes a clock set back by more than 5 minutes open a new session too.
        // A gap of exactly 5 minutes does not.
        if (std::abs((now - _lastCheckedTime).TotalMinutes()) > NewSessionGapMinutes) {
            BeginSession(now);
            // Raised on the main thread, not this one: the event's subscriber list is not safe across threads.
            MainThread::Post(_process, [] { SessionTimeTracker::OnSessionStarted.Raise(); });
        }
        // Read after `BeginSession`, which may just have cleared it. With 40 seconds on record and
        // a long gap, 40 becomes the last session's play time and the new session stands at 1.
        const TimeSpan elapsed = _data.ElapsedTimeSpan() + OneTick;
        // The result is not used here: passing midnight clears today's play time but leaves the
        // session count as it is. It must precede the addition below, so that this second belongs
        // to the new day.
        TurnDate(now);
        _data.SetTodayPlayTimeSpan(_data.TodayPlayTimeSpan() + OneTick);
        _data.SetTotalPlayTimeSpan(_data.TotalPlayTimeSpan() + OneTick);
        _data.SetUserTotalPlayTimeSpan(_data.UserTotalPlayTimeSpan() + OneTick);
        _data.SetAnalyticsLastActiveTimeDateTime(now);
        SessionFileManager::SaveSessionData(_data, elapsed);
        _lastCheckedTime = now;
    }

    // True when the date differs from the recorded one, in either direction. Days follow UTC, as
    // callers pass `Clock::UtcNow`.
    bool TurnDate(DateTime now)
    {
        const std::string today = now.ToString("yyyy-MM-dd");
        if (std::exchange(_data.currentDate, today) == today)
            return false;
        _data.SetTodayPlayTimeSpan({});
        return true;
    }

    void BeginSession(DateTime now)
    {
        // Must run before the elapsed time is cleared below, or the finished session's length
        // would be lost.
        _data.SetLastSessionPlayTimeSpan(_data.ElapsedTimeSpan());
        _data.SetSessionStartTimeDateTime(now);
        _data.SetElapsedTimeSpan({});
        _data.sessionCount = Numbers::SaturatingAdd(_data.sessionCount, 1);
    }

    // The id is the Unix time in seconds at which the session began, so zero or less means there
    // is none yet. A clock set back gives a negative idle time and keeps the current id.
    void RefreshAnalyticsSession(DateTime now)
    {
        const TimeSpan idle = now - _data.AnalyticsLastActiveTimeDateTime();
        if (_data.analyticsSessionId <= 0 || idle.TotalMinutes() > NewAnalyticsSessionGapMinutes) {
            _data.analyticsSessionId = now.ToUnixSeconds();
            _data.analyticsSessionNumber = Numbers::SaturatingAdd(_data.analyticsSessionNumber, 1);
        }
        _data.SetAnalyticsLastActiveTimeDateTime(now);
    }

    const Owner _process = Owner::Process();
    std::mutex _mutex;
    SessionData _data;
    DateTime _lastCheckedTime;
    bool _paused = false;
    bool _stopped = false;
    RoutineHandle _ticking;
    // Declared last so that it is destroyed first: its destructor joins the thread while the mutex
    // and the record still exist.
    std::jthread _thread;
};

std::optional<TimeTracker> s_Tracker;
std::mutex s_CreationLock;

// The tracker is not removed by `Quit`, so the figures stay readable after it.
SessionData RequiredData()
{
    if (!s_Tracker)
        throw std::logic_error("SessionTimeTracker instance has not been initialized.");
    return s_Tracker->Snapshot();
}

} // namespace

// The thread must not outlive the engine, even when no application object told it to quit.
LOOP_SYSTEM(Shutdown, SessionTimeTracker::Quit);

// Later calls return without raising the event. The lock is released before `Raise`, so a
// subscriber may call `Initialize` again without a deadlock, and it can already read the figures.
// The event is raised on the calling thread.
void SessionTimeTracker::Initialize()
{
    {
        const std::lock_guard lock(s_CreationLock);
        if (s_Tracker)
            return;
        s_Tracker.emplace();
    }
    OnSessionStarted.Raise();
}

bool SessionTimeTracker::IsInitialized() { return s_Tracker.has_value(); }

void SessionTimeTracker::Pause()
{
    if (s_Tracker)
        s_Tracker->SetPaused(true);
}

void SessionTimeTracker::Resume()
{
    if (s_Tracker)
        s_Tracker->SetPaused(false);
}

void SessionTimeTracker::Quit()
{
    if (s_Tracker)
        s_Tracker->Stop();
}

int SessionTimeTracker::GetSessionCount() { return RequiredData().sessionCount; }

double SessionTimeTracker::GetTotalPlayTimeSeconds() { return RequiredData().TotalPlayTimeSpan().TotalSeconds(); }

double SessionTimeTracker::GetUserTotalPlayTimeSeconds()
{
    return RequiredData().UserTotalPlayTimeSpan().TotalSeconds();
}

double SessionTimeTracker::GetTodayPlayTimeSeconds() { return RequiredData().TodayPlayTimeSpan().TotalSeconds(); }

// Gives 0 before `Initialize` instead of throwing, as does the getter below.
double SessionTimeTracker::GetElapsedTimeSeconds()
{
    return s_Tracker ? RequiredData().ElapsedTimeSpan().TotalSeconds() : 0;
}

double SessionTimeTracker::GetLastSessionPlayTimeSeconds()
{
    return s_Tracker ? RequiredData().LastSessionPlayTimeSpan().TotalSeconds() : 0;
}

} // namespace Orvanta::Analytics::Session
