#include "game/objectives/hud/ArrowIndicator.h"

#include "engine/content/Register.h"
#include "game/objectives/targets/PlayerPosition.h"

namespace Pelanor {

REGISTER(ArrowIndicator, m_ArrowHolder, m_MinDistance, m_MovementSmoothSpeed, m_OtherIndicators, Show, Hide);

// The crab is read through the level where it is needed rather than kept from the wake, when the level may not have
// named it yet.
void ArrowIndicator::OnCreate()
{
    Instance = this;
    Hide();
}

void ArrowIndicator::Show(Ref<Transform> lookAtTarget)
{
    _lookAtTarget = lookAtTarget;
    // The next frame decides whether it is far enough to show.
    m_ArrowHolder->SetObjectActive(false);
    SetOthersActive(false);
    GetTransform()->SetPosition(PlayerPosition());
    if (lookAtTarget)
        m_ArrowHolder->LookAt(lookAtTarget->Position());
    _isShowing = true;
}

void ArrowIndicator::Hide()
{
    _isShowing = false;
    m_ArrowHolder->SetObjectActive(false);
    SetOthersActive(true);
}

void ArrowIndicator::SetOthersActive(bool active)
{
    for (const Ref<Transform>& other : m_OtherIndicators)
        if (other)
            other->SetObjectActive(active);
}

void ArrowIndicator::LateUpdate()
{
    if (!_isShowing)
        return;
    // A target that went away takes the arrow down instead of leaving it pointing at nothing.
    if (!_lookAtTarget)
        return Hide();
    const Vec3 at = GetTransform()->Position();
    const float step = Math::Clamp01(m_MovementSmoothSpeed * Time::Delta());
    GetTransform()->SetPosition(Math::Lerp(at, PlayerPosition(), step));

    const Vec3 here = GetTransform()->Position();
    const Vec3 target{_lookAtTarget->Position().x, here.y, _lookAtTarget->Position().z};
    const Vec3 way = target - here;
    if (Math::Length(way) < m_MinDistance)
        return m_ArrowHolder->SetObjectActive(false);
    m_ArrowHolder->SetObjectActive(true);
    m_ArrowHolder->SetRotation(Math::LookRotation(Math::Normalize(way)));
}

} // namespace Pelanor
