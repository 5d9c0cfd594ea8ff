/*
 * Loops a text's alpha from 0 to 1 and back, starting transparent on each enable.
 */
#include "framework/ui/TextFadeAndBlinkEffect.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"

namespace Kestra::UI {

REGISTER(TextFadeAndBlinkEffect, m_Text, m_FadeInDuration, m_FadeOutDuration, m_FadeInEase, m_FadeOutEase);

void TextFadeAndBlinkEffect::OnEnable()
{
    m_Text->SetAlpha(0);
    // The sequence never ends by itself, so one from an earlier enable would go on driving the
    // same alpha.
    _textFadeSeq.Kill();
    _textFadeSeq = Sequence::Create(this)
                       .Append(Tween::Fade(m_Text, 1, m_FadeInDuration).SetEase(m_FadeInEase))
                       .Append(Tween::Fade(m_Text, 0, m_FadeOutDuration).SetEase(m_FadeOutEase))
                       .SetLoops(Forever);
}

} // namespace Kestra::UI
