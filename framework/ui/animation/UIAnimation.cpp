#include "framework/ui/animation/UIAnimation.h"

#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Kestra {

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
    if (BaseValuesCaptured)
        return;
    BaseValuesCaptured = true;
    CaptureBaseValues();
}

template<class T>
Tween UIAnimation::Run(const TweenProperty& property, const CommonAnimationData& common,
                       const TargetSettings<T>& settings, const T& base)
{
    TweenRef.Kill();
    if (!property)
        return {};
    if (settings.TargetFrom)
        property.Set(settings.Target);
    TweenRef =
        MakeTween(property, settings.TargetFrom ? TweenValue(base) : TweenValue(settings.Target), common.m_Duration)
            .SetEase(common.m_Ease)
            .SetDelay(common.m_Delay);
    return TweenRef;
}

template<class T>
void UIAnimation::Apply(const TweenProperty& property, const TargetSettings<T>& settings, const T& base)
{
    TweenRef.Kill();
    if (property)
        property.Set(settings.TargetFrom ? base : settings.Target);
}

Tween UIAnimation::MakeTween(const TweenProperty& property, TweenValue end, float seconds) const
{
    return Tween::Of(property, end, seconds);
}

MoveAnimation::MoveAnimation(Ref<Engine::RectTransform> rectTransform, const MoveAnimationData& data)
    : UIAnimation(std::move(rectTransform)), _data(data)
{}

void MoveAnimation::CaptureBaseValues()
{
    switch (_data.m_MoveType) {
    case MoveTypes::AnchoredMove:
    case MoveTypes::AnchoredMoveX:
    case MoveTypes::AnchoredMoveY: {
        const Vec2 anchored = RectTransform->AnchoredPosition();
        _originalPosition = Vec3(anchored.x, anchored.y, 0);
        break;
    }
    default: _originalPosition = RectTransform->LocalPosition(); break;
    }
}

Tween MoveAnimation::Animate()
{
    return Run(MoveProperty(RectTransform, _data.m_MoveType), _data.m_CommonData, _data.TargetSettings,
               _originalPosition);
}

void MoveAnimation::ApplyInstant()
{
    Apply(MoveProperty(RectTransform, _data.m_MoveType), _data.TargetSettings, _originalPosition);
}

RotateAnimation::RotateAnimation(Ref<Engine::RectTransform> rectTransform, const RotateAnimationData& data)
    : UIAnimation(std::move(rectTransform)), _data(data)
{}

TweenProperty RotateAnimation::Rotation() const
{
    return _data.m_UseGlobalRotation ? TweenProperty::Euler(RectTransform) : TweenProperty::LocalEuler(RectTransform);
}

void RotateAnimation::CaptureBaseValues() { _originalRotation = Rotation().Get().As<Vec3>(); }

Tween RotateAnimation::Animate()
{
    return Run(Rotation(), _data.m_CommonData, _data.TargetSettings, _originalRotation);
}

void RotateAnimation::ApplyInstant() { Apply(Rotation(), _data.TargetSettings, _originalRotation); }

Tween RotateAnimation::MakeTween(const TweenProperty& property, TweenValue end, float seconds) const
{
    return Tween::Turn(property, end.As<Vec3>(), seconds, RotateMode::Shortest);
}

ScaleAnimation::ScaleAnimation(Ref<Engine::RectTransform> rectTransform, const ScaleAnimationData& data)
    : UIAnimation(std::move(rectTransform)), _data(data)
{}

void ScaleAnimation::CaptureBaseValues() { _originalScale = RectTransform->LocalScale(); }

Tween ScaleAnimation::Animate()
{
    return Run(ScaleProperty(RectTransform, _data.m_ScaleType), _data.m_CommonData, _data.TargetSettings,
               _originalScale);
}

void ScaleAnimation::ApplyInstant()
{
    Apply(ScaleProperty(RectTransform, _data.m_ScaleType), _data.TargetSettings, _originalScale);
}

FadeAnimation::FadeAnimation(Ref<Engine::RectTransform> rectTransform, const FadeAnimationData& data)
    : UIAnimation(std::move(rectTransform)), _data(data)
{
    if (_data.TargetType == FadeAnimationData::TargetTypes::CanvasGroup)
        _canvasGroup = RectTransform->GetComponent<CanvasGroup>();
    else
        _image = RectTransform->GetComponent<Image>();
}

TweenProperty FadeAnimation::Alpha() const
{
    if (_data.TargetType == FadeAnimationData::TargetTypes::CanvasGroup)
        return _canvasGroup ? TweenProperty::Alpha(Ref<CanvasGroup>(_canvasGroup)) : TweenProperty();
    return _image ? TweenProperty::Alpha(Ref<Image>(_image)) : TweenProperty();
}

void FadeAnimation::CaptureBaseValues()
{
    if (_data.TargetType == FadeAnimationData::TargetTypes::CanvasGroup) {
        if (_canvasGroup)
            _originalAlpha = _canvasGroup->Alpha();
    } else if (_image) {
        _originalAlpha = _image->GetColor().a;
    }
}

Tween FadeAnimation::Animate() { return Run(Alpha(), _data.m_CommonData, _data.TargetSettings, _originalAlpha); }

void FadeAnimation::ApplyInstant() { Apply(Alpha(), _data.TargetSettings, _originalAlpha); }

ColorAnimation::ColorAnimation(Ref<Engine::RectTransform> rectTransform, const ColorAnimationData& data)
    : UIAnimation(std::move(rectTransform)), _data(data)
{
    if (_data.TargetType == ColorAnimationData::TargetTypes::Text)
        _text = RectTransform->GetComponent<Text>();
    else
        _image = RectTransform->GetComponent<Image>();
}

TweenProperty ColorAnimation::Tint() const
{
    if (_data.TargetType == ColorAnimationData::TargetTypes::Text)
        return _text ? TweenProperty::Tint(Ref<Text>(_text)) : TweenProperty();
    return _image ? TweenProperty::Tint(Ref<Image>(_image)) : TweenProperty();
}

void ColorAnimation::CaptureBaseValues()
{
    // Without its component the colour captured before stays.
    if (const TweenProperty tint = Tint())
        _originalColor = tint.Get().As<Color>();
}

Tween ColorAnimation::Animate() { return Run(Tint(), _data.m_CommonData, _data.TargetSettings, _originalColor); }

void ColorAnimation::ApplyInstant() { Apply(Tint(), _data.TargetSettings, _originalColor); }

} // namespace Kestra
