#pragma once

#include "game/Prelude.h"
#include "game/items/Rarity.h"

namespace Pelanor {

struct EntityTier;

namespace Dungeon {

/// One difficulty of a dungeon. Code and save keys count tiers from 0, texts and analytics from 1.
struct DungeonTier {
    EntityTier ToEnemyTier() const;
    /// The colour that a tier is shown in.
    static Rarity GetDisplayRarity(int tierIndex);

    float HealthAndDamageMultiplier = 1;
    float RegularRewardMultiplier = 1;
    float PrimaryRewardMultiplier = 1;
    float SpecialRewardMultiplier = 1;

    FIELDS(HealthAndDamageMultiplier, RegularRewardMultiplier, PrimaryRewardMultiplier, SpecialRewardMultiplier)
};

class DungeonTierSet : public Asset {
    ENGINE_TYPE(DungeonTierSet, Asset)

public:
    int TierCount() const { return Count(m_Tiers); }
    bool IsValidTier(int tierIndex) const { return InRange(m_Tiers, tierIndex) && m_Tiers[tierIndex]; }
    /// A tier that multiplies nothing stands in for a missing one.
    DungeonTier GetTier(int tierIndex) const { return IsValidTier(tierIndex) ? *m_Tiers[tierIndex] : DungeonTier(); }

    void Validate(Problems& problems) const override;

private:
    std::vector<std::optional<DungeonTier>> m_Tiers{DungeonTier()};
};

} // namespace Dungeon

using Dungeon::DungeonTier;
using Dungeon::DungeonTierSet;

} // namespace Pelanor
