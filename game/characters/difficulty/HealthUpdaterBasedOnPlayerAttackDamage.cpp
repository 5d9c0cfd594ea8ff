/*
 * Sets an enemy's maximum health from the player's base attack, at start and again at each spawn,
 * then fills its health.
 */
#include "game/characters/difficulty/HealthUpdaterBasedOnPlayerAttackDamage.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "game/data/stats/StatsManager.h"
#include "game/enemies/entity/EnemyEntity.h"

namespace Pelanor {

REGISTER(HealthUpdaterBasedOnPlayerAttackDamage, m_PreferredHitRequired, m_MinHealth);

void HealthUpdaterBasedOnPlayerAttackDamage::OnCreate()
{
    GetComponent<EnemyEntity>()->OnSpawned.Subscribe(this, &Self::UpdateHealth);
}

void HealthUpdaterBasedOnPlayerAttackDamage::UpdateHealth()
{
    const float attack = StatsManager::Instance->GetStatValue(StatsType::BASE_ATTACK);
    const Ref<HealthComponent> health = GetComponent<EnemyEntity>()->Health();
    // With the defaults, an attack of 4 gives 120, which is raised to 150, while 10 gives 300.
    health->SetMaxHealth(std::max(m_MinHealth, Numbers::ToInt(attack * static_cast<float>(m_PreferredHitRequired))));
    // Must follow the new maximum, which it fills up to.
    health->SetHealthToMaximum();
}

} // namespace Pelanor
