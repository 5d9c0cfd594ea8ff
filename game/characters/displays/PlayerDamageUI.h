#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class CanvasGroup;
class Image;
} // namespace Engine

namespace Pelanor {

class HealthComponent;

/// Reddens the screen's edges when the crab is hit, and warns when its health is low.
class PlayerDamageUI : public Component {
    ENGINE_TYPE(PlayerDamageUI, Component)

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDamage();

    Ref<Transform> m_HealTooltipTextParent;
    float m_ScaleUpAmount = 0;
    float m_BreathingDuration = 0;
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<Image> m_OverlayImage;
    float m_OutDuration = 2;
    /// The border's thickness at zero health, as a multiple of that at full health.
    float m_PixelMultiplierEnd = 1;
    Ref<CanvasGroup> m_LowHealthWarningImage;
    float m_LowHealthWarningDuration = 0;
    float m_HealthPercentageToShowDamageBlink = 1;
    float m_HealthPercentageToShowDamage = 1;

    float _startingPixelMultiplier = 1;
    Sequence _tween;
    Ref<HealthComponent> _playerHealth;
    Sequence _healTooltipSequence;
};

} // namespace Pelanor
