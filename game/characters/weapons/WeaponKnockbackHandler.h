#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;
namespace Weapons {
class Weapon;
}
using Weapons::Weapon;

namespace Weapons::Utilities {

/// Knocks back the enemies that the weapon on its object hits, or those that it is given.
class WeaponKnockbackHandler : public Component {
    ENGINE_TYPE(WeaponKnockbackHandler, Component)

public:
    void SetKnockbackProbability(float probability) { m_KnockbackProbability = probability; }
    void ApplyKnockbackToEnemies(const std::vector<Ref<EnemyEntity>>& enemies);
    void KnockBackEnemies(const std::vector<Ref<EnemyEntity>>& enemies) { ApplyKnockbackToEnemies(enemies); }

private:
    void OnCreate() override;
    Vec3 DirectionTo(const EnemyEntity& enemy) const;

    Ref<Transform> m_KnockbackOrigin;
    bool m_AlwaysKnockback = false;
    float m_KnockbackProbability = 0;
    float m_KnockbackForce = 2;
    float m_KnockbackDuration = 0.2f;
    float m_UpwardModifier = 0;
    /// Forward pushes straight away from the origin.
    Vec3 m_KnockbackDirection{0, 0, 1};
    OptionalRef<Weapon> _weapon;
};

} // namespace Weapons::Utilities

using Weapons::Utilities::WeaponKnockbackHandler;

} // namespace Pelanor
