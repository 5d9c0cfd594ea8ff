/*
 * Remembers where and when the pointer went down, and on release decides whether that was a tap.
 * The region is measured at the start and at each press, so the release is judged against the
 * rectangle of its own press.
 */
#include "framework/utilities/TapEventListeners.h"

#include "engine/content/Register.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace Kestra {

REGISTER(TapEventListeners, m_Timeout, m_DistanceLimit, m_TouchRegionRect, TapEvent, UpdateTouchPos);

void TapEventListeners::UpdateTouchPos()
{
    if (m_TouchRegionRect)
        _touchRectScreenSpace = m_TouchRegionRect->ScreenRect();
}

void TapEventListeners::Start() { UpdateTouchPos(); }

void TapEventListeners::Update()
{
    if (Input::PointerPressed()) {
        // The window may have been resized since the last touch.
        UpdateTouchPos();
        _touchStartedAtPos = Input::PointerPosition();
        _touchStartedAtTime = Time::UnscaledNow();
    } else if (Input::PointerReleased() && IsTap(Input::PointerPosition())) {
        TapEvent.Raise(Input::PointerPosition());
    }
}

bool TapEventListeners::IsTap(Vec2 end) const
{
    // The region is tested where the touch began, so a finger may lift just outside it. At 400
    // dots per inch, the default limit of 0.1 allows under 40 pixels of movement.
    return Time::UnscaledNow() < _touchStartedAtTime + m_Timeout &&
           Math::Distance(_touchStartedAtPos, end) / Screen::Dpi() < m_DistanceLimit &&
           (!m_TouchRegionRect || _touchRectScreenSpace.Contains(_touchStartedAtPos));
}

} // namespace Kestra
