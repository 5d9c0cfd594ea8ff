/*
 * Walks the crab towards enemies while no movement key is pressed. Trigger events keep
 * `_enemyTargets` filled with the enemies detected nearby, while the attack controller holds the
 * current target and the list of those in striking range. `Update` ends the hunt when it is not
 * allowed, otherwise activates it, picks a target and follows it; the attack controller's events
 * resume the chase or pause it after a kill. `StopMoving` only halts the agent, whereas
 * `StopChase` also gives up the target and deactivates the hunt.
 */
#include "game/characters/attack/PlayerEnemyChaseController.h"

#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/boot/loading/SceneLoader.h"
#include "game/characters/attack/PlayerAttackController.h"
#include "game/characters/helpers/GeneralHelper.h"
#include "game/characters/movement/PlayerMovementController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/characters/player/ReviveHandler.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/entity/EnemyMonitor.h"
#include "game/world/cargo/CargoStorage.h"

namespace Pelanor {

REGISTER(PlayerEnemyChaseController, m_TriggerEventLauncher, m_CargoStorage, m_ChaseSpeedPercentage, m_MoveStopRadius,
         m_DelayAfterKilling, m_DisableWhenCargoIsFull, m_ActivateAsSoonAsFingerIsLifted);

void PlayerEnemyChaseController::Start()
{
    _playerEntity = GetComponent<PlayerEntity>();
    _playerAttackController = GetComponent<PlayerAttackController>();
    _playerMovementController = GetComponent<PlayerMovementController>();
    _playerRuntimeData = _playerEntity->m_PlayerRuntimeData;
    _sphereCollider = m_TriggerEventLauncher->GetComponent<SphereCollider>();
    _agent = _playerEntity->m_Agent;

    m_TriggerEventLauncher->OnTriggerEnterEvent.Subscribe(this, &Self::OnDetected);
    m_TriggerEventLauncher->OnTriggerExitEvent.Subscribe(this, &Self::OnUndetected);
    _playerAttackController->OnLostActiveTargetEvent.Subscribe(this, &Self::OnLostActiveTarget);
    _playerAttackController->OnTargetEnemyDiedEvent.Subscribe(this, &Self::OnTargetDied);
    _playerEntity->DeathEvent.Subscribe(this, &Self::OnPlayerDied);
    // After a revive in place, the enemies around it have to be found again.
    _playerEntity->ReviveHandler()->OnPlayerRespawn.Subscribe(m_TriggerEventLauncher,
                                                              &TriggerEventLauncher::ResetSelfColliders);
    if (EnemyMonitor::Instance)
        EnemyMonitor::Instance->EnemyDeathEvent.Subscribe(
            this, [this](Ref<EnemyEntity> enemy) { RemoveFirst(_enemyTargets, enemy); });
}

void PlayerEnemyChaseController::Update()
{
    const bool isLoading = Pelanor::SceneLoader::Instance && Pelanor::SceneLoader::Instance->IsLoading;
    // These cases leave the chase state as it is rather than ending the hunt.
    if (isLoading || !_agent->IsEnabled() || _playerAttackController->IsAttackDisabled)
        return;
    if (!MayHunt()) {
        if (IsActivated)
            StopChase();
        return;
    }

    // An enemy in striking range is what starts the hunt here; one merely detected does not.
    if (m_ActivateAsSoonAsFingerIsLifted && _playerAttackController->IsAnyEnemyInAttackRange())
        IsActivated = true;
    if (!IsActivated)
        return;

    if (!_playerAttackController->CurrentTarget && Time::Now() > _canStartChasingAfter)
        FindNextChaseTarget();
    // One that slips away before it was ever in range raises no event, so it is followed from a standstill too.
    const Ref<EnemyEntity> target = _playerAttackController->CurrentTarget;
    if (target && (_isChasing || !Contains(_playerAttackController->EnemyTargets, target)))
        FollowTarget(target);
}

void PlayerEnemyChaseController::OnDetected(Ref<SceneObject>, Ref<Collider> other)
{
    // The list holds no nulls and no duplicates, so removing the first match is enough to forget
    // an enemy.
    if (const Ref<EnemyEntity> enemy = other->GetComponent<EnemyEntity>())
        AddUnique(_enemyTargets, enemy);
}

void PlayerEnemyChaseController::OnUndetected(Ref<SceneObject>, Ref<Collider> other)
{
    RemoveFirst(_enemyTargets, other->GetComponent<EnemyEntity>());
}

// Resumes only if the enemy is still detected; one that has left the detection area as well is let
// go.
void PlayerEnemyChaseController::OnLostActiveTarget(Ref<EnemyEntity> enemy)
{
    if (!MayHunt() || !Contains(_enemyTargets, enemy))
        return;
    IsActivated = true;
    if (!enemy->IsDead)
        SetChaseTarget(enemy);
}

void PlayerEnemyChaseController::OnTargetDied()
{
    if (!MayHunt())
        return;
    IsActivated = true;
    // With a delay of 0.5, a kill at time 10 lets `Update` search again after 10.5.
    _canStartChasingAfter = Time::Now() + m_DelayAfterKilling;
    // It stands through the pause, rather than walking on to where the prey fell.
    StopMoving();
}

void PlayerEnemyChaseController::OnPlayerDied()
{
    StopChase();
    _enemyTargets.clear();
}

bool PlayerEnemyChaseController::MayHunt() const
{
    const bool isFull = m_DisableWhenCargoIsFull && m_CargoStorage->IsStorageFull();
    return !isFull && !_playerEntity->IsDead && !_playerMovementController->IsPressingMovementKey;
}

void PlayerEnemyChaseController::FindNextChaseTarget()
{
    const Vec3 position = GetTransform()->Position();
    // Entries beyond this reach are dropped during the search, even if no exit event has removed
    // them. Distances run between centres, hence the allowance for the enemy's size: with a stop
    // radius of 0.5, a sphere radius of 6 and an enemy radius of 0.4, the limit is 6.5 + 0.8 =
    // 7.3.
    const float reach = m_MoveStopRadius + _sphereCollider->Radius();
    std::erase_if(_enemyTargets, [&](const Ref<EnemyEntity>& enemy) {
        return !GeneralHelper::IsPresent(enemy) ||
               Math::Distance(position, enemy->GetTransform()->Position()) > reach + 2 * enemy->EntityRadius;
    });
    if (const Ref<EnemyEntity> nearest = GeneralHelper::GetNearestEnemy(_enemyTargets, position))
        SetChaseTarget(nearest);
}

void PlayerEnemyChaseController::SetChaseTarget(Ref<EnemyEntity> enemy)
{
    if (_playerEntity->IsDead || (m_DisableWhenCargoIsFull && m_CargoStorage->IsStorageFull()))
        return;

    _isChasing = true;
    _agent->Speed = m_ChaseSpeedPercentage * _playerRuntimeData->m_MoveSpeed;
    _agent->IsStopped = false;
    // Kept as the point the path was planned to; `FollowTarget` compares the enemy's position with
    // it to decide on a new plan.
    _currentMoveTargetPos = enemy->GetTransform()->Position();
    _agent->SetDestination(_currentMoveTargetPos);
    _playerAttackController->SetCurrentTarget(enemy);
}

void PlayerEnemyChaseController::FollowTarget(Ref<EnemyEntity> target)
{
    const Vec3 targetPosition = target->GetTransform()->Position();
    // Stops a little inside the reach, so that a small step by the enemy does not take it out
    // again. An attack radius of 3, an enemy radius of 0.5 and a stop radius of 0.5 give 3.
    const float strikingDistance = _playerAttackController->AttackRadius() + target->EntityRadius - m_MoveStopRadius;
    if (Math::Distance(GetTransform()->Position(), targetPosition) < strikingDistance) {
        // The target is kept here, since it is now close enough to strike.
        StopMoving();
    } else if (!Contains(_enemyTargets, target)) {
        // No longer detected, so the target is cleared too, which lets `Update` look for another.
        StopMoving();
        _playerAttackController->SetCurrentTarget({});
    } else if (!_isChasing || Math::Distance(targetPosition, _currentMoveTargetPos) > m_MoveStopRadius) {
        SetChaseTarget(target);
    }
}

void PlayerEnemyChaseController::StopMoving()
{
    _isChasing = false;
    _agent->IsStopped = true;
}

void PlayerEnemyChaseController::StopChase()
{
    _playerAttackController->SetCurrentTarget({});
    if (_isChasing)
        StopMoving();
    // Set last, because the handlers for a lost or dead target switch it on.
    IsActivated = false;
}

} // namespace Pelanor
