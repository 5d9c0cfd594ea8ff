#include "game/progression/missions/DailyBonusCollection.h"

#include "engine/content/Register.h"
#include "engine/core/DateTime.h"
#include "framework/save/SaveSystem.h"
#include "game/data/time/SavedTicks.h"

#include <algorithm>

namespace Pelanor {

REGISTER(DailyBonusCollection, BonusData);

bool DailyBonusData::IsUnlocked() const { return SaveSystem::GetInt(UnlockKey()) == 1; }

bool DailyBonusData::IsCollected() const { return SaveSystem::GetInt(CollectedKey()) == 1; }

void DailyBonusData::Collect() const
{
    SaveSystem::SetInt(CollectedKey(), 1);
    SaveSystem::Save();
    OnCollect.Raise();
}

void DailyBonusCollection::RefreshBonuses()
{
    for (int i = 0; i < Count(BonusData); ++i)
        BonusData[i].m_Day = i + 1;
}

void DailyBonusCollection::InitializeRuntime()
{
    _dayStart = SavedTicks::Read(KeyToFastForward(), 0);
    RefreshValue();
}

void DailyBonusCollection::RefreshValue()
{
    const int64_t now = Clock::UtcNow().ticks;
    if (now - _dayStart <= TimeSpan::TicksPerDay)
        return;
    _dayStart = _dayStart == 0 ? now : now - (now - _dayStart) % TimeSpan::TicksPerDay;
    SavedTicks::Write(KeyToFastForward(), _dayStart);
    TryUnlockADailyBonus();
    SaveSystem::Save();
    OnTodaysDayNoUpdate.Raise();
}

void DailyBonusCollection::TryUnlockADailyBonus()
{
    if (std::ranges::all_of(BonusData, &DailyBonusData::IsCollected)) {
        for (const DailyBonusData& day : BonusData) {
            SaveSystem::DeleteKey(day.UnlockKey());
            SaveSystem::DeleteKey(day.CollectedKey());
        }
    }
    const auto next = std::ranges::find_if_not(BonusData, &DailyBonusData::IsUnlocked);
    if (next == BonusData.end())
        return SaveSystem::SetInt(TodaysDayNoKey, Count(BonusData) + 1);
    SaveSystem::SetInt(next->UnlockKey(), 1);
    SaveSystem::SetInt(TodaysDayNoKey, next->m_Day);
}

int DailyBonusCollection::TodaysDayNo() const { return SaveSystem::GetInt(TodaysDayNoKey, 1); }

int DailyBonusCollection::CountCollectableRewards() const
{
    return static_cast<int>(std::ranges::count_if(BonusData, &DailyBonusData::CanCollect));
}

} // namespace Pelanor
