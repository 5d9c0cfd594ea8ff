#pragma once

#include "game/enemies/states/attack/EnemySimpleAttackState.h"

#include <optional>

namespace Engine {
class ParticleSystem;
}

namespace Pelanor {

namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;
namespace Characters {
class Entity;
}
using Characters::Entity;
class ObjectPoolKey;
class Area;
class EnemySpawnZone;

namespace Characters::Enemy {

/// Calls waves of minions round a boss whose health is low, and takes them away again.
class HealthThresholdSummonController : public Component {
    ENGINE_TYPE(HealthThresholdSummonController, Component)

public:
    struct SummonThreshold {
        float m_HealthPercentage = 0.5f;
        int m_SpawnCount = 1;
        OptionalRef<ObjectPoolKey> m_MinionPoolKey;

        float HealthPercentage() const { return m_HealthPercentage; }
        int SpawnCount() const { return m_SpawnCount; }
        Ref<ObjectPoolKey> MinionPoolKey() const { return m_MinionPoolKey; }

        FIELDS(m_HealthPercentage, m_SpawnCount, m_MinionPoolKey)
    };

    bool CanPrepareSummon();
    bool TryPrepareSummon();
    bool HasPreparedSummon() const { return _preparedThreshold != nullptr; }
    void SpawnPreparedSummon();
    void ClearPreparedSummon() { _preparedThreshold = nullptr; }
    void DespawnTrackedMinions();
    void DespawnWave(int wave);
    void ResetRuntime();

private:
    void OnCreate() override;
    void OnEnable() override { ResetRuntime(); }
    void OnDisable() override;
    /// A pooled boss may have moved to another zone since.
    void FindPlace();
    /// The closest one at or above the health; -1 for none, or during the cooldown if that counts.
    int GetBestEligibleThresholdIndex(float healthFraction, bool cooldownRequired) const;
    /// Cleans up the tracked minions first; -1 without a boss or a summon.
    int ChooseThreshold();
    void CleanUpTrackedMinions();
    void SpawnMinion(Ref<ObjectPoolKey> key, int wave, std::vector<Ref<EnemyEntity>>& waveList);
    std::optional<Vec3> FindSpawnPoint() const;
    void TrackMinion(Ref<EnemyEntity> minion, int wave, std::vector<Ref<EnemyEntity>>& waveList);
    void RemoveTrackedMinion(Ref<Entity> minion);

    OptionalRef<EnemyEntity> m_EnemyEntity;
    std::vector<SummonThreshold> m_SummonThresholds;
    float m_SummonCooldown = 30;
    float m_MinSpawnRadius = 3;
    float m_MaxSpawnRadius = 7;
    int m_PositionTryCount = 12;
    /// With 0 they stay.
    float m_MinionLifetimeSeconds = 45;
    OptionalPrefab<ParticleSystem> m_SpawnParticleTemplate;
    bool m_ParentSpawnedMinionsToPreyZone = true;
    bool m_DespawnTrackedMinionsOnDisable = true;

    const SummonThreshold* _preparedThreshold = nullptr;
    float _lastSummonTime = -Math::Infinity;
    Ref<Area> _area;
    Ref<EnemySpawnZone> _spawnZone;
    /// Never reset, so that a wave's id stays its own.
    int _waveCounter = 0;
    /// A wave leaves when its last minion does.
    OrderedMap<int, std::vector<Ref<EnemyEntity>>> _trackedMinionsByWave;
    OrderedMap<Ref<EnemyEntity>, int> _minionWaveLookup;
};

} // namespace Characters::Enemy
using Characters::Enemy::HealthThresholdSummonController;

namespace Characters::Enemy::FSM::States {

/// The clip during which the minions appear.
class SummonMinionsAttackState : public EnemySimpleAttackState {
    ENGINE_TYPE(SummonMinionsAttackState, EnemySimpleAttackState)

public:
    void Initialize(EnemyContext& context) override;

protected:
    void RegisterForAnimEvents() override;
    void Enter() override;
    void Exit() override;

public:
    bool CanTransitionTo() override
    {
        return Base::CanTransitionTo() && m_SummonController && m_SummonController->CanPrepareSummon();
    }
    bool ShouldExitNow() override { return _isSummonCompleted || !_hasPreparedSummon; }

protected:
    bool CanStartThisAttack() override { return _hasPreparedSummon; }
    void OnAttackCompleted() override;

private:
    OptionalRef<HealthThresholdSummonController> m_SummonController;
    bool _isSummonCompleted = false;
    bool _hasPreparedSummon = false;
    bool _hasSpawnedMinions = false;
};

} // namespace Characters::Enemy::FSM::States
using Characters::Enemy::FSM::States::SummonMinionsAttackState;

} // namespace Pelanor
