#pragma once

#include "engine/core/Curve.h"
#include "framework/ui/animation/UIAnimation.h"

/// The older set of interface animations, which `UIElement` plays. New screens use `Kestra::UIWidget`.
namespace Dravenhold {

using namespace Engine;

struct EaseOption {
    Engine::Ease Ease = Engine::Ease::Linear;
    Engine::Curve Curve;
    bool UseCurve = false;

    FIELDS(Ease, Curve, UseCurve)
};

template<class T>
struct TargetOption {
    /// The label of the to/from switch where the element is set up.
    std::string _buttonName = "To";
    /// Starts at the target and comes back to where it stood, instead of going there.
    bool TargetFrom = false;
    T Target{};

    FIELDS(TargetFrom, Target)
};

/// Unlike the newer set it keeps no base value: from a target it comes back to wherever it stands at that moment.
class UIAnimation {
public:
    virtual ~UIAnimation() = default;

    virtual void Initialize(Ref<RectTransform> rectTransform) { _rectTransform = rectTransform; }
    /// Empty before `Initialize`.
    Tween Animate();

    float Duration = 0.25f;
    bool SpeedBased = false;
    float Delay = 0;
    Dravenhold::EaseOption EaseOption;

protected:
    /// Without its delay and ease.
    virtual Tween MakeTween() const = 0;

    Ref<RectTransform> _rectTransform;

private:
    Tween _tween;
};

struct MoveAnimation final : UIAnimation {
    Tween MakeTween() const override;

    Kestra::MoveTypes MoveType = Kestra::MoveTypes::AnchoredMove;
    Dravenhold::TargetOption<Vec3> TargetOption;

    FIELDS(Duration, SpeedBased, Delay, EaseOption, MoveType, TargetOption)
};

struct RotateAnimation final : UIAnimation {
    ENGINE_NESTED_ENUM(RotateTypes, LocalRotate, Rotate);

    Tween MakeTween() const override;

    Dravenhold::TargetOption<Vec3> TargetOption;
    Engine::RotateMode RotateMode = Engine::RotateMode::Beyond360;
    RotateTypes RotateType = RotateTypes::LocalRotate;

    FIELDS(Duration, SpeedBased, Delay, EaseOption, TargetOption, RotateMode, RotateType)
};

struct ScaleAnimation final : UIAnimation {
    Tween MakeTween() const override;

    Dravenhold::TargetOption<Vec3> TargetOption;
    Kestra::ScaleTypes ScaleType = Kestra::ScaleTypes::Scale;

    FIELDS(Duration, SpeedBased, Delay, EaseOption, TargetOption, ScaleType)
};

struct FadeAnimation final : UIAnimation {
    using TargetTypes = Kestra::FadeAnimationData::TargetTypes;

    /// Also finds the image or canvas group that it fades.
    void Initialize(Ref<RectTransform> rectTransform) override;
    Tween MakeTween() const override;

    Dravenhold::TargetOption<float> TargetOption;
    TargetTypes TargetType = TargetTypes::Image;

private:
    TweenProperty _alpha;

public:
    FIELDS(Duration, SpeedBased, Delay, EaseOption, TargetOption, TargetType)
};

/// Plays the kinds that are switched on together, in scaled time.
class UIAnimationGroup {
public:
    void Initialize(Ref<RectTransform> rectTransform);
    /// First completes the previous run, callbacks and all.
    Sequence Animate();

    bool Move = false;
    Dravenhold::MoveAnimation MoveAnimation;
    bool Rotate = false;
    Dravenhold::RotateAnimation RotateAnimation;
    bool Scale = false;
    Dravenhold::ScaleAnimation ScaleAnimation;
    bool Fade = false;
    Dravenhold::FadeAnimation FadeAnimation;

    FIELDS(Move, MoveAnimation, Rotate, RotateAnimation, Scale, ScaleAnimation, Fade, FadeAnimation)

private:
    std::vector<UIAnimation*> SwitchedOn();

    Lifetime _lifetime;
    Sequence _sequence;
};

} // namespace Dravenhold
