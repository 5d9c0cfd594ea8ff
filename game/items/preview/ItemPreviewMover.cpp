#include "game/items/preview/ItemPreviewMover.h"

#include "engine/content/Register.h"
#include "engine/ui/RectTransform.h"

namespace Pelanor {

REGISTER(ItemPreviewMover, m_PreviewUI, m_BackgroundUI, m_BackgroundRotatedUI, m_ArrowUI, m_ArrowRotatedUI,
         m_HolderRectTransform, m_PositionOffset, m_HolderYPos, m_BoundaryPadding, m_ScaleDuration, m_MoveDuration,
         m_ScaleEase, m_MoveEase);

void ItemPreviewMover::MovePreviewToTarget(Ref<RectTransform> target)
{
    if (!target)
        return;
    _moveSequence.Kill();
    const Ref<RectTransform> parent = RectOf(m_PreviewUI->Parent());
    const Vec2 centre = parent->ScreenToLocal(target->ScreenCenter()).value_or(Vec2(0));
    const bool hangsBelow = centre.y > parent->GetRect().Center().y;
    const float gap = std::abs(m_PositionOffset.y);
    m_PreviewUI->SetLocalPosition(
        {centre + Vec2(m_PositionOffset.x, hangsBelow ? -gap : m_PreviewUI->Height() + gap), 0});
    m_BackgroundUI->SetObjectActive(hangsBelow);
    m_BackgroundRotatedUI->SetObjectActive(!hangsBelow);
    m_HolderRectTransform->SetAnchoredPosition({0, hangsBelow ? 0 : m_HolderYPos});

    const Vec2 nudge = ClampOffset(parent->GetRect());
    const Ref<RectTransform> arrow = hangsBelow ? m_ArrowUI : m_ArrowRotatedUI;
    arrow->SetAnchoredPosition({0, arrow->AnchoredPosition().y});
    _moveSequence =
        Sequence::Create(this)
            .Append(Tween::Scale(m_PreviewUI, 1, m_ScaleDuration).From(0).SetEase(m_ScaleEase))
            .Join(Tween::AnchoredMove(m_PreviewUI, m_PreviewUI->AnchoredPosition() + nudge, m_MoveDuration)
                      .SetEase(m_MoveEase))
            .Join(Tween::AnchoredMoveX(arrow, -std::clamp(nudge.x, -ArrowMaxOffsetX, ArrowMaxOffsetX), m_MoveDuration)
                      .SetEase(m_MoveEase))
            .Unscaled();
}

Vec2 ItemPreviewMover::ClampOffset(const Rect& area) const
{
    const Vec2 centre = Vec2(m_PreviewUI->LocalPosition()) + m_PreviewUI->GetRect().Center();
    const Vec2 slack = glm::max((area.Size() - m_PreviewUI->Size()) / 2.0f - m_BoundaryPadding, Vec2(0));
    return glm::clamp(centre, area.Center() - slack, area.Center() + slack) - centre;
}

} // namespace Pelanor
