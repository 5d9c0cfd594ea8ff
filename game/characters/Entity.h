#pragma once

#include "game/characters/health/HealthComponent.h"

namespace Engine {
class NavAgent;
}

namespace Pelanor {

class InflictedDamageStatusEffect;

namespace Characters {

/// A character: the crab, an enemy or a bot. Every hit enters here, and here death is decided.
class Entity : public Component {
    ENGINE_TYPE(Entity, Component)

protected:
    Entity() = default;
    void OnCreate() override;

public:
    /// False when it is dead already. For hits without an attacker: hazards and lasting damage.
    virtual bool TakeDamage(int damageAmount, HealthComponent::DamageType damageType, bool isCritical = false,
                            std::optional<DamageType> weaponDamageType = {});
    /// Also refuses the late hits of a dead attacker.
    virtual bool TakeDamageFromEntity(Ref<Entity> attackingEntity, int damageAmount,
                                      HealthComponent::DamageType damageType, bool isCritical = false,
                                      std::optional<DamageType> weaponDamageType = {});
    virtual void OnDeath();
    virtual void HitEffect() {}

    Ref<HealthComponent> Health() const { return m_Health; }
    void SetEntityRadius(float radius) { EntityRadius = radius; }
    /// Without an event.
    void SetAsDead(bool dead) { IsDead = dead; }
    /// Makes the present pose its home.
    void UpdateInitialPositionAndRotation();

    std::string EntityName;
    Ref<HealthComponent> m_Health;
    /// Empty when its object has none.
    Ref<Pelanor::InflictedDamageStatusEffect> InflictedDamageStatusEffect;
    OptionalRef<NavAgent> m_Agent;
    bool IsDead = false;
    Event<Ref<Entity>> DeathEvent;
    float EntityRadius = 1;
    Vec3 InitialPosition;
    /// Identity until recorded: an all-zero quaternion is no valid rotation.
    Quat InitialRotation;
    Ref<Entity> LastReceivedDamageFromEntity;
    /// Whether a spawner has placed it.
    bool IsInstantiated = false;
};

} // namespace Characters

using Characters::Entity;

} // namespace Pelanor
