#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/animation/UIAnimationData.h"

namespace Kestra {

// What each kind animates. Fade and colour give an empty property when the object lacks the component.
TweenProperty MoveProperty(Ref<RectTransform> rect, MoveTypes type);
TweenProperty ScaleProperty(Ref<RectTransform> rect, ScaleTypes type);
TweenProperty FadeProperty(Ref<RectTransform> rect, FadeAnimationData::TargetTypes type);

/// Animates one property of a rectangle to a target, or from the target back to the value that it first had.
class UIAnimation {
public:
    virtual ~UIAnimation() = default;

    /// Only the first call captures.
    void StoreBaseValues();
    /// Empty when there is nothing to animate.
    Tween Animate();
    void ApplyInstant();

protected:
    template<class Data>
    UIAnimation(TweenProperty property, const Data& data)
        : _property(std::move(property)), _common(data.m_CommonData),
          _settings{data.TargetSettings.TargetFrom, data.TargetSettings.Target}
    {}

    virtual Tween MakeTween(const TweenProperty& property, TweenValue end, float seconds) const;

private:
    TweenValue EndValue() const { return _settings.TargetFrom ? _baseValue : _settings.Target; }

    TweenProperty _property;
    CommonAnimationData _common;
    TargetSettings<TweenValue> _settings;
    TweenValue _baseValue;
    bool BaseValuesCaptured = false;
    Tween TweenRef;
};

struct MoveAnimation final : UIAnimation {
    MoveAnimation(Ref<RectTransform> rect, const MoveAnimationData& data);
};

struct RotateAnimation final : UIAnimation {
    RotateAnimation(Ref<RectTransform> rect, const RotateAnimationData& data);
    Tween MakeTween(const TweenProperty& property, TweenValue end, float seconds) const override;
};

struct ScaleAnimation final : UIAnimation {
    ScaleAnimation(Ref<RectTransform> rect, const ScaleAnimationData& data);
};

struct FadeAnimation final : UIAnimation {
    FadeAnimation(Ref<RectTransform> rect, const FadeAnimationData& data);
};

struct ColorAnimation final : UIAnimation {
    ColorAnimation(Ref<RectTransform> rect, const ColorAnimationData& data);
};

} // namespace Kestra
