/*
 * Plays a widget's show or hide animation group, or applies its result at once, after stopping the
 * opposite group. Requests are dropped while the widget is not Active, and the first one accepted
 * binds both groups to its rectangle.
 */
#include "framework/ui/UIWidget.h"

#include "engine/content/Register.h"

namespace Kestra {

REGISTER(UIWidget, m_ShowAnimation, m_HideAnimation, Active, Show, Hide, ShowInstant, HideInstant);

Sequence UIWidget::Show()
{
    if (!Active)
        return {};
    // Show switches the object on if need be, whereas Hide ignores one that is already off in the
    // hierarchy.
    if (!GetSceneObject()->IsActiveInHierarchy())
        SetObjectActive(true);
    Initialize();
    m_HideAnimation.StopIfPlaying();
    return m_ShowAnimation.Play();
}

Sequence UIWidget::Hide()
{
    if (!Active || !GetSceneObject()->IsActiveInHierarchy())
        return {};
    Initialize();
    m_ShowAnimation.StopIfPlaying();
    return m_HideAnimation.Play();
}

void UIWidget::ShowInstant()
{
    if (!Active)
        return;
    Initialize();
    m_HideAnimation.StopIfPlaying();
    m_ShowAnimation.ApplyInstant();
}

void UIWidget::HideInstant()
{
    if (!Active)
        return;
    Initialize();
    m_ShowAnimation.StopIfPlaying();
    m_HideAnimation.ApplyInstant();
}

Ref<RectTransform> UIWidget::GetRectTransform()
{
    if (!_rectTransform)
        _rectTransform = RectOf(this);
    return _rectTransform;
}

void UIWidget::Initialize()
{
    // The exchange sets the flag and returns its old value, so only the first call gets past this
    // line.
    if (std::exchange(_initialized, true))
        return;
    m_ShowAnimation.Initialize(GetRectTransform());
    m_HideAnimation.Initialize(GetRectTransform());
}

} // namespace Kestra
