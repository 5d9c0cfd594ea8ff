/*
 * Components that carry out the player's perks during a level by reacting to combat events. In
 * Start each one takes the player from LevelController and subscribes to a damage event, so the
 * controller must already hold the player by then. Two of them heal the player after it deals
 * damage, and the third returns damage to an attacker. The perk numbers are read from the player's
 * runtime data whenever an event arrives, so a changed value counts from the next event on without
 * a new subscription.
 */
#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "framework/utilities/RandomNumber.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/attack/PlayerAttackStrategy.h"
#include "game/characters/health/PlayerHealthComponent.h"
#include "game/characters/player/PlayerData.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/entity/EnemyEntity.h"

namespace Pelanor {

// Only content names these, so they need no header.
namespace Data::RarityPerks::ParkUtilities {

namespace {

// The fraction is a share, not a percentage: 0.03 of a maximum of 110 is 3.3 and heals 3. Rounding
// means that a small share of a small maximum can heal 0.
void HealByFraction(PlayerEntity& crab, float fraction)
{
    PlayerHealthComponent& health = *crab.PlayerHealthComponent();
    health.IncreaseHealth(Numbers::RoundToInt(fraction * static_cast<float>(health.MaxHealth)), true);
}

} // namespace

// Heals the player when an enemy dies by the player's own damage.
class LifeIncreaseOnKillHandler : public Component {
    ENGINE_TYPE(LifeIncreaseOnKillHandler, Component)

    void Start() override
    {
        _playerEntity = LevelController::Instance->PlayerEntity;
        _playerAttackStrategy = LevelController::Instance->PlayerAttackStrategy;
        _playerRuntimeData = _playerEntity->m_PlayerRuntimeData;
        _playerAttackStrategy->OnDealDamageToEnemy.Subscribe(this, &Self::OnDealDamageToEnemy);
    }

    void OnDealDamageToEnemy(Ref<EnemyEntity> enemy, bool) { TryHealOnKill(enemy); }

    void TryHealOnKill(const Ref<EnemyEntity>& enemy)
    {
        // The event reports damage, not deaths, so a kill is recognized by the enemy being dead
        // when it arrives. The second test leaves out enemies whose last damage came from some
        // other entity.
        if (!enemy->IsDead || enemy->LastReceivedDamageFromEntity.Get() != _playerEntity.Get())
            return;
        // The switch and the amount are separate fields; the amount has no effect while the switch
        // is off.
        if (_playerRuntimeData->m_LifeIncreaseOnKillEnabled)
            HealByFraction(*_playerEntity, _playerRuntimeData->m_LifeIncreaseOnKillPercentage);
    }

    Ref<PlayerEntity> _playerEntity;
    Ref<PlayerAttackStrategy> _playerAttackStrategy;
    Ref<PlayerData> _playerRuntimeData;
};
REGISTER(LifeIncreaseOnKillHandler);

/// Heals by a share of the crab's maximum health, whatever the hit dealt.
class LifeStealPerkHandler : public Component {
    ENGINE_TYPE(LifeStealPerkHandler, Component)

    void Start() override
    {
        _playerEntity = LevelController::Instance->PlayerEntity;
        _playerAttackStrategy = LevelController::Instance->PlayerAttackStrategy;
        _playerRuntimeData = _playerEntity->m_PlayerRuntimeData;
        _playerAttackStrategy->OnDealDamageToEnemy.Subscribe(this, &Self::OnDealDamageToEnemy);
    }

    void OnDealDamageToEnemy(Ref<EnemyEntity>, bool) { TryLifeSteal(); }

    // Makes one roll per damage event, whether or not the enemy survived.
    void TryLifeSteal()
    {
        const float chance = _playerRuntimeData->m_LifeStealChance;
        // Testing for a positive chance first means that no roll is made for a player without this
        // perk.
        if (chance > 0 && RandomNumber::CheckProbability(chance))
            HealByFraction(*_playerEntity, _playerRuntimeData->m_LifeStealPercent);
    }

    Ref<PlayerEntity> _playerEntity;
    Ref<PlayerAttackStrategy> _playerAttackStrategy;
    Ref<PlayerData> _playerRuntimeData;
};
REGISTER(LifeStealPerkHandler);

// Sends part of the damage that the player takes back to the attacker.
class ReflectDamageHandler : public Component {
    ENGINE_TYPE(ReflectDamageHandler, Component)

    void Start() override
    {
        _playerEntity = LevelController::Instance->PlayerEntity;
        _playerRunTimeData = _playerEntity->m_PlayerRuntimeData;
        _playerEntity->OnTakeDamageFromEnemy.Subscribe(this, &Self::OnPlayerTakeDamageFromEnemy);
    }

    void OnPlayerTakeDamageFromEnemy(Ref<Entity> attacker, int damage, HealthComponent::DamageType kind, bool)
    {
        ReflectDamage(attacker, damage, kind);
    }

    void ReflectDamage(const Ref<Entity>& attacker, int damage, HealthComponent::DamageType)
    {
        const float fraction = _playerRunTimeData->m_ReflectDamage;
        // The attacker may be null, and then nothing is returned. With a fraction of 0.2, a hit of
        // 12 gives 2.4 and sends back 2. The player is passed as the source and the damage is
        // marked as Reflected, which sets it apart from an ordinary hit.
        if (attacker && fraction > 0)
            attacker->TakeDamageFromEntity(_playerEntity, Numbers::RoundToInt(fraction * static_cast<float>(damage)),
                                           HealthComponent::DamageType::Reflected);
    }

    Ref<PlayerEntity> _playerEntity;
    Ref<PlayerData> _playerRunTimeData;
};
REGISTER(ReflectDamageHandler);

} // namespace Data::RarityPerks::ParkUtilities

} // namespace Pelanor
