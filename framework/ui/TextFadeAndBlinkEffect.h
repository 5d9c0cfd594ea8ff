#pragma once

#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace Engine {
class Text;
}

namespace Kestra {
namespace UI {

/// Fades a prompt in and out for ever.
class TextFadeAndBlinkEffect : public Component {
    ENGINE_TYPE(TextFadeAndBlinkEffect, Component)

    void OnEnable() override;

    Ref<Text> m_Text;
    float m_FadeInDuration = 0.6f;
    float m_FadeOutDuration = 0.6f;
    Ease m_FadeInEase = Ease::OutQuad;
    Ease m_FadeOutEase = Ease::InQuad;

    Sequence _textFadeSeq;
};

} // namespace UI

using UI::TextFadeAndBlinkEffect;

} // namespace Kestra
