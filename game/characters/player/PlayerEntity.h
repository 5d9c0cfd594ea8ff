#pragma once

#include "game/characters/Entity.h"
#include "game/characters/player/PlayerData.h"

namespace Engine {
class Animator;
class ParticleSystem;
} // namespace Engine

namespace Pelanor {

namespace Data {
class LeftClawData;
} // namespace Data
using Data::LeftClawData;
class PlayerBackpackSystem;
class PlayerBaseOperations;
class PlayerChestCarrier;
class PlayerHealthComponent;
namespace Characters::Player {
class PlayerLocomotion;
}
using Characters::Player::PlayerLocomotion;
namespace Characters::Player {
class PlayerModelHandler;
}
using Characters::Player::PlayerModelHandler;
class ReviveHandler;
namespace Characters::Player {
class ZodeFeedbacks;
}
using Characters::Player::ZodeFeedbacks;
class ZodeProstheticClawController;

/// The attacker, the damage as it was sent, its kind, and whether it is critical.
using TakeDamageFromEnemyDelegate = Event<Ref<Entity>, int, HealthComponent::DamageType, bool>;

/// The crab as a character: it turns the stats into its runtime record, dodges, and resists cold and heat.
class PlayerEntity : public Entity {
    ENGINE_TYPE(PlayerEntity, Entity)

public:
    /// The pity key of the dodge roll.
    static constexpr std::string_view PlayerDodgeChange = "PlayerDodge";
    // Developer switches
    static inline bool TestMovementSpeed = false;
    static inline bool TestInvincibility = false;

private:
    void OnCreate() override;

public:
    bool TakeDamage(int damageAmount, HealthComponent::DamageType damageType, bool isCritical = false,
                    std::optional<DamageType> weaponDamageType = {}) override;
    bool TakeDamageFromEntity(Ref<Entity> attackingEntity, int damageAmount, HealthComponent::DamageType damageType,
                              bool isCritical = false, std::optional<DamageType> weaponDamageType = {}) override;
    void OnDeath() override;
    void HitEffect() override;

    /// Rebuilds the runtime record. A change of the maximum health changes the health by as much.
    void SetData();
    void ResetAllDamageStatusEffect();
    void SetClawAsCollected();
    bool HasSecondClaw() const;
    bool IsInWater() const;

    Ref<Pelanor::PlayerHealthComponent> PlayerHealthComponent() const { return _playerHealthComponent; }
    Ref<Engine::Animator> Animator() const { return m_Animator; }
    Ref<Pelanor::LeftClawData> LeftClawData() const { return m_LeftClawData; }
    Ref<Pelanor::PlayerChestCarrier> PlayerChestCarrier() const { return m_PlayerChestCarrier; }
    Ref<PlayerBackpackSystem> PlayerBackpack() const { return m_PlayerBackpack; }
    Ref<Pelanor::ReviveHandler> ReviveHandler() const { return m_ReviveHandler; }

    Ref<ZodeFeedbacks> m_ZodeFeedbacks;
    Ref<PlayerData> m_PlayerRuntimeData;
    Ref<PlayerData> m_PlayerData;

private:
    Ref<Pelanor::PlayerHealthComponent> _playerHealthComponent;

public:
    Ref<Pelanor::PlayerBaseOperations> PlayerBaseOperations;

private:
    Ref<ParticleSystem> m_HitParticle;
    Ref<Engine::Animator> m_Animator;
    Ref<PlayerModelHandler> _modelHandler;
    Ref<Pelanor::LeftClawData> m_LeftClawData;
    OptionalRef<Pelanor::PlayerChestCarrier> m_PlayerChestCarrier;
    Ref<PlayerBackpackSystem> m_PlayerBackpack;
    Ref<ParticleSystem> m_PoofParticle;
    Ref<Pelanor::ReviveHandler> m_ReviveHandler;
    Ref<PlayerLocomotion> _playerLocomotion;
    Ref<ZodeProstheticClawController> _zodeProstheticClawController;
    bool _lastInvincibilityState = false;

public:
    Event<> OnDodge;
    /// Before a hit that was not dodged is applied.
    TakeDamageFromEnemyDelegate OnTakeDamageFromEnemy;

private:
    void Start() override;
    void Update() override;
    void OnDisable() override { m_PlayerRuntimeData->ResetAll(); }
    void Init();
    void FollowBoosts();
    void ReportDeath() const;
};

} // namespace Pelanor
