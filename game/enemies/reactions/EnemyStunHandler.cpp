/*
 * Turns stun states into visible feedback. The brain's state changes start and stop the effect,
 * and a timer or the enemy's death can stop it too. Whether the effect object is active serves as
 * the record of what is showing, so playing and stopping must keep it up to date.
 */
#include "game/enemies/reactions/EnemyStunHandler.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/brains/EnemyBrain.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/states/stun/EnemyStunStates.h"
#include "game/ui/feedback/DamageNumberController.h"

namespace Pelanor {

REGISTER(EnemyStunHandler, m_StunParticleEffect, Stun);

void EnemyStunHandler::OnCreate()
{
    _enemyBrain = GetComponent<EnemyBrain>();
    _enemyEntity = GetComponent<EnemyEntity>();
    // The entity is needed here, whereas the brain may be absent; without one, Start adds no
    // subscriptions.
    _enemyEntity->DeathEvent.Subscribe(this, &EnemyStunHandler::StopStunEffect);
}

void EnemyStunHandler::Start()
{
    if (!_enemyBrain)
        return;
    _enemyBrain->OnCurrentStateChange.Subscribe(this, &EnemyStunHandler::CurrentStateChange);
    _enemyBrain->OnStunResisted.Subscribe(this, &EnemyStunHandler::StunResisted);
}

void EnemyStunHandler::OnDestroy()
{
    if (_enemyEntity)
        _enemyEntity->DeathEvent.Unsubscribe(this, &EnemyStunHandler::StopStunEffect);
    if (!_enemyBrain)
        return;
    _enemyBrain->OnCurrentStateChange.Unsubscribe(this, &EnemyStunHandler::CurrentStateChange);
    _enemyBrain->OnStunResisted.Unsubscribe(this, &EnemyStunHandler::StunResisted);
}

void EnemyStunHandler::Stun() { _enemyEntity->TryApplyStun(0); }

void EnemyStunHandler::CurrentStateChange(EnemyState* state)
{
    // The cast also yields null for a null state, which therefore counts as not stunned. Passing
    // from one stun state to another while the effect shows changes nothing.
    const bool stunned = dynamic_cast<EnemyBaseStunState*>(state) != nullptr;
    // Read from its object, not its particles: a burst that has faded early would otherwise leave the dizzy clip on.
    const bool showing = m_StunParticleEffect->GetSceneObject()->IsActiveSelf();
    if (!stunned && showing)
        StopStunEffect();
    else if (stunned && !showing)
        PlayStunEffect(_enemyBrain->GetCurrentStunDuration());
}

void EnemyStunHandler::StunResisted()
{
    DamageNumberController::Instance->ShowStunResisted(m_StunParticleEffect->GetTransform(), Math::Zero);
}

void EnemyStunHandler::PlayStunEffect(float duration)
{
    DamageNumberController::Instance->ShowStunned(m_StunParticleEffect->GetTransform(), Math::Zero);
    // Cancels the earlier timer, which would otherwise cut the new effect short.
    _delayedStop.Stop();
    // The body plans' dizzy clip plays while this is set; nothing else drives it.
    _enemyEntity->m_Animator->SetBool("Stunned", true);
    m_StunParticleEffect->SetObjectActive(true);
    m_StunParticleEffect->Restart();
    // With a duration of zero or less no timer is set, and the effect lasts until the state
    // changes or the enemy dies.
    if (duration > 0)
        _delayedStop = CallAfter(duration, &EnemyStunHandler::StopStunEffect);
}

// Reached from the timer, a state change or death. Stopping the timer first keeps a pending call
// from ending a later stun.
void EnemyStunHandler::StopStunEffect()
{
    _delayedStop.Stop();
    _enemyEntity->m_Animator->SetBool("Stunned", false);
    m_StunParticleEffect->StopAndClear();
    m_StunParticleEffect->SetObjectActive(false);
}

} // namespace Pelanor
