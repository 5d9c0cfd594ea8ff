/*
 * Applies the perks of a weapon's item to the weapon on the same object. The base handler
 * subscribes to two weapon events: initialisation, where a subclass reads its perk's value, and
 * dealt damage, where the shockwave, slowdown and stun act on the value they stored. The target
 * count and knockback handlers opt out of hits, because they pass their value on to another
 * component as soon as they have read it. A subclass that overrides OnCreate has to call the base
 * version, or neither event reaches it.
 */
#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/render/ParticleSystem.h"
#include "framework/utilities/RandomNumber.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/attack/PlayerAttackStrategy.h"
#include "game/characters/hitboxes/InstantHitboxCollider.h"
#include "game/characters/weapons/InstantAttackWeapon.h"
#include "game/characters/weapons/Weapon.h"
#include "game/characters/weapons/WeaponKnockbackHandler.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/items/inventory/ItemRuntimeData.h"

namespace Pelanor {

// Only content names these, so they need no header.
namespace Data::RarityPerks::ParkUtilities {

/// Reads a perk whenever the weapon on its object is given an item.
class WeaponPerkHandler : public Component {
    ENGINE_TYPE(WeaponPerkHandler, Component)

protected:
    /// Only with an item: the unarmed claws are initialised without one and keep the values.
    virtual void OnInitialized(const ItemRuntimeData& item) = 0;
    virtual void OnDealDamage(const Weapon::Enemies&) {}
    /// Whether the handler listens to the weapon's hits as well.
    virtual bool ActsOnHits() const { return true; }
    void OnCreate() override
    {
        _weapon = GetComponent<Weapon>();
        // Asked once, at creation, so an override must not depend on the item: none has been read
        // yet.
        if (ActsOnHits())
            _weapon->OnDealDamage.Subscribe(this, &Self::OnDealDamage);
        // The item is looked up when the event fires, not here, so a weapon initialised again with
        // another item has its perk read afresh.
        _weapon->OnInitialized.Subscribe(this, [this] {
            if (_weapon->ItemRuntimeData)
                OnInitialized(*_weapon->ItemRuntimeData);
        });
    }

    // Turns a perk value given in percent into a probability. The cast comes before the division
    // so that the fraction survives: 25 becomes 0.25.
    static float SummedChance(const ItemRuntimeData& item, RarityPerkType type)
    {
        return static_cast<float>(item.GetRarityPerkSingleValue(type, false)) / 100;
    }

    Ref<Weapon> _weapon;
};
REGISTER(WeaponPerkHandler);

class WeaponMaxTargetSetterBasedOnPerk : public WeaponPerkHandler {
    ENGINE_TYPE(WeaponMaxTargetSetterBasedOnPerk, WeaponPerkHandler)

protected:
    bool ActsOnHits() const override { return false; }
    void OnInitialized(const ItemRuntimeData&) override { ChangeMaxTargetCount(); }

private:
    void ChangeMaxTargetCount()
    {
        // The item can be dereferenced unchecked because the base calls OnInitialized after
        // testing it for null.
        const int targets =
            _weapon->ItemRuntimeData->GetRarityPerkSingleValue(RarityPerkType::WeaponMaxTargetSetter, true);
        // The larger count wins, so the perk can raise the weapon's own limit but not lower it: 1
        // with a perk of 3 gives 3, while 3 with a perk of 0 stays 3.
        _weapon->SetMaxTargetCount(std::max(_weapon->MaxTargetCount(), targets));
    }
};
REGISTER(WeaponMaxTargetSetterBasedOnPerk);

class WeaponKnockbackPerk : public WeaponPerkHandler {
    ENGINE_TYPE(WeaponKnockbackPerk, WeaponPerkHandler)

protected:
    bool ActsOnHits() const override { return false; }

private:
    void OnCreate() override
    {
        // The base call makes the subscriptions. The knockback handler is fetched right after it,
        // since OnWeaponInitialized uses it without a check.
        WeaponPerkHandler::OnCreate();
        _knockbackHandler = GetComponent<WeaponKnockbackHandler>();
    }

protected:
    void OnInitialized(const ItemRuntimeData&) override { OnWeaponInitialized(); }

private:
    void OnWeaponInitialized()
    {
        // Starts from 0 each time, so that a second initialisation does not add to the first: 20
        // percent followed by 30 gives 0.3, not 0.5.
        _knockbackChance = 0;
        _knockbackChance += SummedChance(*_weapon->ItemRuntimeData, RarityPerkType::WeaponKnockback);
        // Passed on even when it is 0, so an item without the perk does not leave the last item's
        // chance in force.
        _knockbackHandler->SetKnockbackProbability(_knockbackChance);
    }

    float _knockbackChance = 0;
    Ref<WeaponKnockbackHandler> _knockbackHandler;
};
REGISTER(WeaponKnockbackPerk);

/// Hurts those around a blow whom the blow itself missed.
class WeaponShockwaveDamageBasedOnPerk : public WeaponPerkHandler {
    ENGINE_TYPE(WeaponShockwaveDamageBasedOnPerk, WeaponPerkHandler)

    void OnCreate() override
    {
        WeaponPerkHandler::OnCreate();
        _instantAttackWeapon = GetComponent<InstantAttackWeapon>();
        _weaponKnockbackHandler = GetComponent<WeaponKnockbackHandler>();
    }

protected:
    void OnInitialized(const ItemRuntimeData& item) override
    {
        // Kept as a share of the weapon's damage: a perk value of 40 is stored as 0.4.
        _damagePercent =
            static_cast<float>(item.GetRarityPerkSingleValue(RarityPerkType::WeaponShockwaveDamage, true)) / 100;
    }

    // Takes whoever overlaps the shockwave's collider, drops those the blow already hurt, and
    // deals the rest a share of the weapon's damage.
    void OnDealDamage(const Weapon::Enemies& damaged) override
    {
        if (_damagePercent <= 0)
            return;
        // The damage amount is read at each blow rather than stored with the perk, so a later
        // change to it counts. A share of 0.4 of 12 is 4.8, which rounds to 5.
        const int damage = Numbers::RoundToInt(_damagePercent * static_cast<float>(_instantAttackWeapon->DamageAmount));
        m_ShockwaveHitboxCollider->GetOverlappingEntities(_targets);
        // Runs from the back, so an erase shifts only elements that were already checked. The test
        // comes before the decrement takes effect, which keeps the unsigned index from being used
        // after it wraps, even when the list is empty.
        for (size_t i = _targets.size(); i-- > 0;)
            if (Contains(damaged, _targets[i]))
                _targets.erase(_targets.begin() + static_cast<std::ptrdiff_t>(i));

        const Weapon::Enemies shaken = LevelController::Instance->PlayerAttackStrategy->DealDamageToEntities(
            _targets, damage, _instantAttackWeapon->DamageType(), false, false, _instantAttackWeapon);
        // Plays for each blow that gets past the perk check, even if nobody was left to hurt.
        if (m_ShockwaveParticle)
            m_ShockwaveParticle->Play();
        // Pushes back the enemies the damage call returned, which need not be all those it was
        // given.
        _weaponKnockbackHandler->ApplyKnockbackToEnemies(shaken);
    }

private:
    OptionalRef<ParticleSystem> m_ShockwaveParticle;
    Ref<InstantHitboxCollider> m_ShockwaveHitboxCollider;
    Ref<InstantAttackWeapon> _instantAttackWeapon;
    float _damagePercent = 0;
    Weapon::Enemies _targets;
    Ref<WeaponKnockbackHandler> _weaponKnockbackHandler;
};
REGISTER(WeaponShockwaveDamageBasedOnPerk, m_ShockwaveParticle, m_ShockwaveHitboxCollider);

class WeaponSlowEnemyMovementBasedOnPark : public WeaponPerkHandler {
    ENGINE_TYPE(WeaponSlowEnemyMovementBasedOnPark, WeaponPerkHandler)

protected:
    void OnInitialized(const ItemRuntimeData& item) override
    {
        _slowProbabilty = SummedChance(item, RarityPerkType::WeaponSlowEnemy);
    }

    void OnDealDamage(const Weapon::Enemies& damaged) override
    {
        // A chance of 0 would still pass the check now and then.
        if (_slowProbabilty <= 0)
            return;
        // Each enemy gets a roll of its own, so one blow may slow some of those it hit and not
        // others. The dead are passed over before the roll.
        for (const Ref<EnemyEntity>& enemy : damaged) {
            if (enemy->IsDead || !RandomNumber::CheckProbability(_slowProbabilty))
                continue;
            // An enemy without a movement component is left as it is.
            if (const auto movement = enemy->GetComponent<EnemyMovement>())
                movement->Slowdown();
        }
    }

private:
    float _slowProbabilty = 0;
};
REGISTER(WeaponSlowEnemyMovementBasedOnPark);

class WeaponStunEnemyBasedOnPerk : public WeaponPerkHandler {
    ENGINE_TYPE(WeaponStunEnemyBasedOnPerk, WeaponPerkHandler)

protected:
    void OnInitialized(const ItemRuntimeData& item) override
    {
        _stunProbabilty = SummedChance(item, RarityPerkType::WeaponStunChance);
    }

    void OnDealDamage(const Weapon::Enemies& damaged) override
    {
        if (_stunProbabilty <= 0)
            return;
        // As with the slowdown, one roll per living enemy; the dead are ruled out first, so no
        // stun is tried on them.
        for (const Ref<EnemyEntity>& enemy : damaged)
            if (!enemy->IsDead && RandomNumber::CheckProbability(_stunProbabilty))
                enemy->TryApplyStun(m_StunDuration);
    }

private:
    // In force unless content sets another value, which it can because the field is registered
    // below.
    float m_StunDuration = 1.5f;
    float _stunProbabilty = 0;
};
REGISTER(WeaponStunEnemyBasedOnPerk, m_StunDuration);

} // namespace Data::RarityPerks::ParkUtilities

} // namespace Pelanor
