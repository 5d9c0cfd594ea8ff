#pragma once

#include "game/dungeons/DungeonRun.h"
#include "game/dungeons/IDungeonZone.h"
#include "game/world/zones/EnemySpawnZone.h"

namespace Pelanor {

class Currency;
namespace Characters::Enemy {
class DroppableItemContainer;
}
using Characters::Enemy::DroppableItemContainer;
namespace Characters::Enemy {
class EnemyEntityData;
}
using Characters::Enemy::EnemyEntityData;

namespace Dungeon {

class DungeonEnemyEntityData;

/// Spawns a fixed number of one enemy, at once or in announced batches, each carrying its share of the run's rewards.
class DungeonEnemyZone : public EnemySpawnZone, public IDungeonZone {
    ENGINE_TYPE(DungeonEnemyZone, EnemySpawnZone)

public:
    static constexpr int FallbackSingleDropCount = 5;
    static constexpr float MarkerGroundOffset = 0.03f, MarkerGroundProbeHeight = 2;

    int Count() const override { return m_PoolKey ? std::max(m_Count, 0) : 0; }
    bool IsBoss() const override;
    int RegularWeight() const override;
    int PrimaryWeight() const override;
    std::vector<Ref<Entity>> LivingEnemies() const override { return m_Entities; }
    Ref<ObjectPoolKey> PoolKey() const { return m_PoolKey; }
    Ref<EnemyEntityData> EnemyData() const;
    /// None when the enemy is not a dungeon's.
    Ref<DungeonEnemyEntityData> DungeonEnemyData() const;
    bool SpawnAtStart() const { return m_SpawnAtStart; }
    bool IsCleared() const { return _isCleared; }
    int NextBatchCount() const;

    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    void BeginSpawning();
    static void AddCurrencyDrop(std::vector<DroppableItemContainer>& drops, Ref<EnemyEntityData> enemyData,
                                Ref<Currency> currency, int64_t amount);
    void PickSpawnPoses(int count, std::vector<Pose>& poses);
    static void ShowSpawnMarker(const Pose& pose, bool isBoss);

    void Validate(Problems& problems) const override;
    void OnEntityDied(Ref<Entity> entity) override;
    void OnAllEntitiesDeath() override;

private:
    void OnCreate() override;

protected:
    void ConfigureSpawnedEntity(Ref<EnemyEntity> enemyEntity) override;

private:
    void Start() override;
    void OnDestroy() override;

    Routine SpawnBatch(std::shared_ptr<DungeonRun> run);
    void StartBatch(std::shared_ptr<DungeonRun> run);
    Vec3 RandomPointAtOwnHeight() const;
    void MarkCleared();

    /// Scratch for picking poses, shared by every zone: all of them run on the main loop.
    static inline std::vector<PointWithRotation> FreePoints;
    OptionalRef<ObjectPoolKey> m_PoolKey;
    int m_Count = 1;
    /// 0 spawns all at once.
    int m_BatchSize = 0;
    bool m_SpawnAtStart = true;

    /// Its own, so that a late kill cannot count for a run that has begun since.
    std::shared_ptr<DungeonRun> _run;
    OrderedMap<Ref<Entity>, DungeonRun::Share> _sharesByEntity;
    std::vector<Pose> _batchPoses;
    int _nextSpawnIndex = 0;
    RoutineHandle _nextBatchHandle;
    bool _hasStartedSpawning = false;
    bool _isCleared = false;

public:
    Event<Ref<DungeonEnemyZone>> Cleared;
};

} // namespace Dungeon

using Dungeon::DungeonEnemyZone;

} // namespace Pelanor
