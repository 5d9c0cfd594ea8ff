/*
 * Shakes a bubble sideways in an endless loop that runs only while the component is enabled.
 */
#include "game/objectives/tutorials/SpeechBubbleUIAnimation.h"

#include "engine/content/Register.h"
#include "engine/ui/RectTransform.h"

namespace Pelanor {

REGISTER(SpeechBubbleUIAnimation, bubbleRect, m_ShakeDuration, m_Strength, m_Vibrato, loopDelay);

void SpeechBubbleUIAnimation::OnCreate()
{
    if (!bubbleRect)
        bubbleRect = RectOf(this);
    _initialPosition = bubbleRect->AnchoredPosition();
}

void SpeechBubbleUIAnimation::OnEnable()
{
    _loopSequence.Kill();
    // With the default values a round takes 1.8 seconds: 1.2 of shaking, then 0.6 of rest.
    _loopSequence = Sequence::Create(this)
                        .Append(Tween::ShakeAnchored(bubbleRect, Vec2(m_Strength, 0), m_ShakeDuration, m_Vibrato, 0))
                        .AppendInterval(loopDelay)
                        .SetLoops(Forever);
}

void SpeechBubbleUIAnimation::OnDisable()
{
    _loopSequence.Kill();
    // A kill can land mid-shake; without this the next loop could start off centre.
    bubbleRect->SetAnchoredPosition(_initialPosition);
}

} // namespace Pelanor
