/*
 * Each frame first reports a pressed key as a swipe, then follows the pointer from press through
 * drag to release. The press stores the start point and time, and later frames compare the current
 * position with them. A swipe is tried on release, and also during the drag unless the finger must
 * lift first.
 */
#include "framework/utilities/SwipeEventListeners.h"

#include "engine/content/Register.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace Kestra {
namespace {

using Direction = SwipeEventListeners::Direction;

Direction PressedKey()
{
    // One direction per frame: with several keys pressed together, up wins, then down, right and
    // left.
    if (Input::KeyPressed(Key::W) || Input::KeyPressed(Key::Up))
        return Direction::Up;
    if (Input::KeyPressed(Key::S) || Input::KeyPressed(Key::Down))
        return Direction::Down;
    if (Input::KeyPressed(Key::D) || Input::KeyPressed(Key::Right))
        return Direction::Right;
    if (Input::KeyPressed(Key::A) || Input::KeyPressed(Key::Left))
        return Direction::Left;
    return Direction::None;
}

} // namespace

REGISTER(SwipeEventListeners, m_FingerUpRequired, m_UseTimeout, m_Timeout, m_DistanceMin, m_TouchRegionRect, SwipeEvent,
         TouchStartedEvent, TouchMovedEvent, TouchEndedEvent);

void SwipeEventListeners::Update()
{
    if (const Direction key = PressedKey(); key != Direction::None)
        SwipeEvent.Raise(_touchStartedAtPos, key);
    // The frame of the release must get past this check, or the swipe and the end of the touch
    // would go unreported.
    if (!Input::PointerHeld() && !Input::PointerReleased()) {
        _firstTouch = false;
        return;
    }

    _currentTouchPos = Input::PointerPosition();
    if (Input::PointerPressed()) {
        _touchStartedAtPos = _currentTouchPos;
        _touchStartedAtTime = Time::UnscaledNow();
        // A further press while the flag is set moves the start point but doesn't announce another
        // touch.
        if (!std::exchange(_firstTouch, true))
            TouchStartedEvent.Raise(_touchStartedAtPos);
    } else if (Input::PointerReleased()) {
        TrySwipe();
        TouchEndedEvent.Raise(_currentTouchPos);
    } else {
        // Starting afresh lets one long drag make several swipes.
        if (!m_FingerUpRequired && TrySwipe())
            _touchStartedAtPos = _currentTouchPos;
        TouchMovedEvent.Raise(_currentTouchPos);
    }
}

bool SwipeEventListeners::TrySwipe()
{
    const Direction direction = Recognise();
    if (direction != Direction::None)
        SwipeEvent.Raise(_touchStartedAtPos, direction);
    return direction != Direction::None;
}

Direction SwipeEventListeners::Recognise() const
{
    // Inches make the threshold the same length on every screen: 0.3 is 120 pixels at 400 dots per
    // inch.
    const Vec2 inches = (_currentTouchPos - _touchStartedAtPos) / Screen::Dpi();
    // Counted from the press, even when an earlier swipe of the same drag has moved the start
    // point.
    if (m_UseTimeout && Time::UnscaledNow() >= _touchStartedAtTime + m_Timeout)
        return Direction::None;
    if (Math::Length(inches) <= m_DistanceMin)
        return Direction::None;
    if (m_TouchRegionRect && !m_TouchRegionRect->ContainsScreenPoint(_touchStartedAtPos))
        return Direction::None;

    // The drift is signed: only straying up or to the right spoils a swipe.
    if (std::abs(inches.x) > std::abs(inches.y) && inches.y < 2 * m_DistanceMin)
        return inches.x > 0 ? Direction::Right : Direction::Left;
    if (std::abs(inches.x) < std::abs(inches.y) && inches.x < 2 * m_DistanceMin)
        return inches.y > 0 ? Direction::Up : Direction::Down;
    // An exact diagonal favours neither axis and is no swipe.
    return Direction::None;
}

} // namespace Kestra
