#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// Chances, reductions and other percentages are calculated as fractions; the boosts stay in percent.
ENGINE_ENUM(StatsType, None = 0, BASE_ATTACK = 5, TOTAL_ATTACK = 10, HEALTH = 20, ATTACK_SPEED = 30,
            MOVEMENT_SPEED = 40, HEALTH_REGEN = 50, Storage = 60, CriticalChance = 100, CriticalDamage = 110,
            DodgeChance = 120, LifeStealChance = 130, LifeStealPercent = 140, ReflectDamage = 160,
            LifeIncreaseOnKill = 170, StatusResistancePercentage = 180, RareItemDropChanceMultiplier = 190,
            ColdDamageReduction = 200, XPBoost = 210, LootBoost = 220, HeatDamageReduction = 230,
            BotMovementSpeedBoost = 240, BotCargoCapacityBoost = 250, FarmIncomeBoost = 260, FarmCapacityBoost = 270,
            MeatBoost = 280);

using StatValues = OrderedMap<StatsType, float>;

ENGINE_ENUM(StatModifierOperation, Addition = 0, Multiply = 1);

namespace Controllers {

/// What a chapter does to a finished stat, caps notwithstanding.
struct StatModifier {
    StatsType Stat = StatsType::None;
    StatModifierOperation Operation = StatModifierOperation::Addition;
    float Value = 1;

    FIELDS(Stat, Operation, Value)
};

} // namespace Controllers

using Controllers::StatModifier;

} // namespace Pelanor
