#pragma once

#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/animation/UIAnimationData.h"

namespace Kestra {

// What a move or a scale animates, in both sets; an unlisted type is out of range.
TweenProperty MoveProperty(Ref<RectTransform> rect, MoveTypes type);
TweenProperty ScaleProperty(Ref<RectTransform> rect, ScaleTypes type);

/// One kind of animation on a rectangle: to a target, or from the target back to the base value it captured.
class UIAnimation {
public:
    explicit UIAnimation(Ref<Engine::RectTransform> rectTransform) : RectTransform(std::move(rectTransform)) {}
    virtual ~UIAnimation() = default;

    /// Only the first call captures.
    void StoreBaseValues();

protected:
    virtual void CaptureBaseValues() = 0;

public:
    /// Empty when there is nothing to animate.
    virtual Tween Animate() = 0;
    /// Sets the end value at once; the axes it does not animate keep theirs.
    virtual void ApplyInstant() = 0;

    Tween TweenRef;
    bool BaseValuesCaptured = false;
    Ref<Engine::RectTransform> RectTransform;

protected:
    /// The steps every kind shares, on the property it animates.
    template<class T>
    Tween Run(const TweenProperty& property, const CommonAnimationData& common, const TargetSettings<T>& settings,
              const T& base);
    template<class T>
    void Apply(const TweenProperty& property, const TargetSettings<T>& settings, const T& base);
    virtual Tween MakeTween(const TweenProperty& property, TweenValue end, float seconds) const;
};

class MoveAnimation final : public UIAnimation {
public:
    MoveAnimation(Ref<Engine::RectTransform> rectTransform, const MoveAnimationData& data);
    Tween Animate() override;
    void ApplyInstant() override;

protected:
    void CaptureBaseValues() override;

private:
    MoveAnimationData _data;
    Vec3 _originalPosition;
};

class RotateAnimation final : public UIAnimation {
public:
    RotateAnimation(Ref<Engine::RectTransform> rectTransform, const RotateAnimationData& data);
    Tween Animate() override;
    void ApplyInstant() override;

protected:
    void CaptureBaseValues() override;
    Tween MakeTween(const TweenProperty& property, TweenValue end, float seconds) const override;

private:
    TweenProperty Rotation() const;

    RotateAnimationData _data;
    Vec3 _originalRotation;
};

class ScaleAnimation final : public UIAnimation {
public:
    ScaleAnimation(Ref<Engine::RectTransform> rectTransform, const ScaleAnimationData& data);
    Tween Animate() override;
    void ApplyInstant() override;

protected:
    void CaptureBaseValues() override;

private:
    ScaleAnimationData _data;
    Vec3 _originalScale = Vec3(1);
};

class FadeAnimation final : public UIAnimation {
public:
    /// Finds the image or canvas group that it fades now.
    FadeAnimation(Ref<Engine::RectTransform> rectTransform, const FadeAnimationData& data);
    Tween Animate() override;
    void ApplyInstant() override;

protected:
    void CaptureBaseValues() override;

private:
    TweenProperty Alpha() const;

    FadeAnimationData _data;
    OptionalRef<Image> _image;
    OptionalRef<CanvasGroup> _canvasGroup;
    float _originalAlpha = 1;
};

class ColorAnimation final : public UIAnimation {
public:
    /// Finds the image or text that it tints now.
    ColorAnimation(Ref<Engine::RectTransform> rectTransform, const ColorAnimationData& data);
    Tween Animate() override;
    void ApplyInstant() override;

protected:
    void CaptureBaseValues() override;

private:
    TweenProperty Tint() const;

    ColorAnimationData _data;
    OptionalRef<Image> _image;
    OptionalRef<Text> _text;
    Color _originalColor = Color(1, 1, 1, 1);
};

} // namespace Kestra
