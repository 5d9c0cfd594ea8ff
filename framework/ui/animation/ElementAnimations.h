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

    virtual void Initialize(Ref<Engine::RectTransform> rectTransform) { RectTransform = rectTransform; }
    /// Completes the previous run first. Empty before `Initialize`.
    virtual Engine::Tween Animate() = 0;

    float Duration = 0.25f;
    bool SpeedBased = false;
    float Delay = 0;
    Dravenhold::EaseOption EaseOption;
    Ref<Engine::RectTransform> RectTransform;
    Engine::Tween Tween;

protected:
    /// Completes the previous run; false when there is nothing to animate.
    bool Restart();
    /// Keeps `tween` as the current run, from the target when asked.
    template<class T>
    Engine::Tween Keep(Engine::Tween tween, const TargetOption<T>& option);
    /// The delay and the ease: the curve when one is chosen, else the named ease.
    Engine::Tween Finish(Engine::Tween tween) const;
    /// Speed, delay and ease, as rotate, scale and fade finish.
    Engine::Tween SetUp(Engine::Tween tween) const { return Finish(tween.SpeedBased(SpeedBased)); }
};

struct MoveAnimation final : UIAnimation {
    Engine::Tween Animate() override;

    Kestra::MoveTypes MoveType = Kestra::MoveTypes::AnchoredMove;
    Dravenhold::TargetOption<Vec3> TargetOption;

    FIELDS(Duration, SpeedBased, Delay, EaseOption, MoveType, TargetOption)
};

struct RotateAnimation final : UIAnimation {
    ENGINE_NESTED_ENUM(RotateTypes, LocalRotate, Rotate);

    Engine::Tween Animate() override;

    Dravenhold::TargetOption<Vec3> TargetOption;
    Engine::RotateMode RotateMode = Engine::RotateMode::Beyond360;
    RotateTypes RotateType = RotateTypes::LocalRotate;

    FIELDS(Duration, SpeedBased, Delay, EaseOption, TargetOption, RotateMode, RotateType)
};

struct ScaleAnimation final : UIAnimation {
    Engine::Tween Animate() override;

    Dravenhold::TargetOption<Vec3> TargetOption;
    Kestra::ScaleTypes ScaleType = Kestra::ScaleTypes::Scale;

    FIELDS(Duration, SpeedBased, Delay, EaseOption, TargetOption, ScaleType)
};

struct FadeAnimation final : UIAnimation {
    using TargetTypes = Kestra::FadeAnimationData::TargetTypes;

    /// Also fetches the image or canvas group that it fades.
    void Initialize(Ref<Engine::RectTransform> rectTransform) override;
    Engine::Tween Animate() override;

    Dravenhold::TargetOption<float> TargetOption;
    TargetTypes TargetType = TargetTypes::Image;

private:
    OptionalRef<Image> _image;
    OptionalRef<CanvasGroup> _canvasGroup;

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
