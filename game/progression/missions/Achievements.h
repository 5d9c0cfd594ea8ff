#pragma once

#include "engine/core/Format.h"
#include "game/Prelude.h"
#include "game/data/records/RecordType.h"
#include "game/data/rewards/IRewardData.h"

namespace Pelanor {

class Currency;
namespace Characters::Enemy {
class EnemyEntityData;
}
using Characters::Enemy::EnemyEntityData;

namespace Achievements {

/// Markers for the developer inspector; they mean nothing at run time.
struct RelatedAchievementData {};
struct DebugOnAchievementTable {};

/// A task of a season: counts a kind of record up to its target. Its id forms its save keys, so it must never change.
/// Every flag is read from the save once and cached; every write saves at once, so clearing the caches loses nothing.
class AchievementBase : public Serializable {
    ENGINE_TYPE(AchievementBase, Serializable)

public:
    virtual RecordType Type() const = 0;
    virtual void SubscribeToTrackers() = 0;
    virtual void UnsubscribeFromTrackers() = 0;
    virtual bool IsEqual(const AchievementBase& other) const { return Type() == other.Type(); }

    int Current() const;
    /// Clamps to the target, saves, unlocks once at the target, then raises `OnUpdate` whatever changed.
    void SetCurrent(int value);
    /// A target of 0 is a data error; it reads as no progress rather than a bar filled with NaN.
    float Progress() const { return Target > 0 ? static_cast<float>(Current()) / Target : 0; }
    bool IsUnlocked() const;
    void SetIsUnlocked(bool unlocked);
    bool IsCollected() const;
    void SetIsCollected(bool collected);
    bool CanCollect() const { return IsUnlocked() && !IsCollected(); }

    /// Subscribes an open task to its records, never twice; an unlocked one stays unsubscribed.
    void Init();
    void ForceUnlock() { SetCurrent(Target); }
    void CleanUp();
    void Reset();
    void ResetPrivateValues();
    void SetNewId();

    const std::string& CurrentKey() const;
    const std::string& UnlockKey() const;
    const std::string& CollectedKey() const;

    std::string UniqueId;
    int Target = 0;
    int RewardPoints = 0;
    Event<> OnUpdate;
    Event<AchievementBase&> OnUnlock;
    Event<AchievementBase&> OnCollect;

private:
    /// -1 until read from the save.
    mutable int _current = -1, _isUnlocked = -1, _isCollected = -1;
    mutable std::string _currentKey, _unlockKey, _collectedKey;
};

class RegularAchievement : public AchievementBase {
    ENGINE_TYPE(RegularAchievement, AchievementBase)

public:
    RecordType Type() const override { return m_Type; }
    void SubscribeToTrackers() override;
    void UnsubscribeFromTrackers() override;

    RecordType m_Type = RecordType::None;

private:
    void OnRecordUpdated(RecordType type, int increment);
};

class KillSpecificEnemyAchievement : public AchievementBase {
    ENGINE_TYPE(KillSpecificEnemyAchievement, AchievementBase)

public:
    RecordType Type() const override { return RecordType::KillSpecificEnemy; }
    void SubscribeToTrackers() override;
    void UnsubscribeFromTrackers() override;
    bool IsEqual(const AchievementBase& other) const override;

    OptionalRef<EnemyEntityData> EntityData;

private:
    void OnKillCountRecordUpdated(Ref<EnemyEntityData> enemy);
};

/// A step of a season's points ladder. Claiming it spends no points.
struct AchievementReward {
    /// The same suffix as a task's progress key; the id prefixes keep the two apart.
    const std::string& ClaimedKey() const;
    bool IsClaimed() const;
    /// Raises `OnClaim` on every write, also of false.
    void SetIsClaimed(bool claimed);
    bool CanClaim(Ref<Currency> points) const;
    void SetLevelNumber(int level) { RewardLevel = level; }
    void Reset();
    void CleanUp() { ResetPrivateValues(); }
    void ResetPrivateValues();
    void SetNewId();

    /// From 1, in ladder order.
    int RewardLevel = 0;
    std::string UniqueId;
    /// Over the previous step.
    int RequiredPoints = 0;
    int TotalRequiredPoints = 0;
    RewardList Rewards;
    Event<AchievementReward&> OnClaim;
    FIELDS(UniqueId, RequiredPoints, Rewards)

private:
    mutable int _isClaimed = -1;
    mutable std::string _claimedKey;
};

/// Turns a task into its displayed title.
class AchievementTitlesData : public Asset {
    ENGINE_TYPE(AchievementTitlesData, Asset)

public:
    std::string GetTitle(const AchievementBase& achievement) const;
    static std::string GetString(std::string_view format, const std::vector<FormatArg>& values);
    void Validate(Problems& problems) const override;
};

} // namespace Achievements

using Achievements::AchievementBase;
using Achievements::AchievementReward;
using Achievements::AchievementTitlesData;
using Achievements::DebugOnAchievementTable;
using Achievements::KillSpecificEnemyAchievement;
using Achievements::RegularAchievement;
using Achievements::RelatedAchievementData;

} // namespace Pelanor
