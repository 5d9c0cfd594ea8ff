/*
 * Connects a PanelSlider to its two kinds of input and to its page dots. A tapped dot raises
 * PointClicked, and SlidePanelWithPoints answers with SlideTo; the slider's OnSlide then comes
 * back to light the matching dot. A TouchDetector measures a press and its release, and
 * SlidePanelWithTouch turns the result into Previous or Next, with vertical scrolling of the
 * parent off in between. Both panels expect the PanelSlider on their own object.
 */
#include "game/ui/widgets/SlidePanel.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/shops/sections/PackSections.h"

namespace Pelanor {

REGISTER(SliderPoint, m_EnableVisual);
REGISTER(SlidePanelWithPoints, m_SliderPoints);
REGISTER(TouchDetector, m_MinDistance);
REGISTER(SlidePanelWithTouch, m_ParentScrollRect);

void SliderPoint::OnCreate()
{
    _button = GetComponent<Button>();
    if (_button)
        _button->OnClick.Subscribe(this, [this] { PointClicked.Raise(GetTransform()->SiblingIndex()); });
}

void SliderPoint::OnDestroy()
{
    if (_button)
        _button->OnClick.UnsubscribeAll(this);
}

void SliderPoint::SetAsEnable(bool enabled) { m_EnableVisual->SetActive(enabled); }

void SlidePanelWithPoints::OnCreate()
{
    _panelSlider = GetComponent<PanelSlider>();
    InitPoints(_panelSlider->PanelCount());
    _panelSlider->OnSlide.Subscribe(this, &SlidePanelWithPoints::OnSlide);
}

void SlidePanelWithPoints::OnDestroy()
{
    // Slider and dots can be destroyed before this component, hence the checks.
    if (_panelSlider)
        _panelSlider->OnSlide.UnsubscribeAll(this);
    for (const Ref<SliderPoint>& point : m_SliderPoints)
        if (point)
            point->PointClicked.UnsubscribeAll(this);
}

// Works only with the dots already in m_SliderPoints and makes no new ones. With five dots and a
// count of 3, dots 0 to 2 show and 3 and 4 are hidden; a count above five shows all five.
void SlidePanelWithPoints::InitPoints(int count)
{
    // Its owner may lay the points out before this one has been created.
    if (!_panelSlider)
        _panelSlider = GetComponent<PanelSlider>();
    for (int i = 0; i < Count(m_SliderPoints); ++i) {
        const Ref<SliderPoint> point = m_SliderPoints[i];
        point->SetAsEnable(i == 0);
        point->SetObjectActive(i < count);
        // This may run more than once, and a handler left from the last run would slide a second
        // time for one tap.
        point->PointClicked.UnsubscribeAll(this);
        // The event's sibling index is ignored. The place in m_SliderPoints decides the page, so
        // other siblings among the dots do not shift it.
        point->PointClicked.Subscribe(this, [this, i](int) { _panelSlider->SlideTo(i); });
    }
    // Replaces the first dot lit above with the slider's current page, which need not be 0.
    OnSlide();
}

void SlidePanelWithPoints::OnSlide()
{
    for (int i = 0; i < Count(m_SliderPoints); ++i)
        m_SliderPoints[i]->SetAsEnable(i == _panelSlider->CurrentIndex());
}

void TouchDetector::OnPointerDown(const PointerEvent& event)
{
    OnTouchStarted.Raise();
    _touchStarted = event.position;
}

void TouchDetector::OnPointerUp(const PointerEvent& event)
{
    // Stored before the event is raised, because GetDirection reads both ends of the swipe.
    _touchEnded = event.position;
    OnTouchComplete.Raise(GetDirection());
}

// The longer axis decides. From (100, 200) to (160, 220) dx is 60 and dy 20, so the result is
// Right. Equal distances on both axes give None.
TouchDetector::SlideDirection TouchDetector::GetDirection() const
{
    // A start at the origin counts as no press at all.
    if (glm::dot(_touchStarted, _touchStarted) < 1e-10f)
        return SlideDirection::None;
    const Vec2 delta = _touchEnded - _touchStarted;
    const float dx = std::abs(delta.x), dy = std::abs(delta.y);
    // One axis past the minimum is enough, but a distance of exactly m_MinDistance is still too
    // short.
    if (dx <= m_MinDistance && dy <= m_MinDistance)
        return SlideDirection::None;
    if (dy > dx)
        return delta.y > 0 ? SlideDirection::Up : SlideDirection::Down;
    if (dy < dx)
        return delta.x > 0 ? SlideDirection::Right : SlideDirection::Left;
    return SlideDirection::None;
}

void SlidePanelWithTouch::OnCreate()
{
    _panelSlider = GetComponent<PanelSlider>();
    Init();
}

void SlidePanelWithTouch::OnDestroy() { Unbind(); }

void SlidePanelWithTouch::Unbind()
{
    for (const Ref<TouchDetector>& detector : _slideDetector)
        if (detector) {
            detector->OnTouchStarted.UnsubscribeAll(this);
            detector->OnTouchComplete.UnsubscribeAll(this);
        }
    _slideDetector.clear();
}

void SlidePanelWithTouch::Init()
{
    Unbind();
    // Inactive pages are included, so their detectors work once the pages are shown. Detectors
    // added later need another Init.
    _slideDetector = GetComponentsInChildren<TouchDetector>(Inactive::Include);
    for (const Ref<TouchDetector>& detector : _slideDetector) {
        detector->OnTouchStarted.Subscribe(this, &SlidePanelWithTouch::OnTouchStarted);
        detector->OnTouchComplete.Subscribe(this, &SlidePanelWithTouch::OnTouchComplete);
    }
}

void SlidePanelWithTouch::OnTouchStarted()
{
    if (m_ParentScrollRect)
        m_ParentScrollRect->Vertical = false;
}

void SlidePanelWithTouch::OnTouchComplete(TouchDetector::SlideDirection direction)
{
    // The page follows the finger: a swipe to the right brings in the one before. Up, Down and
    // None slide nothing, yet scrolling still comes back on below.
    if (direction == TouchDetector::SlideDirection::Right)
        _panelSlider->Previous();
    else if (direction == TouchDetector::SlideDirection::Left)
        _panelSlider->Next();
    if (m_ParentScrollRect)
        m_ParentScrollRect->Vertical = true;
}

} // namespace Pelanor
