/*
 * Turns creature deaths into objective progress, and prepares a prey zone for the hunt of one
 * species. Both trackers share one death handler and differ only in Counts, which decides whether
 * a kill belongs to the goal. EnemyKillObjective changes its zone in Start and puts it back in
 * OnReadyToCollect; _changedZone links the two, and stays null when Start returns before touching
 * a zone.
 */
#include "game/objectives/kinds/KillObjectives.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/tips/PlayerRecommendationTips.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/pools/ObjectPoolKey.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/entity/EnemyMonitor.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/targets/FocusObjectController.h"
#include "game/objectives/targets/FocusTargets.h"
#include "game/objectives/targets/ObjectiveGameObjectKey.h"
#include "game/objectives/targets/PlayerPosition.h"
#include "game/world/zones/PreyZone.h"

namespace Pelanor {

void FocusOnClosestEnemy(Ref<Currency> dropping)
{
    // The player's level caps the search, and when no creature matches, nothing is focused.
    const int highestArea = PlayerLevelManager::Instance->CurrentPlayerXPLevel();
    if (const auto enemy = EnemyMonitor::Instance->GetClosestEnemy(PlayerPosition(), dropping, highestArea))
        FocusObjectController::Instance->FocusObjectAndGetBack(enemy->GetTransform(), 1.5f);
}

} // namespace Pelanor

namespace Pelanor::ObjectiveSystem::Objectives {

REGISTER(AnyEnemyKillTracker);
REGISTER(EnemyKillTracker, m_TargetEntityData);
REGISTER(AnyKillObjective);
REGISTER(EnemyKillObjective, m_ForceSpawnPreyZoneKey, m_MakeQuestTarget, m_ReplaceWithEntityPoolKey,
         m_SpawnTimeMultiplier);

void AnyEnemyKillTracker::Initialize(Pelanor::Objective& objective)
{
    Base::Initialize(objective);
    // Counting goes on from the saved kills: with 4 saved, the next death that counts reports 5.
    _currentKills = static_cast<int>(SavedCount());
    EnemyMonitor::Instance->EnemyDeathEvent.Subscribe(this, &AnyEnemyKillTracker::OnEnemyDeath);
}

void AnyEnemyKillTracker::OnEnemyDeath(Ref<EnemyEntity> enemy)
{
    // The increment sits behind both tests, so a kill in a dungeon or one that Counts rejects
    // leaves the total unchanged.
    if (!LevelManager::Instance->IsInDungeon() && Counts(enemy))
        UpdateProgress(static_cast<float>(++_currentKills));
}

bool EnemyKillTracker::Counts(Ref<EnemyEntity> enemy) const
{
    return enemy && enemy->m_EnemyData == m_TargetEntityData;
}

std::string AnyKillObjective::Title() const
{
    // A whole count, so that the text takes the noun's form for it.
    const int64_t count = Numbers::RoundToLong(m_MaxValue);
    return TitleOr(LocalizationManager::Instance->CommonFields.HuntAnyAnimals.Get(count));
}

Ref<Sprite> AnyKillObjective::GetIcon() const { return ObjectiveManager::Instance->IconCollection()->AnyKillsIcon; }

void AnyKillObjective::OnInitialize()
{
    Base::OnInitialize();
    SetShowFocusField(false);
    EnsureTracker<AnyEnemyKillTracker>();
    ChangeableTitle = false;
}

Ref<EnemyEntityData> EnemyKillObjective::Target() const
{
    // The cast gives null for a missing tracker and also for one of another type, such as a plain
    // AnyEnemyKillTracker. Title then falls back to the base title, and GetIcon returns no icon.
    const auto* tracker = dynamic_cast<const EnemyKillTracker*>(m_Tracker.get());
    return tracker ? tracker->m_TargetEntityData : nullptr;
}

std::string EnemyKillObjective::Title() const
{
    if (!Target())
        return Base::Title();
    return TitleOr(LocalizationManager::Instance->CommonFields.Hunt_X.Get(Target()->GetLocalizedName()));
}

Ref<Sprite> EnemyKillObjective::GetIcon() const { return Target() ? Target()->m_Icon : nullptr; }

void EnemyKillObjective::OnInitialize()
{
    Base::OnInitialize();
    EnsureTracker<EnemyKillTracker>();
    ChangeableTitle = false;
    Ensure<ObjectiveFocusOnEntity>(m_FocusTarget).m_FocusPreyZoneKey = m_ForceSpawnPreyZoneKey;
}

void EnemyKillObjective::Start()
{
    Base::Start();
    if (IsTaskCompletedAlready || !m_ForceSpawnPreyZoneKey)
        return;
    const Ref<PreyZone> zone = m_ForceSpawnPreyZoneKey->GetComponentForCurrentChapter<PreyZone>();
    if (!zone)
        return;

    if (m_MakeQuestTarget)
        zone->SetEntitiesAsQuestTarget(true);
    // The replacement covers only the kills still to come: a goal of 10 with 4 done asks for 6.
    if (m_ReplaceWithEntityPoolKey)
        zone->ReplaceTimedUnit(m_ReplaceWithEntityPoolKey, static_cast<int>(m_MaxValue - CurrentValue));
    zone->ForceSpawnTimedUnits();
    _changedZone = zone;
    // Read before the next line overwrites it; the other way round, OnReadyToCollect would restore
    // this objective's own multiplier.
    _previousSpawnTimeMultiplier = zone->SpawnTimeMultiplier;
    zone->SetSpawnTimeMultiplier(m_SpawnTimeMultiplier);
    if (const auto tips = zone->GetComponent<PlayerRecommendationTips>())
        tips->AddRecommendedStats();
}

void EnemyKillObjective::OnReadyToCollect()
{
    // Taking the zone out of the field makes a second call do nothing, so the old multiplier is
    // not written again over a later change.
    const Ref<PreyZone> zone = std::exchange(_changedZone, nullptr);
    if (!zone)
        return;
    zone->SetEntitiesAsQuestTarget(false);
    zone->SetSpawnTimeMultiplier(_previousSpawnTimeMultiplier);
    if (m_ReplaceWithEntityPoolKey)
        zone->ReplaceTimedUnit(nullptr, 0);
}

} // namespace Pelanor::ObjectiveSystem::Objectives
