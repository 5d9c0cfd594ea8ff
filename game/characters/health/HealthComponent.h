#pragma once

#include "game/Prelude.h"
#include "game/characters/health/DamageType.h"

#include <optional>

namespace Pelanor {

class IHitEffect;

/// A character's hit points and the one place where hits are applied to them. Death is up to its `Entity`.
class HealthComponent : public Component {
    ENGINE_TYPE(HealthComponent, Component)

public:
    /// What a hit is made of, as opposed to the weapon that dealt it.
    ENGINE_NESTED_ENUM(DamageType, Normal = 0, Electric = 10, Fire = 20, Poison = 30, Reflected = 40, Cold = 50,
                       Heat = 60);
    using DamageDealtDelegate = Event<int, DamageType>;

    /// While invincible it still announces the hit. A negative amount heals.
    void DealDamage(int amount, DamageType damageType, bool isCritical = false,
                    std::optional<Pelanor::DamageType> weaponDamageType = {});
    /// Without an event or an effect.
    void DecreaseHealth(int amount);
    void IncreaseHealth(int amount);
    void IncreaseHealthToTarget(int targetHealth);
    void SetHealthToMaximum();
    /// Sets the maximum too.
    void SetHealth(int healthAmount) { Health = MaxHealth = healthAmount; }
    void SetMaxHealth(int maxHealth) { MaxHealth = maxHealth; }
    float HealthPercentage() const;

    /// Below 1 there is no cap.
    void SetMaxDamageAmountPerAttack(int amount) { _maxDamageAmountPerAttack = amount; }
    void TrackLastHitTime(bool track) { _trackingLastHitTime = track; }
    /// Switching it on also refills.
    void SetAsInvincible(bool invincible);
    void SetInvincibleForDuration(float duration);

    int MaxHealth = 100;
    int Health = 100;
    float LastHitTime = 0;
    bool IsInvincible = false;
    float m_InvincibilityDurationAfterHit = 0;

    DamageDealtDelegate DamageEvent;
    Event<> HealthRefillEvent;
    Event<> HealthIncreaseEvent;

private:
    void Start() override;
    void Update() override;
    void ChangeHealth(int64_t change);

    std::vector<Ref<IHitEffect>> _hitEffects;
    RoutineHandle _invincibilityRoutine;
    int _maxDamageAmountPerAttack = 0;
    bool _trackingLastHitTime = true;
    bool _hasHealthRefillEventThrown = false;
};

/// A component on or below a character that hears of every hit that its health accepts.
class IHitEffect {
public:
    virtual ~IHitEffect() = default;
    virtual void OnDamage(int damageAmount, int currentHealth, HealthComponent::DamageType damageType, bool isCritical,
                          std::optional<DamageType> weaponDamageType) = 0;
};

} // namespace Pelanor
