/*
 * Describes a gift that can be claimed again after a wait, and the conditions that hold back
 * single rewards. An entry pairs a currency reward with an optional requirement, and the asset
 * collects the entries that pass. The claim time is kept in the save and copied to a member, which
 * the fast-forward callback can replace.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/data/time/ITimeFastForward.h"

namespace Pelanor::DailyReward {

/// Keeps a timed reward back until the feature that it feeds is open.
class IDailyRewardRequirement : public Serializable {
    ENGINE_TYPE(IDailyRewardRequirement, Serializable)

public:
    virtual bool IsMet() const = 0;
};

class FirstDungeonUnlockedRequirement : public IDailyRewardRequirement {
    ENGINE_TYPE(FirstDungeonUnlockedRequirement, IDailyRewardRequirement)

public:
    bool IsMet() const override;
};

class BossResummonUnlockedRequirement : public IDailyRewardRequirement {
    ENGINE_TYPE(BossResummonUnlockedRequirement, IDailyRewardRequirement)

public:
    bool IsMet() const override;
};

struct DailyRewardEntry {
    bool IsEligible() const;

    std::shared_ptr<CurrencyRewardData> m_Reward = std::make_shared<CurrencyRewardData>();
    // Null means that nothing holds the reward back.
    std::shared_ptr<IDailyRewardRequirement> m_Requirement;

    FIELDS(m_Reward, m_Requirement)
};

/// A gift that comes back some hours after each claim.
class DailyRewardData : public Asset, public ITimeFastForward {
    ENGINE_TYPE(DailyRewardData, Asset)

public:
    static constexpr std::string_view LastClaimTickKey = "DailyReward_LastClaimTick";
    // Tells a gift not yet unlocked, which is due at once, from one whose claim tick is unusable,
    // which has to wait.
    static constexpr std::string_view UnlockedKey = "DailyReward_Unlocked";

    void Initialize() { RegisterForFastForwardCallback(); }
    /// The first call at the minimum level unlocks it.
    bool IsAvailableNow();
    RewardList GetEligibleRewards() const;
    void ClaimRewards(const RewardList& rewards);
    void ResetTimer();
    int64_t WaitTicks() const
    {
        // Worked out in double so that parts of an hour count: 0.5 gives half of TicksPerHour.
        return static_cast<int64_t>(static_cast<double>(m_WaitHours) * static_cast<double>(TimeSpan::TicksPerHour));
    }

    std::string KeyToFastForward() const override { return std::string(LastClaimTickKey); }
    // Lasts only until IsAvailableNow next gets past its level check, where the member is set
    // afresh.
    void UpdateLastClaimTick(int64_t tick) override { _lastClaimTick = tick; }

private:
    int m_MinimumPlayerLevel = 10;
    float m_WaitHours = 18;
    std::vector<DailyRewardEntry> m_Rewards;

    int64_t _lastClaimTick = 0;
};

} // namespace Pelanor::DailyReward

namespace Pelanor {
using DailyReward::BossResummonUnlockedRequirement;
using DailyReward::DailyRewardData;
using DailyReward::DailyRewardEntry;
using DailyReward::FirstDungeonUnlockedRequirement;
using DailyReward::IDailyRewardRequirement;
} // namespace Pelanor
