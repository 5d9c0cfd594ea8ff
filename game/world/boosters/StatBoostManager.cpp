/*
 * Keeps the scene's boosters by type and tracks them in two maps, one for those spawned and one
 * for those active, raising events as they change. Start first restores what KeepThroughReload
 * left in static storage, then lets the spawn rules make their requests, which arrive in
 * SpawnBooster. Update ticks the listed boosters. With m_DisableStatBoost set, restoring, rules,
 * ticks and spawning are all off.
 */
#include "game/world/boosters/StatBoostManager.h"

#include "engine/content/Register.h"
#include "game/boot/levels/LevelManager.h"
#include "game/world/boosters/StatBoostSpawnManagers.h"

namespace Pelanor::StatBoosters {

REGISTER(StatBoostManager, m_DisableStatBoost, m_StatBoosters, m_StatBoostSpawnManagers);

float StatBoostManager::CurrentValue(StatBoostType type)
{
    const Ref<StatBooster> booster = Instance ? Instance->_statBoosterDict.ValueOr(type) : nullptr;
    return booster ? booster->CurrentValue : 1;
}

void StatBoostManager::OnCreate()
{
    Instance = this;
    // The first booster listed for a type takes the slot; Validate reports any further one.
    for (const Ref<StatBooster>& booster : m_StatBoosters)
        _statBoosterDict.try_emplace(booster->Data.BoostType(), booster);
}

void StatBoostManager::Start()
{
    if (m_DisableStatBoost)
        return;
    // Comes before the rules, so that an unforced request finds a restored booster already out and
    // leaves it alone.
    RestoreKept();
    for (const Ref<BaseStatBoostSpawnManager>& rule : m_StatBoostSpawnManagers)
        rule->Initialize();
}

void StatBoostManager::Update()
{
    if (m_DisableStatBoost)
        return;
    for (const Ref<StatBooster>& booster : m_StatBoosters)
        booster->ProcessUpdateTick();
}

// The stat calculation subscribes to the update event once for the whole process, so the event keeps its
// subscribers: dropping them with the scene would leave boosts of every later chapter uncounted.
void StatBoostManager::OnDestroy()
{
    for (const Ref<BaseStatBoostSpawnManager>& rule : m_StatBoostSpawnManagers)
        if (rule)
            rule->DeInitialize();
}

void StatBoostManager::SpawnBooster(const BaseStatBoostSpawnData& spawnData, bool force)
{
    if (m_DisableStatBoost)
        return;
    // Noted before the checks below, so a request that is then turned down still counts as the
    // last one.
    _lastRequestedSpawnDataForBoosters[spawnData.BoostType] = spawnData;

    const Ref<StatBooster> booster = _statBoosterDict.ValueOr(spawnData.BoostType);
    if (!booster)
        return Log::Error("[StatBoostManager] The scene has no {} booster.", EnumName(spawnData.BoostType));
    // An active booster refuses even a forced request; one that is merely lying out gives way to
    // force.
    if (booster->IsActivated || (booster->IsSpawned && !force))
        return;
    booster->SpawnBooster(spawnData);
    _currentlySpawnedBoosters.try_emplace(spawnData.BoostType, booster);
    OnBoosterSpawned.Raise(booster);
}

void StatBoostManager::KeepThroughReload()
{
    // Emptied first, so a call without a manager leaves no older records behind.
    s_Kept.clear();
    if (!Instance || !LevelManager::Instance)
        return;
    s_KeptChapter = static_cast<int>(LevelManager::Instance->CurrentChapterId());
    for (const Ref<StatBooster>& booster : Instance->m_StatBoosters) {
        const Kept kept{booster->Data.BoostType(), booster->IsActivated, booster->CountdownTimer,
                        booster->SpawnPointName(), booster->SecondsLeft()};
        // A booster lying out is found again by the name of its spot, so one without a name is not
        // kept. An active one needs no spot.
        if (booster->IsActivated || (booster->IsSpawned && !kept.spawnPoint.empty()))
            s_Kept.push_back(kept);
    }
}

void StatBoostManager::RestoreKept()
{
    // Taken out before the chapter is compared, so the records serve one start at most and are
    // discarded if the chapter differs.
    const std::vector<Kept> kept = std::exchange(s_Kept, {});
    if (!LevelManager::Instance || s_KeptChapter != static_cast<int>(LevelManager::Instance->CurrentChapterId()))
        return;
    for (const Kept& entry : kept) {
        const Ref<StatBooster> booster = _statBoosterDict.ValueOr(entry.type);
        if (!booster)
            continue;
        if (entry.activated) {
            booster->ResumeActivated(entry.secondsLeft);
            continue;
        }
        // Looked up by name below this object, because the transform of the former scene cannot be
        // reused.
        const Ref<Transform> spot = GetTransform()->FindDescendant(entry.spawnPoint);
        if (!spot)
            continue;
        BaseStatBoostSpawnData data{entry.type, entry.duration, spot};
        SpawnBooster(data, true);
        // Spawned with its full duration, then set to what was left: one of 30 seconds with 12
        // remaining goes on at 12.
        booster->ResumeCountdown(entry.secondsLeft);
    }
}

const BaseStatBoostSpawnData* StatBoostManager::GetLastRequestedSpawnDataForBooster(StatBoostType type) const
{
    return _lastRequestedSpawnDataForBoosters.Find(type);
}

void StatBoostManager::FireBoosterActivatedEvent(Ref<StatBooster> booster)
{
    // Both maps change before the events are raised, so a subscriber that asks already sees the
    // booster as active and no longer as spawned.
    _currentlySpawnedBoosters.erase(booster->Data.BoostType());
    CurrentlyActivatedBoosters.try_emplace(booster->Data.BoostType(), booster);
    OnBoosterActivated.Raise(booster);
    OnStatBoosterUpdated.Raise();
}

void StatBoostManager::FireBoosterDeActivatedEvent(Ref<StatBooster> booster)
{
    // Removed first, so subscribers no longer find it among the active boosters.
    CurrentlyActivatedBoosters.erase(booster->Data.BoostType());
    OnBoosterDeActivated.Raise(booster);
    OnStatBoosterUpdated.Raise();
}

void StatBoostManager::Validate(Problems& problems) const
{
    std::vector<StatBoostType> types;
    for (const Ref<StatBooster>& booster : m_StatBoosters)
        if (booster && !AddUnique(types, booster->Data.BoostType()))
            problems.Error("lists two {} boosters", EnumName(booster->Data.BoostType()));
}

} // namespace Pelanor::StatBoosters
