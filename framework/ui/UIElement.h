#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/ui/animation/ElementAnimations.h"

namespace Dravenhold {

/// A part of a screen that animates in and out, announces both, and switches its object off once hidden.
class UIElement : public Component {
    ENGINE_TYPE(UIElement, Component)

public:
    void Initialize();
    virtual Tween Show();
    virtual Tween Hide();

    Event<> OnBeforeShow;
    Event<> OnShow;
    Event<> OnBeforeHide;
    Event<> OnHide;

    UIAnimationGroup ShowAnimation;
    UIAnimationGroup HideAnimation;
    float ShowDelay = 0;
    float HideDelay = 0;

    /// Fills the four references below from its own object.
    bool m_GetOnAwake = true;
    OptionalRef<Button> m_Button;
    OptionalRef<CanvasGroup> m_CanvasGroup;
    OptionalRef<Image> m_Image;
    OptionalRef<RectTransform> m_RectTransform;

private:
    void OnCreate() override;

    Tween _showTween;
    Tween _hideTween;
};

} // namespace Dravenhold
