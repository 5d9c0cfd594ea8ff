/*
 * Rates an enemy by comparing two weighted sums of stats, one for the enemy and one for the
 * player, and turns the relative gap into one of four difficulties. GetEnemyDifficulty adds up the
 * configured entries through the two Score overloads, which read current data on each call, so a
 * rating can change as the player's stats do. The damage-per-second getters feed both overloads,
 * since each side's time to die depends on the other side's damage. LevelController must exist and
 * have its player before a rating is asked for.
 */
#include "game/characters/difficulty/EnemyDifficultyFinder.h"

#include "engine/content/Register.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/characters/weapons/Weapon.h"
#include "game/characters/weapons/WeaponLoadout.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"

namespace Pelanor {

namespace {

// The crab and the enemy's data are looked up at each call rather than on creation: pooled enemies are made before the
// crab exists, and an enemy that was never switched on has not been created but can still be rated.
const PlayerEntity& Player() { return *LevelController::Instance->PlayerEntity; }

// The second claw counts only when the player has one: 10 from the first and 4 from the second
// make a strike of 14.
float StrikeDamage()
{
    const PlayerData& data = *Player().m_PlayerRuntimeData;
    const int secondClaw = Player().HasSecondClaw() ? data.GetSecondClawDamage() : 0;
    return static_cast<float>(data.m_DamageAmount) + static_cast<float>(secondClaw);
}

// The player's own interval applies when there is no loadout, when it uses default weapons, or
// when neither claw holds a weapon. Otherwise the right claw's weapon is preferred to the left's,
// and its delay is divided by the attack speed: a delay of 1.2 at speed 1.5 gives 0.8.
float AttackInterval()
{
    const PlayerData& data = *Player().m_PlayerRuntimeData;
    const Ref<WeaponLoadout> loadout = Player().GetComponent<WeaponLoadout>();
    if (!loadout || loadout->IsUsingDefaultWeapons())
        return data.m_AttackInterval;
    const Ref<Weapon> weapon = loadout->RightClawWeapon() ? loadout->RightClawWeapon() : loadout->LeftClawWeapon();
    return weapon ? weapon->AttackDelay() / data.m_AttackSpeed : data.m_AttackInterval;
}

} // namespace

REGISTER(EnemyDifficultyFinder, m_EnemyStatsToCompare, m_EnemyStatMultiplier, m_PlayerStatsToCompare,
         m_PlayerStatMultiplier, m_ImpossibleValue, m_HardValue, m_NormalValue);

EnemyDifficulty EnemyDifficultyFinder::GetEnemyDifficulty() const
{
    const auto total = [this](const auto& entries) {
        float sum = 0;
        for (const auto& entry : entries)
            sum += Score(entry);
        return sum;
    };
    const float enemyScore = m_EnemyStatMultiplier * total(m_EnemyStatsToCompare);
    const float playerScore = m_PlayerStatMultiplier * total(m_PlayerStatsToCompare);

    // A harmless enemy makes this infinite or not a number, which is above no threshold.
    const float lead = (enemyScore - playerScore) / enemyScore;
    // Thresholds are tested from the highest down, so they must descend for each rating to be
    // reachable. With the defaults, scores of 100 and 80 give a lead of 0.2, which is Hard, while
    // 100 and 170 give -0.7, which is Easy.
    if (lead > m_ImpossibleValue)
        return EnemyDifficulty::Impossible;
    if (lead > m_HardValue)
        return EnemyDifficulty::Hard;
    return lead > m_NormalValue ? EnemyDifficulty::Normal : EnemyDifficulty::Easy;
}

float EnemyDifficultyFinder::GetPlayerDPS() const { return StrikeDamage() / AttackInterval(); }

float EnemyDifficultyFinder::GetEnemyDPS() const
{
    const EnemyEntityData& enemy = *GetComponent<EnemyEntity>()->m_EnemyData;
    return static_cast<float>(enemy.m_Damage) / enemy.m_AttackInterval;
}

float EnemyDifficultyFinder::Score(const EnemyStatCompare& entry) const
{
    using enum EnemyStatCompare::StatType;
    const EnemyEntityData& enemy = *GetComponent<EnemyEntity>()->m_EnemyData;
    const auto health = static_cast<float>(enemy.m_Health);
    switch (entry.Stat) {
    // An enemy with 200 health facing 50 damage per second lasts 4 seconds, which scores 40 at a
    // multiplier of 1.
    case TimeToDie: return health / GetPlayerDPS() * (entry.Multiplier * DPS_VS_HEALTH_MULTIPLIER);
    case DamageDPS: return GetEnemyDPS() * entry.Multiplier;
    case DamageInSingleAttack: return static_cast<float>(enemy.m_Damage) * entry.Multiplier;
    case AlertedMovementSpeed: return enemy.m_AlertedSpeed * entry.Multiplier;
    case Health: return health * entry.Multiplier;
    // Regeneration is scaled by health here, while the player's overload takes its speed as it is,
    // so equal multipliers in the two lists do not weigh it equally.
    case HealthGeneration: return enemy.m_HealthGeneration * health * entry.Multiplier;
    }
    // Reached only by a value that matches none of the cases; such an entry adds nothing to the
    // sum.
    return 0;
}

float EnemyDifficultyFinder::Score(const PlayerStatCompare& entry) const
{
    using enum PlayerStatCompare::StatType;
    const PlayerData& player = *Player().m_PlayerRuntimeData;
    const auto health = static_cast<float>(player.m_MaxHealth);
    switch (entry.Stat) {
    case TimeToDie: return health / GetEnemyDPS() * (entry.Multiplier * DPS_VS_HEALTH_MULTIPLIER);
    case DamageDPS: return GetPlayerDPS() * entry.Multiplier;
    case DamageInSingleAttack: return StrikeDamage() * entry.Multiplier;
    case MovementSpeed: return player.m_MoveSpeed * entry.Multiplier;
    case Health: return health * entry.Multiplier;
    case HealthGeneration: return player.m_HealthGenerationSpeed * entry.Multiplier;
    }
    return 0;
}

std::string EnemyDifficultyLocalization::GetLocalizedDifficulty(EnemyDifficulty difficulty)
{
    const LocalizationDifficulty& words = LocalizationManager::Instance->CommonDifficulty;
    switch (difficulty) {
    case EnemyDifficulty::Easy: return words.Easy.Get();
    case EnemyDifficulty::Hard: return words.Hard.Get();
    case EnemyDifficulty::Impossible: return words.Impossible.Get();
    // Normal has no case of its own and shares this branch with any value outside the enum.
    default: return words.Normal.Get();
    }
}

} // namespace Pelanor
