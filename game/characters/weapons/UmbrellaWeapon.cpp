/*
 * Extends the thrust with a splash that depends on a perk of the item. The perk selects another
 * attack animation, whose events can open the umbrella, show the second particle, deal the splash
 * and close the umbrella again. Opening, closing and damage each check the perk anew, so without
 * it these events do nothing. The thrust's own events and particle are kept by calling the base
 * class first.
 */
#include "game/characters/weapons/UmbrellaWeapon.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/render/ParticleSystem.h"
#include "game/boot/audio/AudioManager.h"
#include "game/characters/hitboxes/InstantHitboxCollider.h"
#include "game/characters/weapons/WeaponKnockbackHandler.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/items/inventory/ItemRuntimeData.h"
#include "game/items/perks/RarityPerksData.h"

namespace Pelanor::Weapons {

namespace {

constexpr RarityPerkType SplashPerk = RarityPerkType::WeaponUmbrellaSplashDamage;

} // namespace

REGISTER(UmbrellaWeapon, m_SplashSfx, m_UmbrellaAnimator, m_SplashHitboxCollider, m_UpgradedAttackAnimationID,
         m_SplashDamageKnockback, m_2ndParticle, m_2ndParticlePositionFromPlayer, m_2ndParticleRotationFromPlayer);

int UmbrellaWeapon::AttackAnimationID() const
{
    // Looked up on each call, so the answer follows the item data the weapon holds at that time.
    return HasUmbrellaSplashDamagePerk() ? m_UpgradedAttackAnimationID : m_AttackAnimationID;
}

bool UmbrellaWeapon::HasUmbrellaSplashDamagePerk() const
{
    return ItemRuntimeData && ItemRuntimeData->HasRarityPerk(SplashPerk);
}

float UmbrellaWeapon::GetUmbrellaSplashDamagePercent() const
{
    // Zero without item data, which `SplashDamage_AnimEvent` takes as no splash at all.
    return ItemRuntimeData ? static_cast<float>(ItemRuntimeData->GetRarityPerkSingleValue(SplashPerk, true)) : 0;
}

void UmbrellaWeapon::InitializeParticleTransform()
{
    ContinuousAttackWeapon::InitializeParticleTransform();
    StowParticle(m_2ndParticle, m_2ndParticlePositionFromPlayer, m_2ndParticleRotationFromPlayer);
}

void UmbrellaWeapon::RegisterAnimEvents()
{
    // The base fills in the thrust's three events; without this call the umbrella would lose its
    // ordinary attack.
    ContinuousAttackWeapon::RegisterAnimEvents();
    _eventDict["OpenUmbrella_AnimEvent"] = {this, &Self::OpenUmbrella_AnimEvent};
    _eventDict["CloseUmbrella_AnimEvent"] = {this, &Self::CloseUmbrella_AnimEvent};
    _eventDict["SplashDamage_AnimEvent"] = {this, &Self::SplashDamage_AnimEvent};
    _eventDict["SplashParticleStart_AnimEvent"] = {this, &Self::SplashParticleStart_AnimEvent};
}

void UmbrellaWeapon::OpenUmbrella_AnimEvent()
{
    if (!HasUmbrellaSplashDamagePerk())
        return;
    m_UmbrellaAnimator->SetTrigger("Open");
    AudioManager::Play(m_SplashSfx);
}

void UmbrellaWeapon::CloseUmbrella_AnimEvent()
{
    if (!HasUmbrellaSplashDamagePerk())
        return;
    // An "Open" that the animator has not used yet would otherwise stay set and could open the
    // umbrella again after it closes.
    m_UmbrellaAnimator->ResetTrigger("Open");
    m_UmbrellaAnimator->SetTrigger("Close");
}

void UmbrellaWeapon::SplashParticleStart_AnimEvent()
{
    PlayParticle(m_2ndParticle, m_2ndParticlePositionFromPlayer, m_2ndParticleRotationFromPlayer);
}

void UmbrellaWeapon::SplashDamage_AnimEvent()
{
    if (!HasUmbrellaSplashDamagePerk())
        return;
    const double percent = GetUmbrellaSplashDamagePercent();
    // Leaves before the knockback too, so a splash without damage pushes nobody.
    if (percent <= 0)
        return;

    m_SplashHitboxCollider->GetOverlappingEntities(_enemiesToSplashDamage);
    // Knockback and damage share the trimmed list: an enemy over the limit is neither pushed nor
    // hurt by the splash.
    ApplyTargetLimit(_enemiesToSplashDamage);
    m_SplashDamageKnockback->ApplyKnockbackToEnemies(_enemiesToSplashDamage);
    // `percent` is a double, so the share keeps its fraction until it is rounded: 30 percent of 12
    // is 3.6 and deals 4.
    DealDamageToEnemies(_enemiesToSplashDamage, Numbers::RoundToInt(DamageAmount * percent / 100), true, true, true);
}

} // namespace Pelanor::Weapons
