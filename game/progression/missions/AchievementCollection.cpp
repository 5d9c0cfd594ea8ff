#include "game/progression/missions/AchievementCollection.h"

#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/Currency.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/data/records/GameplayRecords.h"
#include "game/data/time/SavedTicks.h"
#include "game/enemies/data/EnemyEntityData.h"

#include <algorithm>

namespace Pelanor {

REGISTER(AchievementCollection, AlreadyUsedOnceBoolKey, SeasonDuration, RewardCurrency, Rewards, m_Achievements);

void AchievementCollection::Validate(Problems& problems) const
{
    if (SeasonDuration.TimeSpan() <= TimeSpan{})
        problems.Error("SeasonDuration must be positive");
}

void AchievementCollection::RefreshRewards()
{
    int level = 0, total = 0;
    for (AchievementReward& step : Rewards) {
        total += step.RequiredPoints;
        step.RewardLevel = ++level;
        step.TotalRequiredPoints = total;
    }
}

void AchievementCollection::InitializeRuntime()
{
    SubscribeToTrackers();
    _seasonStart = SavedTicks::Read(KeyToFastForward(), 0);
    if (_seasonStart == 0) {
        SaveSeasonStart(Clock::UtcNow().ticks);
        OnNewSeasonStart.Raise();
    }
    RefreshValue();
}

void AchievementCollection::SubscribeToTrackers()
{
    const Ref<GameplayRecords> records = GameplayRecords::Instance;
    records->OnRecordUpdated.UnsubscribeAll(this);
    records->OnRecordUpdated.Subscribe(this, &AchievementCollection::OnRecordUpdated);
    records->OnKillCountRecordUpdated.UnsubscribeAll(this);
    records->OnKillCountRecordUpdated.Subscribe(this, &AchievementCollection::OnKillCountRecordUpdated);
    for (const auto& achievement : m_Achievements) {
        achievement->OnCollect.UnsubscribeAll(this);
        achievement->OnCollect.Subscribe(this, &AchievementCollection::OnAchievementCollected);
        achievement->OnUnlock.UnsubscribeAll(this);
        achievement->OnUnlock.Subscribe(this, &AchievementCollection::TryInvokeAllAchievementsComplete);
    }
}

void AchievementCollection::OnRecordUpdated(RecordType type, int increment)
{
    for (const auto& achievement : m_Achievements)
        if (achievement->Type() == type)
            achievement->Count(increment);
}

void AchievementCollection::OnKillCountRecordUpdated(Ref<EnemyEntityData> enemy)
{
    for (const auto& achievement : m_Achievements) {
        const auto hunt = std::dynamic_pointer_cast<KillSpecificEnemyAchievement>(achievement);
        if (hunt && hunt->EntityData == enemy)
            hunt->Count(1);
    }
}

void AchievementCollection::OnAchievementCollected()
{
    if (AlreadyUsedOnceBoolKey && !AlreadyUsedOnceBoolKey->GetValue())
        AlreadyUsedOnceBoolKey->SetValue(true);
}

void AchievementCollection::TryInvokeAllAchievementsComplete()
{
    if (std::ranges::all_of(m_Achievements, &AchievementBase::IsUnlocked))
        OnAllAchievementsComplete.Raise();
}

TimeSpan AchievementCollection::GetRemainingTime() const
{
    return DateTime::FromTicks(_seasonStart) + SeasonDuration.TimeSpan() - Clock::UtcNow();
}

void AchievementCollection::RefreshValue()
{
    // A clock set back before the season began would hold the season for as long; it restarts from now,
    // keeping the points.
    if (_seasonStart > Clock::UtcNow().ticks)
        SaveSeasonStart(Clock::UtcNow().ticks);
    if (GetRemainingTime() < TimeSpan{})
        ResetSeasonData();
}

void AchievementCollection::ResetSeasonData()
{
    const int64_t now = Clock::UtcNow().ticks, duration = SeasonDuration.TimeSpan().ticks;
    if (duration <= 0)
        return Log::Error("{} has no season duration.", Name());
    RewardCurrency->ResetAmount();
    for (const auto& achievement : m_Achievements)
        achievement->Reset();
    for (const AchievementReward& step : Rewards)
        SaveSystem::DeleteKey(step.ClaimedKey());
    SaveSeasonStart(now - (now - _seasonStart) % duration);
    OnNewSeasonStart.Raise();
}

void AchievementCollection::SaveSeasonStart(int64_t ticks)
{
    _seasonStart = ticks;
    SavedTicks::Write(KeyToFastForward(), ticks);
    SaveSystem::Save();
}

float AchievementCollection::GetProgress(int64_t points) const
{
    for (const AchievementReward& step : Rewards) {
        if (step.TotalRequiredPoints < points)
            continue;
        const float missing = static_cast<float>(step.TotalRequiredPoints - points) / std::max(step.RequiredPoints, 1);
        return (step.RewardLevel - missing) / Count(Rewards);
    }
    return 1;
}

int AchievementCollection::CountCollectableRewards() const
{
    const auto tasks = std::ranges::count_if(m_Achievements, &AchievementBase::CanCollect);
    const auto steps =
        std::ranges::count_if(Rewards, [this](const AchievementReward& step) { return step.CanClaim(RewardCurrency); });
    return static_cast<int>(tasks + steps);
}

} // namespace Pelanor
