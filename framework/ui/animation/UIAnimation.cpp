#include "framework/ui/animation/UIAnimation.h"

#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Kestra {
namespace {

TweenProperty ColorProperty(Ref<RectTransform> rect, ColorAnimationData::TargetTypes type)
{
    if (type == ColorAnimationData::TargetTypes::Text)
        return TweenProperty::Tint(rect->GetComponent<Text>());
    return TweenProperty::Tint(rect->GetComponent<Image>());
}

} // namespace

TweenProperty MoveProperty(Ref<RectTransform> rect, MoveTypes type)
{
    switch (type) {
    case MoveTypes::AnchoredMove: return TweenProperty::AnchoredPosition(rect);
    case MoveTypes::AnchoredMoveX: return TweenProperty::AnchoredPosition(rect).Only(0);
    case MoveTypes::AnchoredMoveY: return TweenProperty::AnchoredPosition(rect).Only(1);
    case MoveTypes::LocalMove: return TweenProperty::LocalPosition(rect);
    case MoveTypes::LocalMoveX: return TweenProperty::LocalPosition(rect).Only(0);
    case MoveTypes::LocalMoveY: return TweenProperty::LocalPosition(rect).Only(1);
    }
    throw std::out_of_range("Unknown move type " + EnumName(type));
}

TweenProperty ScaleProperty(Ref<RectTransform> rect, ScaleTypes type)
{
    switch (type) {
    case ScaleTypes::Scale: return TweenProperty::Scale(rect);
    case ScaleTypes::ScaleX: return TweenProperty::Scale(rect).Only(0);
    case ScaleTypes::ScaleY: return TweenProperty::Scale(rect).Only(1);
    case ScaleTypes::ScaleZ: return TweenProperty::Scale(rect).Only(2);
    }
    throw std::out_of_range("Unknown scale type " + EnumName(type));
}

TweenProperty FadeProperty(Ref<RectTransform> rect, FadeAnimationData::TargetTypes type)
{
    if (type == FadeAnimationData::TargetTypes::CanvasGroup)
        return TweenProperty::Alpha(rect->GetComponent<CanvasGroup>());
    return TweenProperty::Alpha(rect->GetComponent<Image>());
}

void UIAnimation::StoreBaseValues()
{
    if (!std::exchange(BaseValuesCaptured, true))
        _baseValue = _property.Get();
}

Tween UIAnimation::Animate()
{
    TweenRef.Kill();
    if (!_property)
        return {};
    if (_settings.TargetFrom)
        _property.Set(_settings.Target);
    TweenRef = MakeTween(_property, EndValue(), _common.m_Duration).SetEase(_common.m_Ease).SetDelay(_common.m_Delay);
    return TweenRef;
}

void UIAnimation::ApplyInstant()
{
    TweenRef.Kill();
    _property.Set(EndValue());
}

Tween UIAnimation::MakeTween(const TweenProperty& property, TweenValue end, float seconds) const
{
    return Tween::Of(property, end, seconds);
}

MoveAnimation::MoveAnimation(Ref<RectTransform> rect, const MoveAnimationData& data)
    : UIAnimation(MoveProperty(rect, data.m_MoveType), data)
{}

RotateAnimation::RotateAnimation(Ref<RectTransform> rect, const RotateAnimationData& data)
    : UIAnimation(data.m_UseGlobalRotation ? TweenProperty::Euler(rect) : TweenProperty::LocalEuler(rect), data)
{}

Tween RotateAnimation::MakeTween(const TweenProperty& property, TweenValue end, float seconds) const
{
    return Tween::Turn(property, end.As<Vec3>(), seconds, RotateMode::Shortest);
}

ScaleAnimation::ScaleAnimation(Ref<RectTransform> rect, const ScaleAnimationData& data)
    : UIAnimation(ScaleProperty(rect, data.m_ScaleType), data)
{}

FadeAnimation::FadeAnimation(Ref<RectTransform> rect, const FadeAnimationData& data)
    : UIAnimation(FadeProperty(rect, data.TargetType), data)
{}

ColorAnimation::ColorAnimation(Ref<RectTransform> rect, const ColorAnimationData& data)
    : UIAnimation(ColorProperty(rect, data.TargetType), data)
{}

} // namespace Kestra
