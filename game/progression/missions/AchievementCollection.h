#pragma once

#include "engine/core/DateTime.h"
#include "game/Prelude.h"
#include "game/data/records/RecordType.h"
#include "game/data/time/CustomTimeSpan.h"
#include "game/data/time/ITimeFastForward.h"
#include "game/progression/missions/Achievements.h"

namespace Pelanor {

class Currency;
class EnemyEntityData;
class SaveSystemBoolKey;

/// A season of tasks with its points ladder. Seasons follow each other on the grid laid down by the first.
class AchievementCollection : public Asset, public ITimeFastForward {
    ENGINE_TYPE(AchievementCollection, Asset)

public:
    const std::vector<std::shared_ptr<AchievementBase>>& CurrentAchievements() const { return m_Achievements; }
    int MaxRequiredPoint() const { return Rewards.empty() ? 0 : Rewards.back().TotalRequiredPoints; }
    /// The fill of the ladder's bar, of which every step has an equal share.
    float GetProgress(int64_t points) const;
    int CountCollectableRewards() const;
    TimeSpan GetRemainingTime() const;

    void RefreshRewards();
    /// Starts counting records, and the first season if there has been none.
    void InitializeRuntime();
    void RefreshValue();
    void ResetSeasonData();

    std::string KeyToFastForward() const override { return Name() + " Season Timer Key"; }
    void UpdateLastClaimTick(int64_t ticks) override { _seasonStart = ticks; }

    OptionalRef<SaveSystemBoolKey> AlreadyUsedOnceBoolKey;
    CustomTimeSpan SeasonDuration;
    Ref<Currency> RewardCurrency;
    std::vector<AchievementReward> Rewards;
    Event<> OnNewSeasonStart;
    /// Raised when an unlock leaves no task of the season open.
    Event<> OnAllAchievementsComplete;

private:
    void Validate(Problems& problems) const override;
    void SubscribeToTrackers();
    void OnRecordUpdated(RecordType type, int increment);
    void OnKillCountRecordUpdated(Ref<EnemyEntityData> enemy);
    void OnAchievementCollected();
    void TryInvokeAllAchievementsComplete();
    void SaveSeasonStart(int64_t ticks);

    std::vector<std::shared_ptr<AchievementBase>> m_Achievements;
    int64_t _seasonStart = 0;
};

} // namespace Pelanor
