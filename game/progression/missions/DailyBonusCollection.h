#pragma once

#include "game/Prelude.h"
#include "game/data/rewards/IRewardData.h"
#include "game/data/time/ITimeFastForward.h"

namespace Pelanor {

namespace Achievements {

/// One day of the attendance bonus. Its flags are read from the save once and cached; every write saves.
struct DailyBonusData {
    std::string Label() const { return "Day " + std::to_string(m_Day); }
    std::string UnlockKey() const { return Label() + " UnlockKey"; }
    std::string CollectedKey() const { return Label() + " CollectedKey"; }
    const RewardList& Rewards() const { return m_Rewards; }
    bool IsUnlocked() const;
    void SetIsUnlocked(bool unlocked);
    bool IsCollected() const;
    void SetIsCollected(bool collected);
    bool CanCollect() const { return IsUnlocked() && !IsCollected(); }
    /// Deletes both keys without saving.
    void Reset();
    void CleanUp() { ResetPrivateValues(); }
    void ResetPrivateValues() { _isUnlocked = _isCollected = -1; }

    /// Its place in the row, from 1.
    int m_Day = 0;
    RewardList m_Rewards;
    Event<> OnUnlock;
    Event<DailyBonusData&> OnCollect;
    FIELDS(m_Rewards)

private:
    mutable int _isUnlocked = -1, _isCollected = -1;
};

/// Unlocks one more day every 24 hours, and starts over once all have been collected.
class DailyBonusCollection : public Asset, public ITimeFastForward {
    ENGINE_TYPE(DailyBonusCollection, Asset)

public:
    static constexpr std::string_view DayTimerKey = "Daily Bonus Timer Key";

    void Initialize();
    void RefreshBonuses();
    /// Nothing while the mission centre is locked.
    void InitializeRuntime();
    void RefreshValue();
    int64_t GetRemainingTicks() const;
    void ResetTimeToCurrentCycle();
    /// The day unlocked most recently.
    int TodaysDayNo() const;
    void SetTodaysDayNo(int day);
    bool IsAllBonusCollected() const;
    bool HasCollectableReward() const;
    /// Days to collect, for the badges.
    int CountCollectableRewards() const;
    void ResetSeason();
    void ResetData();
    void CleanUp();
    void RefreshList() {}
    void UpdateLastClaimTick(int64_t ticks) override { _dayStart = ticks; }

private:
    void TryUnlockADailyBonus();
    bool IsMissionCenterUnlocked() const;

public:
    std::vector<DailyBonusData> BonusData;

private:
    int64_t _dayStart = 0;
    std::string _dayTimerKey;

public:
    int64_t RemainingTicks = 0;
    static constexpr std::string_view TodaysDayNoKey = "Todays Day No Key";

private:
    mutable int _todaysDayNo = -1;

public:
    Event<> OnTodaysDayNoUpdate;
    std::string KeyToFastForward() const override { return _dayTimerKey; }
};

} // namespace Achievements

using Achievements::DailyBonusCollection;
using Achievements::DailyBonusData;

} // namespace Pelanor
