/*
 * Runs one looping fade on an image, or a single turn of a gradient's angle, through the same
 * _sequence field. Start fills that field with the fade, so AngleSequence belongs after it.
 */
#include "game/ui/effects/UIGradientAnimation.h"

#include "engine/content/Register.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"

namespace Pelanor {

REGISTER(UIGradientAnimation, m_Image, m_Duration, m_Delay, m_FadeEnd, m_AngleSpeed, DoAnimateAngle, AngleSequence,
         SetAsActive);

void UIGradientAnimation::OnCreate() { _gradient = GetComponent<GradientEffect>(); }

void UIGradientAnimation::Start()
{
    if (_gradient)
        _angle = _gradient->Angle;
    // The yoyo plays the delay backwards too: with a delay of 1, the image stays faded for 2 s
    // between fading out and returning.
    _sequence = Sequence::Create(this)
                    .Append(Tween::Fade(m_Image, m_FadeEnd, m_Duration))
                    .AppendInterval(m_Delay)
                    .SetLoops(-1, LoopType::Yoyo)
                    .Keep();
}

void UIGradientAnimation::DoAnimateAngle()
{
    if (_sequence.IsPlaying())
        _sequence.Pause();
    _sequence.Restart();
}

void UIGradientAnimation::SetAsActive(bool active) { m_Image->SetEnabled(active); }

void UIGradientAnimation::AngleSequence()
{
    if (!_gradient)
        return;
    // The mesh is marked dirty after each change so that it is rebuilt with the new angle.
    const auto turn = [gradient = Ref<GradientEffect>(_gradient)](float angle) {
        gradient->Angle = angle;
        gradient->GetComponent<Graphic>()->MarkMeshDirty();
    };
    // The fade loops forever, and once the field is reassigned nothing here could stop it.
    _sequence.Kill();
    _sequence = Sequence::Create(this)
                    .Append(Tween::Value(this, 0, 360, m_Duration, turn))
                    .AppendInterval(m_Delay)
                    .Keep()
                    .Paused();
}

} // namespace Pelanor
