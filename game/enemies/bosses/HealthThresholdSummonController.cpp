#include "game/enemies/bosses/HealthThresholdSummonController.h"

#include "engine/content/Register.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/ParticleSystem.h"
#include "framework/utilities/Helper.h"
#include "game/characters/Entity.h"
#include "game/characters/helpers/NavmeshHelper.h"
#include "game/data/pools/ObjectPoolKey.h"
#include "game/data/pools/ObjectPoolLibrary.h"
#include "game/enemies/brains/EnemyContext.h"
#include "game/enemies/data/EntityTier.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/entity/EnemyMonitor.h"
#include "game/enemies/movement/Planar.h"
#include "game/world/areas/Area.h"
#include "game/world/zones/EnemySpawnZone.h"

namespace Pelanor {

REGISTER(HealthThresholdSummonController, m_EnemyEntity, m_SummonThresholds, m_SummonCooldown, m_MinSpawnRadius,
         m_MaxSpawnRadius, m_PositionTryCount, m_MinionLifetimeSeconds, m_SpawnParticleTemplate,
         m_ParentSpawnedMinionsToPreyZone, m_DespawnTrackedMinionsOnDisable);
REGISTER(SummonMinionsAttackState, m_SummonController);

void HealthThresholdSummonController::OnCreate()
{
    if (!m_EnemyEntity)
        m_EnemyEntity = GetComponent<EnemyEntity>();
}

void HealthThresholdSummonController::OnDisable()
{
    if (m_DespawnTrackedMinionsOnDisable)
        DespawnTrackedMinions();
}

void HealthThresholdSummonController::ResetRuntime()
{
    ClearPreparedSummon();
    _lastSummonTime = -Math::Infinity;
    _minions.clear();
}

auto HealthThresholdSummonController::BestEligibleThreshold() const -> const SummonThreshold*
{
    if (!m_EnemyEntity || Time::Now() < _lastSummonTime + m_SummonCooldown)
        return nullptr;
    const float health = m_EnemyEntity->m_Health->HealthPercentage();
    const SummonThreshold* best = nullptr;
    for (const SummonThreshold& threshold : m_SummonThresholds)
        if (threshold.m_HealthPercentage >= health &&
            (!best || threshold.m_HealthPercentage < best->m_HealthPercentage))
            best = &threshold;
    return best;
}

bool HealthThresholdSummonController::TryPrepareSummon()
{
    _preparedThreshold = BestEligibleThreshold();
    return _preparedThreshold && _preparedThreshold->m_MinionPoolKey && _preparedThreshold->m_SpawnCount > 0;
}

void HealthThresholdSummonController::SpawnPreparedSummon()
{
    const SummonThreshold* threshold = std::exchange(_preparedThreshold, nullptr);
    if (!threshold)
        return;
    _lastSummonTime = Time::Now();
    const int wave = ++_waveCounter;
    for (int i = 0; i < threshold->m_SpawnCount; ++i)
        SpawnMinion(threshold->m_MinionPoolKey, wave);
    if (m_MinionLifetimeSeconds > 0)
        CallAfter(m_MinionLifetimeSeconds, [this, wave] { DespawnWave(wave); });
}

void HealthThresholdSummonController::SpawnMinion(Ref<ObjectPoolKey> key, int wave)
{
    const std::optional<Vec3> point = FindSpawnPoint();
    const auto minion = key && point ? ObjectPoolLibrary::Instance->GetPooledItem<EnemyEntity>(key) : nullptr;
    if (!minion)
        return;
    const auto zone = m_ParentSpawnedMinionsToPreyZone ? GetComponentInParent<EnemySpawnZone>() : nullptr;
    minion->GetTransform()->SetParent(zone ? zone->GetTransform() : GetTransform()->Parent());
    minion->GetTransform()->SetPose(*point, Math::AngleAxis(Random::Range(0.0f, 360.0f), Math::Up));
    if (minion->m_Agent) {
        minion->m_Agent->Warp(*point);
        minion->m_Agent->SetEnabled(true);
    }
    minion->IsInstantiated = true;
    minion->UpdateInitialPositionAndRotation();
    EnemyMonitor::Instance->AddAliveEnemy(minion);
    minion->ApplyRuntimeTier(EntityTier::Default);
    minion->SetAsSpawned(GetComponentInParent<Area>());

    RemoveTrackedMinion(minion);
    minion->DeathEvent.Subscribe(this, &HealthThresholdSummonController::RemoveTrackedMinion);
    _minions.push_back({minion, wave});
    if (m_SpawnParticleTemplate) {
        const Ref<ParticleSystem> effect = Instantiate(m_SpawnParticleTemplate);
        effect->GetTransform()->SetPosition(*point);
        effect->WhenDone = ParticleEnding::Destroy;
        effect->Restart();
    }
}

std::optional<Vec3> HealthThresholdSummonController::FindSpawnPoint() const
{
    constexpr int Probes = 3;
    constexpr float Spread = 15;
    const NavAreaMask areas = m_EnemyEntity->Areas();
    const Vec3 forward = GetTransform()->Forward();
    const auto origin = Navigation::Sample(GetTransform()->Position(), 1, areas);
    if (!origin)
        return {};
    for (int i = 0; i < m_PositionTryCount; ++i) {
        const Vec3 direction = Planar::Turned(forward, Random::Range(0.0f, 360.0f));
        const float distance = Random::Range(m_MinSpawnRadius, m_MaxSpawnRadius);
        const auto point = NavmeshHelper::GetRandomReachablePointInAngleRange(*origin, direction, distance,
                                                                              m_MinSpawnRadius, Spread, Probes, areas);
        if (const auto snapped = point ? Navigation::Sample(*point, 1, areas) : std::nullopt)
            return snapped;
    }
    Vec3 ahead;
    if (!NavmeshHelper::CanReachFarthestReachablePoint(*origin, *origin + forward * m_MinSpawnRadius, areas, ahead))
        return {};
    return Navigation::Sample(ahead, 1, areas);
}

void HealthThresholdSummonController::RemoveTrackedMinion(Ref<Entity> minion)
{
    minion->DeathEvent.Unsubscribe(this, &HealthThresholdSummonController::RemoveTrackedMinion);
    std::erase_if(_minions, [&](const Minion& tracked) { return tracked.entity == minion.As<EnemyEntity>(); });
}

void HealthThresholdSummonController::DespawnWave(int wave)
{
    for (const Minion& minion : std::vector(_minions)) {
        if (minion.wave != wave || !minion.entity)
            continue;
        RemoveTrackedMinion(minion.entity);
        minion.entity->DespawnWithoutDeath();
    }
}

void HealthThresholdSummonController::DespawnTrackedMinions()
{
    for (const Minion& minion : std::vector(_minions))
        DespawnWave(minion.wave);
}

void SummonMinionsAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    if (!m_SummonController)
        m_SummonController = Enemy().GetComponent<HealthThresholdSummonController>();
}

void SummonMinionsAttackState::RegisterForAnimEvents()
{
    Base::RegisterForAnimEvents();
    OnClipEvent("SpawnMinions", [this] {
        if (_hasPreparedSummon)
            m_SummonController->SpawnPreparedSummon();
    });
    OnClipEvent("AttackEnd", [this] {
        SetAttackAsCompleted();
        _hasPreparedSummon = false;
    });
}

void SummonMinionsAttackState::Enter()
{
    _hasPreparedSummon = m_SummonController && m_SummonController->TryPrepareSummon();
    SetAllowAttackEvenWithoutTarget(true);
    Base::Enter();
}

void SummonMinionsAttackState::OnAttackCompleted()
{
    if (!m_SummonController->HasPreparedSummon())
        _hasPreparedSummon = false;
}

void SummonMinionsAttackState::Exit()
{
    if (m_SummonController)
        m_SummonController->ClearPreparedSummon();
    _hasPreparedSummon = false;
    Base::Exit();
}

} // namespace Pelanor
