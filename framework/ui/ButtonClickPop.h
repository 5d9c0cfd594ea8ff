#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "framework/Prelude.h"

namespace Kestra {
namespace UI {

struct PopAnimationData {
    Engine::Ease Ease = Engine::Ease::Linear;
    float Duration = 0.1f;
    float OverShoot = 0;

    FIELDS(Ease, Duration, OverShoot)
};

/// How far and how fast buttons give under the finger.
class ButtonClickPopData : public Asset {
    ENGINE_TYPE(ButtonClickPopData, Asset)

public:
    float ClickScale = 0.9f;
    PopAnimationData DownData;
    PopAnimationData UpData;
};

/// Shrinks a button while it is pressed and springs it back on release.
class ButtonClickPop : public Component, public IPointerPressHandler {
    ENGINE_TYPE(ButtonClickPop, Component)

public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    bool IsIgnoringPresses() const;
    void ScaleTo(Vec3 scale, const PopAnimationData& animation);

    /// These two default to those of its own object.
    OptionalRef<RectTransform> m_RootRect;
    OptionalRef<Button> m_Button;
    bool m_DisableWhenNotInteractable = false;
    bool m_KeepInitialScale = false;
    bool m_OnEnableResetScale = false;
    Ref<ButtonClickPopData> m_ButtonPopData;

    Vec3 _initialScale{1};
    Tween _pop;
    bool _isPressed = false;
};

} // namespace UI

using UI::ButtonClickPop;
using UI::ButtonClickPopData;
using UI::PopAnimationData;

} // namespace Kestra
