/*
 * Decides frame by frame whether the crab may strike, starts the matching animation, and turns
 * reported hits into damage. `Update` checks the target and the player's state, then `Attack`
 * picks a jump, an armed claw or a bare strike. Animation events come back by name through the
 * callback component and run handlers copied from the weapons, so that table and the animator's
 * attack IDs have to be refreshed whenever the weapons change. Hits enter through
 * `DealDamageToEntities`, which filters them into one shared list before damage is dealt.
 */
#include "game/characters/attack/PlayerAttackStrategy.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "framework/utilities/RandomNumber.h"
#include "game/characters/attack/PlayerAttackController.h"
#include "game/characters/model/PlayerModel.h"
#include "game/characters/model/PlayerModelHandler.h"
#include "game/characters/movement/PlayerMovementController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/characters/weapons/Weapon.h"
#include "game/characters/weapons/WeaponLoadout.h"
#include "game/data/stats/StatsManager.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/world/cargo/CargoStorage.h"

namespace Pelanor {

namespace {

constexpr std::string_view RightPrefix = "Right_";
constexpr std::string_view LeftPrefix = "Left_";
// Measured from straight ahead to either side, so only enemies in the 120 degrees behind the crab
// are missed.
constexpr float WidestHitAngle = 120;
constexpr int TestDamage = 999999;

} // namespace

REGISTER(PlayerAttackStrategy, m_PlayerMovementController, m_PlayerEntity, m_PlayerAttackController, m_CargoStorage,
         m_PelvisImpulseDelay, m_PelvisImpulseSettings, m_ResetToRightHandInterval);

void PlayerAttackStrategy::OnCreate()
{
    _modelHandler = GetComponent<PlayerModelHandler>();
    _legsAnimator = GetComponentInChildren<LegsAnimator>();
    _weaponLoadout = GetComponent<WeaponLoadout>();
    _weaponLoadout->OnLoadoutChanged.Subscribe(this, [this] {
        // The event table and the animation IDs both derive from the held weapons. Refreshing only
        // one would let an animation run the handlers of a weapon that is gone.
        LoadWeaponAnimEvents();
        SetHandAttackIds();
    });
    // Already now, for a loadout that announces its weapons before the first frame.
    m_Animator = _modelHandler->CurrentModel->Animator;
}

void PlayerAttackStrategy::Start()
{
    m_Animator = _modelHandler->CurrentModel->Animator;
    LoadWeaponAnimEvents();
    StatsManager::Instance->OnStatsUpdated.Subscribe(this, &Self::SetAttackSpeed);
    // The subscription only covers later updates, so the present value is set once by hand.
    SetAttackSpeed();
}

void PlayerAttackStrategy::Update()
{
    if (m_PlayerEntity->IsDead)
        return;
    if (!CurrentTarget()) {
        _timePassedSinceNoTargetFound += Time::Delta();
        return;
    }
    // The timer is read and reset in one step, so only an unbroken gap counts. With an interval of
    // 0.75, a gap of 0.8 seconds makes the right claw start again, while one of 0.5 keeps the
    // claws alternating.
    if (std::exchange(_timePassedSinceNoTargetFound, 0.0f) > m_ResetToRightHandInterval)
        _lastAttackedWeapon = {};

    const bool whileMoving = m_PlayerAttackController->AllowAttackWhileMoving;
    if ((m_PlayerMovementController->IsPressingMovementKey && !whileMoving) || m_CargoStorage->IsStorageFull())
        return;
    // The attack cone only matters when attacking on the move is allowed; otherwise being in range
    // is enough.
    if (m_PlayerAttackController->IsEnemyInAttackRange(CurrentTarget(), true, whileMoving))
        Attack();
}

void PlayerAttackStrategy::Attack()
{
    if (Time::Now() < _attackUnavailableTill)
        return;
    const bool isArmed = !_weaponLoadout->IsUsingDefaultWeapons();
    if (isArmed && !AreWeaponsReady())
        return;

    // Remembered because the hit may land after the current target has changed;
    // `DealDamageToEntities` can still add this enemy then.
    _lastAttackingTarget = CurrentTarget();
    const bool jumps = _lastAttackingTarget->m_IsFlyingEntity;
    m_Animator->SetBool("JumpAttack", jumps);
    if (jumps) {
        // The jump's end puts the weapons back.
        _weaponLoadout->SilentlySwitchToDefaultWeapons();
        // Done here directly rather than left to the loadout event, and before the trigger, so
        // that the jump starts with the default weapons' handlers and IDs.
        LoadWeaponAnimEvents();
        SetHandAttackIds();
        m_Animator->SetTrigger("Attack");
        CallAfter(m_PelvisImpulseDelay, &Self::DoPelvisImpulse);
        _lastAttackedWeapon = {};
    } else if (isArmed) {
        // Leaves before the shared cooldown is set, because each weapon keeps its own next strike
        // time. `_attackUnavailableTill` therefore spaces only jumps and bare strikes.
        AttackWithWeapons();
        return;
    } else {
        m_Animator->SetTrigger("Attack");
    }
    _attackUnavailableTill = Time::Now() + PlayerRuntimeData()->m_AttackInterval;
}

// One claw still in its animation holds back both. After that a single claw able to attack is
// enough, and with both claws empty the answer is false.
bool PlayerAttackStrategy::AreWeaponsReady() const
{
    bool anyCanAttack = false;
    for (const Ref<Weapon>& weapon : {_weaponLoadout->RightClawWeapon(), _weaponLoadout->LeftClawWeapon()}) {
        if (!weapon)
            continue;
        if (!weapon->HasRecoveredFromPlayingAnimation)
            return false;
        anyCanAttack = anyCanAttack || weapon->CanAttackNow();
    }
    return anyCanAttack;
}

// Strikes with one claw at most. After a right strike the left is tried first, otherwise the
// right; if the preferred claw is empty or not ready, the other takes the turn, even twice in a
// row.
void PlayerAttackStrategy::AttackWithWeapons()
{
    const Ref<Weapon> right = _weaponLoadout->RightClawWeapon();
    const Ref<Weapon> left = _weaponLoadout->LeftClawWeapon();
    if (right && _lastAttackedWeapon == right) {
        if (!TryAttack(left, "Left Attack"))
            TryAttack(right, "Right Attack");
    } else if (!TryAttack(right, "Right Attack")) {
        TryAttack(left, "Left Attack");
    }
}

bool PlayerAttackStrategy::TryAttack(Ref<Weapon> weapon, std::string_view trigger)
{
    // A record that is not filled yet has speed 0, which would put the weapon's next strike at infinity.
    if (!weapon || !weapon->CanAttackNow() || PlayerRuntimeData()->m_AttackSpeed <= 0)
        return false;

    m_Animator->SetTrigger(trigger);
    // Higher attack speed shortens the wait: a delay of 1.2 at speed 1.5 allows the next strike
    // 0.8 seconds from now.
    weapon->Attack(Time::Now() + weapon->AttackDelay() / PlayerRuntimeData()->m_AttackSpeed);
    _lastAttackedWeapon = weapon;
    return true;
}

void PlayerAttackStrategy::SetHandAttackIds()
{
    const WeaponLoadout& loadout = *_weaponLoadout;
    const auto idOf = [](Ref<Weapon> weapon, Ref<Weapon> bare) {
        // An empty claw still needs a valid animation, so it takes the ID of its default weapon.
        return (weapon ? weapon : bare)->AttackAnimationID();
    };
    m_Animator->SetInt("Right Hand Attack ID", idOf(loadout.RightClawWeapon(), loadout.RightDefaultWeapon()));
    m_Animator->SetInt("Left Hand Attack ID", idOf(loadout.LeftClawWeapon(), loadout.LeftDefaultWeapon()));
}

void PlayerAttackStrategy::SetAttackSpeed()
{
    // Affects the animator only; the time between armed strikes is worked out in `TryAttack`.
    m_Animator->SetFloat("Attack Speed Multiplier", StatsManager::Instance->GetStatValue(StatsType::ATTACK_SPEED));
}

// Rebuilt from nothing, so an emptied claw leaves no handlers behind. The prefix keeps equal names
// apart: an event "Hit" on both weapons becomes "Right_Hit" and "Left_Hit".
void PlayerAttackStrategy::LoadWeaponAnimEvents()
{
    _weaponAnimEvents.clear();
    const auto copy = [this](Ref<Weapon> weapon, std::string_view prefix) {
        if (!weapon)
            return;
        for (const auto& [name, handler] : weapon->GetAnimEvents())
            _weaponAnimEvents[std::string(prefix) + name] = handler;
    };
    copy(_weaponLoadout->RightClawWeapon(), RightPrefix);
    copy(_weaponLoadout->LeftClawWeapon(), LeftPrefix);
}

void PlayerAttackStrategy::Weapon_AnimEvent(const std::string& name)
{
    if (const Action* handler = _weaponAnimEvents.Find(name))
        (*handler)();
}

void PlayerAttackStrategy::JumpAttackEnded_AnimEvent() { _weaponLoadout->LoadProperWeapons(); }

void PlayerAttackStrategy::DoPelvisImpulse()
{
    if (_legsAnimator)
        _legsAnimator->AddImpulse(m_PelvisImpulseSettings);
}

const PlayerAttackStrategy::Enemies& PlayerAttackStrategy::DealDamageToEntities(Ref<EnemyEntity> enemy,
                                                                                int damageAmount, DamageType damageType,
                                                                                bool checkForAttackRange,
                                                                                bool addLastOrCurrentTargetIfNeeded,
                                                                                Ref<Weapon> sourceWeapon)
{
    // A null enemy is fine here, as the list form drops it.
    _tempEnemyList.assign(1, enemy);
    return DealDamageToEntities(_tempEnemyList, damageAmount, damageType, checkForAttackRange,
                                addLastOrCurrentTargetIfNeeded, sourceWeapon);
}

const PlayerAttackStrategy::Enemies&
PlayerAttackStrategy::DealDamageToEntities(std::span<const Ref<EnemyEntity>> enemyEntities, int damageAmount,
                                           DamageType damageType, bool checkForAttackRange,
                                           bool addLastOrCurrentTargetIfNeeded, Ref<Weapon> sourceWeapon)
{
    // Null and dead enemies are dropped whatever the flags say. Duplicates in the given list are
    // kept, and each entry is hit.
    const auto consider = [&](const Ref<EnemyEntity>& enemy) {
        if (enemy && !enemy->IsDead && (!checkForAttackRange || (IsInFront(*enemy) && IsInRange(enemy))))
            _newEnemyList.push_back(enemy);
    };

    _newEnemyList.clear();
    std::ranges::for_each(enemyEntities, consider);
    if (addLastOrCurrentTargetIfNeeded) {
        // Taken as the last entry without writing it into the caller's list, which a weapon keeps as its own.
        if (!Contains(enemyEntities, _lastAttackingTarget))
            consider(_lastAttackingTarget);
        const Ref<EnemyEntity> target = CurrentTarget();
        // The fallback for a strike that would hit nobody. It requires range even when
        // `checkForAttackRange` is false, but does not ask whether the crab faces the target.
        if (_newEnemyList.empty() && target && !target->IsDead && IsInRange(target))
            _newEnemyList.push_back(target);
    }

    // The test value replaces only the base damage, so type modifiers and criticals still apply to
    // it.
    DealDamageToEnemies(TestMaxDamage ? TestDamage : damageAmount, damageType, sourceWeapon);
    return _newEnemyList;
}

bool PlayerAttackStrategy::IsInFront(const EnemyEntity& enemy) const
{
    const Vec3 toEnemy = enemy.GetTransform()->Position() - GetTransform()->Position();
    return Math::Angle(GetTransform()->Forward(), toEnemy) <= WidestHitAngle;
}

bool PlayerAttackStrategy::IsInRange(Ref<EnemyEntity> enemy) const
{
    // Uses the same cone rule as `Update`, but the enemy itself decides whether the precise check
    // is needed.
    return m_PlayerAttackController->IsEnemyInAttackRange(enemy, enemy->m_RequiresPreciseHitBox,
                                                          m_PlayerAttackController->AllowAttackWhileMoving);
}

void PlayerAttackStrategy::DealDamageToEnemies(int damageAmount, DamageType damageType, Ref<Weapon> sourceWeapon)
{
    float criticalChance = PlayerRuntimeData()->m_CriticalChance;
    float criticalDamage = PlayerRuntimeData()->m_CriticalDamage;
    // Weapon bonuses are percentages, the player's values fractions: critical damage 0.5 with a
    // bonus of 100 becomes 1.5, which multiplies a critical hit by 2.5.
    if (sourceWeapon) {
        criticalChance += sourceWeapon->CriticalChanceBonusPercent / 100;
        criticalDamage += sourceWeapon->CriticalDamageBonusPercent / 100;
    }

    // Walks the shared list directly. A nested `DealDamageToEntities` call from a handler would
    // clear it in the middle of this loop.
    for (const Ref<EnemyEntity>& enemy : _newEnemyList) {
        // The damage type is applied first, and each enemy rolls its own critical. A modified 40
        // with critical damage 0.5 becomes 1.5 * 40 = 60.
        int damage = enemy->m_EnemyData->GetModifiedDamage(damageAmount, damageType);
        const bool isCritical = RandomNumber::CheckProbability(criticalChance);
        if (isCritical)
            damage = Numbers::RoundToInt((criticalDamage + 1) * static_cast<float>(damage));
        enemy->TakeDamageFromEntity(m_PlayerEntity, damage, HealthComponent::DamageType::Normal, isCritical,
                                    damageType);
        OnDealDamageToEnemy.Raise(enemy, isCritical);
    }
}

Ref<EnemyEntity> PlayerAttackStrategy::CurrentTarget() const { return m_PlayerAttackController->CurrentTarget; }

Ref<PlayerData> PlayerAttackStrategy::PlayerRuntimeData() const { return m_PlayerEntity->m_PlayerRuntimeData; }

REGISTER(PlayerAnimatorEventsCallback, Weapon_AnimEvent, JumpAttackEnded_AnimEvent);

// Looked up once and may stay null, which is why both events check it.
void PlayerAnimatorEventsCallback::OnCreate() { _attackStrategy = GetComponentInParent<PlayerAttackStrategy>(); }

void PlayerAnimatorEventsCallback::Weapon_AnimEvent(const std::string& name)
{
    if (_attackStrategy)
        _attackStrategy->Weapon_AnimEvent(name);
}

void PlayerAnimatorEventsCallback::JumpAttackEnded_AnimEvent()
{
    if (_attackStrategy)
        _attackStrategy->JumpAttackEnded_AnimEvent();
}

} // namespace Pelanor
