/*
 * Chooses the stat rewards that go with a level.
 */
#include "game/liveops/levelup/LevelUpRewardDataContainer.h"

#include "engine/content/Register.h"
#include "game/data/stats/UpgradableStatSo.h"

namespace Pelanor::LevelUpReward {

REGISTER(LevelUpRewardDataContainer, m_RewardDataHolder);

const LevelUpStatRewardGroup* LevelUpRewardData::GroupFor(int level) const
{
    if (m_StatRewardGroups.empty())
        return nullptr;
    // With three groups, level 3 takes index 1 and level 9 stays at 2; level 1 takes 0.
    return &m_StatRewardGroups[std::clamp(level - 2, 0, Count(m_StatRewardGroups) - 1)];
}

} // namespace Pelanor::LevelUpReward
