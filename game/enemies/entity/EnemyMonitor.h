#pragma once

#include "game/Prelude.h"

namespace Pelanor {

class Currency;
namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;

namespace Characters::Enemy {

/// Knows every living enemy, announces spawns and deaths, and keeps the kill records.
class EnemyMonitor : public Component {
    ENGINE_TYPE(EnemyMonitor, Component)

public:
    static inline Ref<EnemyMonitor> Instance;

    void AddAliveEnemy(Ref<EnemyEntity> enemy);
    void OnEnemyDeath(Ref<EnemyEntity> enemy);
    /// For one that leaves without dying.
    void RemoveAliveEnemy(Ref<EnemyEntity> enemy);
    void OnBossDeath(Ref<EnemyEntity> boss) { BossDeathEvent.Raise(boss); }
    void UpdateRecords(Ref<EnemyEntity> enemy);

    /// Among those that are awake and, if a currency is given, may drop it.
    Ref<EnemyEntity> GetClosestEnemy(Vec3 from, Ref<Currency> currency, int highestArea) const;
    /// Read from the living list rather than kept per area as they register: a spawn registers an enemy before it
    /// sets its area, so lists filled then would file it under its old number and keep it there after its death.
    std::vector<Ref<EnemyEntity>> EnemiesInArea(int areaNumber) const;

    /// In the order of spawning. Those of an unloaded scene read as empty until the next spawn.
    std::vector<Ref<EnemyEntity>> AliveEnemies;

    Event<Ref<EnemyEntity>> EnemySpawnEvent;
    Event<Ref<EnemyEntity>> EnemyDeathEvent;
    Event<Ref<EnemyEntity>> BossDeathEvent;

private:
    void OnCreate() override { Instance = this; }
};

} // namespace Characters::Enemy
using Characters::Enemy::EnemyMonitor;

} // namespace Pelanor
