#include "game/enemies/reactions/HitReactions.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "game/characters/health/InflictedDamageStatusEffect.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/senses/EnemyTargetDetector.h"

namespace Pelanor {

REGISTER(DealElectricDamageOnDamageReceived, m_ElectricDamagePercentage);
REGISTER(DealPoisonDamageOnDamageReceived, m_PoisonDamagePercentage);
REGISTER(PlayParticlesOnDamageReceived);
REGISTER(JellyfishHitParticlePlayer);

using DamageKind = HealthComponent::DamageType;

void DealElectricDamageOnDamageReceived::Start()
{
    _enemyEntity = GetComponent<EnemyEntity>();
    _enemyTargetDetector = GetComponent<EnemyTargetDetector>();
    _enemyEntity->m_Health->DamageEvent.Subscribe(this, &DealElectricDamageOnDamageReceived::OnDamage);
}

void DealElectricDamageOnDamageReceived::OnDamage(int, DamageKind type)
{
    if (type == DamageKind::Reflected)
        return;
    const Ref<PlayerEntity> target = _enemyTargetDetector->CurrentTarget;
    if (!target || _isStrikingBack)
        return;
    _isStrikingBack = true;
    const int damage = Numbers::ToInt(m_ElectricDamagePercentage * static_cast<float>(_enemyEntity->Damage()));
    target->TakeDamageFromEntity(_enemyEntity, damage, DamageKind::Electric, false, {});
    _isStrikingBack = false;
}

void DealPoisonDamageOnDamageReceived::Start()
{
    _enemyEntity = GetComponent<EnemyEntity>();
    _enemyTargetDetector = GetComponent<EnemyTargetDetector>();
    _enemyEntity->m_Health->DamageEvent.Subscribe(this, &DealPoisonDamageOnDamageReceived::OnDamage);
}

void DealPoisonDamageOnDamageReceived::OnDamage(int, DamageKind)
{
    const Ref<PlayerEntity> target = _enemyTargetDetector->CurrentTarget;
    if (!target || _isStrikingBack)
        return;
    _isStrikingBack = true;
    const int damage = _enemyEntity->Damage();
    target->TakeDamageFromEntity(_enemyEntity, damage, DamageKind::Poison, false, {});
    if (target->InflictedDamageStatusEffect)
        target->InflictedDamageStatusEffect->AddDamageStatusEffect(
            DamageKind::Poison, Numbers::ToInt(m_PoisonDamagePercentage * static_cast<float>(damage)));
    _isStrikingBack = false;
}

void PlayParticlesOnDamageReceived::OnCreate() { _enemyEntity = GetComponent<EnemyEntity>(); }

void PlayParticlesOnDamageReceived::OnEnable()
{
    _enemyEntity->m_Health->DamageEvent.Subscribe(this, &PlayParticlesOnDamageReceived::OnDamage);
}

void PlayParticlesOnDamageReceived::OnDisable()
{
    _enemyEntity->m_Health->DamageEvent.Unsubscribe(this, &PlayParticlesOnDamageReceived::OnDamage);
}

void PlayParticlesOnDamageReceived::OnDamage(int damage, DamageKind)
{
    if (damage > 0)
        PlayParticles();
}

void JellyfishHitParticlePlayer::OnCreate() { _enemyEntity = GetComponent<EnemyEntity>(); }

void JellyfishHitParticlePlayer::OnEnable()
{
    _enemyEntity->m_Health->DamageEvent.Subscribe(this, &JellyfishHitParticlePlayer::OnDamage);
}

void JellyfishHitParticlePlayer::OnDisable()
{
    _enemyEntity->m_Health->DamageEvent.Unsubscribe(this, &JellyfishHitParticlePlayer::OnDamage);
}

void JellyfishHitParticlePlayer::OnDamage(int damage, DamageKind)
{
    if (damage > 0)
        PlayParticles();
}

} // namespace Pelanor
