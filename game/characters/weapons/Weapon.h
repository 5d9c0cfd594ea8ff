#pragma once

#include "engine/audio/SoundName.h"
#include "game/Prelude.h"
#include "game/characters/health/DamageType.h"

#include <span>

namespace Engine {
class ParticleSystem;
}

namespace Pelanor {

namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;
namespace ItemInventorySystem {
class ItemRuntimeData;
}
using ItemInventorySystem::ItemRuntimeData;

namespace Weapons {

/// What a claw holds. The attack clips' events tell it when to hit; the attack strategy deals the damage.
class Weapon : public Component {
    ENGINE_TYPE(Weapon, Component)

public:
    using Enemies = std::vector<Ref<EnemyEntity>>;
    using DealDamageDelegate = Event<const Enemies&>;
    using AnimEvents = OrderedMap<std::string, Action>;

    /// Binds it to an item, or to none for a bare claw.
    void Init(std::shared_ptr<Pelanor::ItemRuntimeData> itemRuntimeData);
    const AnimEvents& GetAnimEvents() const { return _eventDict; }

    void Attack(float attackEndTime);
    bool CanAttackNow() const { return HasRecoveredFromPlayingAnimation && Time::Now() > _attackEndTime; }

    void DealDamageToEnemies(std::span<const Ref<EnemyEntity>> enemies, bool checkForAttackRange,
                             bool addLastOrCurrentTargetIfNeeded);
    void DealDamageToEnemies(Ref<EnemyEntity> enemy, bool checkForAttackRange, bool addLastOrCurrentTargetIfNeeded);
    void DealDamageToEnemies(std::span<const Ref<EnemyEntity>> enemies, int damageAmount, bool checkForAttackRange,
                             bool addLastOrCurrentTargetIfNeeded, bool avoidHitsfx);

    void SetDamageAmount(int damageAmount) { DamageAmount = damageAmount; }
    void SetCriticalBonuses(float chancePercent, float damagePercent);
    void SetMaxTargetCount(int count) { m_MaxTargetCount = count; }

    virtual int AttackAnimationID() const { return m_AttackAnimationID; }
    /// At attack speed 1.
    float AttackDelay() const { return m_AttackDelay; }
    float AttackRadiusIncrease() const { return m_AttackRadiusIncrease; }
    int MaxTargetCount() const { return m_MaxTargetCount; }
    float InventoryPreviewScale() const { return m_InventoryPreviewScale; }
    Pelanor::DamageType DamageType() const;

    std::shared_ptr<Pelanor::ItemRuntimeData> ItemRuntimeData;

protected:
    virtual void RegisterAnimEvents() = 0;
    virtual void Recovered_AnimEvent() { HasRecoveredFromPlayingAnimation = true; }
    /// Hits the crab's target alone, if that is in reach.
    void HitTarget();
    void ApplyTargetLimit(Enemies& enemies) const;

    /// The model that holds it, rather than the crab in play: a copy shown in the inventory would otherwise hang its
    /// effects on that crab, where they would outlive the copy.
    Ref<Transform> ModelTransform() const;
    /// Hides an effect and hangs it on the model, so that it does not swing with the claw.
    void StowParticle(Ref<ParticleSystem> particle, Vec3 position, Vec3 rotation) const;
    void PlayParticle(Ref<ParticleSystem> particle, Vec3 position, Vec3 rotation) const;

    AnimEvents _eventDict;
    int m_AttackAnimationID = 0;
    float m_AttackDelay = 1.2f;
    float m_AttackRadiusIncrease = 0;
    bool m_HasMaxTargetLimit = false;
    int m_MaxTargetCount = 1;
    SoundName m_HitSFX;
    float m_InventoryPreviewScale = 1;

public:
    int DamageAmount = 0;
    float CriticalChanceBonusPercent = 0;
    float CriticalDamageBonusPercent = 0;

private:
    float _attackEndTime = 0;
    Enemies _enemyList;
    Enemies _tempEnemyList;

public:
    bool HasRecoveredFromPlayingAnimation = true;
    Event<> OnInitialized;
    /// After every hit, with those that it damaged, if any.
    DealDamageDelegate OnDealDamage;
};

} // namespace Weapons

using Weapons::Weapon;

} // namespace Pelanor
