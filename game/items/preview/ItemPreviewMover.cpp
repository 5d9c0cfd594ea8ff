#include "game/items/preview/ItemPreviewMover.h"

#include "engine/content/Register.h"
#include "engine/ui/RectTransform.h"

namespace Pelanor {

REGISTER(ItemPreviewMover, m_PreviewUI, m_BackgroundUI, m_BackgroundRotatedUI, m_ArrowUI, m_ArrowRotatedUI,
         m_HolderRectTransform, m_PositionOffset, m_HolderYPos, m_BoundaryPadding, m_ScaleDuration, m_MoveDuration,
         m_ScaleEase, m_MoveEase);

void ItemPreviewMover::OnCreate()
{
    if (FindReferences())
        _previewBaseScale = m_PreviewUI->LocalScale();
}

bool ItemPreviewMover::FindReferences()
{
    const auto find = [this](OptionalRef<RectTransform>& field, std::string_view path) {
        if (!field)
            if (const Ref<Transform> found = GetTransform()->Find(path))
                field = RectOf(found);
    };
    find(m_PreviewUI, "Canvas/Panel/Preview UI");
    find(m_BackgroundUI, "Canvas/Panel/Preview UI/Background");
    find(m_ArrowUI, "Canvas/Panel/Arrow");
    return m_PreviewUI && RectOf(m_PreviewUI->Parent());
}

void ItemPreviewMover::MovePreviewToTarget(Ref<RectTransform> target)
{
    if (!target || !FindReferences())
        return;
    _moveSequence.Kill();
    const Ref<RectTransform> bubble = m_PreviewUI;
    const Ref<RectTransform> parent = RectOf(bubble->Parent());
    const Vec2 centre = parent->ScreenToLocal(target->ScreenCenter()).value_or(Vec2(0));
    const bool hangsBelow = centre.y > parent->GetRect().Center().y;
    const float gap = std::abs(m_PositionOffset.y);
    bubble->SetLocalPosition(
        {centre + Vec2(m_PositionOffset.x, hangsBelow ? -gap : bubble->Height() * _previewBaseScale.y + gap), 0});
    if (m_BackgroundUI)
        m_BackgroundUI->SetObjectActive(hangsBelow);
    if (m_BackgroundRotatedUI)
        m_BackgroundRotatedUI->SetObjectActive(!hangsBelow);
    if (m_HolderRectTransform)
        m_HolderRectTransform->SetAnchoredPosition({0, hangsBelow ? 0 : m_HolderYPos});

    bubble->SetLocalScale(_previewBaseScale);
    const Vec2 nudge = ClampOffset(parent->GetRect());
    bubble->SetLocalScale(0);
    for (const OptionalRef<RectTransform>& arrow : {m_ArrowUI, m_ArrowRotatedUI})
        if (arrow)
            arrow->SetAnchoredPosition({0, arrow->AnchoredPosition().y});
    _moveSequence = Sequence::Create(this).Unscaled().Append(
        Tween::Scale(bubble, _previewBaseScale, m_ScaleDuration).From(0).SetEase(m_ScaleEase));
    if (nudge != Vec2(0))
        _moveSequence.Join(
            Tween::AnchoredMove(bubble, bubble->AnchoredPosition() + nudge, m_MoveDuration).SetEase(m_MoveEase));
    if (const OptionalRef<RectTransform> arrow = hangsBelow ? m_ArrowUI : m_ArrowRotatedUI)
        _moveSequence.Join(
            Tween::AnchoredMoveX(arrow, -std::clamp(nudge.x, -ArrowMaxOffsetX, ArrowMaxOffsetX), m_MoveDuration)
                .SetEase(m_MoveEase));
}

Vec2 ItemPreviewMover::ClampOffset(const Rect& area) const
{
    // The bubble's box at its full size, as it will stand once popped in.
    const Vec2 size = m_PreviewUI->Size() * Vec2(_previewBaseScale);
    const Vec2 centre = Vec2(m_PreviewUI->LocalPosition()) + m_PreviewUI->GetRect().Center() * Vec2(_previewBaseScale);
    const Vec2 slack = glm::max((area.Size() - size) / 2.0f - m_BoundaryPadding, Vec2(0));
    return glm::clamp(centre, area.Center() - slack, area.Center() + slack) - centre;
}

} // namespace Pelanor
