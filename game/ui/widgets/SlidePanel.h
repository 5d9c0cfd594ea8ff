#pragma once

#include "engine/core/Enum.h"
#include "engine/ui/Pointer.h"
#include "game/Prelude.h"

namespace Engine {
class Button;
class ScrollView;
} // namespace Engine

namespace Pelanor {

namespace UI::Utilities {
class PanelSlider;
}
using UI::Utilities::PanelSlider;

namespace UI::Utilities {

/// A page dot of a carousel; a tap slides to its page.
class SliderPoint : public Component {
    ENGINE_TYPE(SliderPoint, Component)

public:
    void SetAsEnable(bool enabled);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<SceneObject> m_EnableVisual;

    OptionalRef<Button> _button;

public:
    /// Carries the point's place among its siblings.
    Event<int> PointClicked;
};

/// Keeps the page dots of the slider on the same object in step with it.
class SlidePanelWithPoints : public Component {
    ENGINE_TYPE(SlidePanelWithPoints, Component)

public:
    /// Shows the first `count` points.
    void InitPoints(int count);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnSlide();

    Ref<PanelSlider> _panelSlider;
    std::vector<Ref<SliderPoint>> m_SliderPoints;
};

/// Reports a swipe that starts on its object: the press, then the direction at release. It holds on to a sideways
/// drag, so that a scroll view around it does not take the finger away before the release.
class TouchDetector : public Component, public IPointerPressHandler, public IDragHandler {
    ENGINE_TYPE(TouchDetector, Component)

public:
    ENGINE_NESTED_ENUM(SlideDirection, None = 0, Up = 1, Down = 2, Left = 3, Right = 4);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent& event) const override
    {
        return std::abs(event.delta.x) > std::abs(event.delta.y);
    }
    void OnDrag(const PointerEvent&) override {}
    SlideDirection GetDirection() const;

    /// Screen pixels that a swipe must cover on one axis.
    float m_MinDistance = 0.5f;

private:
    Vec2 _touchStarted{}, _touchEnded{};

public:
    Event<> OnTouchStarted;
    Event<SlideDirection> OnTouchComplete;
};

/// Turns swipes on any detector below it into slides, and holds the page still meanwhile.
class SlidePanelWithTouch : public Component {
    ENGINE_TYPE(SlidePanelWithTouch, Component)

public:
    /// Binds again to every detector below it.
    void Init();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Unbind();
    void OnTouchStarted();
    void OnTouchComplete(TouchDetector::SlideDirection direction);

    OptionalRef<ScrollView> m_ParentScrollRect;

    Ref<PanelSlider> _panelSlider;
    std::vector<Ref<TouchDetector>> _slideDetector;
};

} // namespace UI::Utilities

using Pelanor::UI::Utilities::SlidePanelWithPoints;
using Pelanor::UI::Utilities::SlidePanelWithTouch;
using Pelanor::UI::Utilities::SliderPoint;
using Pelanor::UI::Utilities::TouchDetector;

} // namespace Pelanor
