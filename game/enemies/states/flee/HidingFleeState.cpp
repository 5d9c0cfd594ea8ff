/*
 * Takes a fleeing creature out of the crab's targeting and collision, and puts it back later.
 * Withdraw fills the _disabledColliders list and RestoreColliders empties it, either through
 * Reappear or when DivingFleeState calls it directly on exit.
 */
#include "game/enemies/states/flee/HidingFleeState.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/attack/PlayerAttackController.h"
#include "game/enemies/entity/EnemyEntity.h"

namespace Pelanor::Characters::Enemy::FSM::States {

REGISTER(HidingFleeState);

void HidingFleeState::Withdraw()
{
    SetProtected(true);
    const Ref<EnemyEntity> enemy = &Enemy();
    enemy->IsGettingAttacked = false;
    // A level being unloaded may have taken its controller, and the crab's targeting, with it.
    const Ref<LevelController> level = LevelController::Instance;
    if (const Ref<PlayerAttackController> attack = level ? level->PlayerAttackController : nullptr) {
        if (attack->CurrentTarget == enemy)
            attack->SetCurrentTarget(nullptr);
        std::erase(attack->EnemyTargets, enemy);
        std::erase(attack->EnemyTargetsInAttackCone, enemy);
    }
    for (const Ref<Collider>& collider : enemy->GetComponents<Collider>()) {
        // Records just the colliders that were on, so restoring cannot switch on one that was
        // already off. A second Withdraw adds nothing, as they are off by then.
        if (collider->IsEnabled())
            _disabledColliders.push_back(collider);
        collider->SetEnabled(false);
    }
}

void HidingFleeState::Reappear()
{
    // Attackable again first, then stunnable.
    Enemy().SetCanBeAttacked(true);
    Enemy().SetStunAsDisabledTemporarily(false);
    Enemy().SetHealthBarVisibilitySuppressed(false);
    RestoreColliders();
}

void HidingFleeState::RestoreColliders()
{
    // The exchange leaves the member list empty, so a repeated call does nothing.
    for (const Ref<Collider>& collider : std::exchange(_disabledColliders, {}))
        collider->SetEnabled(true);
}

} // namespace Pelanor::Characters::Enemy::FSM::States
