#pragma once

#include "game/Prelude.h"
#include "game/data/rewards/IRewardData.h"
#include "game/data/stats/UpgradableStatFwd.h"

namespace Pelanor {

namespace LevelUpReward {

ENGINE_ENUM(StatRewardMode, Addition = 0, Multiplier = 1);

struct LevelUpStatReward {
    OptionalRef<UpgradableStatSo> Stat;
    StatRewardMode Mode = StatRewardMode::Addition;
    float Value = 0;

    FIELDS(Stat, Mode, Value)
};

struct LevelUpStatRewardGroup {
    std::vector<LevelUpStatReward> Rewards;

    FIELDS(Rewards)
};

struct LevelUpRewardData {
    /// The first group is for reaching level 2, and the last for every level past the list.
    const LevelUpStatRewardGroup* GroupFor(int level) const;

    /// The same at every level. Only currencies get a card, and only they are multiplied.
    RewardList m_Rewards;
    std::vector<LevelUpStatRewardGroup> m_StatRewardGroups;

    FIELDS(m_Rewards, m_StatRewardGroups)
};

/// What a level-up pays.
class LevelUpRewardDataContainer : public Asset {
    ENGINE_TYPE(LevelUpRewardDataContainer, Asset)

public:
    /// Only the first entry is read.
    std::vector<LevelUpRewardData> m_RewardDataHolder;
};

} // namespace LevelUpReward

using LevelUpReward::LevelUpRewardData;
using LevelUpReward::LevelUpRewardDataContainer;
using LevelUpReward::LevelUpStatReward;
using LevelUpReward::LevelUpStatRewardGroup;
using LevelUpReward::StatRewardMode;

} // namespace Pelanor
