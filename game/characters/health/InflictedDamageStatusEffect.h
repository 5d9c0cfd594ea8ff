#pragma once

#include "game/characters/health/HealthComponent.h"

namespace Pelanor {

namespace Characters {
class Entity;
}
using Characters::Entity;
namespace Data {
class InflictedDamageEffectData;
}
using Data::InflictedDamageEffectData;

/// The poison, fire and other lasting damage on one character; at most one effect of each kind.
class InflictedDamageStatusEffect : public Component {
    ENGINE_TYPE(InflictedDamageStatusEffect, Component)

public:
    /// A running effect keeps the higher damage and the later end, and starts its interval again.
    void AddDamageStatusEffect(HealthComponent::DamageType damageType, int damageAmount);
    void RemoveStatusEffect(HealthComponent::DamageType damageType);
    /// Raises `OnAllStatusEffectCleared` alone.
    void ClearAllDamageStatusEffect();

    Event<HealthComponent::DamageType> OnStatusEffectAdded;
    Event<HealthComponent::DamageType> OnStatusEffectRemoved;
    Event<> OnAllStatusEffectCleared;

private:
    static constexpr int Endless = -1;

    struct DamageTypeData {
        int DamageAmount;
        float DamageEndTime;
        float DamageInterval;
        float LastDamageTakenTime;
    };

    void OnCreate() override;
    void Update() override;
    float Resistance() const;

    Ref<Entity> _entity;
    OrderedMap<HealthComponent::DamageType, DamageTypeData> _appliedDamageEffectDict;
    Ref<InflictedDamageEffectData> m_InflictedDamageEffectData;
    std::vector<HealthComponent::DamageType> _damageTypeToRemove;
};

} // namespace Pelanor
