/*
 * Small interface components, each working alone: a button that fires on press, a one-time scale
 * to the parent's size, a steady spin, a scrolling texture and a fit to the screen's safe area.
 * The fitter is the one with several stages: it turns the safe area into screen fractions when the
 * screen changes, then turns those into anchors.
 */
#include "sdk/ui/widgets/Widgets.h"

#include "engine/content/Register.h"
#include "engine/platform/Screen.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/TextInput.h"

namespace Orvanta::UI {

REGISTER(FastButton);
REGISTER(UIMono, m_Txt, m_TMP, m_Img, m_Btn, m_Rt, m_If, m_Go);
REGISTER(UISimpleRectMatchScaler, _matchMode);
REGISTER(UISimpleRotation, _rotationSpeed);

void FastButton::OnPointerDown(const PointerEvent& event)
{
    Button::OnPointerDown(event);
    // Unscaled time keeps the half-second gap between clicks real even while the game is paused or
    // slowed.
    const float now = static_cast<float>(Time::Exact(TimeMode::Unscaled));
    if (now - sec < 0.5)
        return;
    // A button that cannot be pressed must not fire on the press either.
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    OnClick.Raise();
    // Set only when a click fires, so presses refused above do not prolong the wait.
    sec = now;
}

void UISimpleRectMatchScaler::Start()
{
    const Ref<Transform> parent = GetTransform()->Parent();
    if (!parent)
        return Log::Error("[UISimpleRectMatchScaler.Start] 부모를 찾을 수 없습니다. name: {}", Name());
    const Ref<RectTransform> parentRect = RectOf(parent), rect = RectOf(this);
    if (!parentRect)
        return Log::Error("[UISimpleRectMatchScaler.Start] 부모에 RectTransform이 없습니다. name: {}", Name());
    if (!rect)
        return Log::Error("[UISimpleRectMatchScaler.Start] 이 오브젝트에 RectTransform이 없습니다. name: {}", Name());
    const float pw = parentRect->Width(), ph = parentRect->Height(), w = rect->Width(), h = rect->Height();
    // Nothing to fit to, or nothing to fit: leave the scale alone rather than divide by zero.
    if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0)
        return;
    float scale = 1;
    switch (_matchMode) {
    case EMatchMode::Width: scale = pw / w; break;
    case EMatchMode::Height: scale = ph / h; break;
    // The axis that exceeds the parent by more units decides, not by ratio; a tie goes to width. A
    // 400 by 100 rectangle in a 200 by 100 parent compares 200 with 0 and scales by 0.5.
    case EMatchMode::Expand: scale = (w - pw) < (h - ph) ? ph / h : pw / w; break;
    }
    rect->SetLocalScale(scale);
}

void UISimpleRotation::Update()
{
    _rot += Time::Delta() * _rotationSpeed;
    // One correction per frame keeps the angle within 0 to 360 as long as a single step is no
    // larger than a full turn.
    if (_rot < 0)
        _rot += 360;
    if (_rot > 360)
        _rot -= 360;
    GetTransform()->SetLocalEuler({0, 0, _rot});
}

} // namespace Orvanta::UI

namespace Orvanta::UI::Util {

REGISTER(FlowingRawImage, _rawImage, _flowingSpeed_X, _flowingSpeed_Y);
REGISTER(SafeAreaFitter, isOuter, type);

void FlowingRawImage::Start()
{
    if (_rawImage)
        _uvRect = _rawImage->UvRect();
}

void FlowingRawImage::Update()
{
    if (!_rawImage)
        return;
    // Only the offset moves; the rectangle's size stays as `Start` read it.
    _uvRect.x += _flowingSpeed_X * Time::Delta();
    _uvRect.y += _flowingSpeed_Y * Time::Delta();
    _rawImage->SetUvRect(_uvRect);
}

void SafeAreaFitter::LateUpdate()
{
    const double stamp = Time::Exact(TimeMode::Unscaled);
    if (stamp > stampUpdate) {
        stampUpdate = stamp;
        Recompute(stamp);
    }
    // Anchors are written only after a newer calculation, not every frame.
    if (stampSet < stampCalc)
        Fit(stamp);
}

void SafeAreaFitter::Recompute(double stamp)
{
    const Rect area = Screen::SafeArea();
    const Vec2 size = Screen::Size();
    if (area == safeArea && size.x == width && size.y == height)
        return;
    stampCalc = stamp;
    safeArea = area;
    width = size.x;
    height = size.y;
    // A zero-sized screen has no fractions: keep the last ones.
    if (width <= 0 || height <= 0)
        return;
    // On a 390 by 844 screen, a safe area at y = 34 with height 810 gives a lower fraction of
    // about 0.04 and an upper one of 1.
    ratioMin = {area.x / width, area.y / height};
    ratioMax = {(area.x + area.width) / width, (area.y + area.height) / height};
}

void SafeAreaFitter::Fit(double stamp)
{
    // Marked as done before the check below, so without a rectangle nothing is tried again until
    // the screen changes.
    stampSet = stamp;
    if (!rectTransform)
        return;
    const auto has = [this](AreaType side) { return (type & static_cast<int>(side)) != 0; };
    Vec2 min(0), max(1);
    if (!isOuter) {
        // Sides not selected in `type` keep the parent's own edge, 0 or 1.
        min = {has(AreaType::Left) ? ratioMin.x : 0, has(AreaType::Bottom) ? ratioMin.y : 0};
        max = {has(AreaType::Right) ? ratioMax.x : 1, has(AreaType::Top) ? ratioMax.y : 1};
    } else {
        // Outer mode covers the margin instead: with only the low side chosen, the strip runs from
        // the screen edge to the safe area, such as 0 to 0.04. Both sides of an axis give the safe
        // span, and neither leaves 0 to 1.
        const auto strip = [](bool low, bool high, float lowRatio, float highRatio, float& from, float& to) {
            if (low && high) {
                from = lowRatio;
                to = highRatio;
            } else if (low) {
                from = 0;
                to = lowRatio;
            } else if (high) {
                from = highRatio;
                to = 1;
            }
        };
        strip(has(AreaType::Left), has(AreaType::Right), ratioMin.x, ratioMax.x, min.x, max.x);
        strip(has(AreaType::Bottom), has(AreaType::Top), ratioMin.y, ratioMax.y, min.y, max.y);
    }
    rectTransform->SetAnchors(min, max);
}

} // namespace Orvanta::UI::Util
