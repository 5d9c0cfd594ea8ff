/*
 * Keeps one record for each running kind of damage, and Update deals its damage through the entity
 * whenever the interval has passed. Damage and end time are fixed when the effect is added, so a
 * later change of resistance does not touch a running effect. Effects that have ended are
 * collected during the loop and removed after it.
 */
#include "game/characters/health/InflictedDamageStatusEffect.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/combat/InflictedDamageEffectData.h"

namespace Pelanor {

REGISTER(InflictedDamageStatusEffect, m_InflictedDamageEffectData);

void InflictedDamageStatusEffect::OnCreate() { _entity = GetComponent<Entity>(); }

void InflictedDamageStatusEffect::AddDamageStatusEffect(HealthComponent::DamageType damageType, int damageAmount)
{
    const auto* settings = m_InflictedDamageEffectData->DamageEffectData.Find(damageType);
    if (_entity->IsDead || _entity->Health()->IsInvincible || !settings)
        return;

    const float resistance = Resistance();
    // A resistance of 0.2 turns 10 into 8. At full resistance the effect still runs, with a damage
    // of 0.
    const int damage = Numbers::RoundToInt((1 - resistance) * static_cast<float>(damageAmount));
    Log::Info("[StatusEffect] Original Damage: {}, Resistance: {:.1f}%, Adjusted Damage: {}", damageAmount,
              resistance * 100, damage);

    const float now = Time::Now();
    // Counting from now puts the first tick one interval later, not at once.
    DamageTypeData record{
        damage, settings->DamageDuration == Endless ? Endless : now + static_cast<float>(settings->DamageDuration),
        settings->DamageInterval, now};
    if (const DamageTypeData* running = _appliedDamageEffectDict.Find(damageType)) {
        // If 10 damage until 8 is running and 6 until 12 comes in, the record becomes 10 until 12.
        record.DamageAmount = std::max(record.DamageAmount, running->DamageAmount);
        record.DamageEndTime = std::max(record.DamageEndTime, running->DamageEndTime);
    } else {
        OnStatusEffectAdded.Raise(damageType);
    }
    _appliedDamageEffectDict.insert_or_assign(damageType, record);
}

float InflictedDamageStatusEffect::Resistance() const
{
    const Ref<PlayerEntity> player = _entity.As<PlayerEntity>();
    // Only a player resists. The clamp keeps the damage from changing sign, since a negative
    // amount would heal.
    return player ? Math::Clamp01(player->m_PlayerRuntimeData->m_StatusResistancePercentage) : 0;
}

void InflictedDamageStatusEffect::Update()
{
    if (_appliedDamageEffectDict.empty())
        return;
    const float now = Time::Now();
    // By kind, since whoever hears of a tick may add or remove effects.
    for (const HealthComponent::DamageType type : _appliedDamageEffectDict.Keys()) {
        DamageTypeData* effect = _appliedDamageEffectDict.Find(type);
        if (!effect)
            continue;
        if (now - effect->LastDamageTakenTime >= effect->DamageInterval) {
            const int amount = effect->DamageAmount;
            _entity->TakeDamage(amount, type);
            if (_entity->IsDead)
                break;
            // A listener may have erased or replaced the record during TakeDamage, so the old
            // pointer must not be used any more.
            effect = _appliedDamageEffectDict.Find(type);
            if (!effect)
                continue;
            // Counts from this frame, so a long frame brings one tick and not several to make up
            // for it.
            effect->LastDamageTakenTime = now;
        }
        // Checked after the tick, so one that falls due in the last frame is still dealt.
        if (effect->DamageEndTime != Endless && now >= effect->DamageEndTime)
            _damageTypeToRemove.push_back(type);
    }

    for (const HealthComponent::DamageType type : _damageTypeToRemove)
        RemoveStatusEffect(type);
    _damageTypeToRemove.clear();
}

void InflictedDamageStatusEffect::RemoveStatusEffect(HealthComponent::DamageType damageType)
{
    // A kind that is not running raises no event, so removing it twice is harmless.
    if (_appliedDamageEffectDict.erase(damageType))
        OnStatusEffectRemoved.Raise(damageType);
}

void InflictedDamageStatusEffect::ClearAllDamageStatusEffect()
{
    _appliedDamageEffectDict.clear();
    OnAllStatusEffectCleared.Raise();
}

} // namespace Pelanor
