#pragma once

#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenProperty.h"

#include <vector>

namespace Engine {

class Transform;

ENGINE_ENUM(RotateMode, Shortest, Beyond360);
/// A Bezier path takes three points for each stretch: its end, then its two control points.
ENGINE_ENUM(PathType, Linear, CatmullRom, CubicBezier);

struct PathOptions {
    PathType type = PathType::CatmullRom;
    /// Straight pieces for each stretch, by which its length is measured.
    int resolution = 10;
    /// The points are in the parent's space.
    bool local = false;
    /// Comes back to where it began.
    bool closed = false;
    /// Faces the point this share of the path ahead; 0 leaves the rotation alone.
    float lookAhead = 0;
};

/// Changes one value over time: `Tween::Scale(icon, 1, 0.3f).SetEase(Ease::OutBack).OnComplete(this, &Chest::Open)`.
/// It begins with the next tween update, reads its start value then, and ends with its target.
class Tween : public TweenSettings<Tween> {
public:
    Tween() = default;
    /// A sequence can be kept and controlled as a tween.
    Tween(const TweenHandle& other) { static_cast<TweenHandle&>(*this) = other; }

    /// Starts from this value, which is applied at once.
    Tween From(TweenValue start) const;
    /// Jumps to the given end at once and moves back to where it stood.
    Tween From() const;
    /// The end is an offset from the start.
    Tween Relative() const;
    /// The duration is read as units a second.
    Tween SpeedBased(bool speedBased = true) const;
    /// Whole numbers only.
    Tween Snapped(bool snapped = true) const;

    // Transforms. A scale or a strength is one number or a vector.

    static Tween Move(Ref<Transform> target, Vec3 to, float seconds);
    static Tween MoveX(Ref<Transform> target, float to, float seconds);
    static Tween MoveY(Ref<Transform> target, float to, float seconds);
    static Tween MoveZ(Ref<Transform> target, float to, float seconds);
    static Tween LocalMove(Ref<Transform> target, Vec3 to, float seconds);
    static Tween LocalMoveX(Ref<Transform> target, float to, float seconds);
    static Tween LocalMoveY(Ref<Transform> target, float to, float seconds);
    static Tween LocalMoveZ(Ref<Transform> target, float to, float seconds);
    static Tween Scale(Ref<Transform> target, TweenValue to, float seconds);
    static Tween ScaleX(Ref<Transform> target, float to, float seconds);
    static Tween ScaleY(Ref<Transform> target, float to, float seconds);
    static Tween ScaleZ(Ref<Transform> target, float to, float seconds);
    static Tween Rotate(Ref<Transform> target, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
    static Tween Rotate(Ref<Transform> target, Quat to, float seconds);
    static Tween LocalRotate(Ref<Transform> target, Vec3 degrees, float seconds,
                             RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Ref<Transform> target, Quat to, float seconds);
    /// Hops `height` above the straight line.
    static Tween Jump(Ref<Transform> target, Vec3 to, float height, int jumps, float seconds);
    static Tween LocalJump(Ref<Transform> target, Vec3 to, float height, int jumps, float seconds);
    /// From where it stands through the points, at an even pace.
    static Tween Path(Ref<Transform> target, std::vector<Vec3> points, float seconds, PathOptions options = {});

    // Punches and shakes come back to the start value. `vibrato` is swings a second, `elasticity` how far a punch
    // swings back past the start, and `randomness` how many degrees a shake may stray. Positions are local.

    static Tween PunchPosition(Ref<Transform> target, Vec3 punch, float seconds, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchRotation(Ref<Transform> target, Vec3 punch, float seconds, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(Ref<Transform> target, TweenValue punch, float seconds, int vibrato = 10,
                            float elasticity = 1);
    static Tween ShakePosition(Ref<Transform> target, TweenValue strength, float seconds, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Ref<Transform> target, TweenValue strength, float seconds, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Ref<Transform> target, TweenValue strength, float seconds, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);

    // Anything with the getter and setter that TweenProperty names: rectangles, groups, images, texts, sprites.

    static Tween AnchoredMove(const auto& target, Vec2 to, float seconds)
    {
        return Of(TweenProperty::AnchoredPosition(target), to, seconds);
    }
    static Tween AnchoredMoveX(const auto& target, float to, float seconds)
    {
        return Of(TweenProperty::AnchoredPosition(target).Only(0), to, seconds);
    }
    static Tween AnchoredMoveY(const auto& target, float to, float seconds)
    {
        return Of(TweenProperty::AnchoredPosition(target).Only(1), to, seconds);
    }
    static Tween AnchoredJump(const auto& target, Vec2 to, float height, int jumps, float seconds)
    {
        return Jump(TweenProperty::AnchoredPosition(target), to, height, jumps, seconds);
    }
    static Tween PunchAnchored(const auto& target, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1)
    {
        return Punch(TweenProperty::AnchoredPosition(target), punch, seconds, vibrato, elasticity);
    }
    static Tween ShakeAnchored(const auto& target, TweenValue strength, float seconds, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true)
    {
        return Shake(TweenProperty::AnchoredPosition(target), strength, seconds, vibrato, randomness, fadeOut);
    }
    static Tween Size(const auto& target, Vec2 to, float seconds)
    {
        return Of(TweenProperty::SizeDelta(target), to, seconds);
    }
    static Tween Fade(const auto& target, float to, float seconds)
    {
        return Of(TweenProperty::Alpha(target), to, seconds);
    }
    static Tween Tint(const auto& target, Color to, float seconds)
    {
        return Of(TweenProperty::Tint(target), to, seconds);
    }
    static Tween Fill(const auto& target, float to, float seconds)
    {
        return Of(TweenProperty::FillAmount(target), to, seconds);
    }

    // Free values, which end with `owner`.

    /// Hands each value to `setter`: a float, or a vector or colour when the ends are such.
    template<class T, class F>
    static Tween Value(Owner owner, T from, TweenValue::Kind<T> to, float seconds, F setter)
    {
        using Kind = TweenValue::Kind<T>;
        return To(owner, [start = static_cast<Kind>(from)] { return start; }, std::move(setter), to, seconds);
    }
    /// The same, starting from what `getter` gives when the tween begins.
    template<class G, class F>
    static Tween To(Owner owner, G getter, F setter, TweenValue to, float seconds)
    {
        return Of(TweenProperty::Custom(owner, std::move(getter), std::move(setter)), to, seconds);
    }
    /// A delayed call that is a tween: it can be killed, paused or made unscaled.
    template<class O, class F>
    static Tween Delay(const O& owner, float seconds, F function)
    {
        return Delay(seconds, Action(owner, std::move(function)));
    }
    static Tween Delay(float seconds, const Action& action);
    using TweenHandle::Delay;

    // Any property.

    static Tween Of(TweenProperty property, TweenValue to, float seconds);
    static Tween Turn(TweenProperty angles, Vec3 degrees, float seconds, RotateMode mode);
    static Tween Jump(TweenProperty property, TweenValue to, float height, int jumps, float seconds);
    static Tween Punch(TweenProperty property, TweenValue punch, float seconds, int vibrato, float elasticity);
    static Tween Shake(TweenProperty property, TweenValue strength, float seconds, int vibrato, float randomness,
                       bool fadeOut);

    /// Kills the tweens of a target or owner, and the sequences that hold one.
    static void KillOf(Owner target);
    static void CompleteOf(Owner target);
    static bool IsTweening(Owner target);
    static void KillAll();
    /// Tweens and sequences that are alive, nested ones too.
    static int ActiveCount();
    /// Makes room at once for that many, so that creating them later allocates no state. It never shrinks.
    static void SetCapacity(int tweens, int sequences);
    static int Capacity();
};

/// Tweens, pauses and callbacks on one time line. It takes over the tweens given to it, with the delay and loops that
/// they have then, and runs them on its own clock. Empty ones are skipped.
class Sequence : public TweenSettings<Sequence> {
public:
    /// It ends with `owner`.
    static Sequence Create(Owner owner);

    Sequence Append(Tween tween) const;
    /// Alongside what was appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float at, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;

    // Each takes `(this, function)` or an `Action`.
    Sequence AppendCallback(const auto&... action) const { return Add(std::nullopt, Action(action...)); }
    Sequence InsertCallback(float at, const auto&... action) const { return Add(at, Action(action...)); }

private:
    Sequence Add(std::optional<float> at, const Action& action) const;
};

} // namespace Engine
