#pragma once

#include "engine/animation/LegsAnimator.h"
#include "game/Prelude.h"
#include "game/characters/health/DamageType.h"

#include <span>

namespace Engine {
class Animator;
}

namespace Pelanor {

class CargoStorage;
namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;
class PlayerAttackController;
class PlayerData;
class PlayerEntity;
namespace Characters::Player {
class PlayerModelHandler;
}
using Characters::Player::PlayerModelHandler;
namespace Characters::Player {
class PlayerMovementController;
}
using Characters::Player::PlayerMovementController;
namespace Weapons {
class Weapon;
}
using Weapons::Weapon;
class WeaponLoadout;

/// The enemy, and whether the hit was critical.
using DealDamageToEnemy = Event<Ref<EnemyEntity>, bool>;

/// Strikes at the target, claw by claw, and turns the weapons' hits into damage.
class PlayerAttackStrategy : public Component {
    ENGINE_TYPE(PlayerAttackStrategy, Component)

public:
    using Enemies = std::vector<Ref<EnemyEntity>>;

    /// A developer switch.
    static inline bool TestMaxDamage = false;

    /// Gives the enemies that were hit, in a list that the next call reuses. Never call it from `OnDealDamageToEnemy`.
    const Enemies& DealDamageToEntities(std::span<const Ref<EnemyEntity>> enemyEntities, int damageAmount,
                                        DamageType damageType, bool checkForAttackRange,
                                        bool addLastOrCurrentTargetIfNeeded, Ref<Weapon> sourceWeapon = {});
    const Enemies& DealDamageToEntities(Ref<EnemyEntity> enemy, int damageAmount, DamageType damageType,
                                        bool checkForAttackRange, bool addLastOrCurrentTargetIfNeeded,
                                        Ref<Weapon> sourceWeapon = {});
    /// For one enemy or a list, without a damage type.
    const Enemies& DealDamageToEntities(const auto& enemies, int damageAmount, bool checkForAttackRange,
                                        bool addLastOrCurrentTargetIfNeeded, Ref<Weapon> sourceWeapon = {})
    {
        return DealDamageToEntities(enemies, damageAmount, DamageType::None, checkForAttackRange,
                                    addLastOrCurrentTargetIfNeeded, sourceWeapon);
    }

    /// Unknown names do nothing.
    void Weapon_AnimEvent(const std::string& name);
    void JumpAttackEnded_AnimEvent();
    void DoPelvisImpulse();

    Ref<EnemyEntity> CurrentTarget() const;
    Ref<PlayerData> PlayerRuntimeData() const;

    DealDamageToEnemy OnDealDamageToEnemy;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void Attack();
    bool AreWeaponsReady() const;
    void AttackWithWeapons();
    bool TryAttack(Ref<Weapon> weapon, std::string_view trigger);
    void LoadWeaponAnimEvents();
    void SetHandAttackIds();
    void SetAttackSpeed();
    bool IsInRange(Ref<EnemyEntity> enemy) const;
    bool IsInFront(const EnemyEntity& enemy) const;
    void DealDamageToEnemies(int damageAmount, DamageType damageType, Ref<Weapon> sourceWeapon);

    Ref<PlayerMovementController> m_PlayerMovementController;
    Ref<PlayerEntity> m_PlayerEntity;
    Ref<PlayerAttackController> m_PlayerAttackController;
    Ref<CargoStorage> m_CargoStorage;
    float m_PelvisImpulseDelay = 0.1f;
    PelvisImpulse m_PelvisImpulseSettings;
    /// After this long without a target, the right claw strikes first.
    float m_ResetToRightHandInterval = 0.75f;

    Ref<Animator> m_Animator;
    Ref<WeaponLoadout> _weaponLoadout;
    Ref<PlayerModelHandler> _modelHandler;
    Ref<LegsAnimator> _legsAnimator;
    Enemies _newEnemyList;
    /// Holds the enemy of the single-enemy forms, so that a hit allocates nothing.
    Enemies _tempEnemyList;
    Ref<EnemyEntity> _lastAttackingTarget;
    Ref<Weapon> _lastAttackedWeapon;
    /// The claws' events, under "Right_" or "Left_" and their names.
    OrderedMap<std::string, Action> _weaponAnimEvents;
    float _timePassedSinceNoTargetFound = 0;
    float _attackUnavailableTill = 0;
};

/// Hands the model's animation events to the strategy above it, if there is one.
class PlayerAnimatorEventsCallback : public Component {
    ENGINE_TYPE(PlayerAnimatorEventsCallback, Component)

    void OnCreate() override;
    void Weapon_AnimEvent(const std::string& name);
    void JumpAttackEnded_AnimEvent();

    Ref<PlayerAttackStrategy> _attackStrategy;
};

} // namespace Pelanor
