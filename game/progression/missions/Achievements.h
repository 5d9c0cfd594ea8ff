#pragma once

#include "game/Prelude.h"
#include "game/data/records/RecordType.h"
#include "game/data/rewards/IRewardData.h"

namespace Pelanor {

class Currency;
class EnemyEntityData;

/// A task of a season: counts a kind of record up to its target. Its id forms its save keys, so it must never change.
class AchievementBase : public Serializable {
    ENGINE_TYPE(AchievementBase, Serializable)

public:
    virtual RecordType Type() const = 0;
    virtual std::string GetTitle() const;

    int Current() const;
    void SetCurrent(int value);
    float Progress() const { return Target > 0 ? static_cast<float>(Current()) / Target : 0; }
    bool IsUnlocked() const;
    bool IsCollected() const;
    bool CanCollect() const { return IsUnlocked() && !IsCollected(); }
    void Collect();
    /// Adds to the progress of an open task.
    void Count(int increment);
    void Reset() const;

    std::string UniqueId;
    int Target = 0;
    int RewardPoints = 0;
    Event<> OnUpdate;
    /// Raised once, when the target is reached.
    Event<> OnUnlock;
    Event<> OnCollect;
};

class RegularAchievement : public AchievementBase {
    ENGINE_TYPE(RegularAchievement, AchievementBase)

public:
    RecordType Type() const override { return m_Type; }

    RecordType m_Type = RecordType::None;
};

class KillSpecificEnemyAchievement : public AchievementBase {
    ENGINE_TYPE(KillSpecificEnemyAchievement, AchievementBase)

public:
    RecordType Type() const override { return RecordType::KillSpecificEnemy; }
    std::string GetTitle() const override;

    Ref<EnemyEntityData> EntityData;
};

/// A step of a season's points ladder. Claiming it spends no points.
struct AchievementReward {
    std::string ClaimedKey() const { return UniqueId + " CurrentKey"; }
    bool IsClaimed() const;
    bool CanClaim(Ref<Currency> points) const;
    void Claim() const;

    std::string UniqueId;
    /// Over the previous step.
    int RequiredPoints = 0;
    RewardList Rewards;
    FIELDS(UniqueId, RequiredPoints, Rewards)

    int RewardLevel = 0;
    int TotalRequiredPoints = 0;
    Event<> OnClaim;
};

} // namespace Pelanor
