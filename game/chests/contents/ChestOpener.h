#pragma once

#include "engine/core/Random.h"
#include "game/data/rewards/IRewardData.h"

namespace Pelanor {

class ChestConfig;
class UserLevelsData;

/// Rolls the contents of every kind of chest.
class ChestOpener : public Component {
    ENGINE_TYPE(ChestOpener, Component)

public:
    static inline Ref<ChestOpener> Instance;

    /// Pool items, rolled items, then currencies. It moves the pool and the pity counters, and grants nothing.
    RewardList GetRewards(Ref<ChestConfig> config);
    /// Only the first roll counts towards pity.
    static std::vector<Rarity> GetRandomRarity(Ref<ChestConfig> config, int count);

    /// Both show the reward panel, which grants the rewards.
    void OpenChest(Ref<ChestConfig> config) { OpenChest(GetRewards(config)); }
    void OpenChest(const RewardList& rewards);

private:
    void OnCreate() override;
    void AddItems(Ref<ChestConfig> config, RewardList& rewards);
    void AddCurrencies(const ChestConfig& config, RewardList& rewards);

    Ref<UserLevelsData> m_UsersLevelData;

    RandomSource _pseudoRandom;
};

} // namespace Pelanor
