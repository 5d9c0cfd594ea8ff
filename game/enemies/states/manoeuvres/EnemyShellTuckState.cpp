/*
 * Stops the enemy, sets its spin parameter and protects it for as long as the state lasts; Exit
 * undoes both through SetTucked.
 */
#include "game/enemies/states/manoeuvres/EnemyShellTuckState.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/EnemyMovement.h"

namespace Pelanor {

REGISTER(EnemyShellTuckState, m_EnableShellTuck, m_ShellTuckCooldown, m_ShellTuckDuration, m_SpinParameter);

void EnemyShellTuckState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _spinParameterHash = m_SpinParameter;
}

void EnemyShellTuckState::Enter()
{
    Mover().StopMovement();
    Enemy().SetAnimationToIdle();
    SetTucked(true);
}

void EnemyShellTuckState::SetTucked(bool tucked) const
{
    Enemy().m_Animator->SetBool(_spinParameterHash, tucked);
    // Changed together with the animation, so the enemy is protected exactly while it is shown
    // spinning.
    SetProtected(tucked);
}

} // namespace Pelanor
