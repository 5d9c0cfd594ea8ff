/*
 * Runs a row of bonus days that opens one more day per elapsed 24-hour cycle and keeps its
 * progress in the save. RefreshValue drives it: once the cycle that began at _dayStart has run
 * out, it moves the start forward and unlocks the next day, or begins the row again when all days
 * are collected. Initialize must run before InitializeRuntime, since it sets the timer key and
 * numbers the days, and those numbers form the save keys. Flags and today's number are cached,
 * with -1 meaning not read yet.
 */
#include "game/progression/missions/DailyBonusCollection.h"

#include "engine/content/Register.h"
#include "engine/core/DateTime.h"
#include "framework/save/SaveSystem.h"
#include "game/data/time/SavedTicks.h"
#include "game/progression/missions/MissionCenterManager.h"

#include <algorithm>

namespace Pelanor::Achievements {

REGISTER(DailyBonusCollection, BonusData);

namespace {

bool ReadFlag(int& cache, const std::string& key)
{
    if (cache < 0)
        cache = SaveSystem::GetInt(key) == 1 ? 1 : 0;
    return cache == 1;
}

} // namespace

bool DailyBonusData::IsUnlocked() const { return ReadFlag(_isUnlocked, UnlockKey()); }

void DailyBonusData::SetIsUnlocked(bool unlocked)
{
    _isUnlocked = unlocked ? 1 : 0;
    SaveSystem::SetInt(UnlockKey(), _isUnlocked);
    SaveSystem::Save();
    // Raised after the flag is cached and saved, so a handler that asks IsUnlocked already gets
    // the new value.
    if (unlocked)
        OnUnlock.Raise();
}

bool DailyBonusData::IsCollected() const { return ReadFlag(_isCollected, CollectedKey()); }

void DailyBonusData::SetIsCollected(bool collected)
{
    _isCollected = collected ? 1 : 0;
    SaveSystem::SetInt(CollectedKey(), _isCollected);
    SaveSystem::Save();
    if (collected)
        OnCollect.Raise(*this);
}

void DailyBonusData::Reset()
{
    SaveSystem::DeleteKey(UnlockKey());
    SaveSystem::DeleteKey(CollectedKey());
    ResetPrivateValues();
}

bool DailyBonusCollection::IsMissionCenterUnlocked() const
{
    return MissionCenterManager::Instance && MissionCenterManager::Instance->IsUnlocked;
}

void DailyBonusCollection::Initialize()
{
    _dayTimerKey = std::string(DayTimerKey);
    _todaysDayNo = -1;
    RefreshBonuses();
}

void DailyBonusCollection::RefreshBonuses()
{
    for (int i = 0; i < Count(BonusData); ++i) {
        BonusData[i].m_Day = i + 1;
        BonusData[i].ResetPrivateValues();
    }
}

void DailyBonusCollection::InitializeRuntime()
{
    if (!IsMissionCenterUnlocked())
        return;
    RefreshBonuses();
    if (!SaveSystem::HasKey(_dayTimerKey)) {
        // A start of 0 lies so far in the past that the RefreshValue below unlocks the first day
        // at once.
        SaveSystem::SetString(_dayTimerKey, "0");
        SaveSystem::Save();
    }
    _dayStart = SavedTicks::Read(_dayTimerKey, 0);
    RefreshValue();
}

int64_t DailyBonusCollection::GetRemainingTicks() const
{
    // A cycle that began 6 hours ago gives 18 hours; one that began 30 hours ago gives minus 6,
    // which RefreshValue takes as expired.
    return _dayStart - Clock::UtcNow().ticks + TimeSpan::TicksPerDay;
}

void DailyBonusCollection::RefreshValue()
{
    if (!IsMissionCenterUnlocked())
        return;
    RemainingTicks = GetRemainingTicks();
    if (RemainingTicks < 0) {
        ResetTimeToCurrentCycle();
        TryUnlockADailyBonus();
    }
}

void DailyBonusCollection::ResetTimeToCurrentCycle()
{
    const int64_t now = Clock::UtcNow().ticks;
    // Keeps the hour of the cycle however late the refresh comes: a start of Monday 10:00 seen on
    // Wednesday 13:00 is 51 hours old, 51 % 24 leaves 3, and the new start is Wednesday 10:00.
    // Missed cycles are dropped, so a long absence unlocks one day, not several.
    _dayStart = _dayStart == 0 ? now : now - (now - _dayStart) % TimeSpan::TicksPerDay;
    SavedTicks::Write(_dayTimerKey, _dayStart);
    SaveSystem::Save();
}

void DailyBonusCollection::TryUnlockADailyBonus()
{
    const auto next = std::ranges::find_if_not(BonusData, &DailyBonusData::IsUnlocked);
    if (next != BonusData.end()) {
        next->SetIsUnlocked(true);
        return SetTodaysDayNo(next->m_Day);
    }
    if (IsAllBonusCollected()) {
        // An empty row would start over for ever.
        if (BonusData.empty())
            return;
        ResetSeason();
        // Goes one call deeper at most, because after the reset the search above finds the first
        // day locked.
        return TryUnlockADailyBonus();
    }
    // Every day is unlocked but some still wait to be collected. In a row of 7, today moves from 7
    // to 8, so day 7 stops counting as today; at 8 nothing more changes until the row is
    // collected.
    if (TodaysDayNo() == BonusData.back().m_Day)
        SetTodaysDayNo(BonusData.back().m_Day + 1);
}

int DailyBonusCollection::TodaysDayNo() const
{
    if (_todaysDayNo < 0)
        _todaysDayNo = SaveSystem::GetInt(TodaysDayNoKey, 1);
    return _todaysDayNo;
}

void DailyBonusCollection::SetTodaysDayNo(int day)
{
    _todaysDayNo = day;
    SaveSystem::SetInt(TodaysDayNoKey, day);
    SaveSystem::Save();
    OnTodaysDayNoUpdate.Raise();
}

bool DailyBonusCollection::IsAllBonusCollected() const
{
    return std::ranges::all_of(BonusData, &DailyBonusData::IsCollected);
}

bool DailyBonusCollection::HasCollectableReward() const
{
    return std::ranges::any_of(BonusData, &DailyBonusData::CanCollect);
}

int DailyBonusCollection::CountCollectableRewards() const
{
    return static_cast<int>(std::ranges::count_if(BonusData, &DailyBonusData::CanCollect));
}

void DailyBonusCollection::ResetSeason()
{
    for (DailyBonusData& day : BonusData)
        day.Reset();
    SaveSystem::DeleteKey(TodaysDayNoKey);
    _todaysDayNo = -1;
}

void DailyBonusCollection::ResetData()
{
    ResetSeason();
    _dayStart = 0;
    SaveSystem::DeleteKey(_dayTimerKey);
}

void DailyBonusCollection::CleanUp()
{
    _todaysDayNo = -1;
    for (DailyBonusData& day : BonusData)
        day.CleanUp();
}

} // namespace Pelanor::Achievements
