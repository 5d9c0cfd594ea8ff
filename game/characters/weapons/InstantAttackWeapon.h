/*
 * Declares a weapon whose hits are gathered in one query, in contrast to a thrust that collects
 * contacts over time.
 */
#pragma once

#include "game/characters/weapons/Weapon.h"

namespace Pelanor {

class InstantHitboxCollider;

namespace Weapons {

/// Hits everyone inside its hitbox at the moment the blow lands.
class InstantAttackWeapon : public Weapon {
    ENGINE_TYPE(InstantAttackWeapon, Weapon)

protected:
    void RegisterAnimEvents() override;

private:
    void Start() override;
    void OnDestroy() override;
    void AttackStarted_AnimEvent();
    void DealDamage_AnimEvent();

    SoundName m_AttackStartedSFX;
    SoundName m_AttackLandedSFX;
    Vec3 m_ParticlePositionFromPlayer;
    Vec3 m_ParticleRotationFromPlayer;
    Vec3 m_AttackEndedParticlePositionFromPlayer;
    Vec3 m_AttackEndedParticleRotationFromPlayer;
    // Both particles are optional, and each use of the impact particle checks for it first.
    OptionalRef<ParticleSystem> m_AttackStartedParticle;
    OptionalRef<ParticleSystem> m_AttackEndedParticle;
    Ref<InstantHitboxCollider> m_HitboxCollider;

    // Kept as a member so that its storage can be reused from blow to blow; it matters only during
    // `DealDamage_AnimEvent`.
    Enemies _enemiesToAttack;
};

} // namespace Weapons

using Weapons::InstantAttackWeapon;

} // namespace Pelanor
