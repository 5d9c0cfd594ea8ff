/*
 * Makes enemies respond to their health component's damage event. Some components strike back at
 * the detector's current target, electrically or with poison, and others play particles. The
 * strikers subscribe once in Start, while the particle players follow their own enabling and
 * disabling. Each finds its entity on its own object before it subscribes.
 */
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
    // Reflected damage gets no answer, so two sides that return damage do not keep triggering each
    // other.
    if (type == DamageKind::Reflected)
        return;
    const Ref<PlayerEntity> target = _enemyTargetDetector->CurrentTarget;
    if (!target || _isStrikingBack)
        return;
    // Hurting the target may hurt this enemy again before the call returns. The flag makes that
    // nested event leave early instead of recursing.
    _isStrikingBack = true;
    // The percentage is a fraction of the enemy's own damage, not of the damage received: 0.5 with
    // damage 10 deals 5.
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
    // The immediate hit uses the full damage; the percentage scales just the lasting effect below.
    // With damage 10 and 0.5, the target takes 10 and gets an effect of 5.
    const int damage = _enemyEntity->Damage();
    target->TakeDamageFromEntity(_enemyEntity, damage, DamageKind::Poison, false, {});
    // A target without this component takes the direct hit alone.
    if (target->InflictedDamageStatusEffect)
        target->InflictedDamageStatusEffect->AddDamageStatusEffect(
            DamageKind::Poison, Numbers::ToInt(m_PoisonDamagePercentage * static_cast<float>(damage)));
    _isStrikingBack = false;
}

// The two hurt players are separate components with the same steps.
namespace {

// One function does both directions, so the player and handler given when unsubscribing match
// those given when subscribing. The handler type is a template parameter because each component
// passes its own member function.
template<class Player, class Handler>
void ListenForHurt(Player* player, const Ref<EnemyEntity>& entity, Handler onDamage, bool listen)
{
    auto& damage = entity->m_Health->DamageEvent;
    if (listen)
        damage.Subscribe(player, onDamage);
    else
        damage.Unsubscribe(player, onDamage);
}

} // namespace

// Fetched at creation because OnEnable already reaches through it to the health component.
void PlayParticlesOnDamageReceived::OnCreate() { _enemyEntity = GetComponent<EnemyEntity>(); }
void PlayParticlesOnDamageReceived::OnEnable()
{
    ListenForHurt(this, _enemyEntity, &PlayParticlesOnDamageReceived::OnDamage, true);
}
// Undoes the subscription made in OnEnable, so enabling again does not leave two and play the
// particles twice.
void PlayParticlesOnDamageReceived::OnDisable()
{
    ListenForHurt(this, _enemyEntity, &PlayParticlesOnDamageReceived::OnDamage, false);
}

void PlayParticlesOnDamageReceived::OnDamage(int damage, DamageKind)
{
    // A damage event of zero or less shows nothing.
    if (damage > 0)
        PlayParticles();
}

void JellyfishHitParticlePlayer::OnCreate() { _enemyEntity = GetComponent<EnemyEntity>(); }
void JellyfishHitParticlePlayer::OnEnable()
{
    ListenForHurt(this, _enemyEntity, &JellyfishHitParticlePlayer::OnDamage, true);
}
void JellyfishHitParticlePlayer::OnDisable()
{
    ListenForHurt(this, _enemyEntity, &JellyfishHitParticlePlayer::OnDamage, false);
}

void JellyfishHitParticlePlayer::OnDamage(int damage, DamageKind)
{
    if (damage > 0)
        PlayParticles();
}

} // namespace Pelanor
