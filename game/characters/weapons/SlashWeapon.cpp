/*
 * Plays a slash effect and deals its damage on two separate animation events. No hitbox is
 * involved.
 */
#include "game/characters/weapons/SlashWeapon.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "game/boot/levels/LevelController.h"

namespace Pelanor::Weapons {

REGISTER(SlashWeapon, m_SlashParticle, m_UsePlayerCollider, m_ParticlePositionFromPlayer, m_ParticleRotationFromPlayer);

void SlashWeapon::Start()
{
    // Without a level, the particle is left as it is.
    if (LevelController::Instance)
        StowParticle(m_SlashParticle, m_ParticlePositionFromPlayer, m_ParticleRotationFromPlayer);
}

void SlashWeapon::RegisterAnimEvents()
{
    _eventDict["PlaySlashEffect_AnimEvent"] = {this, &Self::PlaySlashEffect_AnimEvent};
    _eventDict["DealDamage_AnimEvent"] = {this, &Self::DealDamage_AnimEvent};
}

void SlashWeapon::PlaySlashEffect_AnimEvent()
{
    PlayParticle(m_SlashParticle, m_ParticlePositionFromPlayer, m_ParticleRotationFromPlayer);
}

void SlashWeapon::DealDamage_AnimEvent()
{
    if (!m_UsePlayerCollider)
        return;
    // The list goes in empty, since no hitbox fills it; that leaves the crab's target as the only
    // one to hit.
    _enemiesToAttack.clear();
    DealDamageToEnemies(_enemiesToAttack, true, true);
}

} // namespace Pelanor::Weapons
