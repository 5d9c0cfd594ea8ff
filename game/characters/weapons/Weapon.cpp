/*
 * Binds a weapon to an item, tracks when it may attack again, and passes its hits to the attack
 * strategy. Init fills the event table through the subclass, and those events later lead to the
 * damage calls. The shorter damage overloads end in the longest one, which asks the strategy to
 * deal the damage, plays the sound and raises the event. The particle helpers hang effects on the
 * holding model instead of the claw.
 */
#include "game/characters/weapons/Weapon.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/attack/PlayerAttackStrategy.h"
#include "game/characters/feedback/ParticleEffects.h"
#include "game/characters/model/PlayerModel.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/inventory/ItemRuntimeData.h"

namespace Pelanor::Weapons {

REGISTER(Weapon, m_AttackAnimationID, m_AttackDelay, m_AttackRadiusIncrease, m_HasMaxTargetLimit, m_MaxTargetCount,
         m_HitSFX, m_InventoryPreviewScale);

void Weapon::Init(OwnedItem itemRuntimeData)
{
    ItemRuntimeData = std::move(itemRuntimeData);
    // The table is rebuilt from nothing, so no handler stays from an earlier binding. The shared
    // recovery event goes in before the subclass adds its own.
    _eventDict.clear();
    _eventDict["Recovered_AnimEvent"] = {this, &Weapon::Recovered_AnimEvent};
    RegisterAnimEvents();
    // An attack cut short by a switch may never get its recovery event; without this, CanAttackNow
    // would stay false.
    HasRecoveredFromPlayingAnimation = true;
    OnInitialized.Raise();
}

void Weapon::Attack(float attackEndTime)
{
    _attackEndTime = attackEndTime;
    // CanAttackNow needs this flag back as well as the end time passed, so a long clip can hold up
    // the next attack.
    HasRecoveredFromPlayingAnimation = false;
}

void Weapon::SetCriticalBonuses(float chancePercent, float damagePercent)
{
    CriticalChanceBonusPercent = chancePercent;
    CriticalDamageBonusPercent = damagePercent;
}

DamageType Weapon::DamageType() const
{
    // A bare claw has no item, and an item may lack its data; both give the None type.
    const bool isBound = ItemRuntimeData && ItemRuntimeData->ItemDataReference;
    return isBound ? ItemRuntimeData->ItemDataReference->m_DamageType : Pelanor::DamageType::None;
}

void Weapon::DealDamageToEnemies(Ref<EnemyEntity> enemy, bool checkForAttackRange, bool addLastOrCurrentTargetIfNeeded)
{
    _tempEnemyList = {std::move(enemy)};
    DealDamageToEnemies(_tempEnemyList, checkForAttackRange, addLastOrCurrentTargetIfNeeded);
}

void Weapon::DealDamageToEnemies(std::span<const Ref<EnemyEntity>> enemies, bool checkForAttackRange,
                                 bool addLastOrCurrentTargetIfNeeded)
{
    DealDamageToEnemies(enemies, DamageAmount, checkForAttackRange, addLastOrCurrentTargetIfNeeded, false);
}

void Weapon::DealDamageToEnemies(std::span<const Ref<EnemyEntity>> enemies, int damageAmount, bool checkForAttackRange,
                                 bool addLastOrCurrentTargetIfNeeded, bool avoidHitsfx)
{
    // The strategy returns the enemies that it damaged, which can differ from those passed in. An
    // empty result plays no sound but still raises the event, so listeners must accept an empty
    // list.
    _enemyList = LevelController::Instance->PlayerAttackStrategy->DealDamageToEntities(
        enemies, damageAmount, DamageType(), checkForAttackRange, addLastOrCurrentTargetIfNeeded, this);
    if (!_enemyList.empty() && !avoidHitsfx)
        AudioManager::Play(m_HitSFX);
    OnDealDamage.Raise(_enemyList);
}

// Passes no enemies; the last flag asks the strategy to add the target.
void Weapon::HitTarget() { DealDamageToEnemies(Enemies(), true, true); }

void Weapon::ApplyTargetLimit(Enemies& enemies) const
{
    // Keeps the front of the list, so the caller's order decides who is hit: with a limit of 3,
    // the last two of five enemies drop out. A negative limit counts as 0, since resize takes an
    // unsigned size.
    if (m_HasMaxTargetLimit && Count(enemies) > m_MaxTargetCount)
        enemies.resize(std::max(m_MaxTargetCount, 0));
}

Ref<Transform> Weapon::ModelTransform() const
{
    const Ref<PlayerModel> model = GetComponentInParent<PlayerModel>();
    return model ? model->GetTransform() : GetTransform();
}

void Weapon::StowParticle(Ref<ParticleSystem> particle, Vec3 position, Vec3 rotation) const
{
    if (!particle)
        return;
    ParticleEffects::Hide(particle);
    const Ref<Transform> transform = particle->GetTransform();
    if (const Ref<Transform> model = ModelTransform(); transform->Parent() != model)
        transform->SetParent(model, Keep::LocalPose);
    // Set on every call, even when the parent is already right, so the effect returns to its place
    // relative to the model.
    transform->SetLocalPosition(position);
    transform->SetLocalEuler(rotation);
}

void Weapon::PlayParticle(Ref<ParticleSystem> particle, Vec3 position, Vec3 rotation) const
{
    StowParticle(particle, position, rotation);
    ParticleEffects::Show(particle);
}

} // namespace Pelanor::Weapons
