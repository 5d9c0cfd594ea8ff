/*
 * Declares the thrusting weapon and the two points where a subclass can extend it: its animation
 * events and the placing of its particles.
 */
#pragma once

#include "game/characters/weapons/Weapon.h"

namespace Pelanor {

namespace Characters {
class Entity;
}
using Characters::Entity;
class MovingHitboxCollider;

namespace Weapons {

/// A thrust: hits whoever its hitbox touches on the way, or else the crab's target.
class ContinuousAttackWeapon : public Weapon {
    ENGINE_TYPE(ContinuousAttackWeapon, Weapon)

protected:
    void RegisterAnimEvents() override;
    // Called from `Start`, not from a constructor, so an override is reached. An override that
    // adds particles calls this one too, or the thrust's own particle is not stowed.
    virtual void InitializeParticleTransform();

private:
    void OnCreate() override;
    void Start() override { InitializeParticleTransform(); }
    void OnDisable() override;
    void ParticleStart_AnimEvent();
    void AttackStarted_AnimEvent();
    void AttackEnded_AnimEvent();
    void OnEntityCollided(Ref<Entity> entity);

    SoundName m_AttackStartedSFX;
    OptionalRef<ParticleSystem> m_Particle;
    Vec3 m_ParticlePositionFromPlayer;
    Vec3 m_ParticleRotationFromPlayer;
    Ref<MovingHitboxCollider> m_MovingHitboxCollider;

    // Contacts let through in the current thrust; counted only while the weapon has a target
    // limit.
    int _alreadyHitEnemiesInThisThurst = 0;
};

} // namespace Weapons

using Weapons::ContinuousAttackWeapon;

} // namespace Pelanor
