/*
 * Works out a rectangle's local position and size from its anchors, pivot, position and size
 * delta, and converts points between the rectangle, the world and the screen. Loading turns the
 * shorthand keys into a placement, and the setters change that placement directly; both then call
 * `Place`. When the rectangle changes, `Place` goes on to the children, tells the interface
 * components on the object and queues a layout. Conversions to and from the screen go through the
 * nearest canvas, which is remembered between calls.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/Register.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

/// Holds the lower anchor and the upper one.
std::pair<Vec2, Vec2> SpanOf(Anchor anchor)
{
    // An axis with equal anchors keeps a size of its own; one with different anchors stretches.
    // `FillTop` runs from 0 to 1 in x and stays at 1 in y.
    switch (anchor) {
    case Anchor::Center: return {{0.5f, 0.5f}, {0.5f, 0.5f}};
    case Anchor::Left: return {{0, 0.5f}, {0, 0.5f}};
    case Anchor::Right: return {{1, 0.5f}, {1, 0.5f}};
    case Anchor::Top: return {{0.5f, 1}, {0.5f, 1}};
    case Anchor::Bottom: return {{0.5f, 0}, {0.5f, 0}};
    case Anchor::TopLeft: return {{0, 1}, {0, 1}};
    case Anchor::TopRight: return {{1, 1}, {1, 1}};
    case Anchor::BottomLeft: return {{0, 0}, {0, 0}};
    case Anchor::BottomRight: return {{1, 0}, {1, 0}};
    case Anchor::Fill: return {{0, 0}, {1, 1}};
    case Anchor::FillWidth: return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::FillHeight: return {{0.5f, 0}, {0.5f, 1}};
    case Anchor::FillTop: return {{0, 1}, {1, 1}};
    case Anchor::FillBottom: return {{0, 0}, {1, 0}};
    case Anchor::FillLeft: return {{0, 0}, {0, 1}};
    case Anchor::FillRight: return {{1, 0}, {1, 1}};
    }
    return {};
}

} // namespace

REGISTER(RectTransform, m_Anchor, m_At, m_Size, m_Width, m_Height, m_Margin, m_AnchorMin, m_AnchorMax, m_Pivot,
         m_Placement);

Vec2 PointOf(Anchor anchor)
{
    const auto [min, max] = SpanOf(anchor);
    return (min + max) / 2;
}

void RectTransform::Placement::ReadFrom(const Node& node, LoadContext& context)
{
    context.Error(node, "is worked out from the other keys");
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    // Must come before the anchors change, as it may turn a plain local position into an anchored
    // one by the present anchors.
    Settle();
    m_Placement.anchorMin = min;
    m_Placement.anchorMax = max;
    Place();
}

void RectTransform::SetAnchor(Anchor anchor)
{
    Settle();
    const auto [min, max] = SpanOf(anchor);
    // A fixed axis keeps its current size, which equals the size delta once its anchors meet.
    // `FillTop` on a 200 by 40 rectangle gives a size delta of (0, 40).
    for (int axis = 0; axis < 2; ++axis) {
        const bool stretches = min[axis] != max[axis];
        m_Placement.sizeDelta[axis] = stretches ? 0 : Size()[axis];
        if (stretches)
            m_Placement.position[axis] = 0;
    }
    m_Placement.pivot = PointOf(anchor);
    SetAnchors(min, max);
}

void RectTransform::SetPivot(Vec2 pivot)
{
    Settle();
    m_Placement.pivot = pivot;
    Place();
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    Settle();
    m_Placement.position = position;
    Place();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta)
{
    Settle();
    m_Placement.sizeDelta = sizeDelta;
    Place();
}

Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
Vec2 RectTransform::OffsetMax() const { return OffsetMin() + SizeDelta(); }

void RectTransform::SetOffsets(Vec2 min, Vec2 max)
{
    // The reverse of `OffsetMin` and `OffsetMax`. Offsets of 10 and -30 with the pivot at 0.5 give
    // a size delta of -40 and a position of 10 - 20 = -10.
    Settle();
    m_Placement.sizeDelta = max - min;
    m_Placement.position = min + (max - min) * Pivot();
    Place();
}

void RectTransform::SetLocalPosition(Vec3 position)
{
    // Keeps the placement in step, or the next `Place` would move the rectangle back. Before
    // settling, the plain position is just stored, and `Settle` converts it later.
    if (m_Placement.settled)
        m_Placement.position = Vec2(position) - AnchorPoint(ParentRect());
    StoreLocalPosition(position);
}

// Takes off what the anchors already span: in a parent 400 wide, anchors at 0.25 and 0.75 span
// 200, so a width of 250 needs a size delta of 50.
void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().Size() * (AnchorMax() - AnchorMin())); }

void RectTransform::SetSize(Axis axis, float size)
{
    const int index = static_cast<int>(axis);
    Vec2 sizeDelta = SizeDelta();
    sizeDelta[index] = size - (ParentRect().Size() * (AnchorMax() - AnchorMin()))[index];
    SetSizeDelta(sizeDelta);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const
{
    return {TransformPoint({m_Rect.x, m_Rect.y, 0}), TransformPoint({m_Rect.x, m_Rect.YMax(), 0}),
            TransformPoint({m_Rect.Max(), 0}), TransformPoint({m_Rect.XMax(), m_Rect.y, 0})};
}

Vec3 RectTransform::WorldCenter() const { return TransformPoint({m_Rect.Center(), 0}); }

Ref<Canvas> RectTransform::GetCanvas() const
{
    // A null result is remembered too. The kept pointer is not checked otherwise, so a canvas that
    // goes must be reported through `NoteCanvasChange` before the next call.
    if (m_CanvasStamp != s_CanvasChanges) {
        m_Canvas = GetComponentInParent<Canvas>().Get();
        m_CanvasStamp = s_CanvasChanges;
    }
    return m_Canvas;
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const
{
    const Vec3 world = TransformPoint({local, 0});
    const Ref<Canvas> canvas = GetCanvas();
    return canvas ? canvas->WorldToScreen(world) : Vec2(world);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screen) const
{
    const Ref<Canvas> canvas = GetCanvas();
    return RayToLocal(canvas ? canvas->ScreenPointToRay(screen) : Canvas::OverlayRay(screen));
}

std::optional<Vec2> RectTransform::RayToLocal(const Ray& ray) const
{
    // Solved in the plane itself, as the matrix has no inverse when only its depth is scaled to nothing.
    const Mat4& world = WorldMatrix();
    // The axes keep their scale, so the result is in local units. With unit axes at the world's
    // origin, a ray from (3, 4, -10) along (0, 0, 1) has a `facing` of 1 and gives (3, 4).
    const Vec3 right(world[0]), up(world[1]), offset = ray.origin - Vec3(world[3]);
    const Vec3 normal = Math::Cross(right, up);
    const float facing = Math::Dot(normal, ray.direction);
    // Zero means that the ray runs along the plane or that an axis has no length; a positive
    // quotient puts the plane behind the ray's origin.
    if (facing == 0 || Math::Dot(normal, offset) / facing > 0)
        return std::nullopt;
    return Vec2(Math::Dot(Math::Cross(offset, up), ray.direction),
                Math::Dot(Math::Cross(right, offset), ray.direction)) /
           facing;
}

std::optional<Vec3> RectTransform::ScreenToWorld(Vec2 screen) const
{
    const std::optional<Vec2> local = ScreenToLocal(screen);
    return local ? std::optional(TransformPoint({*local, 0})) : std::nullopt;
}

Rect RectTransform::ScreenRect() const
{
    // As `LocalToScreen` for each corner, but with one search for the canvas and one view of its camera: labels over
    // every creature measure themselves in every frame.
    const Ref<Canvas> canvas = GetCanvas();
    const Ref<Camera> camera = canvas ? canvas->GetCamera() : nullptr;
    const CameraView view = camera ? camera->View() : CameraView{};
    const Mat4& world = WorldMatrix();
    Vec2 min(Math::Infinity), max(-Math::Infinity);
    // Under rotation or perspective any corner can be the outermost, so two opposite ones would
    // not do.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec3 at = Math::TransformPoint(world, {m_Rect.Min() + Size() * corner, 0});
        const Vec2 point = camera ? Vec2(view.WorldToViewport(at) * Vec3(view.size, 1)) : Vec2(at);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const
{
    const std::optional<Vec2> local = ScreenToLocal(screen);
    return local && m_Rect.Contains(*local);
}

void RectTransform::OnCreate()
{
    Settle();
    Place();
}

void RectTransform::OnFieldsLoaded()
{
    // A settled placement is kept, as reading the shorthand again would overwrite what setters
    // have changed since.
    if (!m_Placement.settled)
        ReadShorthand();
    Place();
}

void RectTransform::OnParentChanged()
{
    // The counter starts at 1, so a stamp of 0 forces a new search.
    m_CanvasStamp = 0;
    if (m_Placement.settled)
        Place();
}

void RectTransform::ReadShorthand()
{
    Placement& placement = m_Placement;
    const bool positioned = m_At || m_Size || m_Width || m_Height;
    const Anchor anchor = m_Anchor.value_or(positioned ? Anchor::Center : Anchor::Fill);
    const auto [min, max] = SpanOf(anchor);
    placement.anchorMin = m_AnchorMin.value_or(min);
    // A lower anchor given alone, without a named anchor, serves as the upper one too, so the
    // rectangle hangs from a point and does not stretch.
    placement.anchorMax = m_AnchorMax.value_or(m_Anchor ? max : m_AnchorMin.value_or(max));
    placement.pivot = m_Pivot.value_or(PointOf(anchor));

    const Vec2 size = m_Size.value_or(Vec2(-1));
    // Width and height win over the size on their own axis; -1 marks an axis for which content
    // gave nothing, and a fixed one then keeps the default size delta.
    placement.authoredSize = {m_Width.value_or(size.x), m_Height.value_or(size.y)};
    for (int axis = 0; axis < 2; ++axis) {
        const bool stretches = placement.anchorMin[axis] != placement.anchorMax[axis];
        if (stretches)
            placement.sizeDelta[axis] = -m_Margin.Total()[axis];
        else if (placement.authoredSize[axis] >= 0)
            placement.sizeDelta[axis] = placement.authoredSize[axis];
        // On a stretched axis the pivot weighs the margins: 10 and 30 with a pivot of 0.5 give
        // -10. On a fixed axis the anchor does, so at 0 the lower margin pushes inwards and at 1
        // the upper one.
        const float side = stretches ? placement.pivot[axis] : placement.anchorMin[axis];
        placement.position[axis] = Math::Lerp(m_Margin.Min()[axis], -m_Margin.Max()[axis], side);
    }
    placement.position += m_At.value_or(Vec2(0));
    Settle();
}

void RectTransform::Settle()
{
    // The flag is set first because `SetLocalPosition` below updates the placement only once it is
    // settled.
    if (std::exchange(m_Placement.settled, true))
        return;
    // A plain position given before it had a placement still counts, as for a canvas that stands in the world.
    if (Vec2(LocalPosition()) != Vec2(0))
        SetLocalPosition(LocalPosition());
}

Rect RectTransform::ParentRect() const
{
    // Without a rectangle above, the empty one makes the anchors count for nothing: the size is
    // the size delta, and positions start at the parent's origin.
    const auto* parent = dynamic_cast<const RectTransform*>(Parent().Get());
    return parent ? parent->m_Rect : Rect{};
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const
{
    return parent.Min() + parent.Size() * (AnchorMin() + (AnchorMax() - AnchorMin()) * Pivot());
}

void RectTransform::Place()
{
    const Rect parent = ParentRect();
    const Vec3 position(AnchorPoint(parent) + AnchoredPosition(), LocalPosition().z);
    // Stores directly, as `SetLocalPosition` would write the result back into the placement it
    // came from.
    if (position != LocalPosition())
        StoreLocalPosition(position);

    const Vec2 size = parent.Size() * (AnchorMax() - AnchorMin()) + SizeDelta();
    const Rect rect{-size.x * Pivot().x, -size.y * Pivot().y, size.x, size.y};
    // Children depend on this rectangle in its own space, not on where it lies, so a mere move
    // ends here without visiting them.
    if (rect == m_Rect)
        return;
    // Has to be stored before the loop, since the children read it through `ParentRect`.
    m_Rect = rect;
    for (Transform* child : ChildSpan()) {
        auto* childRect = dynamic_cast<RectTransform*>(child);
        if (!childRect || !childRect->m_Placement.settled)
            continue;
        childRect->Place();
        if (childRect->Attached.fitter)
            Layout::MarkForRebuild(childRect);
    }
    for (const std::unique_ptr<Component>& component : GetSceneObject()->Components())
        if (auto* listener = dynamic_cast<UIComponent*>(component.get()))
            listener->OnRectChanged();
    Layout::MarkForRebuild(this);
}

} // namespace Engine
