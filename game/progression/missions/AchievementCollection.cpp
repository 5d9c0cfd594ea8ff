/*
 * Runs a repeating season of achievements and point rewards, timed by a start stamp in the save.
 * Initialize builds the key for that stamp and must come before InitializeRuntime, which starts or
 * resumes the season once the mission center is unlocked. RefreshValue then measures the time left
 * and, when it has run out, resets points, achievements and rewards and announces a new season.
 * Achievement events feed back into the collection, which reports when all are unlocked and
 * remembers the first collection.
 */
#include "game/progression/missions/AchievementCollection.h"

#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/Currency.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/data/time/SavedTicks.h"
#include "game/progression/missions/MissionCenterManager.h"

#include <algorithm>

namespace Pelanor::Achievements {

REGISTER(AchievementCollection, AlreadyUsedOnceBoolKey, SeasonDuration, RewardCurrency, m_Achievements, Rewards);

void AchievementCollection::Validate(Problems& problems) const
{
    if (SeasonDuration.TimeSpan() <= TimeSpan{})
        problems.Error("SeasonDuration must be positive");
}

bool AchievementCollection::IsMissionCenterUnlocked() const
{
    return MissionCenterManager::Instance && MissionCenterManager::Instance->IsUnlocked;
}

void AchievementCollection::Initialize()
{
    // The key contains the collection's name, so renaming it loses track of a running season.
    _seasonTimerKey = Name() + " Season Timer Key";
    RefreshRewards();
}

void AchievementCollection::RefreshRewards()
{
    for (const auto& achievement : m_Achievements)
        achievement->ResetPrivateValues();
    // Each total builds on the one before, so the steps must be visited in order: required points
    // of 10, 20 and 30 give totals of 10, 30 and 60.
    for (int i = 0; i < Count(Rewards); ++i) {
        AchievementReward& step = Rewards[i];
        step.SetLevelNumber(i + 1);
        step.ResetPrivateValues();
        step.TotalRequiredPoints =
            i == 0 ? step.RequiredPoints : Rewards[i - 1].TotalRequiredPoints + step.RequiredPoints;
    }
}

void AchievementCollection::InitializeRuntime()
{
    if (!IsMissionCenterUnlocked())
        return;
    RefreshRewards();
    InitializeAchievements();
    // Without a stamp this is the first season. It is written and saved before the read below, so
    // both paths load the start in the same way.
    if (!SaveSystem::HasKey(_seasonTimerKey)) {
        SavedTicks::Write(_seasonTimerKey, Clock::UtcNow().ticks);
        SaveSystem::Save();
        OnNewSeasonStart.Raise();
    }
    _seasonStart = SavedTicks::Read(_seasonTimerKey);
    RefreshValue();
}

void AchievementCollection::InitializeAchievements()
{
    // This runs at start and again with each new season; without removing the old handlers each
    // event would be handled several times.
    UnsubscribeFromAchievements();
    for (const auto& achievement : m_Achievements) {
        achievement->Init();
        achievement->OnUnlock.Subscribe(this, &AchievementCollection::TryInvokeAllAchievementsComplete);
        achievement->OnCollect.Subscribe(this, &AchievementCollection::OnAchievementCollected);
    }
}

void AchievementCollection::UnsubscribeFromAchievements()
{
    for (const auto& achievement : m_Achievements) {
        achievement->OnUnlock.Unsubscribe(this, &AchievementCollection::TryInvokeAllAchievementsComplete);
        achievement->OnCollect.Unsubscribe(this, &AchievementCollection::OnAchievementCollected);
    }
}

void AchievementCollection::OnAchievementCollected(AchievementBase&)
{
    // Written only the first time, so later collections leave the key alone.
    if (AlreadyUsedOnceBoolKey && !SaveSystem::GetBool(AlreadyUsedOnceBoolKey->GetKey(), false))
        AlreadyUsedOnceBoolKey->SetValue(true);
}

void AchievementCollection::TryInvokeAllAchievementsComplete(AchievementBase&)
{
    // Each unlock asks again, but the event goes out only when no achievement is left locked.
    if (std::ranges::all_of(m_Achievements, &AchievementBase::IsUnlocked))
        OnAllAchievementsComplete.Raise();
}

// Turns negative once the season is over, which is the sign RefreshValue looks for.
int64_t AchievementCollection::GetRemainingTicks() const
{
    return _seasonStart + SeasonDuration.TimeSpan().ticks - Clock::UtcNow().ticks;
}

void AchievementCollection::RefreshValue()
{
    if (!IsMissionCenterUnlocked())
        return;
    // A clock that was ahead when the season began would hold the season for as long; it restarts from now,
    // keeping the points.
    if (_seasonStart > Clock::UtcNow().ticks) {
        _seasonStart = Clock::UtcNow().ticks;
        SavedTicks::Write(_seasonTimerKey, _seasonStart);
        SaveSystem::Save();
    }
    RemainingTicks = GetRemainingTicks();
    if (RemainingTicks < 0)
        ResetSeasonData();
}

void AchievementCollection::ResetTimeToCurrentCycle()
{
    const int64_t now = Clock::UtcNow().ticks;
    // Moves the start forward by whole seasons, so the rhythm survives a long absence. With a
    // start of 100, a length of 30 and now at 175, the remainder is 15 and the new start is 160.
    // The length must not be 0; ResetSeasonData checks that first.
    _seasonStart = now - (now - _seasonStart) % SeasonDuration.TimeSpan().ticks;
    SavedTicks::Write(_seasonTimerKey, _seasonStart);
    SaveSystem::Save();
}

void AchievementCollection::ResetSeasonData()
{
    // A season without length would divide by zero; the content check reports it.
    if (SeasonDuration.TimeSpan().ticks <= 0)
        return Log::Error("{} has no season duration.", Name());
    ResetTimeToCurrentCycle();
    RewardCurrency->ResetAmount();
    for (const auto& achievement : m_Achievements)
        achievement->Reset();
    for (AchievementReward& step : Rewards)
        step.Reset();
    // The achievements are set up again after their reset, and subscribers hear of the season only
    // when everything is ready.
    InitializeAchievements();
    OnNewSeasonStart.Raise();
}

void AchievementCollection::UnlockAchievement()
{
    // Completes the first achievement still locked by lifting its count to the target; with none
    // left it does nothing.
    const auto open = std::ranges::find_if_not(m_Achievements, &AchievementBase::IsUnlocked);
    if (open != m_Achievements.end())
        (*open)->SetCurrent((*open)->Target);
}

bool AchievementCollection::SameTypeExistInCurrentList(const AchievementBase& achievement) const
{
    return std::ranges::any_of(m_Achievements, [&](const auto& other) { return achievement.IsEqual(*other); });
}

void AchievementCollection::Cleanup()
{
    UnsubscribeFromAchievements();
    for (const auto& achievement : m_Achievements)
        achievement->CleanUp();
    for (AchievementReward& step : Rewards)
        step.CleanUp();
}

void AchievementCollection::ResetData()
{
    RewardCurrency->ResetAmount();
    for (const auto& achievement : m_Achievements)
        achievement->Reset();
    for (AchievementReward& step : Rewards)
        step.Reset();
    _seasonStart = 0;
    // With the stamp gone, the next InitializeRuntime begins a fresh season.
    SaveSystem::DeleteKey(_seasonTimerKey);
}

// Each step takes an equal share of the bar, whatever its points. With steps of 10 and 20 points
// the totals are 10 and 30; 20 points pass the first, miss half of the second and give 0.5 + 0.5 *
// 0.5 = 0.75. Beyond the last total the bar is full.
float AchievementCollection::GetProgress(int64_t points) const
{
    const int steps = Count(Rewards);
    for (int k = 0; k < steps; ++k) {
        const AchievementReward& step = Rewards[k];
        if (step.TotalRequiredPoints < points)
            continue;
        // A step without points of its own is full as soon as it is reached.
        const float missing = static_cast<float>(step.TotalRequiredPoints - points) / std::max(step.RequiredPoints, 1);
        return static_cast<float>(k) / steps + (1.0f / steps) * (1 - missing);
    }
    return 1;
}

bool AchievementCollection::HasCollectableReward() const
{
    if (m_Achievements.empty())
        return false;
    // Either a finished task or a reward step that the current points can claim is enough.
    return std::ranges::any_of(m_Achievements, &AchievementBase::CanCollect) ||
           std::ranges::any_of(Rewards,
                               [this](const AchievementReward& step) { return step.CanClaim(RewardCurrency); });
}

int AchievementCollection::CountCollectableRewards() const
{
    const auto tasks = std::ranges::count_if(m_Achievements, &AchievementBase::CanCollect);
    const auto steps =
        std::ranges::count_if(Rewards, [this](const AchievementReward& step) { return step.CanClaim(RewardCurrency); });
    return static_cast<int>(tasks + steps);
}

} // namespace Pelanor::Achievements
