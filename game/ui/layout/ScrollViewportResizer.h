#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class Button;
class RectTransform;
} // namespace Engine

namespace Pelanor {

/// A button under a list that makes its viewport longer, and short again.
class ScrollViewportResizer : public Component {
    ENGINE_TYPE(ScrollViewportResizer, Component)

public:
    void SetExpanded(bool expanded);
    void OnToggleButtonPressed() { SetExpanded(!_isExpanded); }
    /// The button shows above the threshold; otherwise the list collapses.
    void ToggleButtonVisibility(int count, int threshold);

private:
    void OnCreate() override;
    void OnDestroy() override;

    OptionalRef<RectTransform> m_Viewport, m_ButtonToMove;
    OptionalRef<Button> m_ToggleButton;
    OptionalRef<RectTransform> m_ToggleButtonIcon;
    float m_NormalBottomPadding = 4, m_ExpandedBottomPadding = 40;
    float m_NormalButtonY = 0, m_ExpandedButtonY = 40;
    float m_TweenDuration = 0.4f;
    Ease m_Ease = Ease::OutQuad;
    float m_IconNormalRotation = 0, m_IconExpandedRotation = 180;

    // The arrow turns at once, so its tween is only ever killed.
    Tween _iconTween, _viewportTween, _buttonTween;
    bool _isExpanded = false;
};

} // namespace Pelanor
