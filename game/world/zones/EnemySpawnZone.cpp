/*
 * Takes creatures from a pool, puts them in the zone and keeps track of them until they die.
 * `SpawnEntityInProperPlace` picks the place and hands it to `SpawnEntity`, which does the
 * placing, the bookkeeping and the hooks for derived zones, and last subscribes to the death
 * event; `OnEntityDied` then undoes the bookkeeping. Taken spawn points are held in two maps that
 * mirror each other, one by point and one by creature, and must change together.
 */
#include "game/world/zones/EnemySpawnZone.h"

#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "framework/utilities/RandomNumber.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/helpers/NavmeshHelper.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/pools/ObjectPoolLibrary.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/entity/EnemyMonitor.h"
#include "game/world/areas/Area.h"

namespace Pelanor {

REGISTER(EnemySpawnZone, m_EntityUsesZonePositionAndRotation, m_SpawnPoints, m_XRange, m_ZRange,
         m_SampleSpawnPositionOnNavMesh, m_SpawnNavMeshSampleRadius, EscapePoints);

namespace {

constexpr int ReachableTries = 5;

Quat Yaw(float degrees) { return Math::Euler(0, degrees, 0); }

} // namespace

void EnemySpawnZone::OnCreate()
{
    parentArea = GetComponentInParent<Area>();
    if (const Ref<LevelController> level = LevelController::Instance; level && level->PlayerEntity)
        _playerEntityTransform = level->PlayerEntity->GetTransform();
}

Vec3 EnemySpawnZone::GetRandomPos(bool ensureSpawnsInReachableArea) const
{
    const Vec3 center = GetTransform()->Position();
    for (int attempt = 0; attempt < ReachableTries; ++attempt) {
        // Halved, so a range of 10 gives offsets from -5 to 5. They are local and turn with the
        // zone, unlike the test in `CheckIfIsInsideZone`.
        const float x = RandomNumber::GetNextRandomNumber(-m_XRange, m_XRange) / 2;
        const float z = RandomNumber::GetNextRandomNumber(-m_ZRange, m_ZRange) / 2;
        // The height counts twice, so a zone above the ground should sample the mesh.
        const Vec3 point = GetTransform()->TransformPoint({x, center.y, z});
        if (!ensureSpawnsInReachableArea || NavmeshHelper::IsReachable(center, point))
            return point;
    }
    return center;
}

bool EnemySpawnZone::CheckIfIsInsideZone(Vec3 position) const
{
    const Vec3 center = GetTransform()->Position();
    // The border itself is outside and the height is ignored: with the center at x 20 and a range
    // of 10, x must lie between 15 and 25. A range of 0 holds nothing.
    return position.x > center.x - m_XRange / 2 && position.x < center.x + m_XRange / 2 &&
           position.z > center.z - m_ZRange / 2 && position.z < center.z + m_ZRange / 2;
}

bool EnemySpawnZone::CheckIfPlayerInsideZone() const
{
    // The method is const, so a player found late is not kept but looked up again at the next
    // call.
    Ref<Transform> player = _playerEntityTransform;
    // A zone of a scene that loads before the scene root finds no crab at its creation.
    if (!player && LevelController::Instance && LevelController::Instance->PlayerEntity)
        player = LevelController::Instance->PlayerEntity->GetTransform();
    return player && CheckIfIsInsideZone(player->Position());
}

Ref<EnemyEntity> EnemySpawnZone::SpawnEntityInProperPlace(Ref<ObjectPoolKey> objectPoolKey)
{
    const Ref<Transform> zone = GetTransform();
    if (m_EntityUsesZonePositionAndRotation)
        return SpawnEntity(objectPoolKey, zone->Position(), zone->Rotation());

    bool isSuccess = false;
    // The point's position is relative to the zone, while its yaw is passed on as it stands. The
    // point is marked as taken once a creature has come, so a failed spawn leaves it free.
    if (const PointWithRotation point = GetEmptySpawnTrans(isSuccess); isSuccess) {
        const Ref<EnemyEntity> enemy =
            SpawnEntity(objectPoolKey, zone->TransformPoint(point.Position), Yaw(point.Rotation));
        if (enemy) {
            // Also frees the point it held before: a creature taken back to its pool without dying would keep that
            // point for good.
            FreeSpawnPoint(enemy);
            _spawnTransEntityDict.erase(point);
            _spawnTransEntityDict[point] = enemy;
            _entitySpawnTransDict[enemy] = point;
        }
        return enemy;
    }

    const Vec3 position = GetRandomPos();
    return SpawnEntity(objectPoolKey, position, Yaw(static_cast<float>(RandomNumber::GetNextRandomNumber(360))));
}

PointWithRotation EnemySpawnZone::GetEmptySpawnTrans(bool& isSuccess) const
{
    _tempTransformList.clear();
    for (const PointWithRotation& point : m_SpawnPoints.m_Points)
        if (!IsSpawnPointOccupied(point))
            _tempTransformList.push_back(point);
    isSuccess = !_tempTransformList.empty();
    if (!isSuccess)
        return PointWithRotation::Identity();
    return RandomNumber::GetRandomElement(_tempTransformList);
}

bool EnemySpawnZone::IsSpawnPointOccupied(const PointWithRotation& point) const
{
    return _spawnTransEntityDict.contains(point);
}

void EnemySpawnZone::FreeSpawnPoint(Ref<Entity> entity)
{
    if (const PointWithRotation* point = _entitySpawnTransDict.Find(entity)) {
        // `point` points into the map by creature, so that entry has to go second.
        _spawnTransEntityDict.erase(*point);
        _entitySpawnTransDict.erase(entity);
    }
}

Vec3 EnemySpawnZone::GetSpawnPositionOnNavMesh(const NavAgent& agent, Vec3 position) const
{
    // With no mesh in reach, the position comes back unchanged.
    return Navigation::Sample(position, m_SpawnNavMeshSampleRadius, agent.Areas).value_or(position);
}

Ref<EnemyEntity> EnemySpawnZone::SpawnEntity(Ref<ObjectPoolKey> objectPoolKey, Vec3 position, Quat rotation)
{
    const Ref<EnemyEntity> enemy = ObjectPoolLibrary::Instance->GetPooledItem<EnemyEntity>(objectPoolKey);
    if (!enemy) {
        Log::Error("[EnemySpawnZone] {} got no enemy from its pool.", Path());
        return nullptr;
    }

    Place(*enemy, position, rotation);
    enemy->IsInstantiated = true;
    enemy->GetTransform()->SetParent(GetTransform());
    enemy->UpdateInitialPositionAndRotation();

    m_Entities.push_back(enemy);
    // The hooks stand on both sides of `SetAsSpawned`: this one and `ConfigureSpawnedEntity`
    // before it, `OnEntitySpawned` after it.
    OnEntityAdded(enemy);
    EnemyMonitor::Instance->AddAliveEnemy(enemy);
    ConfigureSpawnedEntity(enemy);
    enemy->SetAsSpawned(parentArea);
    OnEntitySpawned(enemy);
    SpawnEvent.Raise();
    enemy->DeathEvent.Subscribe(this, &EnemySpawnZone::OnEntityDied);
    return enemy;
}

void EnemySpawnZone::Place(EnemyEntity& enemy, Vec3 position, Quat rotation) const
{
    const Ref<NavAgent> agent = enemy.m_Agent;
    if (agent && m_SampleSpawnPositionOnNavMesh)
        position = GetSpawnPositionOnNavMesh(*agent, position);
    enemy.GetTransform()->SetPose(position, rotation);
    if (!agent)
        return;
    if (m_SampleSpawnPositionOnNavMesh) {
        agent->SetEnabled(true);
        agent->Warp(position);
    } else {
        agent->Warp(enemy.GetTransform()->Position());
        agent->SetEnabled(true);
    }
}

void EnemySpawnZone::ConfigureSpawnedEntity(Ref<EnemyEntity> enemyEntity)
{
    enemyEntity->ApplyRuntimeTier(EntityTier::Default);
}

void EnemySpawnZone::OnEntityDied(Ref<Entity> entity)
{
    // A pooled creature can be spawned here again, and a subscription left over would then report
    // its next death twice.
    entity->DeathEvent.Unsubscribe(this, &EnemySpawnZone::OnEntityDied);
    // Off the list before the event, so listeners see only the others. The check for an empty list
    // comes after it: a creature that a listener spawns here keeps `OnAllEntitiesDeath` from
    // running.
    RemoveFirst(m_Entities, entity);
    EntitiesDeathEvent.Raise(entity);
    if (m_Entities.empty())
        OnAllEntitiesDeath();
    FreeSpawnPoint(entity);
}

} // namespace Pelanor
