/*
 * Lists the enemies inside one trigger and keeps one of them as the arm's target. Trigger events
 * add and remove enemies, and Update drops those that are no longer present and picks the nearest
 * when there is no target. A chosen target is kept until it leaves or vanishes, even if another
 * comes closer.
 */
#include "game/characters/attack/IKArmAttackController.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/characters/helpers/GeneralHelper.h"
#include "game/enemies/entity/EnemyEntity.h"

namespace Pelanor {

REGISTER(IKArmAttackController, m_TriggerEventLauncher, AttackHelper);

void IKArmAttackController::Start()
{
    _enemyTargets.reserve(64);
    m_TriggerEventLauncher->OnTriggerEnterEvent.Subscribe(this, &Self::OnEntered);
    m_TriggerEventLauncher->OnTriggerExitEvent.Subscribe(this, &Self::OnLeft);
}

void IKArmAttackController::Update()
{
    // Handled before the list is pruned, so that the attack ends and a new target can be picked in
    // the same frame.
    if (CurrentTarget && !GeneralHelper::IsPresent(CurrentTarget)) {
        RemoveFirst(_enemyTargets, CurrentTarget);
        CurrentTarget = {};
        m_IsAttacking = false;
    }
    // A collider that is switched off sends no exit, so a pooled enemy would stay listed and be reached for.
    std::erase_if(_enemyTargets, std::not_fn(GeneralHelper::IsPresent));

    // Picking and attacking fall on separate frames: a target picked now sets the flag on the next
    // Update.
    if (CurrentTarget)
        m_IsAttacking = true;
    else
        CurrentTarget = GeneralHelper::GetNearestEnemy(_enemyTargets, GetTransform()->Position());
}

void IKArmAttackController::OnEntered(Ref<SceneObject>, Ref<Collider> other)
{
    if (const Ref<EnemyEntity> enemy = other->GetComponent<EnemyEntity>())
        AddUnique(_enemyTargets, enemy);
}

void IKArmAttackController::OnLeft(Ref<SceneObject>, Ref<Collider> other)
{
    Forget(other->GetComponent<EnemyEntity>());
}

void IKArmAttackController::Forget(Ref<EnemyEntity> enemy)
{
    // Ends here for colliders without an enemy, as OnEntered never lists an empty one, and for
    // listed enemies that are not the target.
    if (!RemoveFirst(_enemyTargets, enemy) || enemy != CurrentTarget)
        return;
    CurrentTarget = {};
    m_IsAttacking = false;
}

} // namespace Pelanor
