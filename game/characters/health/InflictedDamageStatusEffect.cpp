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
    const int damage = Numbers::RoundToInt((1 - resistance) * static_cast<float>(damageAmount));
    Log::Info("[StatusEffect] Original Damage: {}, Resistance: {:.1f}%, Adjusted Damage: {}", damageAmount,
              resistance * 100, damage);

    const float now = Time::Now();
    const float endTime =
        settings->DamageDuration == Endless ? Endless : now + static_cast<float>(settings->DamageDuration);
    const auto running = std::ranges::find(_appliedEffects, damageType, &DamageTypeData::Type);
    if (running == _appliedEffects.end()) {
        _appliedEffects.push_back({damageType, damage, endTime, settings->DamageInterval, now});
        OnStatusEffectAdded.Raise(damageType);
        return;
    }
    running->DamageAmount = std::max(running->DamageAmount, damage);
    running->DamageEndTime = std::max(running->DamageEndTime, endTime);
    running->LastDamageTakenTime = now;
}

float InflictedDamageStatusEffect::Resistance() const
{
    const Ref<PlayerEntity> player = _entity.As<PlayerEntity>();
    return player ? Math::Clamp01(player->m_PlayerRuntimeData->m_StatusResistancePercentage) : 0;
}

void InflictedDamageStatusEffect::Update()
{
    const float now = Time::Now();
    // By index, since whoever hears of a tick may add or clear effects.
    for (int i = 0; i < Count(_appliedEffects); ++i) {
        const DamageTypeData effect = _appliedEffects[i];
        if (now - effect.LastDamageTakenTime >= effect.DamageInterval) {
            _appliedEffects[i].LastDamageTakenTime = now;
            _entity->TakeDamage(effect.DamageAmount, effect.Type);
            if (_entity->IsDead)
                break;
        }
        if (effect.DamageEndTime != Endless && now >= effect.DamageEndTime)
            _damageTypeToRemove.push_back(effect.Type);
    }

    for (const HealthComponent::DamageType type : _damageTypeToRemove)
        RemoveStatusEffect(type);
    _damageTypeToRemove.clear();
}

void InflictedDamageStatusEffect::RemoveStatusEffect(HealthComponent::DamageType damageType)
{
    if (std::erase_if(_appliedEffects, [&](const DamageTypeData& effect) { return effect.Type == damageType; }))
        OnStatusEffectRemoved.Raise(damageType);
}

void InflictedDamageStatusEffect::ClearAllDamageStatusEffect()
{
    _appliedEffects.clear();
    OnAllStatusEffectCleared.Raise();
}

} // namespace Pelanor
