/*
 * Takes hits, passes the damage to the health component and turns the entity dead when its health
 * runs out. TakeDamageFromEntity adds the attacker's checks and record and then goes through
 * TakeDamage. OnDeath sets the flag that makes both refuse further hits.
 */
#include "game/characters/Entity.h"

#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "game/characters/health/InflictedDamageStatusEffect.h"

namespace Pelanor::Characters {

REGISTER(Entity, EntityName, m_Health, m_Agent, EntityRadius);

void Entity::OnCreate() { InflictedDamageStatusEffect = GetComponent<Pelanor::InflictedDamageStatusEffect>(); }

bool Entity::TakeDamage(int damageAmount, HealthComponent::DamageType damageType, bool isCritical,
                        std::optional<DamageType> weaponDamageType)
{
    if (IsDead)
        return false;

    m_Health->DealDamage(damageAmount, damageType, isCritical, weaponDamageType);
    HitEffect();
    // A listener's counter-hit may have killed it already.
    if (!IsDead && m_Health->Health <= 0)
        OnDeath();
    return true;
}

bool Entity::TakeDamageFromEntity(Ref<Entity> attackingEntity, int damageAmount, HealthComponent::DamageType damageType,
                                  bool isCritical, std::optional<DamageType> weaponDamageType)
{
    // An empty attacker is accepted; only one that is known to be dead is refused.
    if ((attackingEntity && attackingEntity->IsDead) || IsDead)
        return false;

    // Recorded before the damage, so that listeners to the death can already read who struck last.
    LastReceivedDamageFromEntity = attackingEntity;
    return TakeDamage(damageAmount, damageType, isCritical, weaponDamageType);
}

void Entity::OnDeath()
{
    // Set before the event, so that a listener that strikes again is refused and death is not
    // raised twice.
    IsDead = true;
    DeathEvent.Raise(this);
}

void Entity::UpdateInitialPositionAndRotation()
{
    InitialPosition = GetTransform()->Position();
    InitialRotation = GetTransform()->Rotation();
}

} // namespace Pelanor::Characters
