#pragma once

#include "engine/core/DateTime.h"
#include "game/data/rewards/StatBoostRewardData.h"
#include "game/data/stats/StatTiers.h"
#include "game/data/stats/StatsType.h"

namespace Pelanor {

struct ResearchTierData {
    StatBoostMode Mode() const { return m_Mode; }
    float Value() const { return m_Value; }
    int64_t CostAmount() const { return m_CostAmount; }
    TimeSpan ResearchDuration() const { return TimeSpan::FromSeconds(m_DurationSeconds); }

    StatBoostMode m_Mode = StatBoostMode::Multiplier;
    float m_Value = 0;
    /// In tickets; below 1 it is free.
    int64_t m_CostAmount = 0;
    int m_DurationSeconds = 0;

    FIELDS(m_Mode, m_Value, m_CostAmount, m_DurationSeconds)
};

/// One node of the research tree: it raises one stat, tier by tier.
class ResearchNodeData : public Asset {
    ENGINE_TYPE(ResearchNodeData, Asset)

public:
    const std::string& NodeId() const { return m_NodeId; }
    StatsType Buff() const { return m_Buff; }
    const std::vector<ResearchTierData>& Tiers() const { return m_Tiers; }
    int MaxTier() const { return Count(m_Tiers); }
    /// Tiers count from 1; null outside them.
    const ResearchTierData* TryGetTier(int tierNumber) const;
    std::string DisplayName() const;
    Ref<Sprite> Icon() const;

private:
    std::string m_NodeId;
    bool m_UseExistingIcons = true;
    OptionalRef<Sprite> m_Icon;
    StatsType m_Buff = StatsType::None;
    std::vector<ResearchTierData> m_Tiers;

    // Authoring notes; play reads only `m_Tiers`.
    int m_GeneratedTierCount = 3;
    StatBoostMode m_GeneratedTierMode = StatBoostMode::Addition;
    StatTiers m_ValueTiersGenerator;
    StatTiers m_CostTiersGenerator;
    StatTiers m_DurationSecondsTiersGenerator;
};

} // namespace Pelanor
