#pragma once

#include "game/characters/health/HealthComponent.h"
#include "game/data/pools/ParticlePlayers.h"

namespace Pelanor {

namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;
namespace Characters::Enemy {
class EnemyTargetDetector;
} // namespace Characters::Enemy
using Characters::Enemy::EnemyTargetDetector;

namespace Characters::Enemy {

/// Shocks the enemy's target whenever the enemy is hit.
class DealElectricDamageOnDamageReceived : public Component {
    ENGINE_TYPE(DealElectricDamageOnDamageReceived, Component)

    /// A share of the enemy's damage.
    float m_ElectricDamagePercentage = 1;

    Ref<EnemyEntity> _enemyEntity;
    Ref<EnemyTargetDetector> _enemyTargetDetector;
    /// The crab may reflect the counter-hit, and that must not be answered in turn.
    bool _isStrikingBack = false;

    void Start() override;
    void OnDamage(int damage, HealthComponent::DamageType type);
};

} // namespace Characters::Enemy
using Characters::Enemy::DealElectricDamageOnDamageReceived;

namespace Characters::Enemy {

/// Poisons the enemy's target whenever the enemy is hit.
class DealPoisonDamageOnDamageReceived : public Component {
    ENGINE_TYPE(DealPoisonDamageOnDamageReceived, Component)

    /// The strength of the lingering poison, as a share of the enemy's damage.
    float m_PoisonDamagePercentage = 0.3f;

    Ref<EnemyEntity> _enemyEntity;
    Ref<EnemyTargetDetector> _enemyTargetDetector;
    /// The crab may reflect the counter-hit, and that must not be answered in turn.
    bool _isStrikingBack = false;

    void Start() override;
    void OnDamage(int damage, HealthComponent::DamageType type);
};

} // namespace Characters::Enemy
using Characters::Enemy::DealPoisonDamageOnDamageReceived;

namespace Characters::Enemy {

/// Replays its effects at every hit that hurts.
class PlayParticlesOnDamageReceived : public ParticlePlayerBase {
    ENGINE_TYPE(PlayParticlesOnDamageReceived, ParticlePlayerBase)

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDamage(int damage, HealthComponent::DamageType type);

    Ref<EnemyEntity> _enemyEntity;
};

} // namespace Characters::Enemy
using Characters::Enemy::PlayParticlesOnDamageReceived;

namespace Characters::Enemy {

/// The jellyfish's sparks; it behaves as the one above.
class JellyfishHitParticlePlayer : public ParticlePlayerBase {
    ENGINE_TYPE(JellyfishHitParticlePlayer, ParticlePlayerBase)

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDamage(int damage, HealthComponent::DamageType type);

    Ref<EnemyEntity> _enemyEntity;
};

} // namespace Characters::Enemy
using Characters::Enemy::JellyfishHitParticlePlayer;

} // namespace Pelanor
