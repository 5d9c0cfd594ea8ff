#include "framework/ui/ButtonClickPop.h"

#include "engine/content/Register.h"

namespace Kestra::UI {

REGISTER(ButtonClickPopData, ClickScale, DownData, UpData);
REGISTER(ButtonClickPop, m_RootRect, m_Button, m_DisableWhenNotInteractable, m_KeepInitialScale, m_OnEnableResetScale,
         m_ButtonPopData);

void ButtonClickPop::OnCreate()
{
    if (!m_RootRect)
        m_RootRect = RectOf(this);
    if (!m_Button)
        m_Button = GetComponent<Button>();
    if (m_KeepInitialScale)
        _initialScale = m_RootRect->LocalScale();
}

void ButtonClickPop::OnEnable()
{
    if (!m_OnEnableResetScale)
        return;
    // A pop still running from before the disable would scale the root away from the reset.
    _pop.Kill();
    m_RootRect->SetLocalScale(_initialScale);
}

void ButtonClickPop::OnPointerDown(const PointerEvent&)
{
    _isPressed = !IsIgnoringPresses();
    if (_isPressed)
        ScaleTo(_initialScale * m_ButtonPopData->ClickScale, m_ButtonPopData->DownData);
}

void ButtonClickPop::OnPointerUp(const PointerEvent&)
{
    // A button that was switched off under the finger must not stay shrunk.
    if (std::exchange(_isPressed, false) || !IsIgnoringPresses())
        ScaleTo(_initialScale, m_ButtonPopData->UpData);
}

bool ButtonClickPop::IsIgnoringPresses() const
{
    return m_DisableWhenNotInteractable && m_Button && !m_Button->Interactable();
}

void ButtonClickPop::ScaleTo(Vec3 scale, const PopAnimationData& animation)
{
    _pop.Kill();
    _pop = Tween::Scale(m_RootRect, scale, animation.Duration).SetEase(animation.Ease, animation.OverShoot).Unscaled();
}

} // namespace Kestra::UI
