/*
 * Builds the tweens for the older set of move, rotate, scale and fade animations. Each kind's
 * Animate ends its previous run through Restart, makes a tween to the target and passes it to
 * Keep, which turns it round for a from-target run and stores it; Finish then adds delay and ease.
 * The group joins the tweens of the kinds switched on into one sequence. Initialize has to come
 * before Animate, since an unset rectangle yields an empty tween.
 */
#include "framework/ui/animation/ElementAnimations.h"

namespace Dravenhold {
bool UIAnimation::Restart()
{
    // Completing puts the element at its end value before the next tween is made. A from-target
    // run comes back to where the element stands, so one cut off at alpha 0.4 would otherwise make
    // 0.4 the new resting value.
    Tween.CompleteAndKill();
    return RectTransform != nullptr;
}

template<class T>
Engine::Tween UIAnimation::Keep(Engine::Tween tween, const TargetOption<T>& option)
{
    // With a target of 0 on an element at alpha 1, From() runs from 0 to 1; without it the run
    // goes from 1 to 0.
    Tween = option.TargetFrom ? tween.From() : tween;
    return Tween;
}

Engine::Tween UIAnimation::Finish(Engine::Tween tween) const
{
    tween.SetDelay(Delay);
    return EaseOption.UseCurve ? tween.SetEase(EaseOption.Curve) : tween.SetEase(EaseOption.Ease);
}

Engine::Tween MoveAnimation::Animate()
{
    if (!Restart())
        return {};
    // For a move the flag has always meant whole units, so a move is never speed-based.
    const Engine::Tween tween = Tween::Of(Kestra::MoveProperty(RectTransform, MoveType), TargetOption.Target, Duration);
    return Finish(Keep(tween, TargetOption).Snapped(SpeedBased));
}

Engine::Tween RotateAnimation::Animate()
{
    if (!Restart())
        return {};
    Engine::Tween tween;
    switch (RotateType) {
    case RotateTypes::LocalRotate:
        tween = Tween::LocalRotate(RectTransform, TargetOption.Target, Duration, RotateMode);
        break;
    case RotateTypes::Rotate: tween = Tween::Rotate(RectTransform, TargetOption.Target, Duration, RotateMode); break;
    default: throw std::out_of_range("Unknown rotate type " + EnumName(RotateType));
    }
    return SetUp(Keep(tween, TargetOption));
}

Engine::Tween ScaleAnimation::Animate()
{
    if (!Restart())
        return {};
    const Engine::Tween tween =
        Tween::Of(Kestra::ScaleProperty(RectTransform, ScaleType), TargetOption.Target, Duration);
    return SetUp(Keep(tween, TargetOption));
}

void FadeAnimation::Initialize(Ref<Engine::RectTransform> rectTransform)
{
    UIAnimation::Initialize(rectTransform);
    // Both components are fetched whatever TargetType says, so TargetType may change later without
    // another Initialize.
    _canvasGroup = rectTransform->GetComponent<CanvasGroup>();
    _image = rectTransform->GetComponent<Image>();
}

Engine::Tween FadeAnimation::Animate()
{
    if (!Restart())
        return {};
    const TweenProperty alpha =
        TargetType == TargetTypes::CanvasGroup
            ? (_canvasGroup ? TweenProperty::Alpha(Ref<CanvasGroup>(_canvasGroup)) : TweenProperty())
            : (_image ? TweenProperty::Alpha(Ref<Image>(_image)) : TweenProperty());
    // Without its component there is nothing to fade.
    if (!alpha)
        return {};
    return SetUp(Keep(Tween::Of(alpha, TargetOption.Target, Duration), TargetOption));
}

void UIAnimationGroup::Initialize(Ref<RectTransform> rectTransform)
{
    // A kind switched on after this call has no rectangle yet and adds nothing to the sequence
    // until Initialize runs again.
    for (UIAnimation* animation : SwitchedOn())
        animation->Initialize(rectTransform);
}

Sequence UIAnimationGroup::Animate()
{
    _sequence.CompleteAndKill();
    _sequence = Sequence::Create(&_lifetime);
    for (UIAnimation* animation : SwitchedOn())
        if (const Tween tween = animation->Animate())
            _sequence.Join(tween);
    return _sequence;
}

std::vector<UIAnimation*> UIAnimationGroup::SwitchedOn()
{
    std::vector<UIAnimation*> animations;
    if (Move)
        animations.push_back(&MoveAnimation);
    if (Rotate)
        animations.push_back(&RotateAnimation);
    if (Scale)
        animations.push_back(&ScaleAnimation);
    if (Fade)
        animations.push_back(&FadeAnimation);
    return animations;
}

} // namespace Dravenhold
