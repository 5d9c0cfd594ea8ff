/*
 * Adds hostility to the enemy state machine and supplies the rule fragments that fighting brains
 * share. A brain is hostile from the start, or turns hostile through damage and calms down again
 * on entering a state that is not alerted. WantsToFight joins that flag with a detected target,
 * and the shared helpers pick the next state from it and from the slots passed in.
 */
#include "game/enemies/brains/EnemyBaseAttackBrain.h"

#include "engine/content/Register.h"
#include "game/enemies/brains/EnemyAttackBrain.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/states/stun/EnemyStunStates.h"
#include "game/world/zones/EnemySpawnZone.h"

namespace Pelanor {

REGISTER(EnemyBaseAttackBrain, m_HostileOnlyWhenAttacked, m_MakeHostileWholeGroup);

void EnemyBaseAttackBrain::Start()
{
    // Must come first: it fills the context whose SelfEntity is used below, and it does so even
    // when a state is missing.
    Base::Start();
    _isHostileNow = !m_HostileOnlyWhenAttacked;
    if (m_HostileOnlyWhenAttacked)
        Context().SelfEntity->m_Health->DamageEvent.Subscribe(this, &EnemyBaseAttackBrain::OnDamage);
}

void EnemyBaseAttackBrain::SetAsHostile(bool hostile)
{
    _isHostileNow = hostile;
    if (hostile)
        OnGotHostile.Raise();
}

void EnemyBaseAttackBrain::OnDamage()
{
    if (!ShouldBecomeHostileFromDamage())
        return;
    SetAsHostile(true);
    if (!m_MakeHostileWholeGroup || !Context().PreyZone)
        return;
    for (const Ref<Entity>& member : Context().PreyZone->Entities())
        if (const auto brain = member ? member->GetComponent<EnemyAttackBrain>() : nullptr)
            brain->SetAsHostile(true);
}

void EnemyBaseAttackBrain::AfterCurrentStateChanged()
{
    if (!m_HostileOnlyWhenAttacked)
        return;
    // A stun keeps the grudge, so an enemy stunned by the very hit that provoked it can still
    // fight back afterwards.
    if (!dynamic_cast<EnemyBaseStunState*>(CurrentState) && !CurrentState->IsAlertedState())
        _isHostileNow = false;
}

EnemyState& EnemyBaseAttackBrain::IdleOrGoBack(const Slot<EnemyBaseIdleState>& idle,
                                               const Slot<EnemyBaseGoBackState>& goBack)
{
    // Asked while another state may be current, so the go-back state's answer has to hold outside
    // its own run.
    if (goBack->ShouldExitNow())
        return *idle;
    return *goBack;
}

EnemyState* EnemyBaseAttackBrain::AttackOrChaseOf(const Slot<EnemyBaseAttackState>& attack,
                                                  const Slot<EnemyBaseChaseState>& chase)
{
    if (attack->CanTransitionTo())
        return attack.get();
    return chase.get();
}

std::optional<bool> EnemyBaseAttackBrain::TakeUpOrPressFight(const Slot<EnemyBaseIdleState>& idle,
                                                             const Slot<EnemyBaseChaseState>& chase,
                                                             const Slot<EnemyBaseAttackState>& attack,
                                                             const Slot<EnemyBaseGoBackState>& goBack)
{
    if (IsCalm(idle, goBack) && WantsToFight())
        return ChangeTo(AttackOrChaseOf(attack, chase));
    if (IsIn(chase)) {
        if (!WantsToFight())
            return ChangeTo(goBack.get());
        // False here means the chase goes on, unlike the empty result below, which passes the
        // decision to the caller.
        return attack->CanTransitionTo() && ChangeTo(attack.get());
    }
    return std::nullopt;
}

} // namespace Pelanor
