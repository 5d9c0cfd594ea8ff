/*
 * Feeds the agent's speed to the animator as the "Move" value in each Update, skipping frames
 * while a cull checker reports it hidden.
 */
#include "game/enemies/movement/NavmeshToAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "game/enemies/culling/CullChecker.h"
#include "game/enemies/entity/EnemyEntity.h"

namespace Pelanor {

REGISTER(NavmeshToAnimator, m_EnemyEntity, m_Animator, m_Agent);

void NavmeshToAnimator::Start() { _cullChecker = GetComponent<CullChecker>(); }

void NavmeshToAnimator::Update()
{
    constexpr float DampTime = 0.05f;
    if (_cullChecker && !_cullChecker->IsVisible)
        return;
    // The velocity length is capped at 1 before the extra is added: length 3 with extra 1 sends 2.
    const float pace = std::min(Math::Length(m_Agent->Velocity), 1.0f);
    m_Animator->SetFloat("Move", pace + _extraSpeed, DampTime, Time::Delta());
}

} // namespace Pelanor
