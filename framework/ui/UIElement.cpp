/*
 * Plays an element's show and hide animations and raises an event before and after each. Starting
 * one direction kills the other's running tween, and both return their tween to the caller.
 */
#include "framework/ui/UIElement.h"

#include "engine/content/Register.h"

namespace Dravenhold {

REGISTER(UIElement, OnBeforeShow, OnShow, OnBeforeHide, OnHide, ShowAnimation, HideAnimation, ShowDelay, HideDelay,
         m_GetOnAwake, m_Button, m_CanvasGroup, m_Image, m_RectTransform, Show, Hide);

void UIElement::OnCreate()
{
    if (m_GetOnAwake) {
        m_Button = GetComponent<Button>();
        m_CanvasGroup = GetComponent<CanvasGroup>();
        m_Image = GetComponent<Image>();
        m_RectTransform = RectOf(this);
    }
    Initialize();
}

void UIElement::Initialize()
{
    ShowAnimation.Initialize(RectOf(this));
    HideAnimation.Initialize(RectOf(this));
}

Tween UIElement::Show()
{
    // A hide left running would switch the object off at its end, in the middle of this show.
    if (_hideTween.IsPlaying())
        _hideTween.Kill();
    OnBeforeShow.Raise();
    SetObjectActive(true);
    _showTween = ShowAnimation.Animate().SetDelay(ShowDelay).OnComplete(this, [this] { OnShow.Raise(); });
    return _showTween;
}

Tween UIElement::Hide()
{
    if (_showTween.IsPlaying())
        _showTween.Kill();
    OnBeforeHide.Raise();
    _hideTween = HideAnimation.Animate().SetDelay(HideDelay).OnComplete(this, [this] {
        // The object stays on until the animation has ended; OnHide listeners find it already off.
        SetObjectActive(false);
        OnHide.Raise();
    });
    return _hideTween;
}

} // namespace Dravenhold
