/*
 * Runs the countdown to a spawner's next chest and keeps its end in the save as an absolute
 * moment, so time also passes while the game is closed. Update refreshes the text and, once
 * nothing is left, raises the respawn event and stops the timer. A stopped timer counts as
 * expired, which is what lets the spawner roll.
 */
#include "game/chests/spawning/ChestTimer.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "framework/save/SaveSystem.h"
#include "game/chests/spawning/ChestSpawner.h"
#include "game/data/time/SavedTicks.h"

namespace Pelanor {

REGISTER(ChestTimer, m_RespawnInterval, m_ChestSpawner, m_TimerText, m_UI_NextChest);

void ChestTimer::OnCreate()
{
    if (!m_ChestSpawner)
        m_ChestSpawner = GetComponentInParent<ChestSpawner>();
    m_UI_NextChest->SetActive(false);
    LoadTimerState();
}

std::string ChestTimer::SaveKey() const { return "ChestTimer_" + m_ChestSpawner->UniqueSpawnerID(); }

void ChestTimer::LoadTimerState()
{
    if (!SaveSystem::HasKey(SaveKey()))
        return;
    const int64_t target = SavedTicks::Read(SaveKey(), -1);
    // An unreadable moment leaves the timer stopped and its key in place.
    if (target < 0)
        return;
    // The wait ended while the game was closed. The timer stays stopped without raising its event;
    // the spawner's own start looks at the time left.
    if (Clock::Now() >= DateTime::FromTicks(target)) {
        SaveSystem::DeleteKey(SaveKey());
        SaveSystem::Save();
        return;
    }
    _targetRespawnTicks = target;
    SetRunning(true);
    RefreshCache();
}

void ChestTimer::SetRunning(bool running)
{
    _isTimerRunning = running;
    m_UI_NextChest->SetActive(running);
}

void ChestTimer::RefreshCache()
{
    _cachedTargetDateTime = DateTime::FromTicks(_targetRespawnTicks);
    _isCacheValid = true;
}

DateTime ChestTimer::TargetDateTime() const
{
    if (!_isCacheValid) {
        _cachedTargetDateTime = DateTime::FromTicks(_targetRespawnTicks);
        _isCacheValid = true;
    }
    return _cachedTargetDateTime;
}

void ChestTimer::StartTimer()
{
    // With an interval of 300, a start at 12:00:00 gives a target of 12:05:00.
    _targetRespawnTicks = Clock::Now().AddSeconds(m_RespawnInterval).ticks;
    SetRunning(true);
    SavedTicks::Write(SaveKey(), _targetRespawnTicks);
    SaveSystem::Save();
    RefreshCache();
}

void ChestTimer::StopTimer()
{
    SetRunning(false);
    SaveSystem::DeleteKey(SaveKey());
    SaveSystem::Save();
    InvalidateCache();
}

TimeSpan ChestTimer::Remaining() const
{
    if (!_isTimerRunning)
        return {};
    // Clamped at zero because IsTimerExpired tests for exactly 0 ticks, which a negative span
    // would fail.
    return std::max(TargetDateTime() - Clock::Now(), TimeSpan{});
}

void ChestTimer::UpdateTimerText()
{
    if (!m_TimerText)
        return;
    int minutes = 0, seconds = 0;
    if (_isTimerRunning) {
        const TimeSpan span = TargetDateTime() - Clock::Now();
        if (span.TotalSeconds() > 0) {
            minutes = span.Minutes();
            seconds = span.Seconds();
        }
    }
    m_TimerText->SetText(fmt::format("{:02}:{:02}", minutes, seconds));
}

void ChestTimer::CheckForRespawn()
{
    if (!IsTimerExpired())
        return;
    // The spawner rolls inside this call, while the time left still reads 0.
    OnChestRespawnTimeReached.Raise();
    // This also ends a countdown started by a listener inside the event, so a new one must be
    // started after the event has returned.
    StopTimer();
}

void ChestTimer::Update()
{
    if (!_isTimerRunning)
        return;
    UpdateTimerText();
    CheckForRespawn();
}

} // namespace Pelanor
