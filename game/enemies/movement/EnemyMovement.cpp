/*
 * Holds what the enemy movers share: a timed slowdown, and walking with a navigation agent.
 * Slowdown changes SpeedScale, slows the animator with it and lets the subclass react through
 * SlowdownInternal. The agent's speed is worked out afresh from the requested speed and that
 * scale, so repeated slowdowns do not add up.
 */
#include "game/enemies/movement/EnemyMovement.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "game/enemies/entity/EnemyEntity.h"

namespace Pelanor {

REGISTER(EnemyMovement, m_SlowDuration, m_SlowPercentage);
REGISTER(EnemyNavMeshMovement);

void EnemyMovement::OnCreate()
{
    if (!_enemyEntity)
        _enemyEntity = GetComponent<EnemyEntity>();
}

void EnemyMovement::Slowdown()
{
    // The percentage is a fraction: 0.3 leaves a scale of 0.7.
    SetSpeedScale(1 - m_SlowPercentage);
    // Without this the earlier timer would end the new slowdown too soon.
    _slowdownTween.Kill();
    _slowdownTween = Tween::Delay(this, m_SlowDuration, [this] { SetSpeedScale(1); }).Unscaled();
    OnSlowDown.Raise();
}

void EnemyMovement::SetSpeedScale(float scale)
{
    SpeedScale = scale;
    _enemyEntity->m_Animator->Speed = scale;
    SlowdownInternal();
}

void EnemyNavMeshMovement::OnCreate()
{
    Base::OnCreate();
    _navMeshAgent = GetComponentInChildren<NavAgent>();
}

bool EnemyNavMeshMovement::IsAgentRunning() const { return _navMeshAgent && _navMeshAgent->IsActiveAndEnabled(); }

void EnemyNavMeshMovement::MoveToPosition(Vec3 position)
{
    if (!IsAgentRunning())
        return;
    _navMeshAgent->IsStopped = false;
    _navMeshAgent->SetDestination(position);
}

void EnemyNavMeshMovement::StopMovement()
{
    if (!IsAgentRunning())
        return;
    _navMeshAgent->IsStopped = true;
    _navMeshAgent->ResetPath();
}

bool EnemyNavMeshMovement::AlmostReachedDestination()
{
    constexpr float Tolerance = 0.05f;
    // A pending path has no dependable remaining distance yet, so it does not count as arrival.
    if (!IsAgentRunning() || _navMeshAgent->IsStopped || _navMeshAgent->IsPathPending())
        return false;
    return _navMeshAgent->RemainingDistance() <= _navMeshAgent->StoppingDistance + Tolerance;
}

void EnemyNavMeshMovement::SetSpeed(float speed)
{
    // Stored even without an agent.
    _speed = speed;
    if (_navMeshAgent)
        _navMeshAgent->Speed = GetProperSpeed();
}

void EnemyNavMeshMovement::SlowdownInternal()
{
    if (_navMeshAgent)
        _navMeshAgent->Speed = GetProperSpeed();
}

} // namespace Pelanor
