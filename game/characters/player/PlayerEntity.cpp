/*
 * Joins the crab's parts and keeps its runtime numbers up to date. SetData rebuilds
 * m_PlayerRuntimeData from the designers' m_PlayerData and the StatsManager, at start and after
 * each change of stats, boosters or blessings. Pickups read the result for their reach, and the
 * damage methods here read it for dodging and for cold and heat. Incoming hits pass the dodge
 * check before the base class handles them, and a death leads to the revive handler and, if an
 * entity is on record for it, to a report.
 */
#include "game/characters/player/PlayerEntity.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/render/ParticleSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/feedback/ParticleEffects.h"
#include "game/characters/feedback/ZodeFeedbacks.h"
#include "game/characters/health/InflictedDamageStatusEffect.h"
#include "game/characters/health/PlayerHealthComponent.h"
#include "game/characters/helpers/GeneralHelper.h"
#include "game/characters/model/PlayerModel.h"
#include "game/characters/model/PlayerModelHandler.h"
#include "game/characters/model/ZodeProstheticClawController.h"
#include "game/characters/movement/PlayerLocomotion.h"
#include "game/characters/player/ReviveHandler.h"
#include "game/chests/carrying/PlayerChestCarrier.h"
#include "game/data/areas/AreaManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/stats/StatsManager.h"
#include "game/data/time/GamePlayDataManager.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/objectives/unlocks/LeftClawData.h"
#include "game/progression/blessings/BlessingManager.h"
#include "game/world/bases/PlayerBackpackSystem.h"
#include "game/world/bases/PlayerBaseOperations.h"
#include "game/world/boosters/StatBoostManager.h"

namespace Pelanor {

REGISTER(PlayerEntity, m_ZodeFeedbacks, m_PlayerRuntimeData, m_PlayerData, m_LeftClawData, m_PlayerChestCarrier,
         m_PlayerBackpack, m_PoofParticle, m_ReviveHandler);

void PlayerEntity::OnCreate()
{
    Entity::OnCreate();
    EntityName = "Player Zode";
    _playerLocomotion = GetComponent<PlayerLocomotion>();
    _zodeProstheticClawController = GetComponent<ZodeProstheticClawController>();
    _modelHandler = GetComponent<PlayerModelHandler>();
    _playerHealthComponent = m_Health.As<Pelanor::PlayerHealthComponent>();
}

void PlayerEntity::Start()
{
    // Must come before Init, which fills the health up to the maximum worked out here.
    SetData();
    Init();

    StatsManager::Instance->OnStatsUpdated.Subscribe(this, &PlayerEntity::SetData);
    // Put off until the gameplay scene has loaded, because the managers looked up in FollowBoosts
    // may not exist earlier.
    LevelController::WhenGameplaySceneLoaded({this, &PlayerEntity::FollowBoosts});
}

/// Boosters belong to a chapter's scene, and dungeons have none.
void PlayerEntity::FollowBoosts()
{
    if (const Ref<StatBoostManager> boosters = StatBoostManager::Instance) {
        boosters->OnBoosterActivated.Subscribe(this, &PlayerEntity::SetData);
        boosters->OnBoosterDeActivated.Subscribe(this, &PlayerEntity::SetData);
    }
    if (const Ref<BlessingManager> blessings = BlessingManager::Instance) {
        blessings->OnBlessingItemActivated.Subscribe(this, &PlayerEntity::SetData);
        blessings->OnBlessingItemDeActivated.Subscribe(this, &PlayerEntity::SetData);
    }
}

void PlayerEntity::Init()
{
    PlayerBaseOperations = GetComponent<Pelanor::PlayerBaseOperations>();
    m_Animator = _modelHandler->CurrentModel->Animator;
    m_HitParticle = _modelHandler->CurrentModel->HitParticle;
    ParticleEffects::Hide(m_HitParticle);
    // Sets the full amount outright, whatever difference SetData passed on before.
    m_Health->SetHealth(m_PlayerRuntimeData->m_MaxHealth);

    PlayerBaseOperations->PlayerEnterBaseEvent.Subscribe(this, &PlayerEntity::ResetAllDamageStatusEffect);
    m_LeftClawData->OnClawCollected.Subscribe(this, &PlayerEntity::SetClawAsCollected);

    m_LeftClawData->RefreshFromSave();
    ItemInventory::Instance->m_EquipmentSystem.SetLeftWeaponSlotUnlockState(HasSecondClaw());
    // A claw already owned is put on with false; one collected during play gets true, through
    // SetClawAsCollected.
    if (HasSecondClaw())
        _zodeProstheticClawController->GetProstheticClaw(false);
    SetData();
}

void PlayerEntity::Update()
{
    // The exchange stores the new state and returns the old one, so the health component is told
    // only in the frame where the switch flips.
    if (std::exchange(_lastInvincibilityState, TestInvincibility) != TestInvincibility)
        m_Health->SetAsInvincible(TestInvincibility);
}

// Safe to call at any moment after Start has begun, since everything is computed afresh and
// nothing adds up from call to call. Some values come from the stats alone, some from the base
// asset alone, and some from both.
void PlayerEntity::SetData()
{
    using enum StatsType;
    const auto stat = [](StatsType type) { return StatsManager::Instance->GetStatValue(type); };
    const PlayerData& base = *m_PlayerData;
    PlayerData& data = *m_PlayerRuntimeData;
    // Read before ResetAll sets it to 0, as the health adjustment at the end needs the old
    // maximum.
    const int previousMaxHealth = data.m_MaxHealth;
    data.ResetAll();

    // This stat is a factor: 1.2 on a base of 5 gives 6.
    data.m_MoveSpeed = stat(MOVEMENT_SPEED) * base.m_MoveSpeed;
    data.m_TurnSpeed = base.m_TurnSpeed;
    data.m_MaxHealth = Numbers::RoundToInt(stat(HEALTH));
    // Speed divides the base interval, so 1.2 seconds at a speed of 1.5 become 0.8.
    data.m_AttackSpeed = stat(ATTACK_SPEED);
    // No speed at all never strikes; 0 / 0 would be not a number.
    data.m_AttackInterval = data.m_AttackSpeed != 0 ? base.m_AttackInterval / data.m_AttackSpeed : Math::Infinity;
    data.m_HealthGenerationSpeed = stat(HEALTH_REGEN);
    data.m_DamageAmount = Numbers::RoundToInt(stat(BASE_ATTACK));
    data.m_CriticalChance = stat(CriticalChance);
    data.m_CriticalDamage = stat(CriticalDamage);
    data.m_DodgeChance = stat(DodgeChance);
    data.m_LifeStealChance = stat(LifeStealChance);
    data.m_LifeStealPercent = stat(LifeStealPercent);
    data.m_ReflectDamage = stat(ReflectDamage);
    data.m_ColdDamageReduction = stat(ColdDamageReduction);
    data.m_HeatDamageReduction = stat(HeatDamageReduction);
    // The stat only switches the effect on; how much life it gives comes from the base asset.
    data.m_LifeIncreaseOnKillEnabled = stat(LifeIncreaseOnKill) > 0;
    data.m_LifeIncreaseOnKillPercentage = base.m_LifeIncreaseOnKillPercentage;
    data.m_StatusResistancePercentage = stat(StatusResistancePercentage);
    data.m_StorageCapacity = Numbers::RoundToLong(stat(Storage));
    data.m_CollectionRadius = base.m_CollectionRadius;
    data.m_DodgeChancePity = base.m_DodgeChancePity;
    // Here the stat is a share added on top: a base of 1 with 0.25 gives 1.25, and 0 leaves the
    // base as it is.
    data.m_RareItemDropChanceMultiplier =
        base.m_RareItemDropChanceMultiplier + base.m_RareItemDropChanceMultiplier * stat(RareItemDropChanceMultiplier);

    m_Health->SetMaxHealth(data.m_MaxHealth);
    // Current health moves with the maximum: going from 100 to 120 passes on 20, so a wounded crab
    // gains the same 20 points. With no change in the maximum the difference is 0, and a lower
    // maximum passes on a negative one.
    m_Health->IncreaseHealth(data.m_MaxHealth - previousMaxHealth);
}

// A dodged hit returns false without reaching the base class or raising OnTakeDamageFromEnemy.
// With a chance of 0 the pity helper is not called at all.
bool PlayerEntity::TakeDamageFromEntity(Ref<Entity> attackingEntity, int damageAmount,
                                        HealthComponent::DamageType damageType, bool isCritical,
                                        std::optional<DamageType> weaponDamageType)
{
    const PlayerData& data = *m_PlayerRuntimeData;
    if (data.m_DodgeChance > 0 &&
        GeneralHelper::CheckProbabilityAndProcessPity(data.m_DodgeChance, PlayerDodgeChange, data.m_DodgeChancePity)) {
        OnDodge.Raise();
        return false;
    }
    // Listeners hear of the hit before the base class handles it, with the amount as it came in.
    OnTakeDamageFromEnemy.Raise(attackingEntity, damageAmount, damageType, isCritical);
    return Entity::TakeDamageFromEntity(attackingEntity, damageAmount, damageType, isCritical, weaponDamageType);
}

// Lowers cold and heat damage by their own fractions and passes other kinds on unchanged.
bool PlayerEntity::TakeDamage(int damageAmount, HealthComponent::DamageType damageType, bool isCritical,
                              std::optional<DamageType> weaponDamageType)
{
    const auto reduced = [damageAmount](float reduction) {
        // Clamping keeps a negative reduction from adding damage and one above 1 from healing.
        // Rounding up favours the damage: 10 with a reduction of 0.25 is 7.5 and becomes 8, so a
        // small hit is not rounded away to nothing.
        return Numbers::CeilToInt((1 - Math::Clamp01(reduction)) * static_cast<float>(damageAmount));
    };
    if (damageType == HealthComponent::DamageType::Cold)
        damageAmount = reduced(m_PlayerRuntimeData->m_ColdDamageReduction);
    else if (damageType == HealthComponent::DamageType::Heat)
        damageAmount = reduced(m_PlayerRuntimeData->m_HeatDamageReduction);
    return Entity::TakeDamage(damageAmount, damageType, isCritical, weaponDamageType);
}

void PlayerEntity::HitEffect() { ParticleEffects::Show(m_HitParticle); }

void PlayerEntity::OnDeath()
{
    Entity::OnDeath();
    ParticleEffects::Show(m_PoofParticle);
    m_ReviveHandler->HandlePostDeath();
    // ReportDeath dereferences this, so a death with no entity on record goes unreported.
    if (LastReceivedDamageFromEntity)
        ReportDeath();
}

void PlayerEntity::ReportDeath() const
{
    const Entity& killer = *LastReceivedDamageFromEntity;
    const GamePlayDataManager& played = *GamePlayDataManager::Instance;
    // The killer is named by area and entity, so an entity called Eel in an area called Reef is
    // sent as Reef_Eel.
    AnalyticsController::SendDeathEvents(AreaManager::GetAreaName(killer.GetSceneObject()) + "_" + killer.EntityName,
                                         played.TotalPlayerDeathCount, played.CumulativeTimePlayed(),
                                         PlayerLevelManager::Instance->CurrentPlayerXPLevel());
}

// Runs when the crab enters its base: lasting damage effects end there, and the damage numbers
// still showing go with them.
void PlayerEntity::ResetAllDamageStatusEffect()
{
    InflictedDamageStatusEffect->ClearAllDamageStatusEffect();
    m_ZodeFeedbacks->ClearDamageTexts();
}

void PlayerEntity::SetClawAsCollected() { _zodeProstheticClawController->GetProstheticClaw(true); }

// Asks the claw's data each time instead of keeping a copy, so the answer follows a claw collected
// during play.
bool PlayerEntity::HasSecondClaw() const { return m_LeftClawData->IsCollected(); }

bool PlayerEntity::IsInWater() const { return _playerLocomotion->IsInWater; }

} // namespace Pelanor
