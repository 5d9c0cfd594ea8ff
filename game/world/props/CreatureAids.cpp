/*
 * Three independent helpers for creatures, each driven by its own per-frame update. One sends a
 * navigation agent off and polls it for arrival, one blends the leg animation by speed and attack
 * state, and one switches colliders, models and animator to follow the cull checker.
 */
#include "game/world/props/CreatureAids.h"

#include "engine/animation/Animator.h"
#include "engine/animation/LegsAnimator.h"
#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/model/Model.h"
#include "game/enemies/brains/EnemyBrain.h"
#include "game/enemies/culling/CullChecker.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/states/attack/EnemySimpleAttackState.h"

namespace Pelanor {

REGISTER(IKToggleBasedOnNavmesh, m_Agent, m_LegsAnimator, m_Threshold, m_EnemyBrain, m_IdleInfluence, m_ActiveInfluence,
         m_BlendSpeed);
REGISTER(ColliderCullingToggle, m_Colliders);
REGISTER(NavMeshUltra, m_Agent);

void NavMeshUltra::OnCreate()
{
    if (!m_Agent)
        m_Agent = GetComponentInChildren<NavAgent>();
}

void NavMeshUltra::SetDestinationWithCallback(Vec3 target, Action callback)
{
    _hasLeft = true;
    _hasReached = false;
    m_Agent->SetDestination(target);
    // A call made before arrival replaces the earlier callback, which is then never run.
    _onAgentReachCallback = std::move(callback);
    m_Agent->IsStopped = false;
}

void NavMeshUltra::Update()
{
    if (!_hasLeft || !m_Agent || !m_Agent->IsActiveAndEnabled())
        return;
    // Being near enough counts only when no path is pending. An agent that still holds a path must
    // also have come to a standstill.
    const bool arrived = !_hasReached && !m_Agent->IsPathPending() &&
                         m_Agent->RemainingDistance() <= m_Agent->StoppingDistance &&
                         (!m_Agent->HasPath() || m_Agent->Velocity == Vec3(0));
    if (!arrived)
        return;
    // Keeps later frames from calling back again until a new destination clears it.
    _hasReached = true;
    OnAgentReached(_onAgentReachCallback);
}

void IKToggleBasedOnNavmesh::LateUpdate()
{
    // Null in any state other than the simple attack, which leaves only the speed to decide.
    const auto* attack = dynamic_cast<const EnemySimpleAttackState*>(m_EnemyBrain->CurrentState);
    // The dot product is the squared speed, so a threshold of 0.1 is passed at a speed of about
    // 0.32.
    const bool isActive =
        (attack && attack->IsAttacking) || glm::dot(m_Agent->Velocity, m_Agent->Velocity) > m_Threshold;
    m_LegsAnimator->SetEnabled(true);
    // At a blend speed of 3, going from 0 to 1 takes a third of a second.
    m_LegsAnimator->Blend = Math::MoveTowards(m_LegsAnimator->Blend, isActive ? m_ActiveInfluence : m_IdleInfluence,
                                              m_BlendSpeed * Time::Delta());
}

void ColliderCullingToggle::Start()
{
    _cullChecker = GetComponent<CullChecker>();
    _enemyEntity = GetComponent<EnemyEntity>();
    _isEnemy = _enemyEntity != nullptr;
    _meshRenderers = GetComponentsInChildren<Model>();
    _animator = GetComponentInChildren<Animator>();
    // Update acts on changes only, and the remembered state begins as false. A creature out of
    // view from the start would otherwise keep its colliders on.
    Apply();
}

void ColliderCullingToggle::Update()
{
    // While an enemy is being attacked the switch is put off. The remembered state stays as it
    // was, so the change is applied on the first update afterwards.
    if (_cullChecker->IsVisible != _previousState && !(_isEnemy && _enemyEntity->IsGettingAttacked))
        Apply();
}

void ColliderCullingToggle::Apply()
{
    _previousState = _cullChecker->IsVisible;
    for (const Ref<Collider>& collider : m_Colliders)
        collider->SetEnabled(_previousState);
    for (const Ref<Model>& model : _meshRenderers)
        if (model)
            model->SetEnabled(_previousState);
    if (_animator)
        _animator->SetEnabled(_previousState);
}

} // namespace Pelanor
