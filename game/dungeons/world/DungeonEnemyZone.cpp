/*
 * Spawns the enemies of one pool key, at once or batch by batch, and gives each its share of the
 * run's rewards. Start or BeginSpawning opens the first batch, and OnAllEntitiesDeath opens the
 * next while enemies are still to come. _nextSpawnIndex ties these steps together:
 * ConfigureSpawnedEntity advances it per enemy, NextBatchCount sizes a batch from it, and the zone
 * is cleared when it has reached Count() and the last batch is dead. Kills and clearing are
 * reported to the zone's own _run.
 */
#include "game/dungeons/world/DungeonEnemyZone.h"

#include "engine/content/Register.h"
#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "game/boot/layers/GameLayerTag.h"
#include "game/data/currencies/Currency.h"
#include "game/data/pools/ObjectPoolKey.h"
#include "game/data/pools/ObjectPoolLibrary.h"
#include "game/dungeons/DungeonEnemyEntityData.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/world/DungeonRoom.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/projectiles/ProjectileImpactTelegraph.h"

namespace Pelanor::Dungeon {

REGISTER(DungeonEnemyZone, m_PoolKey, m_Count, m_BatchSize, m_SpawnAtStart);

// Walks from the pool key to its prefab, to the enemy on it and to that enemy's data. A gap at any
// step gives null, which IsBoss and both weights turn into false or 0.
Ref<EnemyEntityData> DungeonEnemyZone::EnemyData() const
{
    const Ref<SceneObject> prefab = m_PoolKey ? m_PoolKey->Prefab.Get() : nullptr;
    const Ref<EnemyEntity> enemy = prefab ? prefab->GetComponent<EnemyEntity>() : nullptr;
    return enemy ? enemy->m_EnemyData : nullptr;
}

bool DungeonEnemyZone::IsBoss() const
{
    const Ref<EnemyEntityData> data = EnemyData();
    return data && data->m_IsBossEntity;
}

Ref<DungeonEnemyEntityData> DungeonEnemyZone::DungeonEnemyData() const
{
    return EnemyData().As<DungeonEnemyEntityData>();
}

int DungeonEnemyZone::RegularWeight() const
{
    const Ref<DungeonEnemyEntityData> data = DungeonEnemyData();
    return data ? data->RegularWeight() : 0;
}

int DungeonEnemyZone::PrimaryWeight() const
{
    const Ref<DungeonEnemyEntityData> data = DungeonEnemyData();
    return data ? data->PrimaryWeight() : 0;
}

// With 7 enemies and a batch size of 3 this gives 3, 3 and 1, as _nextSpawnIndex goes 0, 3, 6.
int DungeonEnemyZone::NextBatchCount() const
{
    const int remaining = Count() - _nextSpawnIndex;
    return m_BatchSize > 0 ? std::min(m_BatchSize, remaining) : remaining;
}

void DungeonEnemyZone::OnCreate()
{
    Base::OnCreate();
    LoadedZones.push_back(this);
    _run = DungeonManager::Instance->CurrentRun();
}

void DungeonEnemyZone::OnDestroy()
{
    _nextBatchHandle.Stop();
    // Sweeps out null entries along with this zone.
    std::erase_if(LoadedZones, [this](const Ref<IDungeonZone>& zone) { return !zone || &*zone == this; });
}

void DungeonEnemyZone::Start()
{
    _run = DungeonManager::Instance->GetOrCreateCurrentRun();
    if (!_run)
        Log::Warning("[DungeonEnemyZone] '{}' started outside a dungeon; enemies use default data and drop nothing.",
                     Name());
    // An empty zone has no death to wait for, so it clears itself here. Otherwise a room or wave
    // that holds it would never finish.
    if (Count() == 0)
        return MarkCleared();
    // The exchange marks spawning as begun, so a later BeginSpawning does nothing. The count is
    // read once because _nextSpawnIndex moves as enemies are configured, and asking again on each
    // pass would shrink it.
    if (m_SpawnAtStart && !std::exchange(_hasStartedSpawning, true))
        for (int left = NextBatchCount(); left > 0; --left)
            SpawnEntityInProperPlace(m_PoolKey);
}

void DungeonEnemyZone::BeginSpawning()
{
    if (_hasStartedSpawning || _isCleared || Count() == 0)
        return;
    _hasStartedSpawning = true;
    _run = DungeonManager::Instance->GetOrCreateCurrentRun();
    if (!_run || _run->IsInRun())
        StartBatch(_run);
}

void DungeonEnemyZone::StartBatch(std::shared_ptr<DungeonRun> run)
{
    // The handle lets OnDestroy stop a batch that is still waiting between its markers and its
    // enemies.
    _nextBatchHandle = StartRoutine(SpawnBatch(std::move(run)));
}

// Announces a batch, waits, then spawns it. The poses are picked before the wait and kept in
// _batchPoses, so each enemy appears at the pose its marker announced. Holding the run by value
// keeps it alive across the waits.
Routine DungeonEnemyZone::SpawnBatch(std::shared_ptr<DungeonRun> run)
{
    co_await NextFrame();
    PickSpawnPoses(NextBatchCount(), _batchPoses);
    for (const Pose& pose : _batchPoses)
        ShowSpawnMarker(pose, IsBoss());
    co_await Seconds(DungeonManager::Instance->SpawnPauseSeconds());
    // The run may have ended or been replaced during the wait, and then the batch is dropped. With
    // no run on either side the comparison holds and the enemies still appear.
    if (run != DungeonManager::Instance->CurrentRun() || (run && !run->IsInRun()))
        co_return;
    for (const Pose& pose : _batchPoses)
        SpawnEntity(m_PoolKey, pose.position, pose.rotation);
}

// Uses up the free authored points first and random places after them. With 5 wanted and 3 points
// free, indices 0 to 2 take the shuffled points, while 3 and 4 get a random position and yaw.
void DungeonEnemyZone::PickSpawnPoses(int count, std::vector<Pose>& poses)
{
    poses.clear();
    if (count < 1)
        return;
    if (m_EntityUsesZonePositionAndRotation)
        return poses.assign(count, {GetTransform()->Position(), GetTransform()->Rotation()});

    // The scratch list is refilled on every call because another zone may have used it last.
    // Working on a copy also leaves the authored points in their order.
    FreePoints = m_SpawnPoints.m_Points;
    std::erase_if(FreePoints, [this](const PointWithRotation& point) { return IsSpawnPointOccupied(point); });
    Random::Shuffle(FreePoints);

    for (int i = 0; i < count; ++i) {
        const bool hasPoint = InRange(FreePoints, i);
        Vec3 position = hasPoint ? GetTransform()->TransformPoint(FreePoints[i].Position) : RandomPointAtOwnHeight();
        const float yaw = hasPoint ? FreePoints[i].Rotation : Random::Range(0.f, 360.f);
        // If sampling finds nothing within the radius the position stays as it was, so no pose is
        // lost and the batch keeps its size.
        if (m_SampleSpawnPositionOnNavMesh)
            position = Navigation::Sample(position, m_SpawnNavMeshSampleRadius).value_or(position);
        poses.push_back({position, glm::angleAxis(glm::radians(yaw), Vec3(0, 1, 0))});
    }
}

// The base zone's random point counts the zone's height twice; a batch stands at the zone's own height.
Vec3 DungeonEnemyZone::RandomPointAtOwnHeight() const
{
    Vec3 point = GetRandomPos();
    point.y = GetTransform()->Position().y;
    return point;
}

void DungeonEnemyZone::ShowSpawnMarker(const Pose& pose, bool isBoss)
{
    Vec3 position = pose.position;
    const DungeonManager& manager = *DungeonManager::Instance;
    const Ref<ObjectPoolKey> key = manager.SpawnMarkerPoolKey();
    const Ref<SceneObject> marker = key ? ObjectPoolLibrary::Instance->GetPooledItem(key) : nullptr;
    // The marker is optional: without one the batch still spawns, only unannounced.
    if (!marker)
        return;
    const Vec3 up(0, 1, 0);
    // For a pose at height 10 the ray runs from 12 down to 8. Without a hit the marker keeps the
    // pose's own height.
    if (const auto ground = Physics::Raycast({position + up * MarkerGroundProbeHeight, -up},
                                             2 * MarkerGroundProbeHeight, GameLayerTag::Instance->GroundLayerMask()))
        position = ground->point;
    marker->GetTransform()->SetPose(position + up * MarkerGroundOffset, Quat(1, 0, 0, 0));
    // The telegraph gets the same pause that SpawnBatch waits, so it runs out as the enemies
    // appear.
    if (const Ref<ProjectileImpactTelegraph> telegraph = marker->GetComponent<ProjectileImpactTelegraph>())
        telegraph->Play(manager.SpawnPauseSeconds(),
                        isBoss ? manager.BossSpawnMarkerRadius() : manager.SpawnMarkerRadius());
}

void DungeonEnemyZone::ConfigureSpawnedEntity(Ref<EnemyEntity> enemyEntity)
{
    enemyEntity->ApplyRuntimeTier(_run ? _run->EnemyTier : EntityTier::Default);
    DungeonRun::Share share;
    // The share depends on the enemy's index, so it must be read before the increment: the first
    // enemy is 0, the last Count() - 1.
    if (_run)
        _run->GetShare(this, _nextSpawnIndex, share.regular, share.primary);
    ++_nextSpawnIndex;

    std::vector<DroppableItemContainer>& drops = enemyEntity->RuntimeData.DroppableItems;
    // Emptied with or without a run, which is why an enemy outside a dungeon drops nothing.
    drops.clear();
    if (_run) {
        AddCurrencyDrop(drops, enemyEntity->m_EnemyData, _run->Dungeon->RegularRewardCurrency(), share.regular);
        AddCurrencyDrop(drops, enemyEntity->m_EnemyData, _run->Dungeon->PrimaryRewardCurrency(), share.primary);
    }
    _sharesByEntity[enemyEntity] = share;
}

void DungeonEnemyZone::AddCurrencyDrop(std::vector<DroppableItemContainer>& drops, Ref<EnemyEntityData> enemyData,
                                       Ref<Currency> currency, int64_t amount)
{
    if (amount < 1 || !currency)
        return;
    // The fallback split has no bundles: an amount of 3 gives 3 singles, and 40 gives 5.
    int singles = static_cast<int>(std::min<int64_t>(amount, FallbackSingleDropCount)), bundles = 0;
    if (enemyData) {
        const auto& authored = enemyData->DroppableItemList;
        const auto custom = std::ranges::find_if(
            authored, [&](const auto& entry) { return entry.UseCustomDrop() && entry.GetCurrency() == currency; });
        if (custom != authored.end() && custom->m_SingleDropCount + custom->m_BundleDropCount > 0) {
            const int ownSingles = std::max(0, custom->m_SingleDropCount);
            const int ownBundles = std::max(0, custom->m_BundleDropCount);
            // A bundle counts as ten. An authored split of 2 singles and 3 bundles needs 32, so it
            // is used for an amount of 40, while 20 keeps the fallback.
            if (ownBundles * 10 + ownSingles <= amount)
                std::tie(singles, bundles) = std::pair(ownSingles, ownBundles);
        }
    }
    DroppableItemContainer& drop = drops.emplace_back(currency, amount);
    drop.SetUseCustomDrop(true);
    drop.SetCustomDropValues(singles, bundles, 0);
}

void DungeonEnemyZone::OnEntityDied(Ref<Entity> entity)
{
    if (_sharesByEntity.contains(entity)) {
        const DungeonRun::Share share = _sharesByEntity[entity];
        // With the entry gone, a second death call for the same entity cannot report the kill
        // twice.
        _sharesByEntity.erase(entity);
        if (_run)
            _run->ReportKill(share.regular, share.primary, IsBoss());
    }
    Base::OnEntityDied(entity);
}

void DungeonEnemyZone::OnAllEntitiesDeath()
{
    if (_nextSpawnIndex < Count()) {
        // A finished run stops further batches. The zone's own run, so that one in a scene left behind never spawns
        // for the run that has begun since.
        if (!_run || _run->IsInRun())
            StartBatch(_run);
        return;
    }
    // Reached only after the last batch, so the base class does not take the gap between two
    // batches for the end.
    Base::OnAllEntitiesDeath();
    MarkCleared();
}

void DungeonEnemyZone::MarkCleared()
{
    if (std::exchange(_isCleared, true))
        return;
    // The run hears of it before the listeners do, so they find it already up to date.
    if (_run)
        _run->ReportZoneCleared(this);
    Cleared.Raise(this);
}

void DungeonEnemyZone::Validate(Problems& problems) const
{
    if (!m_PoolKey)
        problems.Error("Pool key is not set.");
    if (m_Count < 1)
        problems.Error("Count must be at least 1.");
    if (m_BatchSize > 0 && m_BatchSize >= m_Count)
        problems.Warning("Batch Size is not below Count: every enemy spawns at load. Set 0 to make that explicit.");
    if (!m_SpawnAtStart && !GetComponentInParent<DungeonEnemyWaveSequence>(Inactive::Include))
        problems.Warning(
            "Spawn At Start is off and no Dungeon Enemy Wave Sequence is above this zone: it never spawns.");
    if (!m_PoolKey)
        return;
    if (!DungeonEnemyData())
        problems.Error(
            "The pool key's enemy data is not a Dungeon Enemy Entity Data: these enemies drop nothing in the "
            "dungeon.");
    else if (RegularWeight() == 0 && PrimaryWeight() == 0)
        problems.Warning("Both weights on '{}' are 0: these enemies drop nothing in the dungeon.", EnemyData()->Name());
}

} // namespace Pelanor::Dungeon
