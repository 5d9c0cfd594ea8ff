#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// Gives the enemy on its object as much health as a set number of the crab's hits take away.
class HealthUpdaterBasedOnPlayerAttackDamage : public Component {
    ENGINE_TYPE(HealthUpdaterBasedOnPlayerAttackDamage, Component)

    void OnCreate() override;
    void Start() override { UpdateHealth(); }
    void UpdateHealth();

    int m_PreferredHitRequired = 30;
    int m_MinHealth = 150;
};

} // namespace Pelanor
