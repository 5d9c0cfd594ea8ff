/*
 * Carries one enemy through its life: set up once on creation, readied at each enable and spawn,
 * then switched off on death or removal and released. The agent, collider and mesh go off at the
 * end of one life and come on again in OnEnable, so one object can serve many spawns. Death
 * reports to the monitor and waits before the release, while a despawn only leaves the monitor's
 * list and releases at once. The brain, health bar and quest indicator are optional, and calls for
 * them do nothing when they are absent.
 */
#include "game/enemies/entity/EnemyEntity.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/characters/displays/HealthBarUIEntity.h"
#include "game/characters/health/KnockbackHandler.h"
#include "game/characters/helpers/NavmeshHelper.h"
#include "game/data/pools/PoolReleaser.h"
#include "game/enemies/brains/EnemyBrain.h"
#include "game/enemies/culling/CullChecker.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyMonitor.h"
#include "game/enemies/rewards/EnemyKillRewardBehaviour.h"
#include "game/objectives/hud/QuestTargetIndicator.h"
#include "game/world/areas/Area.h"

namespace Pelanor {

REGISTER(EnemyEntity, m_PoolReleaser, m_EnemyData, m_Animator, m_Mesh, m_Collider, m_GetHitSfx, m_IsFlyingEntity,
         m_RequiresPreciseHitBox);

namespace {

/// Long enough for the spawner to have put it in its place.
constexpr float AppearDelay = 0.2f;
/// Long enough for the effects of its death to play out.
constexpr float ReleaseDelay = 1;

} // namespace

void EnemyEntity::OnCreate()
{
    Entity::OnCreate();
    EntityName = m_EnemyData->m_EnemyName;
    KillRewardBehaviour = GetComponentInParent<EnemyKillRewardBehaviour>();
    _healthBarUIEntity = GetComponentInChildren<HealthBarUIEntity>();
    // Inactive objects are included because the indicator is hidden by deactivating it, and a
    // plain search could miss it.
    _questTargetIndicator = GetComponentInChildren<QuestTargetIndicator>(Inactive::Include);
    ShowQuestTargetIndicator(false);
    m_Health->MaxHealth = m_EnemyData->m_Health;
    // All multipliers are 1 here, so an enemy that is never given another tier still has its
    // kind's own health, damage and drops.
    ApplyRuntimeTier(EntityTier::Default);
    _knockbackable = GetComponent<IKnockbackable>();
    _enemyBrain = GetComponent<EnemyBrain>();
}

void EnemyEntity::OnEnable()
{
    if (m_Agent && IsInstantiated) {
        m_Agent->SetEnabled(true);
        // A state of the previous life may have left another speed behind.
        m_Agent->Speed = m_EnemyData->m_NormalSpeed;
    }
    if (m_Collider)
        m_Collider->SetEnabled(true);
    CallAfter(AppearDelay, [this] {
        // One killed within the delay must not show its body again until the pool takes it back.
        if (m_Mesh && !IsDead)
            m_Mesh->SetActive(true);
    });
}

// The area is set before the event, so listeners already read the new AreaNumber.
void EnemyEntity::SetAsSpawned(Ref<Area> area)
{
    ResetForSpawn();
    if (area)
        SetSpawnArea(area);
    OnSpawned.Raise();
}

void EnemyEntity::ResetForSpawn()
{
    // Reads the tier's result, so a tier applied after this call would leave the spawn with the
    // health of the earlier one.
    m_Health->SetHealth(RuntimeData.MaxHealth);
    // A reused body is still marked dead from its last life. Left so, its mesh would stay hidden
    // after the delay and RestoreAgent would refuse to work.
    SetAsDead(false);
    // Damage over time can kill it while it hides.
    CanBeAttacked = true;
}

void EnemyEntity::SetSpawnArea(Ref<Area> area) { AreaNumber = area->AreaNumber; }

// A refused hit returns false without reaching the base class, so nothing there runs.
bool EnemyEntity::TakeDamageFromEntity(Ref<Entity> attackingEntity, int damageAmount,
                                       HealthComponent::DamageType damageType, bool isCritical,
                                       std::optional<DamageType> weaponDamageType)
{
    return CanBeAttacked &&
           Entity::TakeDamageFromEntity(attackingEntity, damageAmount, damageType, isCritical, weaponDamageType);
}

void EnemyEntity::OnDeath()
{
    Entity::OnDeath();
    EnemyMonitor::Instance->OnEnemyDeath(this);
    if (m_Agent)
        m_Agent->SetEnabled(false);
    ShowQuestTargetIndicator(false);
    if (m_Mesh)
        m_Mesh->SetActive(false);
    if (m_Collider)
        m_Collider->SetEnabled(false);
    // Until then the object stays active, but with its mesh, collider and agent off it is neither
    // seen nor hit.
    CallAfter(ReleaseDelay, &EnemyEntity::PoolRelease);
}

void EnemyEntity::DespawnWithoutDeath()
{
    // Inactive in the hierarchy counts as already gone, which also keeps a repeated call from
    // releasing it again.
    if (!GetSceneObject()->IsActiveInHierarchy())
        return;
    if (EnemyMonitor::Instance)
        EnemyMonitor::Instance->RemoveAliveEnemy(this);
    ShowQuestTargetIndicator(false);
    if (m_Agent)
        m_Agent->SetEnabled(false);
    if (m_Mesh)
        m_Mesh->SetActive(false);
    if (m_Collider)
        m_Collider->SetEnabled(false);
    PoolRelease();
}

void EnemyEntity::PoolRelease()
{
    // Cancelled before the release, so that a pending wake-up does not act on a body that has left
    // play.
    if (const auto culler = GetComponent<CullChecker>())
        culler->CancelWakeUp();
    if (m_PoolReleaser)
        m_PoolReleaser->Release();
    else
        // Placed in a scene rather than taken from a pool: it has nowhere to go back to.
        SetObjectActive(false);
}

// False also when there is no brain to stun.
bool EnemyEntity::TryApplyStun(float duration) { return _enemyBrain && _enemyBrain->TryApplyStun(duration); }

void EnemyEntity::SetStunAsDisabledTemporarily(bool disabled)
{
    if (_enemyBrain)
        _enemyBrain->SetStunAsDisabledTemporarily(disabled);
}

// A target shows its health bar even while unhurt; once it is no longer the target, the bar
// follows its usual rule.
void EnemyEntity::SetAsPlayerTarget(bool isTarget)
{
    IsPlayerTarget = isTarget;
    if (_healthBarUIEntity)
        _healthBarUIEntity->ShowEvenIfHealthFull(isTarget);
}

void EnemyEntity::SetHealthBarVisibilitySuppressed(bool suppressed)
{
    if (_healthBarUIEntity)
        _healthBarUIEntity->SetVisibilitySuppressed(suppressed);
}

void EnemyEntity::ShowQuestTargetIndicator(bool show)
{
    if (_questTargetIndicator)
        _questTargetIndicator->SetObjectActive(show);
}

void EnemyEntity::SetAnimationToIdle() { m_Animator->SetFloat(Move, 0); }

NavAreaMask EnemyEntity::Areas() const { return m_Agent ? m_Agent->Areas : NavAreaMask::All(); }

// Starts from the body's present position and keeps to the ground given by Areas. The helper's own
// answer is dropped, so a caller learns the point but not whether the goal itself was reached.
Vec3 EnemyEntity::FarthestReachablePoint(Vec3 goal, float sampleRadius) const
{
    Vec3 reached;
    NavmeshHelper::CanReachFarthestReachablePoint(GetTransform()->Position(), goal, Areas(), reached, sampleRadius);
    return reached;
}

void EnemyEntity::SuspendAgent()
{
    if (m_Agent)
        m_Agent->SetEnabled(false);
}

// An agent that is already on is left alone, so a call without an earlier SuspendAgent does not
// warp it.
void EnemyEntity::RestoreAgent()
{
    // A dead body's agent was switched off when it vanished; a state leaving at death must not wake it.
    if (!m_Agent || m_Agent->IsEnabled() || IsDead)
        return;
    m_Agent->SetEnabled(true);
    m_Agent->Warp(GetTransform()->Position());
}

// Copies references, so both entities then share the same health, agent and mesh. RuntimeData,
// AreaNumber, EntityName and the brain are not copied; the numbers of the new kind arrive only
// when a tier is applied again.
void EnemyEntity::CopyEntityData(const EnemyEntity& other)
{
    m_EnemyData = other.m_EnemyData;
    m_PoolReleaser = other.m_PoolReleaser;
    m_Health = other.m_Health;
    m_Agent = other.m_Agent;
    m_Animator = other.m_Animator;
    m_Mesh = other.m_Mesh;
    m_Collider = other.m_Collider;
    m_GetHitSfx = other.m_GetHitSfx;
    _questTargetIndicator = other._questTargetIndicator;
    m_IsFlyingEntity = other.m_IsFlyingEntity;
    m_RequiresPreciseHitBox = other.m_RequiresPreciseHitBox;
}

} // namespace Pelanor
