/*
 * Decides which chest stands on a spawner, shows its model and keeps the choice in the save. On
 * start it restores the saved chest, rerolls it after a long absence, or rolls a first one if the
 * timer allows; later rolls come from the timer's event. Restored, rolled and free chests all pass
 * through SpawnChestWithData, and ReturnCurrentChestToPool undoes its work. Rolls depend on the
 * player's level and on pity counters kept for each spawner.
 */
#include "game/chests/spawning/ChestSpawner.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "framework/save/SaveSystem.h"
#include "game/chests/carrying/ChestModel.h"
#include "game/chests/slots/TreasureChestData.h"
#include "game/chests/spawning/ChestTimer.h"
#include "game/data/areas/AreaManager.h"
#include "game/data/chance/ChestPoolData.h"
#include "game/data/chance/PityManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/time/SavedTicks.h"

namespace Pelanor {

REGISTER(ChestSpawner, m_UniqueSpawnerID, m_ChestPool, m_XpToRarityData, m_ChestTimer, m_FreeTierChestData,
         m_ShowTutorialForThisSpawner, m_FocusCameraTransform, m_ParticleSystem, m_ChestParticle, AreaId);

void ChestSpawner::Start()
{
    m_FocusCameraTransform->SetObjectActive(false);
    m_ChestTimer->OnChestRespawnTimeReached.Subscribe(this, &ChestSpawner::SpawnChestBasedOnPlayerXp);
    HandleChestSpawn();
    // The first call falls on the next frame, after every spawner started with this one has measured the absence.
    CallEvery(0, SaveIntervalSeconds, &ChestSpawner::SaveLastActiveTime);
}

void ChestSpawner::HandleChestSpawn()
{
    if (!LoadSavedChest())
        AttemptInitialSpawn();
}

bool ChestSpawner::LoadSavedChest()
{
    // A tutorial spawner ignores its saved chest until SetTutorialStateAsCompleted has set the
    // flag.
    if ((m_ShowTutorialForThisSpawner && !SaveSystem::GetBool(AllowChestSpawnKey)) || !HasChestOnSpawner())
        return false;
    // The reroll goes through the usual timer check. The result is true even if nothing was
    // spawned, so the caller makes no second attempt.
    if (ShouldRerollChest()) {
        ClearSavedChestState();
        SpawnChestBasedOnPlayerXp();
        return true;
    }
    const Ref<TreasureChestData> chest = FindChestDataByID(SaveSystem::GetString(SpawnedChestKey()));
    if (!chest)
        return false;
    // Pity was already counted when this chest was first spawned, so restoring it must not count
    // again.
    SpawnChestWithData(chest, false);
    return true;
}

bool ChestSpawner::ShouldRerollChest() const
{
    // A missing stamp reads as -1 and never causes a reroll. With a reroll time of 2 hours, a
    // stamp exactly 2 hours old rerolls and one of 1 hour 59 minutes does not. The stamp is
    // renewed every 300 seconds, so the measured absence can be up to about five minutes too long.
    const int64_t lastActive = SavedTicks::Read(LastActiveTimeKey, -1);
    return lastActive >= 0 &&
           Clock::UtcNow() - DateTime::FromTicks(lastActive) >= m_XpToRarityData->m_RespawnRerollTime.TimeSpan();
}

void ChestSpawner::AttemptInitialSpawn()
{
    if ((!m_ShowTutorialForThisSpawner || SaveSystem::GetBool(DroppedFreeChestKey)) &&
        m_ChestTimer->GetRemainingTime() <= 0)
        SpawnChestBasedOnPlayerXp();
}

void ChestSpawner::SpawnChestBasedOnPlayerXp()
{
    if (!CanSpawnNewChest())
        return;
    ReturnCurrentChestToPool();
    if (const Ref<TreasureChestData> chest =
            GetChestDataForXpLevel(PlayerLevelManager::Instance->CurrentPlayerXPLevel()))
        SpawnChestWithData(chest, true);
    else
        Log::Error("No valid chest data for player XP level.");
}

void ChestSpawner::ForceSpawnChest()
{
    // Stopping the timer brings the time left to 0, which CanSpawnNewChest demands. A chest
    // already standing here still blocks the spawn.
    m_ChestTimer->ResetTimer();
    SpawnChestBasedOnPlayerXp();
}

void ChestSpawner::DropFreeChest()
{
    // Emptied first: two models must never stand on one spawner.
    ReturnCurrentChestToPool();
    SpawnChestWithData(m_FreeTierChestData, true);
}

void ChestSpawner::SetTutorialStateAsCompleted()
{
    SaveSystem::SetBool(AllowChestSpawnKey, true);
    SaveSystem::SetBool(DroppedFreeChestKey, true);
    SaveSystem::Save();
}

const ChestPoolData* ChestSpawner::PoolFor(int xpLevel) const
{
    // Picks the highest level in the map that the player has reached, or the lowest one if none is
    // reached. With entries for 3, 5 and 10, level 7 gets the pool of 5 and level 1 the pool of 3.
    // Only an empty map gives null.
    std::optional<int> lowest, reached;
    for (const auto& [level, pool] : m_XpToRarityData->m_PlayerXpToRarityMap) {
        lowest = std::min(lowest.value_or(level), level);
        if (level <= xpLevel)
            reached = std::max(reached.value_or(level), level);
    }
    return lowest ? m_XpToRarityData->m_PlayerXpToRarityMap.Find(reached.value_or(*lowest)) : nullptr;
}

const ChestPoolData* ChestSpawner::GetCurrentPoolData() const
{
    return PoolFor(PlayerLevelManager::Instance->CurrentPlayerXPLevel());
}

Ref<TreasureChestData> ChestSpawner::GetChestDataForXpLevel(int xpLevel) const
{
    const ChestPoolData* pool = PoolFor(xpLevel);
    if (!pool)
        return nullptr;
    // The roll stands unless another chest of the pool is due by pity. The +1 counts the present
    // spawn: with a pity count of 10, nine misses make the tenth spawn that chest. If several are
    // due, the first in the pity list wins and the others stay due.
    const Ref<TreasureChestData> rolled = pool->GetRandom();
    for (const auto& [chest, pityCount] : pool->m_PityData) {
        const int misses =
            PityManager::Instance->GetPityValue(m_XpToRarityData->GetSpawnPityKey(chest, m_UniqueSpawnerID));
        if (chest != rolled && misses + 1 >= pityCount && pool->ContainsChest(chest))
            return chest;
    }
    return rolled;
}

void ChestSpawner::ProcessSpawnPity(Ref<TreasureChestData> spawnedChest)
{
    const ChestPoolData* pool = GetCurrentPoolData();
    if (!pool)
        return;
    for (const ChestSpawnPityData& entry : pool->m_PityData) {
        const std::string key = m_XpToRarityData->GetSpawnPityKey(entry.m_ChestData, m_UniqueSpawnerID);
        if (entry.m_ChestData == spawnedChest)
            PityManager::Instance->ResetPityValue(key);
        else
            PityManager::Instance->IncrementPityValue(key);
    }
}

void ChestSpawner::SpawnChestWithData(Ref<TreasureChestData> chest, bool processPity)
{
    if (!chest)
        return;
    _spawnedChest = GetChestFromPool(*chest);
    if (!_spawnedChest)
        return;
    ActivateChest();
    // Must be set before SaveChestState, which reads the key from it, and before the event, in
    // which a pickup handler may already start the flight and read both the model and this data.
    CurrentSpawnedChestData = chest;
    if (processPity)
        ProcessSpawnPity(chest);
    SaveChestState();
    OnChestSpawned.Raise();
}

Ref<ChestModel> ChestSpawner::GetChestFromPool(const TreasureChestData& chest) const
{
    return ChestModel::Find(m_ChestPool, chest.Key());
}

void ChestSpawner::ActivateChest()
{
    const Ref<Transform> model = _spawnedChest->GetTransform();
    // The last pickup left this model at the player's holder, so its pose is reset before it is
    // shown again.
    model->SetLocalPosition(Vec3(0));
    model->SetLocalEuler(Vec3(0));
    model->SetObjectActive(true);
    Tween::Scale(model, 1, 0.3f).From(0).SetEase(Ease::OutBack);
    m_ParticleSystem->Restart();
    m_ChestParticle->Play();
}

void ChestSpawner::ReturnCurrentChestToPool()
{
    // Harmless on an empty spawner: the model part is skipped and the rest only clears what is
    // left. The scale is put back because a flight ends at the holder's scale.
    if (const Ref<ChestModel> model = std::exchange(_spawnedChest, nullptr)) {
        model->GetTransform()->SetLocalScale(1);
        model->SetObjectActive(false);
    }
    m_ChestParticle->Stop();
    ClearChestData();
    ClearSavedChestState();
}

bool ChestSpawner::HasChestOnSpawner() const { return SaveSystem::HasKey(SpawnedChestKey()); }

bool ChestSpawner::IsParentAreaUnlocked() const { return AreaManager::Instance->IsUnlocked(AreaId); }

bool ChestSpawner::CanSpawnNewChest() const { return !_spawnedChest && m_ChestTimer->CanSpawnChestNow(); }

Ref<TreasureChestData> ChestSpawner::FindChestDataByID(std::string_view key) const
{
    const Ref<ChestModel> model = ChestModel::Find(m_ChestPool, key);
    return model ? model->TreasureChestData() : nullptr;
}

void ChestSpawner::SaveChestState() const
{
    SaveSystem::SetString(SpawnedChestKey(), CurrentSpawnedChestData->Key());
    SavedTicks::Write(SpawnedChestTimeKey(), Clock::UtcNow().ticks);
    SaveSystem::Save();
}

void ChestSpawner::ClearSavedChestState() const
{
    SaveSystem::DeleteKey(SpawnedChestKey());
    SaveSystem::DeleteKey(SpawnedChestTimeKey());
    SaveSystem::Save();
}

void ChestSpawner::SaveLastActiveTime()
{
    // All spawners write this one key, so it tells when the game last ran, not when a given
    // spawner was used.
    SavedTicks::Write(LastActiveTimeKey, Clock::UtcNow().ticks);
    SaveSystem::Save();
}

} // namespace Pelanor
