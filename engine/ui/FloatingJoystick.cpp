/*
 * Turns a touch, or the movement keys while no touch holds it, into a direction of length at most
 * 1. Both end in Tilt, which stores the direction, places the knob and decides whether the ring
 * shows. A touch moves the ring under itself, and the keys put it back at its rest position.
 */
#include "engine/ui/FloatingJoystick.h"

#include "engine/content/Register.h"
#include "engine/platform/Input.h"

namespace Engine {

REGISTER(FloatingJoystick, Background, Handle, DeadZone);

void FloatingJoystick::Release()
{
    // Cleared before Tilt, which would otherwise keep the ring visible.
    m_Held = false;
    Tilt({});
}

std::optional<Vec2> FloatingJoystick::FreeSpot() const
{
    if (!Pointer::IsEnabled())
        return std::nullopt;
    for (const Vec2& spot :
         {Vec2(0.5f, 0.3f), Vec2(0.5f, 0.5f), Vec2(0.25f, 0.2f), Vec2(0.75f, 0.2f), Vec2(0.5f, 0.7f)}) {
        const Vec2 point = GetRectTransform().LocalToScreen(GetRect().Min() + GetRect().Size() * spot);
        const Ref<SceneObject> hit = Pointer::Raycast(point);
        // Something lying on top, such as a dialog, takes the hit and rules the spot out.
        if (hit && hit->GetComponentInParent<IPointerPressHandler>() == this)
            return point;
    }
    return std::nullopt;
}

float FloatingJoystick::ScreenRadius() const { return Background->ScreenRect().width / 2; }

void FloatingJoystick::OnPointerDown(const PointerEvent& event)
{
    const std::optional<Vec3> touch = GetRectTransform().ScreenToWorld(event.position);
    if (!touch)
        return;
    m_Held = true;
    if (!m_RestPosition)
        m_RestPosition = Background->AnchoredPosition();
    Background->Translate(*touch - Background->WorldCenter());
    Tilt({});
}

void FloatingJoystick::OnDrag(const PointerEvent& event)
{
    const std::optional<Vec2> local = Background->ScreenToLocal(event.position);
    // In a ring 200 wide, a touch 50 to the right of the centre gives x = 0.5.
    if (m_Held && local)
        Tilt((*local - Background->GetRect().Center()) / (Background->Size() / 2));
}

void FloatingJoystick::Start() { Tilt(m_Direction); }

void FloatingJoystick::Update()
{
    if (m_Held)
        return;
    const Vec2 keys = Input::MoveAxis();
    const Vec2 direction = keys != Vec2(0) && FreeSpot() ? keys : Vec2(0);
    if (direction == m_Direction)
        return;
    if (m_RestPosition)
        Background->SetAnchoredPosition(*m_RestPosition);
    Tilt(direction);
}

void FloatingJoystick::OnDisable() { Release(); }

void FloatingJoystick::Tilt(Vec2 direction)
{
    direction = Math::ClampLength(direction, 1);
    // The dead zone silences the reported direction but not the knob: at 0.05, a tilt of 0.03
    // still shifts the knob by 3% of the radius.
    m_Direction = Math::Length(direction) > DeadZone ? direction : Vec2(0);
    if (!Background || !Handle)
        return;
    Handle->SetAnchoredPosition(direction * Background->Size() / 2);
    Background->SetObjectActive(m_Held || m_Direction != Vec2(0));
}

} // namespace Engine
