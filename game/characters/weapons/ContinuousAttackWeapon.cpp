/*
 * Drives a thrust from animation events. The start event opens a window in which the moving hitbox
 * reports each contact through `OnEntityCollided`, and every contact within the target limit is
 * dealt damage at once. The end event closes the window and falls back to the crab's target if
 * nothing was touched. The particle and its sound have an event of their own, apart from the
 * damage.
 */
#include "game/characters/weapons/ContinuousAttackWeapon.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "game/boot/audio/AudioManager.h"
#include "game/characters/hitboxes/MovingHitboxCollider.h"
#include "game/enemies/entity/EnemyEntity.h"

namespace Pelanor::Weapons {

REGISTER(ContinuousAttackWeapon, m_AttackStartedSFX, m_Particle, m_ParticlePositionFromPlayer,
         m_ParticleRotationFromPlayer, m_MovingHitboxCollider);

void ContinuousAttackWeapon::OnCreate()
{
    m_MovingHitboxCollider->OnEntityCollided.Subscribe(this, &Self::OnEntityCollided);
}

/// A thrust that a death or a change of weapon cuts short never gets its end event.
void ContinuousAttackWeapon::OnDisable() { m_MovingHitboxCollider->StopTracking(); }

void ContinuousAttackWeapon::InitializeParticleTransform()
{
    StowParticle(m_Particle, m_ParticlePositionFromPlayer, m_ParticleRotationFromPlayer);
}

void ContinuousAttackWeapon::RegisterAnimEvents()
{
    _eventDict["ParticleStart_AnimEvent"] = {this, &Self::ParticleStart_AnimEvent};
    _eventDict["AttackStarted_AnimEvent"] = {this, &Self::AttackStarted_AnimEvent};
    _eventDict["AttackEnded_AnimEvent"] = {this, &Self::AttackEnded_AnimEvent};
}

void ContinuousAttackWeapon::ParticleStart_AnimEvent()
{
    AudioManager::Play(m_AttackStartedSFX);
    PlayParticle(m_Particle, m_ParticlePositionFromPlayer, m_ParticleRotationFromPlayer);
}

void ContinuousAttackWeapon::AttackStarted_AnimEvent()
{
    // Reset before tracking starts, so that the first contact of this thrust meets a fresh count.
    _alreadyHitEnemiesInThisThurst = 0;
    m_MovingHitboxCollider->StartTracking();
}

void ContinuousAttackWeapon::OnEntityCollided(Ref<Entity> entity)
{
    // With a limit of 2, the first two contacts find the counts 0 and 1 and go through; the third
    // finds 2 and is dropped.
    if (m_HasMaxTargetLimit && _alreadyHitEnemiesInThisThurst >= m_MaxTargetCount)
        return;
    if (m_HasMaxTargetLimit)
        ++_alreadyHitEnemiesInThisThurst;
    DealDamageToEnemies(entity.As<EnemyEntity>(), false, false);
}

void ContinuousAttackWeapon::AttackEnded_AnimEvent()
{
    m_MovingHitboxCollider->StopTracking();
    // Read after tracking has stopped, so the hitbox has to keep its list of hit entities until
    // then.
    if (m_MovingHitboxCollider->AlreadyHitEntities.empty())
        HitTarget();
}

} // namespace Pelanor::Weapons
