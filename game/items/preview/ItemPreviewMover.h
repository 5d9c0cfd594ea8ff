#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class Canvas;
class RectTransform;
} // namespace Engine

namespace Pelanor {

/// Puts a bubble beside a target, towards the middle of the screen and wholly on it, with its arrow on the target.
class ItemPreviewMover : public Component {
    ENGINE_TYPE(ItemPreviewMover, Component)

public:
    static constexpr float ArrowMaxOffsetX = 135;

    void MovePreviewToTarget(Ref<RectTransform> target);

private:
    void OnCreate() override;
    void OnDisable() override { _moveSequence.Kill(); }
    /// Finds by their usual paths the parts that content left unset; tells whether the bubble can be placed.
    bool FindReferences();
    /// The middle of the target, in the parent's space.
    Vec2 TargetCentre(const RectTransform& target, const RectTransform& parent) const;
    /// How far the bubble must move to lie inside its parent's padded rectangle.
    Vec2 ClampOffset(const RectTransform& parent) const;

    /// Its pivot is the middle of its top edge.
    OptionalRef<RectTransform> m_PreviewUI;
    OptionalRef<RectTransform> m_BackgroundUI, m_BackgroundRotatedUI, m_ArrowUI, m_ArrowRotatedUI,
        m_HolderRectTransform;
    OptionalRef<Canvas> m_Canvas;
    Vec2 m_PositionOffset{0, -25};
    float m_HolderYPos = 25;
    Vec2 m_BoundaryPadding{0};
    float m_ScaleDuration = 0.12f, m_MoveDuration = 0.05f;
    Ease m_ScaleEase = Ease::OutBack, m_MoveEase = Ease::OutQuad;

    mutable std::array<Vec3, 4> _previewCorners{};
    OptionalRef<RectTransform> _previewParentRect;
    Sequence _moveSequence;
    Vec3 _previewBaseScale{1};
    bool _isUsingRotatedPreview = false;
};

} // namespace Pelanor
