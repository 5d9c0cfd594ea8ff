#pragma once

#include "framework/utilities/PointWithRotation.h"
#include "game/Prelude.h"

namespace Engine {
class NavAgent;
}

namespace Pelanor {

class Area;
namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;
namespace Characters {
class Entity;
}
using Characters::Entity;
class ObjectPoolKey;

/// A rectangle on the ground that takes creatures from their pools, places them, and hears of their deaths. When to
/// spawn is up to the derived zone.
class EnemySpawnZone : public Component {
    ENGINE_TYPE(EnemySpawnZone, Component)

public:
    /// The living creatures, in spawn order.
    const std::vector<Ref<Entity>>& Entities() const { return m_Entities; }
    Ref<Area> ParentArea() const { return parentArea; }
    bool SampleSpawnPositionOnNavMesh() const { return m_SampleSpawnPositionOnNavMesh; }
    float SpawnNavMeshSampleRadius() const { return m_SpawnNavMeshSampleRadius; }

    // The rectangle
    Vec2 Size() const { return {m_XRange, m_ZRange}; }

    /// If no reachable point turns up in a few tries, the zone's own position.
    Vec3 GetRandomPos(bool ensureSpawnsInReachableArea = false) const;
    /// In world axes: the zone's rotation is not applied.
    bool CheckIfIsInsideZone(Vec3 position) const;
    bool CheckIfPlayerInsideZone() const;

    // Spawning

    /// None, with an error, when the pool gives no enemy.
    Ref<EnemyEntity> SpawnEntityInProperPlace(Ref<ObjectPoolKey> objectPoolKey);
    /// A random free spawn point; the identity point, with `isSuccess` false, when the zone has none or every point
    /// holds a creature.
    PointWithRotation GetEmptySpawnTrans(bool& isSuccess) const;
    bool IsSpawnPointOccupied(const PointWithRotation& point) const;
    Vec3 GetSpawnPositionOnNavMesh(const NavAgent& agent, Vec3 position) const;

    // For a zone added at run time

    void SetParentArea(Ref<Area> area) { parentArea = area; }
    void SetEntityUsesZonePositionAndRotation(bool value) { m_EntityUsesZonePositionAndRotation = value; }

protected:
    void OnCreate() override;

public:
    virtual Ref<EnemyEntity> SpawnEntity(Ref<ObjectPoolKey> objectPoolKey, Vec3 position, Quat rotation);

protected:
    virtual void OnEntityAdded(Ref<EnemyEntity>) {}
    /// Runs before the creature is reset for its new life, so a tier chosen here counts.
    virtual void ConfigureSpawnedEntity(Ref<EnemyEntity> enemyEntity);
    virtual void OnEntitySpawned(Ref<EnemyEntity>) {}

public:
    virtual void OnEntityDied(Ref<Entity> entity);
    virtual void OnAllEntitiesDeath() { AllEntitiesDeathEvent.Raise(); }

protected:
    bool m_EntityUsesZonePositionAndRotation = false;
    PointsWithRotation m_SpawnPoints;
    float m_XRange = 0;
    float m_ZRange = 0;
    std::vector<Ref<Entity>> m_Entities;
    bool m_SampleSpawnPositionOnNavMesh = false;
    float m_SpawnNavMeshSampleRadius = 3;

public:
    /// Where its creatures may flee to.
    std::vector<Ref<Transform>> EscapePoints;

protected:
    Ref<Area> parentArea;

private:
    void Place(EnemyEntity& enemy, Vec3 position, Quat rotation) const;
    void FreeSpawnPoint(Ref<Entity> entity);

    Ref<Transform> _playerEntityTransform;
    mutable std::vector<PointWithRotation> _tempTransformList;
    OrderedMap<PointWithRotation, Ref<Entity>> _spawnTransEntityDict;
    OrderedMap<Ref<Entity>, PointWithRotation> _entitySpawnTransDict;

public:
    Event<> SpawnEvent;
    Event<Ref<Entity>> EntitiesDeathEvent;
    Event<> AllEntitiesDeathEvent;

    // Inspector layout
    static constexpr int BASE_PROPERTY_ORDER = 100;
    static constexpr std::string_view FOLDOUT_SPAWN_NAVMESH = "Spawn NavMesh";
};

} // namespace Pelanor
