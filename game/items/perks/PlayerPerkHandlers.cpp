#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "framework/utilities/RandomNumber.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/attack/PlayerAttackStrategy.h"
#include "game/characters/health/PlayerHealthComponent.h"
#include "game/characters/player/PlayerData.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/entity/EnemyEntity.h"

namespace Pelanor {

// Only content names these, so they need no header.
namespace ParkUtilities {

namespace {

PlayerEntity& Crab() { return *LevelController::Instance->PlayerEntity; }

const PlayerData& CrabData() { return *Crab().m_PlayerRuntimeData; }

void HealByFraction(float fraction)
{
    PlayerHealthComponent& health = *Crab().PlayerHealthComponent();
    health.IncreaseHealth(Numbers::RoundToInt(fraction * static_cast<float>(health.MaxHealth)), true);
}

} // namespace

class LifeIncreaseOnKillHandler : public Component {
    ENGINE_TYPE(LifeIncreaseOnKillHandler, Component)

    void Start() override
    {
        LevelController::Instance->PlayerAttackStrategy->OnDealDamageToEnemy.Subscribe(this, &Self::TryHealOnKill);
    }

    void TryHealOnKill(Ref<EnemyEntity> enemy, bool)
    {
        const bool killedByCrab = enemy->IsDead && enemy->LastReceivedDamageFromEntity.Get() == &Crab();
        if (killedByCrab && CrabData().m_LifeIncreaseOnKillEnabled)
            HealByFraction(CrabData().m_LifeIncreaseOnKillPercentage);
    }
};
REGISTER(LifeIncreaseOnKillHandler);

/// Heals by a share of the crab's maximum health, whatever the hit dealt.
class LifeStealPerkHandler : public Component {
    ENGINE_TYPE(LifeStealPerkHandler, Component)

    void Start() override
    {
        LevelController::Instance->PlayerAttackStrategy->OnDealDamageToEnemy.Subscribe(this, &Self::TryLifeSteal);
    }

    void TryLifeSteal()
    {
        const float chance = CrabData().m_LifeStealChance;
        if (chance > 0 && RandomNumber::CheckProbability(chance))
            HealByFraction(CrabData().m_LifeStealPercent);
    }
};
REGISTER(LifeStealPerkHandler);

class ReflectDamageHandler : public Component {
    ENGINE_TYPE(ReflectDamageHandler, Component)

    void Start() override { Crab().OnTakeDamageFromEnemy.Subscribe(this, &Self::ReflectDamage); }

    void ReflectDamage(Ref<Entity> attacker, int damage, HealthComponent::DamageType, bool)
    {
        const float fraction = CrabData().m_ReflectDamage;
        if (attacker && fraction > 0)
            attacker->TakeDamageFromEntity(&Crab(), Numbers::RoundToInt(fraction * static_cast<float>(damage)),
                                           HealthComponent::DamageType::Reflected);
    }
};
REGISTER(ReflectDamageHandler);

} // namespace ParkUtilities

} // namespace Pelanor
