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
struct PreyZoneSpawnConfig {
    Ref<ObjectPoolKey> RegularObjectPoolKey;
    int RegularCount = 0;
    int ExtraCount = 0;
    bool CanRespawn = true;
    bool HasTimeUnit = false;
    Ref<ObjectPoolKey> TimedObjectPoolKey;
    int TimedObjectCount = 0;
    float SpawnCheckDelay = 0;
    int TimedRespawnInterval = 0;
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
    void Validate(Problems& problems) const override;

    float SpawnTimeMultiplier = 1;

protected:
    void Start() override;
    void Update() override { CheckSpawnLogic(); }
    virtual void CheckSpawnLogic();
    virtual bool CanSpawnReadyTimedUnits() const { return true; }
    void OnEntityAdded(Ref<EnemyEntity> enemyEntity) override;
    void OnEntitySpawned(Ref<EnemyEntity> enemyEntity) override;
    void OnEntityDied(Ref<Entity> entity) override;

    int LivingTimedUnitCount() const { return Count(_entityToSlotIndex); }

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
    bool m_CanRespawn = true;
    OptionalRef<ICollectibleItemData> m_ExtraDroppableItemSo;
    bool m_AllEntitiesAreQuestTarget = false;
    std::vector<Ref<PreyZone>> m_ConnectedPreyZones;
    bool m_SkipAutoSpawn = false;

private:
    struct Slot {
        std::string key;
        std::optional<DateTime> respawnTime;
    };

    void CheckRegularUnits();
    void CheckTimedUnits();
    void BuildSlots();
    void EnsureSlots();
    bool IsOccupied(int slot) const;
    std::vector<int> DueSlots() const;
    bool SpawnIntoSlot(int slot);
    void FillSlots(const std::vector<int>& slots);
    void SetRespawnTime(int slot, std::optional<DateTime> time);
    float TimedWait() const { return SpawnTimeMultiplier * static_cast<float>(m_TimedRespawnInterval); }
    std::optional<DateTime> LatestPendingTime() const;
    void RefreshCountdown();
    void ApplyExtraDrop(EnemyEntity& enemy) const;

    std::vector<Slot> _slots;
    OrderedMap<Ref<Entity>, int> _entityToSlotIndex;
    /// Oldest first.
    std::vector<float> _regularUnitKilledTime;
    int _frameCounter = 0;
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
