/*
 * Answers questions about perk types: which holder a type needs, taken from its definition in the
 * collection, and which stat it corresponds to, taken from a fixed table.
 */
#include "game/items/perks/RarityPerksManager.h"

#include "engine/content/Register.h"
#include "game/items/perks/BaseRarityPerk.h"

#include <algorithm>

namespace Pelanor {

REGISTER(RarityPerksManager, m_Collection);

const Type* RarityPerksManager::GetPerkDrawer(RarityPerkType type) const
{
    const BaseRarityPerk* perk = GetRarityPerk(type);
    // The definition chooses the holder type through a virtual call; a type without a definition
    // gives null, which callers must expect.
    return perk ? &perk->GetPerkDrawer() : nullptr;
}

bool RarityPerksManager::IsRarityPerkTypeAndStatTypeSame(RarityPerkType perk, StatsType stat)
{
    using Perk = RarityPerkType;
    // A perk type that is not listed, such as ExtraMeatDrop or the weapon perks, matches no stat.
    // A new stat perk needs its own line here.
    static constexpr std::pair<Perk, StatsType> pairs[] = {
        {Perk::StatAttackDamage, StatsType::BASE_ATTACK},
        {Perk::StatStorage, StatsType::Storage},
        {Perk::StatMovementSpeed, StatsType::MOVEMENT_SPEED},
        {Perk::StatHealth, StatsType::HEALTH},
        {Perk::StatHealthRegen, StatsType::HEALTH_REGEN},
        {Perk::StatAttackSpeed, StatsType::ATTACK_SPEED},
        {Perk::StatCriticalChance, StatsType::CriticalChance},
        {Perk::StatCriticalDamage, StatsType::CriticalDamage},
        {Perk::StatDodgeChance, StatsType::DodgeChance},
        {Perk::StatLifeStealChance, StatsType::LifeStealChance},
        {Perk::StatLifeStealPercent, StatsType::LifeStealPercent},
        {Perk::LifeStealOnKill, StatsType::LifeIncreaseOnKill},
        {Perk::StatStatusResistance, StatsType::StatusResistancePercentage},
        {Perk::ReflectDamage, StatsType::ReflectDamage},
        {Perk::RareItemDropChanceMultiplier, StatsType::RareItemDropChanceMultiplier},
        {Perk::ColdDamageReduction, StatsType::ColdDamageReduction},
        {Perk::HeatDamageReduction, StatsType::HeatDamageReduction},
    };
    // Both halves must match: StatHealth with HEALTH is true, StatHealth with Storage is false.
    return Contains(pairs, std::pair(perk, stat));
}

} // namespace Pelanor
