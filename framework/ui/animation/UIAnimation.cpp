/*
 * Animates one property of a rectangle, either to a target or from the target back to a captured
 * base value. StoreBaseValues has to run before Animate or ApplyInstant, or a from-target run ends
 * at the member's initial value. Each kind supplies its property, data and base, while Run and
 * Apply do the shared steps; Run leaves the making of the tween to MakeTween, which rotation
 * overrides. When a fade or tint lacks its component the property is empty, so Run returns an
 * empty tween and Apply sets nothing.
 */
#include "framework/ui/animation/UIAnimation.h"

#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Kestra {

// Only(0) keeps x and Only(1) keeps y: AnchoredMoveX with a target of (50, 80, 0) takes x to 50
// and leaves y where it is.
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

void UIAnimation::StoreBaseValues()
{
    // A later capture could read a value in mid-animation, and from-target runs would then come
    // back to that instead of the resting value.
    if (BaseValuesCaptured)
        return;
    BaseValuesCaptured = true;
    CaptureBaseValues();
}

template<class T>
Tween UIAnimation::Run(const TweenProperty& property, const CommonAnimationData& common,
                       const TargetSettings<T>& settings, const T& base)
{
    // Killed without completing, so a run to a target carries on from wherever the property stands
    // instead of jumping to the old end first.
    TweenRef.Kill();
    if (!property)
        return {};
    // The start value is set now, not when the tween begins, so it already shows during the delay.
    // With a base alpha of 1 and a target of 0, the object drops to 0 at once, waits out the delay
    // and climbs back to 1.
    if (settings.TargetFrom)
        property.Set(settings.Target);
    TweenRef =
        MakeTween(property, settings.TargetFrom ? TweenValue(base) : TweenValue(settings.Target), common.m_Duration)
            .SetEase(common.m_Ease)
            .SetDelay(common.m_Delay);
    return TweenRef;
}

// Sets the value at which Run would end: the base for a from-target animation, else the target.
// The kill comes first because a live tween would overwrite the value on its next update.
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
    // The base has to be read in the same space that MoveProperty writes, or a from-target move
    // would end in the wrong place. Both axes are kept even for a one-axis type, as the property
    // ignores the one it does not drive.
    switch (_data.m_MoveType) {
    case MoveTypes::AnchoredMove:
    case MoveTypes::AnchoredMoveX:
    case MoveTypes::AnchoredMoveY: {
        const Vec2 anchored = RectTransform->AnchoredPosition();
        // An anchored position has no z, so 0 fills the vector that local moves share.
        _originalPosition = Vec3(anchored.x, anchored.y, 0);
        break;
    }
    // An unlisted type also lands here without an error; MoveProperty throws for it later, in
    // Animate or ApplyInstant.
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

// Capture, tween and instant set all take the property from here, which keeps base and target in
// the same space.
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

// Angles wrap round, so a plain tween from 350 to 10 degrees would swing back through 340 degrees.
// The shortest turn covers the 20 degrees between them.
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

namespace {

/// A fade or tint acts on one of two components of its object, whichever its data names.
template<typename First, typename Second>
void TakeTarget(const Ref<Engine::RectTransform>& rect, bool first, OptionalRef<First>& a, OptionalRef<Second>& b)
{
    // Only the named component is looked up and the other reference stays empty. TargetProperty
    // must be given the same flag and the same order of references, or it would read the empty
    // one.
    if (first)
        a = rect->GetComponent<First>();
    else
        b = rect->GetComponent<Second>();
}

/// The named component's property, or none when the object lacks it.
template<typename First, typename Second, typename Make>
TweenProperty TargetProperty(bool first, const OptionalRef<First>& a, const OptionalRef<Second>& b, Make make)
{
    // The check comes before the conversion to Ref, so make is called only with a component that
    // is there.
    if (first)
        return a ? make(Ref<First>(a)) : TweenProperty();
    return b ? make(Ref<Second>(b)) : TweenProperty();
}

} // namespace

FadeAnimation::FadeAnimation(Ref<Engine::RectTransform> rectTransform, const FadeAnimationData& data)
    : UIAnimation(std::move(rectTransform)), _data(data)
{
    // This reads the RectTransform member, because the parameter rectTransform was already moved
    // from in the initializer list. The two names differ only in their first letter.
    TakeTarget(RectTransform, _data.TargetType == FadeAnimationData::TargetTypes::CanvasGroup, _canvasGroup, _image);
}

TweenProperty FadeAnimation::Alpha() const
{
    return TargetProperty(_data.TargetType == FadeAnimationData::TargetTypes::CanvasGroup, _canvasGroup, _image,
                          [](auto target) { return TweenProperty::Alpha(target); });
}

void FadeAnimation::CaptureBaseValues()
{
    // Without its component the alpha captured before stays.
    if (const TweenProperty alpha = Alpha())
        _originalAlpha = alpha.Get().As<float>();
}

Tween FadeAnimation::Animate() { return Run(Alpha(), _data.m_CommonData, _data.TargetSettings, _originalAlpha); }

void FadeAnimation::ApplyInstant() { Apply(Alpha(), _data.TargetSettings, _originalAlpha); }

ColorAnimation::ColorAnimation(Ref<Engine::RectTransform> rectTransform, const ColorAnimationData& data)
    : UIAnimation(std::move(rectTransform)), _data(data)
{
    // Text takes the first place here and in Tint; any other target type falls to the image.
    TakeTarget(RectTransform, _data.TargetType == ColorAnimationData::TargetTypes::Text, _text, _image);
}

TweenProperty ColorAnimation::Tint() const
{
    return TargetProperty(_data.TargetType == ColorAnimationData::TargetTypes::Text, _text, _image,
                          [](auto target) { return TweenProperty::Tint(target); });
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
