#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Pelanor {

/// Wobbles a speech bubble sideways, again and again.
class SpeechBubbleUIAnimation : public Component {
    ENGINE_TYPE(SpeechBubbleUIAnimation, Component)

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    OptionalRef<RectTransform> bubbleRect;
    float m_ShakeDuration = 1.2f;
    float m_Strength = 30;
    int m_Vibrato = 5;
    float loopDelay = 0.6f;

    Sequence _loopSequence;
    Vec2 _initialPosition{0};
};

} // namespace Pelanor
