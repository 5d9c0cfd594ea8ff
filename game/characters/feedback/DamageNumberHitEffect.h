#pragma once

#include "game/characters/health/HealthComponent.h"

namespace Pelanor {

namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;
namespace Data {
class InflictedDamageEffectData;
}
using Data::InflictedDamageEffectData;

/// Floats the damage of each hit above the character, and tells of dodges, slowing and immunity.
class DamageNumberHitEffect : public Component, public IHitEffect {
    ENGINE_TYPE(DamageNumberHitEffect, Component)

public:
    void OnDamage(int damageAmount, int currentHealth, HealthComponent::DamageType damageType, bool isCritical,
                  std::optional<DamageType> weaponDamageType) override;
    void PlayerDodge();
    void OnEnemySlowDown();

private:
    void Start() override;
    void ShowOnPlayer(int damageAmount, HealthComponent::DamageType damageType);
    void ShowOnEnemy(int damageAmount, bool isCritical, std::optional<DamageType> weaponDamageType);
    bool TryShowImmunity(int damageAmount, std::optional<DamageType> weaponDamageType);
    /// Empty unless this enemy has an affinity for the weapon's damage type.
    std::string WeaponIconText(std::optional<DamageType> weaponDamageType, bool withMinus) const;

    Ref<Transform> m_GameNumberSpawnPosition;
    OptionalRef<InflictedDamageEffectData> m_InflictedDamageEffectData;

    Vec2 _damageImmunityPopupCooldownRange{15, 20};
    bool _isPlayer = false;
    Ref<EnemyEntity> _enemyEntity;
    float _nextDamageImmunityPopupTime = 0;
};

} // namespace Pelanor
