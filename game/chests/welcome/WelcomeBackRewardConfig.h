#pragma once

#include "game/chests/daily/DailyRewardData.h"
#include "game/data/time/CustomTimeSpan.h"

namespace Pelanor {

/// A currency that trickles in over real time.
struct TimedCurrencyRewardEntry {
    const std::string& Id() const { return m_Id; }
    const std::shared_ptr<CurrencyRewardData>& Reward() const { return m_Reward; }
    Ref<Pelanor::Currency> Currency() const { return m_Reward->Currency(); }
    /// 0 when the interval is longer than a time span can hold.
    int64_t IntervalTicks() const;
    bool IsValid() const;
    bool IsRequirementMet() const { return !m_Requirement || m_Requirement->IsMet(); }
    /// How much more the currency may take.
    int64_t GetHeadroom(int64_t pendingAmount) const;

    std::string m_Id;
    std::shared_ptr<CurrencyRewardData> m_Reward = std::make_shared<CurrencyRewardData>();
    std::shared_ptr<IDailyRewardRequirement> m_Requirement;
    CustomTimeSpan m_Interval{.m_Hour = 6};

    FIELDS(m_Id, m_Reward, m_Requirement, m_Interval)
};

struct PendingReward {
    bool operator==(const PendingReward&) const = default;

    const TimedCurrencyRewardEntry* Entry = nullptr;
    int64_t Amount = 0;
};

class WelcomeBackRewardConfig : public Asset {
    ENGINE_TYPE(WelcomeBackRewardConfig, Asset)

public:
    void Validate(Problems& problems) const override;
    const std::vector<TimedCurrencyRewardEntry>& Rewards() const { return m_Rewards; }

    std::vector<TimedCurrencyRewardEntry> m_Rewards;
};

} // namespace Pelanor
