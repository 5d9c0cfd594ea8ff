/*
 * Places the preview bubble below or above a target and animates it into view. MovePreviewToTarget
 * converts the target's middle into the space of the bubble's parent, picks the side with more
 * room and sets the position at once. It then measures how far the bubble sticks out of the
 * parent, and one sequence scales it up while sliding bubble and arrow to correct for that.
 */
#include "game/items/preview/ItemPreviewMover.h"

#include "engine/content/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Pelanor {

REGISTER(ItemPreviewMover, m_PreviewUI, m_BackgroundUI, m_BackgroundRotatedUI, m_ArrowUI, m_ArrowRotatedUI,
         m_HolderRectTransform, m_Canvas, m_PositionOffset, m_HolderYPos, m_BoundaryPadding, m_ScaleDuration,
         m_MoveDuration, m_ScaleEase, m_MoveEase);

void ItemPreviewMover::OnCreate()
{
    FindReferences();
    // Taken at creation, because MovePreviewToTarget later sets the scale to 0 and an interrupted
    // animation would leave a partial one.
    if (m_PreviewUI)
        _previewBaseScale = m_PreviewUI->LocalScale();
}

bool ItemPreviewMover::FindReferences()
{
    // Fills a field only while it is empty, so what content assigned is kept and repeated calls
    // are cheap.
    const auto find = [this](OptionalRef<RectTransform>& field, std::string_view path) {
        if (!field)
            if (const Ref<Transform> found = GetTransform()->Find(path))
                field = RectOf(found);
    };
    find(m_PreviewUI, "Canvas/Panel/Preview UI");
    find(m_BackgroundUI, "Canvas/Panel/Preview UI/Background");
    find(m_ArrowUI, "Canvas/Panel/Arrow");
    if (!m_Canvas)
        m_Canvas = GetComponentInParent<Canvas>();
    if (!m_Canvas)
        m_Canvas = GetComponentInChildren<Canvas>(Inactive::Include);
    _previewParentRect = m_PreviewUI ? RectOf(m_PreviewUI->Parent()) : nullptr;
    return m_PreviewUI && m_Canvas && _previewParentRect;
}

Vec2 ItemPreviewMover::TargetCentre(const RectTransform& target, const RectTransform& parent) const
{
    const std::array<Vec3, 4> corners = target.WorldCorners();
    // Corners 0 and 2 lie on a diagonal, so their mean is the centre.
    const Vec3 middle = (corners[0] + corners[2]) / 2.0f;
    const Ref<Canvas> targetCanvas = target.GetCanvas();
    const Vec2 screen = targetCanvas ? targetCanvas->WorldToScreen(middle) : Vec2(middle);
    // Going through the screen lets target and bubble sit on different canvases. If the ray
    // misses, the parent's origin stands in.
    return parent.RayToLocal(m_Canvas->RootCanvas()->ScreenPointToRay(screen)).value_or(Vec2(0));
}

void ItemPreviewMover::MovePreviewToTarget(Ref<RectTransform> target)
{
    if (!target || !FindReferences())
        return;
    // A sequence still running would go on writing the scale and positions set below.
    _moveSequence.Kill();
    const Ref<RectTransform> bubble = m_PreviewUI;
    const Ref<RectTransform> parent = _previewParentRect;
    const Vec2 centre = TargetCentre(*target, *parent);
    const Rect area = parent->GetRect();
    const bool above = centre.y > area.Min().y + area.height / 2;
    const float gap = std::abs(m_PositionOffset.y);
    // The pivot is on the top edge, so a bubble over its target is raised by its own height as
    // well. With a height of 200, a scale of 1 and an offset of -25, the top edge lies 25 below
    // the target's centre, or 225 above it, which puts the bottom edge 25 above.
    bubble->SetLocalPosition(
        {centre + Vec2(m_PositionOffset.x, above ? -gap : bubble->Height() * _previewBaseScale.y + gap), 0});
    if (m_BackgroundUI)
        m_BackgroundUI->SetObjectActive(above);
    if (m_BackgroundRotatedUI)
        m_BackgroundRotatedUI->SetObjectActive(!above);
    _isUsingRotatedPreview = !above;
    if (m_HolderRectTransform)
        m_HolderRectTransform->SetAnchoredPosition({0, above ? 0 : m_HolderYPos});

    // Measured after the position is set, which it depends on.
    const Vec2 nudge = ClampOffset(*parent);
    bubble->SetLocalScale(0);
    for (const OptionalRef<RectTransform>& arrow : {m_ArrowUI, m_ArrowRotatedUI})
        if (arrow)
            arrow->SetAnchoredPosition({0, arrow->AnchoredPosition().y});
    _moveSequence = Sequence::Create(this).Unscaled().Append(
        Tween::Scale(bubble, _previewBaseScale, m_ScaleDuration).From(0).SetEase(m_ScaleEase));
    if (nudge != Vec2(0))
        _moveSequence.Join(
            Tween::AnchoredMove(bubble, bubble->AnchoredPosition() + nudge, m_MoveDuration).SetEase(m_MoveEase));
    // The arrow slides against the nudge to keep pointing at the target, up to ArrowMaxOffsetX: a
    // nudge of 60 sends it to -60, one of -200 to 135.
    if (const OptionalRef<RectTransform> arrow = _isUsingRotatedPreview ? m_ArrowRotatedUI : m_ArrowUI)
        _moveSequence.Join(
            Tween::AnchoredMoveX(arrow, -std::clamp(nudge.x, -ArrowMaxOffsetX, ArrowMaxOffsetX), m_MoveDuration)
                .SetEase(m_MoveEase));
}

Vec2 ItemPreviewMover::ClampOffset(const RectTransform& parent) const
{
    // Measured at its full size, as it will stand once popped in.
    const Vec3 scale = m_PreviewUI->LocalScale();
    m_PreviewUI->SetLocalScale(_previewBaseScale);
    // Inverted infinities, so the first corner replaces both bounds.
    Vec2 min(Math::Infinity), max(-Math::Infinity);
    _previewCorners = m_PreviewUI->WorldCorners();
    for (const Vec3 corner : _previewCorners) {
        const Vec2 local(parent.InverseTransformPoint(corner));
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    m_PreviewUI->SetLocalScale(scale);

    const Rect area = parent.GetRect();
    const Vec2 low = area.Min() + m_BoundaryPadding, high = area.Max() - m_BoundaryPadding;
    Vec2 offset(0);
    // The low side is tested first, so a bubble too large for the area is aligned to its low edge.
    // If the area starts at -300 and the bubble at -320, the offset is 20.
    for (const int axis : {0, 1}) {
        if (min[axis] < low[axis])
            offset[axis] = low[axis] - min[axis];
        else if (max[axis] > high[axis])
            offset[axis] = high[axis] - max[axis];
    }
    return offset;
}

} // namespace Pelanor
