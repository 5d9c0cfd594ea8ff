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
    LoadTimerState();
}

std::string ChestTimer::SaveKey() const { return "ChestTimer_" + m_ChestSpawner->UniqueSpawnerID(); }

void ChestTimer::LoadTimerState()
{
    _targetRespawnTicks = SavedTicks::Read(SaveKey(), -1);
    SetRunning(_targetRespawnTicks >= 0);
    if (_isTimerRunning && IsTimerExpired())
        StopTimer();
}

void ChestTimer::SetRunning(bool running)
{
    _isTimerRunning = running;
    m_UI_NextChest->SetActive(running);
}

void ChestTimer::StartTimer()
{
    _targetRespawnTicks = Clock::Now().AddSeconds(m_RespawnInterval).ticks;
    SetRunning(true);
    SavedTicks::Write(SaveKey(), _targetRespawnTicks);
    SaveSystem::Save();
}

void ChestTimer::StopTimer()
{
    SetRunning(false);
    SaveSystem::DeleteKey(SaveKey());
    SaveSystem::Save();
}

TimeSpan ChestTimer::Remaining() const
{
    if (!_isTimerRunning)
        return {};
    return std::max(DateTime::FromTicks(_targetRespawnTicks) - Clock::Now(), TimeSpan{});
}

void ChestTimer::UpdateTimerDisplay()
{
    if (m_TimerText)
        m_TimerText->SetText(Remaining().ToString(R"(mm\:ss)"));
}

void ChestTimer::Update()
{
    if (!_isTimerRunning)
        return;
    UpdateTimerDisplay();
    if (!IsTimerExpired())
        return;
    OnChestRespawnTimeReached.Raise();
    StopTimer();
}

} // namespace Pelanor
