#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/Prelude.h"

namespace Kestra {

/// Turns the finger, and WASD or the arrows, into swipes. Positions are screen pixels.
class SwipeEventListeners : public Component {
    ENGINE_TYPE(SwipeEventListeners, Component)

public:
    ENGINE_NESTED_ENUM(Direction, None, Up, Right, Down, Left);

    Vec2 CurrentTouchPos() const { return _currentTouchPos; }

    /// With the point where the swipe began.
    Event<Vec2, Direction> SwipeEvent;
    Event<Vec2> TouchStartedEvent;
    Event<Vec2> TouchMovedEvent;
    Event<Vec2> TouchEndedEvent;

private:
    void Update() override;
    bool TrySwipe();
    Direction Recognise() const;

    bool m_FingerUpRequired = false;
    bool m_UseTimeout = false;
    float m_Timeout = 0.5f;
    /// In inches.
    float m_DistanceMin = 0.3f;
    OptionalRef<RectTransform> m_TouchRegionRect;

    /// Set by the first touch after every finger has lifted.
    bool _firstTouch = false;
    Vec2 _touchStartedAtPos{0};
    float _touchStartedAtTime = 0;
    Vec2 _currentTouchPos{0};
};

} // namespace Kestra
