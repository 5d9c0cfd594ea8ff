/*
 * Moves a viewport's lower edge and a button between a normal and an expanded place, and turns the
 * toggle's icon to match. Clicks and the automatic collapse go through one method, which stores
 * the state, stops the running tweens and starts new ones from the current values. A toggle in
 * mid-motion therefore turns back without a jump.
 */
#include "game/ui/layout/ScrollViewportResizer.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Pelanor {

REGISTER(ScrollViewportResizer, m_Viewport, m_ButtonToMove, m_ToggleButton, m_ToggleButtonIcon, m_NormalBottomPadding,
         m_ExpandedBottomPadding, m_NormalButtonY, m_ExpandedButtonY, m_TweenDuration, m_Ease, m_IconNormalRotation,
         m_IconExpandedRotation);

void ScrollViewportResizer::OnCreate()
{
    if (m_ToggleButton)
        m_ToggleButton->OnClick.Subscribe(this, &ScrollViewportResizer::OnToggleButtonPressed);
}

void ScrollViewportResizer::OnDestroy()
{
    if (m_ToggleButton)
        m_ToggleButton->OnClick.Unsubscribe(this, &ScrollViewportResizer::OnToggleButtonPressed);
}

void ScrollViewportResizer::SetExpanded(bool expanded)
{
    _isExpanded = expanded;
    // An older tween left running would keep writing the same values as the new one.
    _iconTween.Kill();
    _viewportTween.Kill();
    _buttonTween.Kill();
    if (m_Viewport) {
        // Reads x afresh at each step, so only the bottom padding is changed.
        const auto setPadding = [this](float y) { m_Viewport->SetOffsetMin({m_Viewport->OffsetMin().x, y}); };
        const float padding = expanded ? m_ExpandedBottomPadding : m_NormalBottomPadding;
        _viewportTween =
            Tween::Value(this, m_Viewport->OffsetMin().y, padding, m_TweenDuration, setPadding).SetEase(m_Ease);
    }
    if (m_ButtonToMove) {
        const float y = expanded ? m_ExpandedButtonY : m_NormalButtonY;
        _buttonTween = Tween::AnchoredMoveY(m_ButtonToMove, y, m_TweenDuration).SetEase(m_Ease);
    }
    if (m_ToggleButtonIcon)
        m_ToggleButtonIcon->SetLocalEuler({0, 0, expanded ? m_IconExpandedRotation : m_IconNormalRotation});
}

void ScrollViewportResizer::ToggleButtonVisibility(int count, int threshold)
{
    if (!m_ToggleButton)
        return;
    // Collapses before the button goes, or the list would stay expanded with no button to shorten
    // it. With a threshold of 5, a count of 5 hides the button and 6 shows it.
    if (count <= threshold && _isExpanded)
        SetExpanded(false);
    m_ToggleButton->SetObjectActive(count > threshold);
}

} // namespace Pelanor
