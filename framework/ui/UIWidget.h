#pragma once

#include "framework/ui/animation/UIAnimationGroup.h"

namespace Kestra {

/// A part of a screen that animates in and out. Its object stays on after a hide.
class UIWidget : public Component {
    ENGINE_TYPE(UIWidget, Component)

public:
    /// These give an empty sequence when the request is ignored.
    Sequence Show();
    Sequence Hide();
    void ShowInstant();
    void HideInstant();

    Ref<RectTransform> GetRectTransform();

    /// While false it ignores every request.
    bool Active = true;
    UIAnimationGroup m_ShowAnimation;
    UIAnimationGroup m_HideAnimation;

private:
    void Initialize();

    OptionalRef<RectTransform> _rectTransform;
    bool _initialized = false;
};

} // namespace Kestra
