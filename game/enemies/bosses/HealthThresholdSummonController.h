#pragma once

#include "game/enemies/states/attack/EnemySimpleAttackState.h"

#include <optional>

namespace Engine {
class ParticleSystem;
}

namespace Pelanor {

class EnemyEntity;
class Entity;
class ObjectPoolKey;

/// Calls waves of minions round a boss whose health is low, and takes them away again.
class HealthThresholdSummonController : public Component {
    ENGINE_TYPE(HealthThresholdSummonController, Component)

public:
    struct SummonThreshold {
        float m_HealthPercentage = 0.5f;
        int m_SpawnCount = 1;
        OptionalRef<ObjectPoolKey> m_MinionPoolKey;

        FIELDS(m_HealthPercentage, m_SpawnCount, m_MinionPoolKey)
    };

    bool CanPrepareSummon() const { return BestEligibleThreshold() != nullptr; }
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
    /// The closest one at or above the health; null during the cooldown.
    const SummonThreshold* BestEligibleThreshold() const;
    void SpawnMinion(Ref<ObjectPoolKey> key, int wave);
    std::optional<Vec3> FindSpawnPoint() const;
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

    struct Minion {
        Ref<EnemyEntity> entity;
        int wave = 0;
    };
    std::vector<Minion> _minions;
    const SummonThreshold* _preparedThreshold = nullptr;
    float _lastSummonTime = -Math::Infinity;
    int _waveCounter = 0;
};

/// The clip during which the minions appear.
class SummonMinionsAttackState : public EnemySimpleAttackState {
    ENGINE_TYPE(SummonMinionsAttackState, EnemySimpleAttackState)

public:
    void Initialize(EnemyContext& context) override;
    bool CanTransitionTo() override
    {
        return Base::CanTransitionTo() && m_SummonController && m_SummonController->CanPrepareSummon();
    }
    bool ShouldExitNow() override { return !_hasPreparedSummon; }

private:
    void RegisterForAnimEvents() override;
    void Enter() override;
    void Exit() override;
    bool CanStartThisAttack() override { return _hasPreparedSummon; }
    void OnAttackCompleted() override;

    OptionalRef<HealthThresholdSummonController> m_SummonController;
    bool _hasPreparedSummon = false;
};

} // namespace Pelanor
