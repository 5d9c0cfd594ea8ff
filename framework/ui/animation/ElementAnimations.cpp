#include "framework/ui/animation/ElementAnimations.h"

namespace Dravenhold {
namespace {

template<class T>
Tween Directed(Tween tween, const TargetOption<T>& option)
{
    return option.TargetFrom ? tween.From() : tween;
}

} // namespace

Tween UIAnimation::Animate()
{
    _tween.CompleteAndKill();
    if (!_rectTransform)
        return {};
    _tween = MakeTween();
    if (!_tween)
        return {};
    _tween.SetDelay(Delay);
    return EaseOption.UseCurve ? _tween.SetEase(EaseOption.Curve) : _tween.SetEase(EaseOption.Ease);
}

Tween MoveAnimation::MakeTween() const
{
    // For a move the flag has always meant whole units.
    const Tween tween = Tween::Of(Kestra::MoveProperty(_rectTransform, MoveType), TargetOption.Target, Duration);
    return Directed(tween, TargetOption).Snapped(SpeedBased);
}

Tween RotateAnimation::MakeTween() const
{
    Tween tween;
    switch (RotateType) {
    case RotateTypes::LocalRotate:
        tween = Tween::LocalRotate(_rectTransform, TargetOption.Target, Duration, RotateMode);
        break;
    case RotateTypes::Rotate: tween = Tween::Rotate(_rectTransform, TargetOption.Target, Duration, RotateMode); break;
    default: throw std::out_of_range("Unknown rotate type " + EnumName(RotateType));
    }
    return Directed(tween, TargetOption).SpeedBased(SpeedBased);
}

Tween ScaleAnimation::MakeTween() const
{
    const Tween tween = Tween::Of(Kestra::ScaleProperty(_rectTransform, ScaleType), TargetOption.Target, Duration);
    return Directed(tween, TargetOption).SpeedBased(SpeedBased);
}

void FadeAnimation::Initialize(Ref<RectTransform> rectTransform)
{
    UIAnimation::Initialize(rectTransform);
    _alpha = Kestra::FadeProperty(rectTransform, TargetType);
}

Tween FadeAnimation::MakeTween() const
{
    if (!_alpha)
        return {};
    const Tween tween = Tween::Of(_alpha, TargetOption.Target, Duration);
    return Directed(tween, TargetOption).SpeedBased(SpeedBased);
}

void UIAnimationGroup::Initialize(Ref<RectTransform> rectTransform)
{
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
