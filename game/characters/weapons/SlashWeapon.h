#pragma once

#include "game/characters/weapons/Weapon.h"

namespace Pelanor {

namespace Weapons {

/// Hits the crab's target and nobody else.
class SlashWeapon : public Weapon {
    ENGINE_TYPE(SlashWeapon, Weapon)

protected:
    void RegisterAnimEvents() override;

private:
    void Start() override;
    void PlaySlashEffect_AnimEvent();
    void DealDamage_AnimEvent();

    Enemies _enemiesToAttack;
    OptionalRef<ParticleSystem> m_SlashParticle;
    /// Off, it deals no damage.
    bool m_UsePlayerCollider = false;
    Vec3 m_ParticlePositionFromPlayer;
    Vec3 m_ParticleRotationFromPlayer;
};

} // namespace Weapons

using Weapons::SlashWeapon;

} // namespace Pelanor
