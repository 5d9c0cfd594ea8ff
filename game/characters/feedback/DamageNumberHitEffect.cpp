/*
 * Turns hits into floating numbers and messages through the shared DamageNumberController. Start
 * settles whether the object is a player or an enemy, and OnDamage follows that choice. A player's
 * number may take a colour from the damage type, while an enemy's hit first passes the immunity
 * check and then becomes a plain or critical number, with or without an icon. Dodges and slowdowns
 * arrive as events and bring up their own messages.
 */
#include "game/characters/feedback/DamageNumberHitEffect.h"

#include "engine/content/Register.h"
#include "framework/utilities/RandomNumber.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/combat/InflictedDamageEffectData.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/catalogue/ItemIconProvider.h"
#include "game/ui/feedback/DamageNumberController.h"

namespace Pelanor {

namespace {

const ItemIconProvider& Icons() { return *ItemCollection::Instance->ItemCharacteristicsIconProvider; }

} // namespace

REGISTER(DamageNumberHitEffect, m_GameNumberSpawnPosition, m_InflictedDamageEffectData);

void DamageNumberHitEffect::Start()
{
    if (const Ref<PlayerEntity> player = GetComponent<PlayerEntity>()) {
        _isPlayer = true;
        player->OnDodge.Subscribe(this, &Self::PlayerDodge);
    } else {
        _enemyEntity = GetComponent<EnemyEntity>();
    }
    // Looked up apart from the branch above, so it depends only on the object having an
    // EnemyMovement.
    if (const Ref<EnemyMovement> movement = GetComponent<EnemyMovement>())
        movement->OnSlowDown.Subscribe(this, &Self::OnEnemySlowDown);
}

void DamageNumberHitEffect::OnDamage(int damageAmount, int, HealthComponent::DamageType damageType, bool isCritical,
                                     std::optional<DamageType> weaponDamageType)
{
    // A hit that lands while there is no controller goes unshown, which lets the methods called
    // below dereference it.
    if (!DamageNumberController::Instance)
        return;
    if (_isPlayer)
        ShowOnPlayer(damageAmount, damageType);
    else
        ShowOnEnemy(damageAmount, isCritical, weaponDamageType);
}

void DamageNumberHitEffect::ShowOnPlayer(int damageAmount, HealthComponent::DamageType damageType)
{
    DamageNumberController& numbers = *DamageNumberController::Instance;
    const auto number = static_cast<float>(damageAmount);
    // A missing table and a damage type absent from it both end in null, and the number is then
    // shown without a colour of its own.
    const auto* lasting =
        m_InflictedDamageEffectData ? m_InflictedDamageEffectData->DamageEffectData.Find(damageType) : nullptr;
    if (lasting)
        numbers.ShowPlayerDamageNumber(number, m_GameNumberSpawnPosition, lasting->DamageNumberColor);
    else
        numbers.ShowPlayerDamageNumber(number, m_GameNumberSpawnPosition);
}

void DamageNumberHitEffect::ShowOnEnemy(int damageAmount, bool isCritical, std::optional<DamageType> weaponDamageType)
{
    // Comes first because an immunity message takes the place of the number.
    if (TryShowImmunity(damageAmount, weaponDamageType))
        return;

    std::string iconText = WeaponIconText(weaponDamageType, true);
    DamageNumberController& numbers = *DamageNumberController::Instance;
    const auto number = static_cast<float>(damageAmount);
    if (isCritical) {
        if (iconText.empty())
            numbers.ShowEnemyCriticalDamageNumber(number, m_GameNumberSpawnPosition);
        else
            numbers.ShowEnemyCriticalDamageNumberWithText(number, m_GameNumberSpawnPosition, std::move(iconText));
    } else if (iconText.empty()) {
        numbers.ShowEnemyDamageNumber(number, m_GameNumberSpawnPosition);
    } else {
        numbers.ShowEnemyDamageNumberWithText(number, m_GameNumberSpawnPosition, std::move(iconText));
    }
}

// The minus is wanted in front of a damage number and left out in front of an immunity label. On a
// player _enemyEntity stays unset, so the result is empty.
std::string DamageNumberHitEffect::WeaponIconText(std::optional<DamageType> weaponDamageType, bool withMinus) const
{
    if (!weaponDamageType || !_enemyEntity || !_enemyEntity->m_EnemyData->HasDamageAffinity(*weaponDamageType))
        return {};
    return fmt::format("<sprite={}>{}", Icons().GetDamageTypeIconId(*weaponDamageType), withMinus ? "-" : "");
}

bool DamageNumberHitEffect::TryShowImmunity(int damageAmount, std::optional<DamageType> weaponDamageType)
{
    // Only a hit below 1, from a weapon with a damage type and on an enemy, can count as immunity.
    if (damageAmount >= 1 || !weaponDamageType || !_enemyEntity)
        return false;
    const EnemyEntityData& data = *_enemyEntity->m_EnemyData;
    // Immunity needs an affinity whose multiplier is about 0; a hit of 0 with a multiplier of 0.5
    // still shows as a number. During the cooldown an immune hit does too, so rapid attacks do not
    // repeat the message.
    if (!data.HasDamageAffinity(*weaponDamageType) ||
        !Math::Approximately(data.GetDamageMultiplier(*weaponDamageType), 0) ||
        Time::Now() < _nextDamageImmunityPopupTime)
        return false;

    std::string label = WeaponIconText(weaponDamageType, false) + Icons().GetDamageTypeLabel(*weaponDamageType);
    if (label.empty())
        label = EnumName(*weaponDamageType);
    DamageNumberController::Instance->ShowEnemyDamageImmunityMessage(m_GameNumberSpawnPosition, label);
    // With the default range, a message at 100 seconds holds the next one back until somewhere
    // from 115 to 120.
    _nextDamageImmunityPopupTime = Time::Now() + RandomNumber::GetNextRandomNumber(_damageImmunityPopupCooldownRange);
    return true;
}

void DamageNumberHitEffect::PlayerDodge() { DamageNumberController::Instance->ShowDodge(m_GameNumberSpawnPosition); }

void DamageNumberHitEffect::OnEnemySlowDown()
{
    DamageNumberController::Instance->ShowSlowed(m_GameNumberSpawnPosition);
}

} // namespace Pelanor
