#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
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
    Vec2 ClampOffset(const Rect& area) const;

    /// Its pivot is the middle of its top edge.
    OptionalRef<RectTransform> m_PreviewUI;
    OptionalRef<RectTransform> m_BackgroundUI, m_BackgroundRotatedUI, m_ArrowUI, m_ArrowRotatedUI,
        m_HolderRectTransform;
    Vec2 m_PositionOffset{0, -25};
    float m_HolderYPos = 25;
    Vec2 m_BoundaryPadding{0};
    float m_ScaleDuration = 0.12f, m_MoveDuration = 0.05f;
    Ease m_ScaleEase = Ease::OutBack, m_MoveEase = Ease::OutQuad;

    Sequence _moveSequence;
    Vec3 _previewBaseScale{1};
};

} // namespace Pelanor
