/*
 * Chooses the enemy that the player attacks and turns the player towards it. Two triggers fill two
 * lists, one for the whole range and one for the cone ahead, and Update prunes them, picks a
 * target and marks it as under attack. Changes of target go through SetCurrentTarget, which also
 * decides whether the player may turn while moving. The target is dropped when it vanishes, leaves
 * the range, or when attacks are disabled or the player dies or respawns.
 */
#include "game/characters/attack/PlayerAttackController.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/boot/loading/SceneLoader.h"
#include "game/characters/attack/PlayerEnemyChaseController.h"
#include "game/characters/helpers/GeneralHelper.h"
#include "game/characters/movement/PlayerMovementController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/characters/player/ReviveHandler.h"
#include "game/enemies/bosses/Tentacle.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/world/cargo/CargoStorage.h"

namespace Pelanor {

namespace {

/// A player who steers harder than this is only passing by.
constexpr float GentleSteering = 0.55f;
// Multiplied by the frame time to give a share of the remaining turn: at 0.02 seconds a frame, a
// fifth.
constexpr float TurnToTargetSpeed = 10;

} // namespace

REGISTER(PlayerAttackController, m_PlayerMovementController, m_CargoStorage, m_TriggerEventLauncher,
         m_AttackConeTriggerEventLauncher, ShowAttackRange, AllowAttackWhileMoving, m_AttackRangeVisualizer,
         m_AllowRotationAfterTime, m_RequiredMaxAngle, m_ReAllowRotationTime, SetAllowRotation, DisableAllowRotation,
         AttackHelper, SetAttackAsDisabled);

void PlayerAttackController::Start()
{
    IntelligentRotation = true;
    EnemyTargets.reserve(64);
    _capsuleCollider = m_TriggerEventLauncher->GetComponent<CapsuleCollider>();
    _enemyChaseController = GetComponent<PlayerEnemyChaseController>();

    m_TriggerEventLauncher->OnTriggerEnterEvent.Subscribe(this, &Self::OnRangeEntered);
    m_TriggerEventLauncher->OnTriggerExitEvent.Subscribe(this, &Self::OnRangeLeft);
    m_AttackConeTriggerEventLauncher->OnTriggerEnterEvent.Subscribe(this, &Self::OnConeEntered);
    m_AttackConeTriggerEventLauncher->OnTriggerExitEvent.Subscribe(this, &Self::OnConeLeft);

    const Ref<PlayerEntity> player = GetComponent<PlayerEntity>();
    // Cleared at death and again at respawn, so that a new life does not start with enemies from
    // the old place.
    player->DeathEvent.Subscribe(this, &Self::ResetTargets);
    player->ReviveHandler()->OnPlayerRespawn.Subscribe(this, &Self::ResetTargets);
}

void PlayerAttackController::Update()
{
    // Trigger events still change the lists while this returns early; pruning waits until updates
    // resume.
    if (IsAttackDisabled || (Pelanor::SceneLoader::Instance && Pelanor::SceneLoader::Instance->IsLoading))
        return;

    // Must come before ForgetVanishedEnemies. That would take the target off the list first, and
    // its removal would then be raised twice.
    if (CurrentTarget && !GeneralHelper::IsPresent(CurrentTarget))
        ProcessEnemyElimination(CurrentTarget);
    ForgetVanishedEnemies();

    const bool isFull = m_CargoStorage->IsStorageFull();
    if (ShowAttackRange)
        m_AttackRangeVisualizer->SetActive(IsAnyEnemyInAttackRange() && !isFull && !_enemyChaseController->IsActivated);
    // Before TurnToTarget, so that permission gained in this frame is used in this frame.
    TickRotation();

    // Also with a full hold, which the hint about it depends on.
    if (!CurrentTarget) {
        // A target picked here is attacked from the next frame on.
        PickTarget();
    } else if (!isFull) {
        TurnToTarget();
        IsAttacking = true;
        CurrentTarget->IsGettingAttacked = true;
    }
}

void PlayerAttackController::OnRangeEntered(Ref<SceneObject>, Ref<Collider> other)
{
    const Ref<EnemyEntity> enemy = other->GetComponent<EnemyEntity>();
    // An enemy that is already listed raises no second event.
    if (enemy && AddUnique(EnemyTargets, enemy))
        OnEnemyTargetAddedEvent.Raise(enemy);
}

void PlayerAttackController::OnRangeLeft(Ref<SceneObject>, Ref<Collider> other)
{
    const Ref<EnemyEntity> enemy = other->GetComponent<EnemyEntity>();
    if (enemy && enemy == CurrentTarget) {
        CurrentTarget->IsGettingAttacked = false;
        IsAttacking = false;
        SetCurrentTarget({});
        // Only a living enemy counts as lost.
        if (!enemy->IsDead)
            OnLostActiveTargetEvent.Raise(enemy);
    }
    RemoveFirst(EnemyTargets, enemy);
    OnEnemyTargetRemovedEvent.Raise(enemy);
}

void PlayerAttackController::OnConeEntered(Ref<SceneObject>, Ref<Collider> other)
{
    if (const Ref<EnemyEntity> enemy = other->GetComponent<EnemyEntity>())
        AddUnique(EnemyTargetsInAttackCone, enemy);
}

void PlayerAttackController::OnConeLeft(Ref<SceneObject>, Ref<Collider> other)
{
    RemoveFirst(EnemyTargetsInAttackCone, other->GetComponent<EnemyEntity>());
}

void PlayerAttackController::ProcessEnemyElimination(Ref<EnemyEntity> enemy)
{
    RemoveFirst(EnemyTargets, enemy);
    RemoveFirst(EnemyTargetsInAttackCone, enemy);
    // Released before the events, so that their listeners find no current target and may look for
    // another.
    ReleaseTarget();
    OnTargetEnemyDiedEvent.Raise(enemy);
    OnEnemyTargetRemovedEvent.Raise(enemy);
}

/// A collider that is switched off sends no exit, and its enemy would still be listed when it respawns far away.
void PlayerAttackController::ForgetVanishedEnemies()
{
    std::erase_if(EnemyTargetsInAttackCone, std::not_fn(GeneralHelper::IsPresent));
    for (int i = 0; i < Count(EnemyTargets); ++i) {
        // A copy, because the enemy is still needed for the event after its entry is erased.
        const Ref<EnemyEntity> enemy = EnemyTargets[i];
        if (GeneralHelper::IsPresent(enemy))
            continue;
        // Stepping back cancels the loop's increment. After index 2 is erased, the former entry 3
        // sits at 2 and is looked at next.
        EnemyTargets.erase(EnemyTargets.begin() + i--);
        OnEnemyTargetRemovedEvent.Raise(enemy);
    }
}

void PlayerAttackController::ReleaseTarget()
{
    // The mark is removed while the enemy can still be reached through CurrentTarget.
    if (CurrentTarget)
        CurrentTarget->IsGettingAttacked = false;
    SetCurrentTarget({});
    IsAttacking = false;
}

void PlayerAttackController::PickTarget()
{
    if (EnemyTargets.empty())
        return;

    const Vec3 position = GetTransform()->Position();
    // Auto-hunt takes the nearest enemy in range in any direction. Otherwise nothing is picked
    // until the cone holds an enemy.
    if (_enemyChaseController->IsActivated)
        SetCurrentTarget(GeneralHelper::GetNearestEnemy(EnemyTargets, position));
    else if (!EnemyTargetsInAttackCone.empty())
        SetCurrentTarget(GeneralHelper::GetNearestEnemy(EnemyTargets, position, EnemyTargetsInAttackCone));
}

void PlayerAttackController::SetCurrentTarget(Ref<EnemyEntity> target)
{
    // Only setting a target is refused while disabled; clearing must still pass, since
    // SetAttackAsDisabled raises the flag before it releases.
    if (target && IsAttackDisabled)
        return;

    // The old target is unmarked before the new one is marked, so choosing the same enemy again
    // leaves it marked.
    if (CurrentTarget)
        CurrentTarget->SetAsPlayerTarget(false);
    CurrentTarget = target;
    if (target)
        target->SetAsPlayerTarget(true);

    // After the assignment, because DecideRotation reads CurrentTarget.
    if (HasRotationRules())
        DecideRotation();
    // Also raised with an empty target when the current one is cleared, so listeners must expect
    // that.
    OnTargetEnemyAdded.Raise(target);
}

void PlayerAttackController::DecideRotation()
{
    if (!CurrentTarget) {
        DisableAllowRotation();
        return;
    }

    _targetInAttackConeForTime = 0;
    // With a limit of 0.5, an enemy lost at 10.0 and chosen again at 10.3 counts as regained, but
    // not at 10.6. Only an enemy that had been granted rotation is remembered.
    const bool regained = CurrentTarget == _lastTarget && Time::Now() - _targetSetNullAt < m_ReAllowRotationTime;
    // Steering at 0.3 grants rotation at once, while at 0.8 a new enemy has to earn it through
    // TickRotation.
    if (regained || Math::Length(m_PlayerMovementController->Direction) < GentleSteering)
        SetAllowRotation();
}

void PlayerAttackController::TickRotation()
{
    // Time is counted only while it can matter: a target exists, permission is still missing and
    // the player is steering.
    if (!HasRotationRules() || !CurrentTarget || AllowRotationWhenMoving ||
        !m_PlayerMovementController->IsPressingMovementKey)
        return;

    const Vec3 toTarget = CurrentTarget->GetTransform()->Position() - GetTransform()->Position();
    const bool isAhead = Math::Angle(GetTransform()->Forward(), toTarget) < m_RequiredMaxAngle;
    // Time with the enemy aside is taken off again: 0.3 seconds ahead and then 0.1 aside leave
    // 0.2.
    _targetInAttackConeForTime += isAhead ? Time::Delta() : -Time::Delta();
    if (_targetInAttackConeForTime > m_AllowRotationAfterTime)
        SetAllowRotation();
}

void PlayerAttackController::TurnToTarget()
{
    // A player who stands still turns without permission.
    if (m_PlayerMovementController->IsMoving() && !AllowRotationWhenMoving)
        return;

    const Ref<TentacleLegEntity> leg = CurrentTarget.As<TentacleLegEntity>();
    // A tentacle leg is aimed at by its ProceduralPosition rather than by its transform.
    const Vec3 aim = leg ? leg->ProceduralPosition : CurrentTarget->GetTransform()->Position();
    const Ref<Transform> transform = GetTransform();
    // Flattened, so that a higher or lower enemy does not tilt the player.
    const Vec3 direction = Math::Normalize(Math::Flat(aim - transform->Position()));
    // An enemy straight above or below leaves no direction to look in, and the rotation stays as
    // it is.
    if (direction != Math::Zero)
        transform->SetRotation(
            Math::Slerp(transform->Rotation(), Math::LookRotation(direction), Time::Delta() * TurnToTargetSpeed));
}

void PlayerAttackController::SetAllowRotation()
{
    // Remembered so that DecideRotation can recognise the same enemy after a short loss.
    _lastTarget = CurrentTarget;
    AllowRotationWhenMoving = true;
}

void PlayerAttackController::DisableAllowRotation()
{
    _targetInAttackConeForTime = 0;
    AllowRotationWhenMoving = false;
    // Starts the period in which the same enemy may be regained.
    _targetSetNullAt = Time::Now();
}

bool PlayerAttackController::IsEnemyInAttackRange(Ref<EnemyEntity> enemyEntity, bool checkPrecise,
                                                  bool checkAttackCone) const
{
    // Without checkPrecise the range list is not consulted, so with both checks off the answer is
    // true.
    if (checkPrecise && !Contains(EnemyTargets, enemyEntity))
        return false;
    return !checkAttackCone || _enemyChaseController->IsActivated || Contains(EnemyTargetsInAttackCone, enemyEntity);
}

// Valid only after Start, which finds the collider on the range trigger's object.
float PlayerAttackController::AttackRadius() const { return _capsuleCollider->Radius(); }

void PlayerAttackController::SetAttackAsDisabled(bool disabled)
{
    IsAttackDisabled = disabled;
    // Releases the enemy too: no frame runs while disabled, and it would stay marked as under attack.
    ReleaseTarget();
}

void PlayerAttackController::ResetTargets()
{
    m_TriggerEventLauncher->ResetSelfColliders();
    m_AttackConeTriggerEventLauncher->ResetSelfColliders();
    // Clearing the lists raises no OnEnemyTargetRemovedEvent; ReleaseTarget below still announces
    // the empty target.
    EnemyTargets.clear();
    EnemyTargetsInAttackCone.clear();
    ReleaseTarget();
}

} // namespace Pelanor
