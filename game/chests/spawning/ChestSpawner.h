/*
 * Declares the component that owns a set of chest models and shows one of them at a time. The
 * shown model, its chest data and the save entry are set together by SpawnChestWithData and
 * cleared together by ReturnCurrentChestToPool. Pickup code reads the first two and listens to
 * OnChestSpawned, while ChestTimer tells the spawner when to roll again.
 */
#pragma once

#include "game/Prelude.h"
#include "game/data/areas/AreaId.h"

namespace Engine {
class ParticleSystem;
} // namespace Engine

namespace Pelanor {

class ChestModel;
class ChestTimer;
class PlayerXpToRarityData;
class TreasureChestData;
struct ChestPoolData;

/// A place in the world where a chest for the player's level appears. The save remembers which one stands there.
class ChestSpawner : public Component {
    ENGINE_TYPE(ChestSpawner, Component)

public:
    // These three keys are shared by all spawners, unlike SpawnedChestKey, which carries the
    // spawner's ID.
    static constexpr std::string_view LastActiveTimeKey = "LastActiveTime";
    static constexpr std::string_view AllowChestSpawnKey = "AllowChestSpawnKey";
    static constexpr std::string_view DroppedFreeChestKey = "DroppedFreeChest";
    static constexpr float SaveIntervalSeconds = 300;

    /// Restores the saved chest, or else rolls one if it is due.
    void HandleChestSpawn();
    void SpawnChestBasedOnPlayerXp();
    void TestSpawnChest() { SpawnChestBasedOnPlayerXp(); }
    void ForceSpawnChest();
    void DropFreeChest();
    // Does nothing for a null chest or one without a model in the pool. Pass processPity as false
    // for a chest whose spawn was counted before.
    void SpawnChestWithData(Ref<TreasureChestData> chest, bool processPity);
    void ReturnCurrentChestToPool();
    static void SetTutorialStateAsCompleted();

    /// By the save, so also before the chest is shown.
    bool HasChestOnSpawner() const;
    bool IsParentAreaUnlocked() const;
    bool CanSpawnNewChest() const;
    Ref<TreasureChestData> GetChestDataForXpLevel(int xpLevel) const;
    const ChestPoolData* GetCurrentPoolData() const;
    Ref<TreasureChestData> FindChestDataByID(std::string_view key) const;
    void SetChestData(Ref<TreasureChestData> chest) { CurrentSpawnedChestData = chest; }
    void ClearChestData() { CurrentSpawnedChestData = nullptr; }

    Ref<ChestModel> SpawnedChest() const { return _spawnedChest; }
    Ref<Transform> GetFocusCameraTransform() const { return m_FocusCameraTransform; }
    const std::string& UniqueSpawnerID() const { return m_UniqueSpawnerID; }
    std::string SpawnedChestKey() const { return "ChestSpawner_" + m_UniqueSpawnerID; }
    std::string SpawnedChestTimeKey() const { return "ChestSpawnerTime_" + m_UniqueSpawnerID; }

    Pelanor::AreaId AreaId;
    Ref<TreasureChestData> CurrentSpawnedChestData;
    /// Also for a restored chest.
    Event<> OnChestSpawned;

private:
    void Start() override;
    bool LoadSavedChest();
    bool ShouldRerollChest() const;
    void AttemptInitialSpawn();
    const ChestPoolData* PoolFor(int xpLevel) const;
    Ref<ChestModel> GetChestFromPool(const TreasureChestData& chest) const;
    void ActivateChest();
    void ProcessSpawnPity(Ref<TreasureChestData> spawnedChest);
    void SaveChestState() const;
    void ClearSavedChestState() const;
    void SaveLastActiveTime();

    // Part of the save keys for the chest, its timer and its pity counters. Two spawners with the
    // same ID would share all three, and a changed ID loses the saved state.
    std::string m_UniqueSpawnerID;
    std::vector<Ref<ChestModel>> m_ChestPool;
    Ref<PlayerXpToRarityData> m_XpToRarityData;
    Ref<ChestTimer> m_ChestTimer;
    Ref<TreasureChestData> m_FreeTierChestData;
    bool m_ShowTutorialForThisSpawner = false;
    Ref<Transform> m_FocusCameraTransform;
    Ref<ParticleSystem> m_ParticleSystem;
    Ref<ParticleSystem> m_ChestParticle;

    // Null while no chest is shown. CanSpawnNewChest goes by this, HasChestOnSpawner by the save.
    Ref<ChestModel> _spawnedChest;
};

} // namespace Pelanor
