/*
 * Declares the component that rates an enemy against the player, the weighted stat entries it is
 * configured with, and the function that puts a rating into words. Enemy and player entries are
 * separate types, so the type of a list's entries selects the matching Score overload.
 */
#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;

ENGINE_ENUM(EnemyDifficulty, Easy = 0, Normal = 1, Hard = 2, Impossible = 3);

struct EnemyStatCompare {
    ENGINE_NESTED_ENUM(StatType, TimeToDie = 0, DamageDPS = 10, DamageInSingleAttack = 20, AlertedMovementSpeed = 30,
                       Health = 40, HealthGeneration = 50);

    StatType Stat = StatType::TimeToDie;
    float Multiplier = 1;

    FIELDS(Stat, Multiplier)
};

struct PlayerStatCompare {
    ENGINE_NESTED_ENUM(StatType, TimeToDie = 0, DamageDPS = 10, DamageInSingleAttack = 20, MovementSpeed = 30,
                       Health = 40, HealthGeneration = 50);

    StatType Stat = StatType::TimeToDie;
    float Multiplier = 1;

    FIELDS(Stat, Multiplier)
};

/// Rates the enemy on its object against the crab as it is now, by weighted scores of both.
class EnemyDifficultyFinder : public Component {
    ENGINE_TYPE(EnemyDifficultyFinder, Component)

public:
    using EnemyDifficulty = Pelanor::EnemyDifficulty;

    EnemyDifficulty GetEnemyDifficulty() const;
    float GetPlayerDPS() const;
    float GetEnemyDPS() const;

private:
    // Applied only to the two TimeToDie stats, on top of the entry's own multiplier.
    static constexpr float DPS_VS_HEALTH_MULTIPLIER = 10;

    float Score(const EnemyStatCompare& entry) const;
    float Score(const PlayerStatCompare& entry) const;

    // Entries are summed, so a stat listed twice counts twice and an empty list scores 0.
    std::vector<EnemyStatCompare> m_EnemyStatsToCompare;
    float m_EnemyStatMultiplier = 1;
    std::vector<PlayerStatCompare> m_PlayerStatsToCompare;
    float m_PlayerStatMultiplier = 1;
    // The share by which the enemy's score must exceed the crab's
    float m_ImpossibleValue = 0.25f;
    float m_HardValue = 0.1f;
    // Being negative, it lets an enemy with a positive score rate Normal while the player's score
    // stays below 1.6 times its own: 100 against 150 gives -0.5.
    float m_NormalValue = -0.6f;
};

namespace EnemyDifficultyLocalization {

std::string GetLocalizedDifficulty(EnemyDifficulty difficulty);

} // namespace EnemyDifficultyLocalization

} // namespace Pelanor
