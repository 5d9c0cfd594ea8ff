/*
 * Pointer positions become a fraction of the track, then a value, and SetValue is where that value
 * is limited, stored, shown and reported. ShowValue turns it back into anchors for the fill and
 * handle, the reverse of TrackFraction.
 */
#include "engine/ui/Slider.h"

#include "engine/content/Register.h"

namespace Engine {
namespace {

void SpanAlong(RectTransform& rect, Axis axis, float from, float to)
{
    Vec2 min = rect.AnchorMin(), max = rect.AnchorMax();
    min[static_cast<int>(axis)] = from;
    max[static_cast<int>(axis)] = to;
    rect.SetAnchors(min, max);
}

} // namespace

REGISTER(Slider, Fill, Handle, Axis, m_Min, m_Max, m_Value, WholeNumbers, OnValueChanged);
REGISTER(Scrollbar);

void Slider::SetValue(float value, Notify notify)
{
    // Rounding comes before the clamp, so the result stays in range even if a bound is not whole:
    // 2.6 in 0 to 2.5 gives 2.5. NaN becomes the minimum.
    value = std::isnan(value) ? m_Min : Math::Clamp(WholeNumbers ? std::round(value) : value, m_Min, m_Max);
    if (std::exchange(m_Value, value) == value)
        return;
    ShowValue();
    if (notify == Notify::Yes)
        OnValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max)
{
    m_Min = min;
    m_Max = max;
    SetValue(m_Value);
    // SetValue returns early for an unchanged value, yet its place may differ: 5 moves from 0.5 to
    // 0.25 when 0 to 10 becomes 0 to 20.
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Selectable::OnPointerDown(event);
    // A handle is carried from where it was taken; elsewhere it jumps to the pointer.
    const bool onHandle = Handle && Handle->ContainsScreenPoint(event.position);
    // A handle at 0.5 taken at 0.47 keeps an offset of 0.03, so it does not jump.
    m_GrabOffset = onHandle ? NormalizedValue() - TrackFraction(event.position).value_or(0) : 0;
    if (!onHandle)
        OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event)
{
    if (const std::optional<float> fraction = TrackFraction(event.position); fraction && IsInteractable())
        SetNormalizedValue(*fraction + m_GrabOffset);
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    ShowValue();
}

void Slider::ShowValue()
{
    const float start = NormalizedValue() * (1 - m_HandleShare);
    if (Fill)
        SpanAlong(*Fill, Axis, 0, NormalizedValue());
    if (Handle)
        SpanAlong(*Handle, Axis, start, start + m_HandleShare);
}

std::optional<float> Slider::TrackFraction(Vec2 screenPoint) const
{
    const Ref<RectTransform> moving = Handle ? Handle : Fill;
    const Ref<RectTransform> track = moving ? RectOf(moving->Parent()) : RectOf(this);
    const std::optional<Vec2> local = track->ScreenToLocal(screenPoint);
    const int axis = static_cast<int>(Axis);
    if (!local || track->Size()[axis] <= 0 || m_HandleShare >= 1)
        return std::nullopt;
    // The pointer stands for the handle's middle: with a share of 0.4, 0.7 along the track gives
    // (0.7 - 0.2) / 0.6, about 0.83.
    return (((*local - track->GetRect().Min()) / track->Size())[axis] - m_HandleShare / 2) / (1 - m_HandleShare);
}

void Scrollbar::SetSize(float share)
{
    m_HandleShare = Math::Clamp01(share);
    ShowValue();
}

} // namespace Engine
