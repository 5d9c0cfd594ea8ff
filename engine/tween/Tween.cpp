/*
 * Creates tweens and acts on them by owner. The creating calls choose a `TweenProperty` and pass
 * it to a general form such as `Of`, which sets up a `TweenState` and gives the caller only a
 * handle. The settings look the state up on each call and do nothing if it is gone. The calls that
 * take an owner go through `RootsOf`, so they act on a whole sequence and not on a single tween
 * inside it.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

#include <algorithm>

namespace Engine {
namespace {

/// Handles, not states, so that callbacks may create and kill while these are walked.
std::vector<Tween> RootsOf(Owner target)
{
    std::vector<Tween> roots;
    if (!target.IsSet())
        return roots;
    // The list can also hold dead states, hence the test. A sequence with three matching tweens is
    // returned three times, so callers must cope with repeats.
    for (TweenState* tween : TweenState::All())
        if (tween->alive && (tween->target == target || tween->link == target))
            roots.push_back(tween->Root().GetHandle());
    return roots;
}

} // namespace

Tween Tween::Of(TweenProperty property, TweenValue to, float seconds)
{
    // The target has to be read before the next line moves the property away.
    TweenState& tween = TweenState::Create(property.Target());
    tween.property = std::move(property);
    tween.to = to.lanes;
    tween.duration = std::max(0.0f, seconds);
    return tween.GetHandle();
}

Tween Tween::Delay(float seconds, const Action& action)
{
    // Has no property, only a duration. It is created under the action's owner, so that the calls
    // by owner can find it.
    TweenState& tween = TweenState::Create(action.GetOwner());
    tween.duration = std::max(0.0f, seconds);
    return tween.GetHandle().OnLoop(action);
}

Tween Tween::From(TweenValue start) const
{
    // Writing runs a setter, which may be the caller's own code and may destroy the handle this
    // was called on, so a copy is returned.
    const Tween self = *this;
    if (TweenState* tween = TweenState::Find(self)) {
        tween->from = start.lanes;
        tween->hasStartValue = true;
        tween->Write(tween->from);
    }
    return self;
}

Tween Tween::From() const
{
    TweenState* tween = TweenState::Find(*this);
    if (!tween)
        return *this;
    // Swaps the ends, reading the present value now and not when the tween begins. At 10 with an
    // end of 3, it starts at 3 and ends at 10; if relative, it starts at 13. The flag is cleared
    // because the new end is absolute.
    const Vec4 current = tween->property.Get().lanes;
    const Vec4 given = std::exchange(tween->to, current);
    return From(std::exchange(tween->relative, false) ? current + given : given);
}

Tween Tween::Relative() const
{
    // Only sets a flag, which `From()` uses and clears. Called after `From()`, it would turn the
    // absolute end into an offset again.
    if (TweenState* tween = TweenState::Find(*this))
        tween->relative = true;
    return *this;
}

Tween Tween::SpeedBased(bool speedBased) const
{
    if (TweenState* tween = TweenState::Find(*this))
        tween->speedBased = speedBased;
    return *this;
}

Tween Tween::Snapped(bool snapped) const
{
    if (TweenState* tween = TweenState::Find(*this))
        tween->snapped = snapped;
    return *this;
}

Tween Tween::Move(Ref<Transform> target, Vec3 to, float seconds)
{
    return Of(TweenProperty::Position(target), to, seconds);
}

Tween Tween::MoveX(Ref<Transform> target, float to, float seconds)
{
    // Narrowed to the x lane, so that a `MoveY` can run on the same transform beside it.
    return Of(TweenProperty::Position(target).Only(0), to, seconds);
}

Tween Tween::MoveY(Ref<Transform> target, float to, float seconds)
{
    return Of(TweenProperty::Position(target).Only(1), to, seconds);
}

Tween Tween::MoveZ(Ref<Transform> target, float to, float seconds)
{
    return Of(TweenProperty::Position(target).Only(2), to, seconds);
}

Tween Tween::LocalMove(Ref<Transform> target, Vec3 to, float seconds)
{
    return Of(TweenProperty::LocalPosition(target), to, seconds);
}

Tween Tween::LocalMoveX(Ref<Transform> target, float to, float seconds)
{
    return Of(TweenProperty::LocalPosition(target).Only(0), to, seconds);
}

Tween Tween::LocalMoveY(Ref<Transform> target, float to, float seconds)
{
    return Of(TweenProperty::LocalPosition(target).Only(1), to, seconds);
}

Tween Tween::LocalMoveZ(Ref<Transform> target, float to, float seconds)
{
    return Of(TweenProperty::LocalPosition(target).Only(2), to, seconds);
}

Tween Tween::Scale(Ref<Transform> target, TweenValue to, float seconds)
{
    return Of(TweenProperty::Scale(target), to, seconds);
}

Tween Tween::ScaleX(Ref<Transform> target, float to, float seconds)
{
    return Of(TweenProperty::Scale(target).Only(0), to, seconds);
}

Tween Tween::ScaleY(Ref<Transform> target, float to, float seconds)
{
    return Of(TweenProperty::Scale(target).Only(1), to, seconds);
}

Tween Tween::ScaleZ(Ref<Transform> target, float to, float seconds)
{
    return Of(TweenProperty::Scale(target).Only(2), to, seconds);
}

Tween Tween::Rotate(Ref<Transform> target, Vec3 degrees, float seconds, RotateMode mode)
{
    return Turn(TweenProperty::Euler(target), degrees, seconds, mode);
}

Tween Tween::Rotate(Ref<Transform> target, Quat to, float seconds)
{
    // Takes the default mode, `Shortest`: a quaternion holds an orientation and no count of full
    // turns, so there is nothing beyond 360 degrees to keep.
    return Rotate(target, Math::ToEuler(to), seconds);
}

Tween Tween::Jump(Ref<Transform> target, Vec3 to, float height, int jumps, float seconds)
{
    return Jump(TweenProperty::Position(target), to, height, jumps, seconds);
}

Tween Tween::LocalRotate(Ref<Transform> target, Vec3 degrees, float seconds, RotateMode mode)
{
    return Turn(TweenProperty::LocalEuler(target), degrees, seconds, mode);
}

Tween Tween::LocalRotate(Ref<Transform> target, Quat to, float seconds)
{
    return LocalRotate(target, Math::ToEuler(to), seconds);
}

Tween Tween::LocalJump(Ref<Transform> target, Vec3 to, float height, int jumps, float seconds)
{
    return Jump(TweenProperty::LocalPosition(target), to, height, jumps, seconds);
}

Tween Tween::PunchPosition(Ref<Transform> target, Vec3 punch, float seconds, int vibrato, float elasticity)
{
    // Works in local space, unlike `Move` and `Jump`, so the swing is relative to the parent.
    return Punch(TweenProperty::LocalPosition(target), punch, seconds, vibrato, elasticity);
}

Tween Tween::ShakePosition(Ref<Transform> target, TweenValue strength, float seconds, int vibrato, float randomness,
                           bool fadeOut)
{
    return Shake(TweenProperty::LocalPosition(target), strength, seconds, vibrato, randomness, fadeOut);
}

Tween Tween::PunchRotation(Ref<Transform> target, Vec3 punch, float seconds, int vibrato, float elasticity)
{
    return Punch(TweenProperty::LocalEuler(target), punch, seconds, vibrato, elasticity);
}

Tween Tween::ShakeRotation(Ref<Transform> target, TweenValue strength, float seconds, int vibrato, float randomness,
                           bool fadeOut)
{
    return Shake(TweenProperty::LocalEuler(target), strength, seconds, vibrato, randomness, fadeOut);
}

Tween Tween::PunchScale(Ref<Transform> target, TweenValue punch, float seconds, int vibrato, float elasticity)
{
    return Punch(TweenProperty::Scale(target), punch, seconds, vibrato, elasticity);
}

Tween Tween::ShakeScale(Ref<Transform> target, TweenValue strength, float seconds, int vibrato, float randomness,
                        bool fadeOut)
{
    return Shake(TweenProperty::Scale(target), strength, seconds, vibrato, randomness, fadeOut);
}

void Tween::KillOf(Owner target)
{
    // One match inside a sequence ends all of it, including its tweens of other objects.
    for (const Tween& tween : RootsOf(target))
        tween.Kill();
}

void Tween::CompleteOf(Owner target)
{
    for (const Tween& tween : RootsOf(target))
        tween.Complete();
}

// Asks the root, so a tween inside a paused sequence does not count as playing.
bool Tween::IsTweening(Owner target) { return std::ranges::any_of(RootsOf(target), &Tween::IsPlaying); }

void Tween::KillAll()
{
    // Walks a copy, as callbacks may create tweens and change the list meanwhile; those new tweens
    // are not in the copy.
    for (TweenState* tween : std::vector(TweenState::All()))
        tween->Kill();
}

void Tween::SetCapacity(int tweens, int sequences)
{
    // Tweens and sequences share one kind of state, so the counts are added: 200 and 50 reserve
    // 250. A negative count is taken as 0.
    TweenState::Reserve(std::max(0, tweens) + std::max(0, sequences));
}

int Tween::Capacity() { return TweenState::Capacity(); }

int Tween::ActiveCount() { return static_cast<int>(std::ranges::count_if(TweenState::All(), &TweenState::alive)); }

} // namespace Engine
