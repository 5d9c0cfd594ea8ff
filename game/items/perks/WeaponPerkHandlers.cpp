#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/render/ParticleSystem.h"
#include "framework/utilities/RandomNumber.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/attack/PlayerAttackStrategy.h"
#include "game/characters/hitboxes/InstantHitboxCollider.h"
#include "game/characters/weapons/Weapon.h"
#include "game/characters/weapons/WeaponKnockbackHandler.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/items/inventory/ItemRuntimeData.h"

namespace Pelanor {

// Only content names these, so they need no header.
namespace ParkUtilities {

/// Reads a perk whenever the weapon on its object is given an item.
class WeaponPerkHandler : public Component {
    ENGINE_TYPE(WeaponPerkHandler, Component)

protected:
    virtual void OnInitialized(const ItemRuntimeData& item) = 0;
    virtual void OnDealDamage(const Weapon::Enemies&) {}

    static float SummedChance(const ItemRuntimeData& item, RarityPerkType type)
    {
        return static_cast<float>(item.GetRarityPerkSingleValue(type, false)) / 100;
    }

    static bool RollFor(const EnemyEntity& enemy, float chance)
    {
        // Even a chance of 0 would pass the check now and then.
        return chance > 0 && !enemy.IsDead && RandomNumber::CheckProbability(chance);
    }

    Ref<Weapon> _weapon;

private:
    void OnCreate() override
    {
        _weapon = GetComponent<Weapon>();
        _weapon->OnDealDamage.Subscribe(this, &Self::OnDealDamage);
        _weapon->OnInitialized.Subscribe(this, [this] {
            if (_weapon->ItemRuntimeData)
                OnInitialized(*_weapon->ItemRuntimeData);
        });
    }
};
REGISTER(WeaponPerkHandler);

class WeaponMaxTargetSetterBasedOnPerk : public WeaponPerkHandler {
    ENGINE_TYPE(WeaponMaxTargetSetterBasedOnPerk, WeaponPerkHandler)

    void OnInitialized(const ItemRuntimeData& item) override
    {
        const int targets = item.GetRarityPerkSingleValue(RarityPerkType::WeaponMaxTargetSetter, true);
        _weapon->SetMaxTargetCount(std::max(_weapon->MaxTargetCount(), targets));
    }
};
REGISTER(WeaponMaxTargetSetterBasedOnPerk);

class WeaponKnockbackPerk : public WeaponPerkHandler {
    ENGINE_TYPE(WeaponKnockbackPerk, WeaponPerkHandler)

    void OnInitialized(const ItemRuntimeData& item) override
    {
        GetComponent<WeaponKnockbackHandler>()->SetKnockbackProbability(
            SummedChance(item, RarityPerkType::WeaponKnockback));
    }
};
REGISTER(WeaponKnockbackPerk);

/// Hurts those around a blow whom the blow itself missed.
class WeaponShockwaveDamageBasedOnPerk : public WeaponPerkHandler {
    ENGINE_TYPE(WeaponShockwaveDamageBasedOnPerk, WeaponPerkHandler)

    void OnInitialized(const ItemRuntimeData& item) override
    {
        _damagePercent =
            static_cast<float>(item.GetRarityPerkSingleValue(RarityPerkType::WeaponShockwaveDamage, true)) / 100;
    }

    void OnDealDamage(const Weapon::Enemies& damaged) override
    {
        if (_damagePercent <= 0)
            return;
        m_ShockwaveHitboxCollider->GetOverlappingEntities(_targets);
        std::erase_if(_targets, [&](const Ref<EnemyEntity>& enemy) { return Contains(damaged, enemy); });

        const int damage = Numbers::RoundToInt(_damagePercent * static_cast<float>(_weapon->DamageAmount));
        const Weapon::Enemies shaken = LevelController::Instance->PlayerAttackStrategy->DealDamageToEntities(
            _targets, damage, _weapon->DamageType(), false, false, _weapon);
        if (m_ShockwaveParticle)
            m_ShockwaveParticle->Play();
        GetComponent<WeaponKnockbackHandler>()->ApplyKnockbackToEnemies(shaken);
    }

    OptionalRef<ParticleSystem> m_ShockwaveParticle;
    Ref<InstantHitboxCollider> m_ShockwaveHitboxCollider;
    float _damagePercent = 0;
    Weapon::Enemies _targets;
};
REGISTER(WeaponShockwaveDamageBasedOnPerk, m_ShockwaveParticle, m_ShockwaveHitboxCollider);

class WeaponSlowEnemyMovementBasedOnPark : public WeaponPerkHandler {
    ENGINE_TYPE(WeaponSlowEnemyMovementBasedOnPark, WeaponPerkHandler)

    void OnInitialized(const ItemRuntimeData& item) override
    {
        _slowProbabilty = SummedChance(item, RarityPerkType::WeaponSlowEnemy);
    }

    void OnDealDamage(const Weapon::Enemies& damaged) override
    {
        for (const Ref<EnemyEntity>& enemy : damaged)
            if (const auto movement = enemy->GetComponent<EnemyMovement>();
                movement && RollFor(*enemy, _slowProbabilty))
                movement->Slowdown();
    }

    float _slowProbabilty = 0;
};
REGISTER(WeaponSlowEnemyMovementBasedOnPark);

class WeaponStunEnemyBasedOnPerk : public WeaponPerkHandler {
    ENGINE_TYPE(WeaponStunEnemyBasedOnPerk, WeaponPerkHandler)

    void OnInitialized(const ItemRuntimeData& item) override
    {
        _stunProbabilty = SummedChance(item, RarityPerkType::WeaponStunChance);
    }

    void OnDealDamage(const Weapon::Enemies& damaged) override
    {
        for (const Ref<EnemyEntity>& enemy : damaged)
            if (RollFor(*enemy, _stunProbabilty))
                enemy->TryApplyStun(m_StunDuration);
    }

    float m_StunDuration = 1.5f;
    float _stunProbabilty = 0;
};
REGISTER(WeaponStunEnemyBasedOnPerk, m_StunDuration);

} // namespace ParkUtilities

} // namespace Pelanor
