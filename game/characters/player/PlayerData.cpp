/*
 * Registers the crab's numbers as asset fields and clears them, so that PlayerEntity::SetData can
 * rebuild them from a known start.
 */
#include "game/characters/player/PlayerData.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(PlayerData, m_MoveSpeed, m_TurnSpeed, m_MaxHealth, m_AttackInterval, m_AttackSpeed, m_HealthGenerationSpeed,
         m_DamageAmount, m_CriticalChance, m_CriticalDamage, m_DodgeChance, m_LifeStealChance, m_LifeStealPercent,
         m_ReflectDamage, m_ColdDamageReduction, m_HeatDamageReduction, m_LifeIncreaseOnKillEnabled,
         m_LifeIncreaseOnKillPercentage, m_StatusResistancePercentage, m_StorageCapacity, m_CollectionRadius,
         m_DodgeChancePity, m_RareItemDropChanceMultiplier);

// A field added to the class needs resetting here too, or its last value would survive a rebuild
// that does not set it.
void PlayerData::ResetAll()
{
    m_MoveSpeed = m_TurnSpeed = m_AttackInterval = m_AttackSpeed = m_HealthGenerationSpeed = m_CollectionRadius = 0;
    m_CriticalChance = m_CriticalDamage = m_DodgeChance = m_LifeStealChance = m_LifeStealPercent = m_ReflectDamage = 0;
    m_ColdDamageReduction = m_HeatDamageReduction = m_LifeIncreaseOnKillPercentage = m_StatusResistancePercentage = 0;
    m_MaxHealth = m_DamageAmount = m_DodgeChancePity = 0;
    m_StorageCapacity = 0;
    m_LifeIncreaseOnKillEnabled = false;
    // A multiplier is neutral at 1; at 0 it would wipe out whatever it multiplies.
    m_RareItemDropChanceMultiplier = 1;
}

} // namespace Pelanor
