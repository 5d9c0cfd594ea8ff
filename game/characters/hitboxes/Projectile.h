#pragma once

#include "engine/scene/Layers.h"
#include "game/characters/health/HealthComponent.h"

namespace Engine {
class ParticleSystem;
class PhysicsBody;
} // namespace Engine

namespace Pelanor {

namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;
class PlayerEntity;
class PoolReleaser;

/// An enemy's shot, which flies the way it faces and hurts the crab on contact.
class Projectile : public Component {
    ENGINE_TYPE(Projectile, Component)

public:
    /// Launches it; place and turn it first.
    void Init(Ref<EnemyEntity> enemyEntity, int damageAmount, HealthComponent::DamageType damageType);
    /// After `Init`: a hit also starts lasting damage.
    void SetupDamageStatusEffect(HealthComponent::DamageType damageEffectType, int damageEffectAmount);
    void ReleaseOrDisable();

    Ref<PhysicsBody> m_RigidBody;
    float m_Speed = 0;

private:
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void Hit(PlayerEntity& player);

    bool m_UseCustomGravity = false;
    float m_CustomGravityMultiplier = 1;
    /// The layers that end its flight.
    LayerMask m_LayerMask;
    OptionalPrefab<ParticleSystem> m_BeachImpacts;
    OptionalPrefab<ParticleSystem> m_WaterImpacts;
    bool m_UsePool = false;
    OptionalRef<PoolReleaser> m_PoolReleaser;

    int _damageAmount = 0;
    HealthComponent::DamageType _damageType = HealthComponent::DamageType::Normal;
    Ref<EnemyEntity> _enemyEntity;
    bool _addDamageStatusEffect = false;
    HealthComponent::DamageType _damageEffectType = HealthComponent::DamageType::Normal;
    int _damageEffectAmount = 0;
};

} // namespace Pelanor
