#pragma once

#include "engine/core/DateTime.h"
#include "engine/text/LocalizedString.h"
#include "game/world/zones/EnemySpawnZone.h"
#include "game/world/zones/IRespawnKeyOwner.h"

namespace Engine {
class Text;
}

namespace Pelanor {

class ICollectibleItemData;

ENGINE_ENUM(SpawnType, Regular = 0, Timed = 1);

/// A snapshot of a zone's spawn settings.
class PreyZoneSpawnConfig {
public:
    PreyZoneSpawnConfig(Ref<ObjectPoolKey> regularObjectPoolKey, int regularCount, int extraCount, bool canRespawn,
                        bool hasTimeUnit, Ref<ObjectPoolKey> timedObjectPoolKey, int timedObjectCount,
                        float spawnCheckDelay, int timedRespawnInterval)
        : m_RegularObjectPoolKey(regularObjectPoolKey), m_RegularCount(regularCount), m_ExtraCount(extraCount),
          m_SpawnCheckDelay(spawnCheckDelay), m_CanRespawn(canRespawn), m_HasTimeUnit(hasTimeUnit),
          m_TimedObjectPoolKey(timedObjectPoolKey), m_TimedObjectCount(timedObjectCount),
          m_TimedRespawnInterval(timedRespawnInterval)
    {}

    Ref<ObjectPoolKey> RegularObjectPoolKey() const { return m_RegularObjectPoolKey; }
    int RegularCount() const { return m_RegularCount; }
    int ExtraCount() const { return m_ExtraCount; }
    float SpawnCheckDelay() const { return m_SpawnCheckDelay; }
    bool CanRespawn() const { return m_CanRespawn; }
    bool HasTimeUnit() const { return m_HasTimeUnit; }
    Ref<ObjectPoolKey> TimedObjectPoolKey() const { return m_TimedObjectPoolKey; }
    int TimedObjectCount() const { return m_TimedObjectCount; }
    int TimedRespawnInterval() const { return m_TimedRespawnInterval; }

private:
    Ref<ObjectPoolKey> m_RegularObjectPoolKey;
    int m_RegularCount;
    int m_ExtraCount;
    float m_SpawnCheckDelay;
    bool m_CanRespawn;
    bool m_HasTimeUnit;
    Ref<ObjectPoolKey> m_TimedObjectPoolKey;
    int m_TimedObjectCount;
    int m_TimedRespawnInterval;
};

/// Keeps a population alive. Regular units come back after some game time; timed ones each have a slot whose respawn
/// time is saved, so that the wait runs on while the game is closed.
class PreyZone : public EnemySpawnZone, public IRespawnKeyOwner {
    ENGINE_TYPE(PreyZone, EnemySpawnZone)

public:
    bool IsTimed() const { return m_SpawnType == SpawnType::Timed; }
    const std::vector<Ref<PreyZone>>& ConnectedPreyZones() const { return m_ConnectedPreyZones; }
    PreyZoneSpawnConfig GetSpawnConfig() const;
    std::string GetPrimaryEnemyName() const;

    // Regular units

    void SpawnRegularUnits();
    void ResetDefaultPreyZone() { m_RegularObjectPoolKey = nullptr; }

    // Timed units

    /// Fills every empty slot now, whatever its saved time.
    void ForceSpawnTimedUnits() { SpawnTimedUnits(m_TimedObjectCount); }
    void SpawnTimedUnit() { ForceSpawnTimedUnits(); }
    void SpawnTimedUnits(int count);
    /// Creatures that still live count as regular units from then on.
    void ReplaceTimedUnit(Ref<ObjectPoolKey> objectPoolKey, int count);
    void SetTimedUnitSpawnInterval(int interval) { m_TimedRespawnInterval = interval; }
    bool HasTimedUnitWaitingForRespawn() const;
    /// Formed from the zone's place among its siblings: reordering them breaks saves.
    std::string GetRespawnKey(int index) const;
    bool HasRespawnKey() const override { return IsTimed(); }

    // These reach the connected zones too.

    /// Makes everything that is waiting due. The deletions reach the disk with the next save.
    void ResetPreyZoneTime();
    static void ResetAllPreyZoneTime();
    void SetEntitiesAsQuestTarget(bool value);
    void SetExtraDroppableItemSO(Ref<ICollectibleItemData> droppableItemSo);
    void SetSpawnTimeMultiplier(float multiplier);

    // Authoring

    void UpdateName();
    /// With -1, as many as the zone can hold.
    void CreateSpawnPositions(int numbers = -1);
    /// Chains stay one level deep: the connected zones lose connected zones of their own.
    void OnConnectedPreyZoneChange();
    /// Whether the zone may list connected zones: only a zone without a parent may.
    bool ShowConnectedPreyZones();
    void Validate(Problems& problems) const override;

    void OnEntityDied(Ref<Entity> entity) override;

protected:
    void Start() override;

private:
    void Update() override { CheckSpawnLogic(); }

protected:
    virtual void CheckSpawnLogic();
    virtual bool CanSpawnReadyTimedUnits() const { return true; }
    void OnEntityAdded(Ref<EnemyEntity> enemyEntity) override;
    void OnEntitySpawned(Ref<EnemyEntity> enemyEntity) override;

    int LivingTimedUnitCount() const { return Count(_timedEntities); }

    SpawnType m_SpawnType = SpawnType::Regular;
    OptionalRef<ObjectPoolKey> m_RegularObjectPoolKey;
    int m_Count = 0;
    /// The random extra stays below this.
    int m_ExtraCount = 0;
    float m_SpawnCheckDelay = 0;
    bool m_CheckForPlayerInsideWhenRespawn = false;
    OptionalRef<ObjectPoolKey> m_TimedObjectPoolKey;
    int m_TimedObjectCount = 0;
    int m_TimedRespawnInterval = 0;
    bool m_ResetAllTimersOnLastDeath = false;
    OptionalRef<Text> m_SpawnTimerTextPrefix;
    OptionalRef<Text> m_SpawnTimerText;
    LocalizedString m_PreSpawnStr;
    std::vector<Ref<Entity>> _timedEntities;
    bool m_CanRespawn = true;
    OrderedMap<Ref<Entity>, int> _entityToSlotIndex;
    OrderedMap<int, Ref<Entity>> _slotToEntityIndex;
    /// Oldest first.
    std::vector<float> _regularUnitKilledTime;
    int _frameCounter = 0;
    OptionalRef<ICollectibleItemData> m_ExtraDroppableItemSo;

public:
    float SpawnTimeMultiplier = 1;

protected:
    bool m_AllEntitiesAreQuestTarget = false;
    OptionalRef<PreyZone> m_ParentPreyZone;
    std::vector<Ref<PreyZone>> m_ConnectedPreyZones;
    bool m_SkipAutoSpawn = false;

private:
    void CheckRegularUnits();
    void CheckTimedUnits();
    void BuildRespawnTimeCache();
    void EnsureRespawnTimeCache(int slot);
    bool IsSlotOccupied(int slot) const { return _slotToEntityIndex.contains(slot); }
    bool IsSlotDue(int slot);
    void CollectDueSlots();
    bool SpawnIntoSlot(int slot);
    void FillSlots(const std::vector<int>& slots);
    void SaveRespawnTime(int slot, DateTime time);
    void ClearRespawnTime(int slot);
    float TimedWait() const { return SpawnTimeMultiplier * static_cast<float>(m_TimedRespawnInterval); }
    std::optional<DateTime> LatestPendingTime() const;
    void RefreshCountdown();
    void HideCountdown();
    void ApplyExtraDrop(EnemyEntity& enemy) const;

    std::vector<std::string> _cachedRespawnKeys;
    /// A slot with no pending respawn holds the smallest time.
    std::vector<DateTime> _cachedRespawnTimes;
    bool _respawnTimeCacheValid = false;
    std::vector<int> _timedSlotsToSpawn;

public:
    // Inspector layout
    static constexpr std::string_view FOLDOUT_REGULAR_UNIT = "Regular Unit";
    static constexpr std::string_view FOLDOUT_TIMED_UNIT = "Timed Unit";
};

/// Spawns one zone's regular units whenever another zone is cleared.
class PreyZoneChainTrigger : public Component {
    ENGINE_TYPE(PreyZoneChainTrigger, Component)

    void OnEnable() override;
    void OnDisable() override;

    Ref<PreyZone> m_TriggerZone;
    Ref<PreyZone> m_ActivateZone;
};

} // namespace Pelanor
