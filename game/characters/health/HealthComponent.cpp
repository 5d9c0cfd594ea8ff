/*
 * Applies hits in a fixed order: DealDamage drops a hit on a character without health or too soon
 * after the last one, caps it, takes it off, then tells the event's subscribers and after them the
 * hit effects.
 */
#include "game/characters/health/HealthComponent.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"

namespace Pelanor {

REGISTER(HealthComponent, MaxHealth, Health, m_InvincibilityDurationAfterHit);

// Gathered once, so an effect that is added later hears of no hits.
void HealthComponent::Start() { _hitEffects = GetComponentsInChildren<IHitEffect>(Inactive::Include); }

void HealthComponent::Update()
{
    // Compares with the previous frame, so the event marks the moment of becoming full and is not
    // repeated while health stays full.
    const bool wasFull = std::exchange(_hasHealthRefillEventThrown, Health >= MaxHealth);
    if (_hasHealthRefillEventThrown && !wasFull)
        HealthRefillEvent.Raise();
}

void HealthComponent::DealDamage(int amount, DamageType damageType, bool isCritical,
                                 std::optional<Pelanor::DamageType> weaponDamageType)
{
    if (Health < 1)
        return;
    if (m_InvincibilityDurationAfterHit > 0 && Time::Now() < LastHitTime + m_InvincibilityDurationAfterHit)
        return;

    const int damage = _maxDamageAmountPerAttack >= 1 ? std::min(amount, _maxDamageAmountPerAttack) : amount;
    // With tracking off the time stands still, so such hits neither renew the invincibility window
    // nor delay healing that counts from LastHitTime.
    if (_trackingLastHitTime)
        LastHitTime = Time::Now();
    DecreaseHealth(damage);

    DamageEvent.Raise(damage, damageType);
    for (const Ref<IHitEffect>& effect : _hitEffects)
        if (effect)
            effect->OnDamage(damage, Health, damageType, isCritical, weaponDamageType);
}

void HealthComponent::DecreaseHealth(int amount)
{
    if (!IsInvincible)
        ChangeHealth(-int64_t{amount});
}

void HealthComponent::IncreaseHealth(int amount)
{
    ChangeHealth(amount);
    HealthIncreaseEvent.Raise();
}

void HealthComponent::IncreaseHealthToTarget(int targetHealth)
{
    Health = Math::Clamp(targetHealth, 0, MaxHealth);
    HealthIncreaseEvent.Raise();
}

void HealthComponent::ChangeHealth(int64_t change)
{
    // The sum is 64 bits wide and saturated before the clamp, so a huge change ends at 0 or
    // MaxHealth instead of wrapping round.
    Health = Math::Clamp(Numbers::Saturate<int>(Health + change), 0, MaxHealth);
}

void HealthComponent::SetHealthToMaximum()
{
    Health = MaxHealth;
    HealthRefillEvent.Raise();
}

float HealthComponent::HealthPercentage() const
{
    return MaxHealth > 0 ? static_cast<float>(Health) / static_cast<float>(MaxHealth) : 0;
}

void HealthComponent::SetAsInvincible(bool invincible)
{
    IsInvincible = invincible;
    if (invincible)
        Health = MaxHealth;
}

void HealthComponent::SetInvincibleForDuration(float duration)
{
    // Otherwise the older timer would end the new period early: 5 seconds begun at 0 would cut off
    // 5 begun at 3.
    _invincibilityRoutine.Stop();
    IsInvincible = true;
    _invincibilityRoutine = CallAfter(duration, [this] { IsInvincible = false; });
}

} // namespace Pelanor
