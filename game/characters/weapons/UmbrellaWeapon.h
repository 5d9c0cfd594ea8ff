/*
 * Declares a weapon built on the continuous attack that adds animation events for opening, closing
 * and splashing. Those private handlers are reached through the event table that the base weapon
 * keeps, not by direct calls. The splash has its own sound, hitbox, knockback and second particle
 * effect.
 */
#pragma once

#include "game/characters/weapons/ContinuousAttackWeapon.h"

namespace Engine {
class Animator;
}

namespace Pelanor {

class InstantHitboxCollider;
namespace Weapons::Utilities {
class WeaponKnockbackHandler;
}
using Weapons::Utilities::WeaponKnockbackHandler;

namespace Weapons {

/// A thrust that, with the splash perk, ends by opening and throwing everyone back.
class UmbrellaWeapon : public ContinuousAttackWeapon {
    ENGINE_TYPE(UmbrellaWeapon, ContinuousAttackWeapon)

public:
    int AttackAnimationID() const override;
    bool HasUmbrellaSplashDamagePerk() const;
    float GetUmbrellaSplashDamagePercent() const;

protected:
    // Weapon::Init empties the event table just before it calls this, so each rebinding to an item
    // has to register the handlers again.
    void RegisterAnimEvents() override;
    void InitializeParticleTransform() override;

private:
    void OpenUmbrella_AnimEvent();
    void CloseUmbrella_AnimEvent();
    void SplashDamage_AnimEvent();
    void SplashParticleStart_AnimEvent();

    SoundName m_SplashSfx;
    Ref<Animator> m_UmbrellaAnimator;
    Ref<InstantHitboxCollider> m_SplashHitboxCollider;
    int m_UpgradedAttackAnimationID = 0;
    Ref<WeaponKnockbackHandler> m_SplashDamageKnockback;
    OptionalRef<ParticleSystem> m_2ndParticle;
    Vec3 m_2ndParticlePositionFromPlayer;
    Vec3 m_2ndParticleRotationFromPlayer;

    Enemies _enemiesToSplashDamage;
};

} // namespace Weapons

using Weapons::UmbrellaWeapon;

} // namespace Pelanor
