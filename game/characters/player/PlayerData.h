#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// The crab's numbers. One asset holds the designers' base values; another, which everyone reads, is rebuilt from the
/// stats. Chances and percentages are fractions.
class PlayerData : public Asset {
    ENGINE_TYPE(PlayerData, Asset)

public:
    void ResetAll();
    int GetSecondClawDamage() const { return m_DamageAmount / 2; }

    float m_MoveSpeed = 0;
    float m_TurnSpeed = 0;
    int m_MaxHealth = 0;
    /// Of the bare claw, in seconds.
    float m_AttackInterval = 0;
    float m_AttackSpeed = 0;
    float m_HealthGenerationSpeed = 0;
    int m_DamageAmount = 0;
    float m_CriticalChance = 0;
    float m_CriticalDamage = 0;
    float m_DodgeChance = 0;
    float m_LifeStealChance = 0;
    float m_LifeStealPercent = 0;
    float m_ReflectDamage = 0;
    float m_ColdDamageReduction = 0;
    float m_HeatDamageReduction = 0;
    bool m_LifeIncreaseOnKillEnabled = false;
    float m_LifeIncreaseOnKillPercentage = 0;
    float m_StatusResistancePercentage = 0;
    int64_t m_StorageCapacity = 0;
    float m_CollectionRadius = 0;
    int m_DodgeChancePity = 0;
    float m_RareItemDropChanceMultiplier = 1;
};

} // namespace Pelanor
