/*
 * Deals one blow at a single moment of the animation. The first event plays the swing's sound and
 * particle; the second places the impact, asks the hitbox who is inside, trims that list to the
 * target limit and damages the rest. The two particles live differently: the swing is stowed for
 * the crab's use, while the impact is cut loose from the weapon and placed anew for each blow.
 */
#include "game/characters/weapons/InstantAttackWeapon.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "game/boot/audio/AudioManager.h"
#include "game/characters/feedback/ParticleEffects.h"
#include "game/characters/hitboxes/InstantHitboxCollider.h"
#include "game/enemies/entity/EnemyEntity.h"

namespace Pelanor::Weapons {

REGISTER(InstantAttackWeapon, m_AttackStartedSFX, m_AttackLandedSFX, m_ParticlePositionFromPlayer,
         m_ParticleRotationFromPlayer, m_AttackEndedParticlePositionFromPlayer, m_AttackEndedParticleRotationFromPlayer,
         m_AttackStartedParticle, m_AttackEndedParticle, m_HitboxCollider);

void InstantAttackWeapon::Start()
{
    if (!m_AttackStartedParticle)
        return;
    StowParticle(m_AttackStartedParticle, m_ParticlePositionFromPlayer, m_ParticleRotationFromPlayer);
    if (!m_AttackEndedParticle)
        return;
    // The impact stays where it fell.
    ParticleEffects::Hide(m_AttackEndedParticle);
    // Without a parent, the impact no longer moves along with the crab. From here on, this class
    // has to place it and destroy it itself.
    m_AttackEndedParticle->GetTransform()->SetParent({}, Keep::LocalPose);
}

// Detached from the weapon, the impact would outlive it.
void InstantAttackWeapon::OnDestroy()
{
    if (m_AttackEndedParticle)
        Destroy(m_AttackEndedParticle->GetSceneObject());
}

void InstantAttackWeapon::RegisterAnimEvents()
{
    _eventDict["AttackStarted_AnimEvent"] = {this, &Self::AttackStarted_AnimEvent};
    _eventDict["DealDamage_AnimEvent"] = {this, &Self::DealDamage_AnimEvent};
}

void InstantAttackWeapon::AttackStarted_AnimEvent()
{
    AudioManager::Play(m_AttackStartedSFX);
    PlayParticle(m_AttackStartedParticle, m_ParticlePositionFromPlayer, m_ParticleRotationFromPlayer);
}

void InstantAttackWeapon::DealDamage_AnimEvent()
{
    if (m_AttackEndedParticle) {
        // The offset is given in the model's space; `TransformPoint` turns it into the world
        // position that a particle without a parent needs.
        m_AttackEndedParticle->GetTransform()->SetPose(
            ModelTransform()->TransformPoint(m_AttackEndedParticlePositionFromPlayer),
            Math::Euler(m_AttackEndedParticleRotationFromPlayer));
        ParticleEffects::Show(m_AttackEndedParticle);
    }

    m_HitboxCollider->GetOverlappingEntities(_enemiesToAttack);
    // Trimmed before the damage, so those over the limit are spared. The sound below plays even
    // when the list is empty.
    ApplyTargetLimit(_enemiesToAttack);
    AudioManager::Play(m_AttackLandedSFX);
    DealDamageToEnemies(_enemiesToAttack, true, true);
}

} // namespace Pelanor::Weapons
