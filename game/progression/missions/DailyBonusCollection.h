#pragma once

#include "game/Prelude.h"
#include "game/data/rewards/IRewardData.h"
#include "game/data/time/ITimeFastForward.h"

namespace Pelanor {

/// One day of the attendance bonus.
struct DailyBonusData {
    std::string Label() const { return "Day " + std::to_string(m_Day); }
    std::string UnlockKey() const { return Label() + " UnlockKey"; }
    std::string CollectedKey() const { return Label() + " CollectedKey"; }
    bool IsUnlocked() const;
    bool IsCollected() const;
    bool CanCollect() const { return IsUnlocked() && !IsCollected(); }
    void Collect() const;

    RewardList m_Rewards;
    FIELDS(m_Rewards)

    int m_Day = 0;
    Event<> OnCollect;
};

/// Unlocks one more day every 24 hours, and starts over once all have been collected.
class DailyBonusCollection : public Asset, public ITimeFastForward {
    ENGINE_TYPE(DailyBonusCollection, Asset)

public:
    static constexpr std::string_view TodaysDayNoKey = "Todays Day No Key";

    void RefreshBonuses();
    void InitializeRuntime();
    void RefreshValue();
    int TodaysDayNo() const;
    int CountCollectableRewards() const;

    std::string KeyToFastForward() const override { return "Daily Bonus Timer Key"; }
    void UpdateLastClaimTick(int64_t ticks) override { _dayStart = ticks; }

    std::vector<DailyBonusData> BonusData;
    Event<> OnTodaysDayNoUpdate;

private:
    void TryUnlockADailyBonus();

    int64_t _dayStart = 0;
};

} // namespace Pelanor
