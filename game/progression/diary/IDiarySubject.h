#pragma once

#include "engine/core/Enum.h"

#include <string>

namespace Pelanor {

/// Selects a ladder of diary rewards. Enemy tiers 1 to 4 are prey, 5 to 8 predators, 9 and 10 bosses.
ENGINE_ENUM(DiscoveryRewardTier, QuestEnemy = -1, EnemyTier1 = 0, EnemyTier2 = 10, EnemyTier3 = 20, EnemyTier4 = 30,
            EnemyTier5 = 40, EnemyTier6 = 50, EnemyTier7 = 60, EnemyTier8 = 70, EnemyTier9 = 80, EnemyTier10 = 90,
            ItemTier1 = 500);

/// A kind of enemy or item that the diary lists.
class IDiarySubject {
public:
    virtual ~IDiarySubject() = default;

    /// Also the save key of its claimed steps.
    virtual std::string GetDataName() const = 0;
    /// How often it was killed or received.
    virtual int GetCurrentProgressValue() const = 0;
    virtual std::string GetLocalizedDescription() const = 0;
    virtual DiscoveryRewardTier GetDiscoveryRewardTier() const = 0;
};

} // namespace Pelanor
