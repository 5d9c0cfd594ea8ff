/*
 * Pushes enemies away from an origin point, either when the weapon on the same object reports a
 * hit or when a caller passes a list. Both routes meet in ApplyKnockbackToEnemies, which decides
 * for each enemy whether it is pushed.
 */
#include "game/characters/weapons/WeaponKnockbackHandler.h"

#include "engine/content/Register.h"
#include "framework/utilities/RandomNumber.h"
#include "game/characters/health/KnockbackHandler.h"
#include "game/characters/weapons/Weapon.h"
#include "game/enemies/entity/EnemyEntity.h"

namespace Pelanor::Weapons::Utilities {

REGISTER(WeaponKnockbackHandler, m_KnockbackOrigin, m_AlwaysKnockback, m_KnockbackProbability, m_KnockbackForce,
         m_KnockbackDuration, m_UpwardModifier, m_KnockbackDirection);

void WeaponKnockbackHandler::OnCreate()
{
    _weapon = GetComponent<Weapon>();
    if (_weapon)
        _weapon->OnDealDamage.Subscribe(this, &Self::KnockBackEnemies);
}

void WeaponKnockbackHandler::ApplyKnockbackToEnemies(const std::vector<Ref<EnemyEntity>>& enemies)
{
    if (!m_AlwaysKnockback && m_KnockbackProbability <= 0)
        return;

    for (const Ref<EnemyEntity>& enemy : enemies) {
        // Rolled anew for each enemy, so one hit may push some and leave others standing.
        if (!m_AlwaysKnockback && !RandomNumber::CheckProbability(m_KnockbackProbability))
            continue;
        if (Ref<IKnockbackable> body; enemy->TryGetKnockbackable(body))
            body->Knockback(DirectionTo(*enemy), m_KnockbackForce, m_KnockbackDuration, m_UpwardModifier);
    }
}

Vec3 WeaponKnockbackHandler::DirectionTo(const EnemyEntity& enemy) const
{
    const Vec3 away = Math::Normalize(Math::Flat(enemy.GetTransform()->Position() - m_KnockbackOrigin->Position()));
    // Turns the outward direction by the configured one: (0, 0, 1) leaves it as it is, while (1,
    // 0, 0) turns it a quarter, so an enemy along +z is pushed along +x.
    return Math::LookRotation(Math::Flat(m_KnockbackDirection)) * away;
}

} // namespace Pelanor::Weapons::Utilities
