#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
class ShineEffect;
class Text;
} // namespace Engine

namespace Pelanor {

namespace Notification {

/// The red dot with a count.
class NotificationBadgeUI : public Component {
    ENGINE_TYPE(NotificationBadgeUI, Component)

public:
    /// Hides it for a count below 1.
    void ShowIfNeeded(int numberOfNotification);
    void Show(int numberOfNotification);
    void Hide();
    void PlayBadgeEffect();

private:
    void SetShining(bool shining);

    bool m_ScaleEffect = true;
    Ref<Image> m_Badge;
    Ref<Text> m_TMPText;
    OptionalRef<ShineEffect> m_ShineEffect;

    Tween _scaleTween;
};

/// A dot without a count, which pulses while its object is on.
class NotificationBadgeUISimple : public Component {
    ENGINE_TYPE(NotificationBadgeUISimple, Component)

    void OnEnable() override;
    void OnDisable() override { _scaleTween.Kill(); }

    Ref<Image> m_Badge;
    float ScaleValue = 1.3f;

    Tween _scaleTween;
};

} // namespace Notification

using Notification::NotificationBadgeUI;
using Notification::NotificationBadgeUISimple;

} // namespace Pelanor
