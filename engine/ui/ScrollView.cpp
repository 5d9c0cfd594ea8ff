/*
 * Drags, wheel notches, the scrollbar and the position setters all move Content through MoveBy,
 * masked by Axes so that a direction switched off stays put. LateUpdate then flushes layout,
 * glides the content or, during a drag, measures its speed, and announces bounds that changed.
 * Velocity links the two phases: the speed measured while dragging is what Glide starts from.
 */
#include "engine/ui/ScrollView.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"

namespace Engine {
namespace {

constexpr float SpringSeconds = 0.1f;
constexpr float RestingSpeed = 4;

/// How far the content follows a pull past its end: less and less, and never the whole view.
float Stretch(float pull, float view)
{
    // A pull of 100 in a view of 400 gives 400 * (1 - 1 / 1.1375), about 48. The view must be
    // above zero, which OnDrag ensures by passing at least 1.
    return Math::Sign(pull) * view * (1 - 1 / (std::abs(pull) * 0.55f / view + 1));
}

} // namespace

REGISTER(ScrollView, Content, Horizontal, Vertical, Movement, Inertia, DecelerationRate, ScrollSensitivity, Scrollbar,
         OnValueChanged);

Ref<RectTransform> ScrollView::Viewport() const { return RectOf(Content->Parent()); }

Vec2 ScrollView::NormalizedPosition() const
{
    const Rect content = ContentBounds(), view = Viewport()->GetRect();
    Vec2 position(0, 1);
    // An axis with nothing hidden keeps its default, left or top. With 600 hidden, content that
    // starts 150 before the view's lower edge gives 150 / 600 = 0.25. Stretched content can give
    // values outside 0 to 1.
    for (int axis = 0; axis < 2; ++axis)
        if (const float hidden = (content.Size() - view.Size())[axis]; hidden > 0.01f)
            position[axis] = (view.Min() - content.Min())[axis] / hidden;
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    SetHorizontalPosition(position.x);
    SetVerticalPosition(position.y);
}

void ScrollView::SetNormalizedPosition(Axis axis, float position)
{
    Layout::Flush();
    const int index = static_cast<int>(axis);
    const Rect content = ContentBounds(), view = Viewport()->GetRect();
    Vec2 move(0);
    // The inverse of NormalizedPosition. Where nothing is hidden the position drops out, and the
    // move only lines up the two lower edges.
    move[index] = (view.Min() - (content.Size() - view.Size()) * position - content.Min())[index];
    MoveBy(move * Axes());
    Velocity[index] = 0;
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) const
{
    // The longer distance decides and a tie counts as vertical. The outermost view takes drags in
    // either direction, since no other could.
    const Vec2 way = glm::abs(event.position - event.pressPosition);
    return (way.x > way.y ? Horizontal : Vertical) || !Outer();
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    m_Dragging = true;
    m_PointerStart = Viewport()->ScreenToLocal(event.position).value_or(Vec2(0));
    m_ContentStart = m_LastPosition = Content->AnchoredPosition();
    OnDragBegan.Raise(event);
}

void ScrollView::OnEndDrag(const PointerEvent& event)
{
    m_Dragging = false;
    OnDragEnded.Raise(event);
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    const std::optional<Vec2> pointer = Viewport()->ScreenToLocal(event.position);
    if (!m_Dragging || !pointer)
        return;
    // Measured from where the drag began rather than from the last event, so Stretch works on the
    // whole pull and does not compound from event to event.
    Vec2 move = m_ContentStart + *pointer - m_PointerStart - Content->AnchoredPosition();
    const Vec2 overshoot = Overshoot(move);
    move -= overshoot;
    for (int axis = 0; axis < 2 && Movement == ScrollMovement::Elastic; ++axis)
        move[axis] += Stretch(overshoot[axis], std::max(Viewport()->Size()[axis], 1.0f));
    MoveBy(move * Axes());
}

bool ScrollView::AcceptsWheel(const PointerEvent& event) const { return Vertical || event.wheel.x != 0 || !Outer(); }

void ScrollView::OnWheel(const PointerEvent& event)
{
    // A view that does not scroll vertically turns the ordinary wheel into sideways movement.
    const Vec2 notches = Vertical ? -event.wheel : Vec2(event.wheel.y - event.wheel.x, 0);
    const Vec2 move = notches * ScrollSensitivity;
    MoveBy((move - Overshoot(move)) * Axes());
    StopMovement();
}

void ScrollView::Start()
{
    if (Scrollbar)
        Scrollbar->OnValueChanged.Subscribe(this, [this](float value) {
            if (IsEnabled())
                SetNormalizedPosition(Scrollbar->Axis, value);
        });
}

void ScrollView::LateUpdate()
{
    if (!Content)
        return;
    Layout::Flush();
    const float seconds = Time::UnscaledDelta();
    // During a drag, Velocity closes seconds * 20 of the gap to the newest measurement, a third at
    // 60 frames a second, so a pointer held still before release loses its speed.
    if (seconds > 0 && !m_Dragging)
        Glide(seconds);
    else if (seconds > 0 && Inertia)
        Velocity = Math::Lerp(Velocity, (Content->AnchoredPosition() - m_LastPosition) / seconds, seconds * 20);
    m_LastPosition = Content->AnchoredPosition();
    Announce();
}

void ScrollView::OnDisable()
{
    m_Dragging = false;
    StopMovement();
}

Ref<ScrollView> ScrollView::Outer() const
{
    const Ref<Transform> parent = GetTransform()->Parent();
    return parent ? parent->GetComponentInParent<ScrollView>() : nullptr;
}

Rect ScrollView::ContentBounds() const
{
    const Vec2 scale(Content->LocalScale());
    const Vec2 size = Content->Size() * scale;
    // Content smaller than the view counts as filling it, and so rests at the side that its pivot names.
    const Vec2 filled = glm::max(size, Viewport()->Size());
    // Content 100 tall with a pivot of 1 in a view of 400 gets bounds that reach 400 down from the
    // pivot, so nothing counts as hidden.
    const Vec2 min = Vec2(Content->LocalPosition()) - filled * Content->Pivot();
    return {min.x, min.y, filled.x, filled.y};
}

Vec2 ScrollView::Overshoot(Vec2 move) const
{
    const Rect content = ContentBounds(), view = Viewport()->GetRect();
    // The bounds are at least as large as the view, so only one of the two gaps can be above zero
    // and the sign of the result tells the side.
    const Vec2 gapBefore = glm::max(content.Min() + move - view.Min(), Vec2(0));
    const Vec2 gapAfter = glm::max(view.Max() - content.Max() - move, Vec2(0));
    return (gapBefore - gapAfter) * Axes();
}

void ScrollView::MoveBy(Vec2 move)
{
    if (Math::SqrLength(move) > 1e-6f)
        Content->SetAnchoredPosition(Content->AnchoredPosition() + move);
}

void ScrollView::Glide(float seconds)
{
    const Vec2 overshoot = Overshoot();
    Vec2 move(0);
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = Velocity[axis];
        if (Movement == ScrollMovement::Elastic && std::abs(overshoot[axis]) > 0.1f) {
            move[axis] = Math::SmoothDamp(0, -overshoot[axis], speed, SpringSeconds, seconds);
            continue;
        }
        const bool stops = !Inertia || std::abs(speed) < RestingSpeed;
        speed = stops ? 0 : speed * std::pow(DecelerationRate, seconds);
        // Elastic content is at most 0.1 past its end here and snaps back; clamped content is put
        // back in one step, however far out it is.
        move[axis] = speed * seconds - overshoot[axis];
    }
    if (Movement == ScrollMovement::Clamped) {
        // A step that would cross the limit is cut short there, and the speed on that axis ends
        // with it.
        const Vec2 excess = Overshoot(move);
        move -= excess;
        Velocity *= Vec2(excess.x == 0, excess.y == 0);
    }
    MoveBy(move * Axes());
}

void ScrollView::Announce()
{
    const Rect content = ContentBounds(), view = Viewport()->GetRect();
    if (content == m_AnnouncedContent && view == m_AnnouncedView)
        return;
    m_AnnouncedContent = content;
    m_AnnouncedView = view;
    const Vec2 position = NormalizedPosition();
    if (Scrollbar) {
        const int axis = static_cast<int>(Scrollbar->Axis);
        Scrollbar->SetSize(view.Size()[axis] / std::max(content.Size()[axis], 1.0f));
        // Without notification, or the handler from Start would set the position again and end the
        // glide.
        Scrollbar->SetValue(position[axis], Notify::No);
    }
    OnValueChanged.Raise(position);
}

} // namespace Engine
