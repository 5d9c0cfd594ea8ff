/*
 * Summons waves of minions round a boss when its health falls to a threshold, and lets an attack
 * clip decide when they appear. The attack state prepares a threshold on entering, a clip event
 * spends it by spawning the wave, and leaving the state drops whatever is unspent. Spawned minions
 * come from a pool and are tracked in two maps that must agree: wave to minions, and minion to
 * wave. A minion leaves both by dying, by being found inactive, or when its wave is despawned by
 * timer or on disable.
 */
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
#include "game/data/pools/PoolReleaser.h"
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
    FindPlace();
}

void HealthThresholdSummonController::FindPlace()
{
    _area = GetComponentInParent<Area>();
    _spawnZone = GetComponentInParent<EnemySpawnZone>();
}

void HealthThresholdSummonController::OnDisable()
{
    if (m_DespawnTrackedMinionsOnDisable)
        DespawnTrackedMinions();
}

// Runs at every enable. The endless past as last summon time lets the first summon through the
// cooldown. Minions still alive are only forgotten, not despawned; if one dies later,
// RemoveTrackedMinion unsubscribes from it and finds no wave to change.
void HealthThresholdSummonController::ResetRuntime()
{
    ClearPreparedSummon();
    _lastSummonTime = -Math::Infinity;
    _trackedMinionsByWave.clear();
    _minionWaveLookup.clear();
}

int HealthThresholdSummonController::GetBestEligibleThresholdIndex(float healthFraction, bool cooldownRequired) const
{
    if (cooldownRequired && Time::Now() < _lastSummonTime + m_SummonCooldown)
        return -1;
    int best = -1;
    float bestDifference = 0;
    // A threshold counts once health is at or below it, and the nearest wins. With thresholds
    // 0.75, 0.5 and 0.25 and health 0.4 the differences are 0.35, 0.1 and -0.15, so index 1 is
    // returned; at health 0.8 all are negative and the result is -1. Of two equal thresholds the
    // earlier one is kept.
    for (int i = 0; i < Count(m_SummonThresholds); ++i) {
        const float difference = m_SummonThresholds[i].HealthPercentage() - healthFraction;
        if (difference >= 0 && (best < 0 || difference < bestDifference)) {
            best = i;
            bestDifference = difference;
        }
    }
    return best;
}

int HealthThresholdSummonController::ChooseThreshold()
{
    if (!m_EnemyEntity || !m_EnemyEntity->m_Health)
        return -1;
    CleanUpTrackedMinions();
    return GetBestEligibleThresholdIndex(m_EnemyEntity->m_Health->HealthPercentage(), true);
}

bool HealthThresholdSummonController::CanPrepareSummon() { return ChooseThreshold() >= 0; }

bool HealthThresholdSummonController::TryPrepareSummon()
{
    const int index = ChooseThreshold();
    if (index < 0)
        return false;
    // Points into the threshold list, so the list must not change between preparing and spawning.
    _preparedThreshold = &m_SummonThresholds[index];
    return _preparedThreshold->MinionPoolKey() && _preparedThreshold->SpawnCount() > 0;
}

void HealthThresholdSummonController::CleanUpTrackedMinions()
{
    // Collected first, because RemoveTrackedMinion erases from the very map this loop walks.
    std::vector<Ref<EnemyEntity>> gone;
    for (const auto& [minion, wave] : _minionWaveLookup)
        if (!minion || !minion->GetSceneObject()->IsActiveInHierarchy())
            gone.push_back(minion);
    for (const Ref<EnemyEntity>& minion : gone)
        RemoveTrackedMinion(minion);
}

void HealthThresholdSummonController::SpawnPreparedSummon()
{
    // Taking the threshold out spends it, so a second spawn event in the same clip summons
    // nothing.
    const SummonThreshold* threshold = std::exchange(_preparedThreshold, nullptr);
    if (!threshold)
        return;
    // The cooldown starts with the attempt, even if no minion finds a place to stand.
    _lastSummonTime = Time::Now();
    const int wave = ++_waveCounter;
    std::vector<Ref<EnemyEntity>>& waveList = _trackedMinionsByWave[wave];
    for (int i = 0; i < threshold->SpawnCount(); ++i)
        SpawnMinion(threshold->MinionPoolKey(), wave, waveList);
    // The timer holds the wave's number, not its list. If the wave is gone by then, DespawnWave
    // finds nothing and returns.
    if (m_MinionLifetimeSeconds > 0)
        CallAfter(m_MinionLifetimeSeconds, [this, wave] { DespawnWave(wave); });
}

void HealthThresholdSummonController::SpawnMinion(Ref<ObjectPoolKey> key, int wave,
                                                  std::vector<Ref<EnemyEntity>>& waveList)
{
    if (!key || !ObjectPoolLibrary::Instance)
        return;
    const Ref<SceneObject> instance = ObjectPoolLibrary::Instance->GetPooledItem(key);
    if (!instance)
        return;
    FindPlace();
    const std::optional<Vec3> point = FindSpawnPoint();
    if (!point) {
        // The item has already been taken from the pool, so without a place to stand it must be
        // given back, or at least switched off.
        if (const auto releaser = instance->GetComponent<PoolReleaser>())
            releaser->Release();
        else
            instance->SetActive(false);
        return;
    }

    const Ref<Transform> body = instance->GetTransform();
    body->SetPose(*point, Math::AngleAxis(Random::Range(0.0f, 360.0f), Math::Up));
    body->SetParent(m_ParentSpawnedMinionsToPreyZone && _spawnZone ? _spawnZone->GetTransform()
                                                                   : GetTransform()->Parent());
    if (const auto minion = instance->GetComponent<EnemyEntity>()) {
        if (minion->m_Agent) {
            minion->m_Agent->Warp(*point);
            minion->m_Agent->SetEnabled(true);
        }
        minion->IsInstantiated = true;
        minion->UpdateInitialPositionAndRotation();
        minion->ApplyRuntimeTier(EntityTier::Default);
        minion->SetAsSpawned(_area);
        EnemyMonitor::Instance->AddAliveEnemy(minion);
        TrackMinion(minion, wave, waveList);
    }
    if (m_SpawnParticleTemplate) {
        const Ref<ParticleSystem> effect = Instantiate(m_SpawnParticleTemplate, *point);
        effect->Restart();
        // Waits for the emission and then for the longest-lived particle: a Duration of 2 with a
        // Life of 0.5 to 1.5 gives 3.5 seconds.
        DestroyAfter(effect->GetSceneObject(), effect->Duration + std::max(effect->Life.x, effect->Life.y));
    }
}

// Tries random directions and distances round the boss first, and straight ahead at the minimum
// radius last. Each candidate is snapped to the navigation mesh within 1 unit, using the areas the
// boss itself may walk. The result is empty if the boss stands off the mesh or if the last resort
// fails too. Needs m_EnemyEntity to be set.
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

void HealthThresholdSummonController::TrackMinion(Ref<EnemyEntity> minion, int wave,
                                                  std::vector<Ref<EnemyEntity>>& waveList)
{
    // A reused pool instance may still be listed under an earlier wave. Removing it first keeps it
    // in one wave only and subscribed once.
    RemoveTrackedMinion(minion);
    minion->DeathEvent.Subscribe(this, &HealthThresholdSummonController::RemoveTrackedMinion);
    waveList.push_back(minion);
    _minionWaveLookup.insert_or_assign(minion, wave);
}

void HealthThresholdSummonController::RemoveTrackedMinion(Ref<Entity> entity)
{
    // Done before the lookup, so that a minion forgotten by ResetRuntime is unsubscribed as well.
    if (entity)
        entity->DeathEvent.Unsubscribe(this, &HealthThresholdSummonController::RemoveTrackedMinion);
    const Ref<EnemyEntity> minion = entity.As<EnemyEntity>();
    const int* wave = _minionWaveLookup.Find(minion);
    if (!wave)
        return;
    if (auto* list = _trackedMinionsByWave.Find(*wave)) {
        RemoveFirst(*list, minion);
        if (list->empty())
            _trackedMinionsByWave.erase(*wave);
    }
    _minionWaveLookup.erase(minion);
}

void HealthThresholdSummonController::DespawnWave(int wave)
{
    const auto* found = _trackedMinionsByWave.Find(wave);
    if (!found)
        return;
    // A copy, since erasing the wave destroys the list that was found.
    const std::vector<Ref<EnemyEntity>> minions = *found;
    _trackedMinionsByWave.erase(wave);
    for (const Ref<EnemyEntity>& minion : minions) {
        if (!minion)
            continue;
        // Untracked before it is despawned, so that despawning cannot call back into the maps
        // during this loop.
        minion->DeathEvent.Unsubscribe(this, &HealthThresholdSummonController::RemoveTrackedMinion);
        _minionWaveLookup.erase(minion);
        if (minion->GetSceneObject()->IsActiveInHierarchy())
            minion->DespawnWithoutDeath();
    }
}

void HealthThresholdSummonController::DespawnTrackedMinions()
{
    // The numbers are gathered first, because DespawnWave erases from the map being walked.
    std::vector<int> waves;
    for (const auto& [wave, minions] : _trackedMinionsByWave)
        waves.push_back(wave);
    for (const int wave : waves)
        DespawnWave(wave);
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
        // A prepared summon also implies a controller, so the call below needs no null check.
        if (!_hasPreparedSummon)
            return;
        m_SummonController->SpawnPreparedSummon();
        _hasSpawnedMinions = true;
    });
    OnClipEvent("AttackEnd", [this] {
        SetAttackAsCompleted();
        _isSummonCompleted = true;
        _hasPreparedSummon = false;
    });
}

void SummonMinionsAttackState::Enter()
{
    _isSummonCompleted = false;
    _hasSpawnedMinions = false;
    // Prepared before the base enters, so that CanStartThisAttack already has its answer. It can
    // fail although CanPrepareSummon agreed, because only this step checks the pool key and the
    // spawn count; the state then exits at once through ShouldExitNow.
    _hasPreparedSummon = m_SummonController && m_SummonController->TryPrepareSummon();
    if (_hasPreparedSummon)
        // Summoning needs no target; it is left on.
        SetAllowAttackEvenWithoutTarget(true);
    else
        _isSummonCompleted = true;
    Base::Enter();
}

void SummonMinionsAttackState::OnAttackCompleted()
{
    // An attack that completes before any minions were called does not end the state here; the
    // AttackEnd clip event still can.
    if (!_hasSpawnedMinions)
        return;
    _isSummonCompleted = true;
    _hasPreparedSummon = false;
}

void SummonMinionsAttackState::Exit()
{
    // If the state is left before the spawn event, the prepared threshold must not linger. The
    // cooldown has not started in that case, so the boss may try again soon.
    if (m_SummonController)
        m_SummonController->ClearPreparedSummon();
    _hasPreparedSummon = false;
    _hasSpawnedMinions = false;
    Base::Exit();
}

} // namespace Pelanor
