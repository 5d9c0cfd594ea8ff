#pragma once

#include "engine/core/DateTime.h"
#include "game/Prelude.h"
#include "game/data/keys/SaveSystemKeyFwd.h"
#include "game/data/records/RecordType.h"
#include "game/data/time/CustomTimeSpan.h"
#include "game/data/time/ITimeFastForward.h"
#include "game/progression/missions/Achievements.h"

namespace Pelanor {

class Currency;

namespace Achievements {

/// A season of tasks with its points ladder. Seasons follow each other on the grid laid down by the first.
class AchievementCollection : public Asset, public ITimeFastForward {
    ENGINE_TYPE(AchievementCollection, Asset)

public:
    const std::vector<std::shared_ptr<AchievementBase>>& CurrentAchievements() const { return m_Achievements; }
    void Initialize();
    /// Starts counting records, and the first season if there has been none. Nothing while the centre is locked.
    void InitializeRuntime();
    void InitializeAchievements();
    void UnsubscribeFromAchievements();
    void RefreshRewards();
    void RefreshValue();
    int64_t GetRemainingTicks() const;
    void ResetSeasonData();
    void ResetTimeToCurrentCycle();
    /// The fill of the ladder's bar, of which every step has an equal share.
    float GetProgress(int64_t points) const;
    bool HasCollectableReward() const;
    /// Tasks to collect and steps to claim, for the badges.
    int CountCollectableRewards() const;
    void TryInvokeAllAchievementsComplete(AchievementBase& achievement);
    void OnAchievementCollected(AchievementBase& achievement);
    void UnlockAchievement();
    bool SameTypeExistInCurrentList(const AchievementBase& achievement) const;
    void Cleanup();
    void ResetData();

    void UpdateLastClaimTick(int64_t ticks) override { _seasonStart = ticks; }
    void RefreshList() {}

private:
    void Validate(Problems& problems) const override;
    bool IsMissionCenterUnlocked() const;

public:
    OptionalRef<SaveSystemBoolKey> AlreadyUsedOnceBoolKey;
    CustomTimeSpan SeasonDuration;
    Ref<Currency> RewardCurrency;

private:
    std::vector<std::shared_ptr<AchievementBase>> m_Achievements;

public:
    std::vector<AchievementReward> Rewards;

private:
    int64_t _seasonStart = 0;
    std::string _seasonTimerKey;

public:
    /// Season start + duration - now, as of the last refresh.
    int64_t RemainingTicks = 0;
    Event<> OnNewSeasonStart;
    /// Raised when an unlock leaves no task of the season open.
    Event<> OnAllAchievementsComplete;
    int MaxRequiredPoint() const { return Rewards.empty() ? 0 : Rewards.back().TotalRequiredPoints; }
    std::string KeyToFastForward() const override { return _seasonTimerKey; }
};

} // namespace Achievements

using Achievements::AchievementCollection;

} // namespace Pelanor
