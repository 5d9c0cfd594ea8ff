/*
 * Turns a tier's numbers into what enemies and screens use, and reports tier lists that are empty
 * or have gaps.
 */
#include "game/dungeons/DungeonTierSet.h"

#include "engine/content/Register.h"
#include "game/enemies/data/EntityTier.h"

namespace Pelanor::Dungeon {

REGISTER(DungeonTierSet, m_Tiers);

EntityTier DungeonTier::ToEnemyTier() const
{
    EntityTier tier;
    tier.HealthMultiplier = tier.DamageMultiplier = HealthAndDamageMultiplier;
    return tier;
}

Rarity DungeonTier::GetDisplayRarity(int tierIndex)
{
    // Index 0 gives Common and 3 gives Epic; index 4 is past the four entries and gives Legendary.
    constexpr std::array rarities{Rarity::Common, Rarity::Uncommon, Rarity::Rare, Rarity::Epic};
    return InRange(rarities, tierIndex) ? rarities[tierIndex] : Rarity::Legendary;
}

void DungeonTierSet::Validate(Problems& problems) const
{
    if (m_Tiers.empty())
        problems.Error("Add at least one tier.");
    for (int i = 0; i < TierCount(); ++i)
        if (!m_Tiers[i])
            problems.Error("Tier {} is empty.", i + 1);
}

} // namespace Pelanor::Dungeon
