/*
 * Forwards calls made on a handle to the pooled TweenState behind it, which is looked up anew on
 * every call, so a handle holds no pointer that could dangle. Settings and queries accept any
 * living tween, while calls that move or pause it also require that it has no parent. The Store
 * functions serve the chainable settings and do nothing when the lookup fails, except that binding
 * falls back to `Kill()`.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenState.h"

namespace Engine {
namespace {

/// A tween whose owner died is only collected in the next update, but is over already.
TweenState* Living(const TweenHandle& handle)
{
    TweenState* tween = TweenState::Find(handle);
    return tween && !tween->HasLostOwner() ? tween : nullptr;
}

/// Only a sequence moves the tweens in it.
TweenState* Movable(const TweenHandle& handle)
{
    TweenState* tween = Living(handle);
    return tween && !tween->parent ? tween : nullptr;
}

} // namespace

bool TweenHandle::IsActive() const { return Living(*this) != nullptr; }

bool TweenHandle::IsPlaying() const
{
    TweenState* tween = Living(*this);
    // Children do not run by themselves, so the flag is read from the root. A child that has
    // finished counts as stopped even while its sequence goes on.
    return tween && tween->Root().playing && !(tween->parent && tween->complete);
}

bool TweenHandle::IsComplete() const
{
    const TweenState* tween = Living(*this);
    return tween && tween->complete;
}

float TweenHandle::Duration() const
{
    const TweenState* tween = Living(*this);
    return tween ? static_cast<float>(tween->TotalDuration()) : 0;
}

float TweenHandle::Delay() const
{
    const TweenState* tween = Living(*this);
    return tween ? tween->delay : 0;
}

float TweenHandle::Elapsed() const
{
    const TweenState* tween = Living(*this);
    return tween ? static_cast<float>(tween->time) : 0;
}

void TweenHandle::Play() const
{
    // A finished tween stays stopped when it faces forward, as there is nothing left to run, but
    // may start when it faces backwards.
    if (TweenState* tween = Movable(*this))
        tween->playing = tween->backwards || !tween->complete;
}

void TweenHandle::Pause() const
{
    if (TweenState* tween = Movable(*this))
        tween->playing = false;
}

void TweenHandle::PlayForward() const
{
    if (TweenState* tween = Movable(*this))
        tween->backwards = false;
    Play();
}

void TweenHandle::PlayBackwards() const
{
    if (TweenState* tween = Movable(*this))
        tween->backwards = true;
    Play();
}

void TweenHandle::Restart() const
{
    // Rewinding comes first because it clears `complete`, without which `Play()` would refuse to
    // start a finished tween. It also clears the waited time, so the delay runs again.
    Rewind();
    PlayForward();
}

void TweenHandle::Rewind() const
{
    if (TweenState* tween = Movable(*this)) {
        ++tween->moves;
        tween->playing = false;
        tween->Reset();
    }
}

void TweenHandle::Goto(float seconds) const
{
    if (TweenState* tween = Movable(*this)) {
        // Counts the delay as served; otherwise the next update would go on waiting after the
        // jump.
        tween->waited = tween->delay;
        tween->MoveTo(seconds, {*tween, false});
    }
}

void TweenHandle::Complete() const
{
    TweenState* tween = Movable(*this);
    if (!tween || tween->complete || std::isinf(tween->TotalDuration()))
        return;
    tween->waited = tween->delay;
    // A kept tween would otherwise run back at the next `Play()`.
    tween->backwards = false;
    // Any time past the end is cut to the total: three loops of 2 s stop at 6, after crossing the
    // loops between.
    tween->MoveTo(std::numeric_limits<double>::max(), {*tween, true});
}

void TweenHandle::Kill() const
{
    // Uses `Find()` and not `Living()`, so a tween that has lost its owner can still be ended and
    // run its kill callback.
    if (TweenState* tween = TweenState::Find(*this))
        tween->Kill();
}

void TweenHandle::CompleteAndKill() const
{
    // A callback may store another tween in this very handle.
    const TweenHandle self = *this;
    self.Complete();
    self.Kill();
}

Wait TweenHandle::operator co_await() const
{
    // The copy keeps waiting for this tween even if the variable is given another one. A tween
    // that is not kept is killed on completing, hence the test for both.
    return Until([self = *this] { return !self.IsActive() || self.IsComplete(); });
}

void TweenHandle::StoreEase(Ease ease, float overshoot, float period) const
{
    if (TweenState* tween = Living(*this)) {
        tween->ease = ease;
        tween->overshoot = overshoot;
        tween->period = period;
        // A curve takes precedence over `ease`, so it has to go. Its memory is parked for the next
        // `StoreCurve()`.
        if (tween->curve)
            tween->spareCurve = std::move(tween->curve);
    }
}

void TweenHandle::StoreCurve(const Curve& curve) const
{
    TweenState* tween = Living(*this);
    // An empty curve has nothing to evaluate, so the current ease stays.
    if (!tween || curve.keys.empty())
        return;
    if (!tween->curve)
        tween->curve = tween->spareCurve ? std::move(tween->spareCurve) : std::make_unique<Curve>();
    // Copied into the room it has; the caller's curve need not outlive the tween.
    *tween->curve = curve;
}

void TweenHandle::StoreDelay(float seconds) const
{
    // A sequence adds the delay to the child's start at the moment the child is added, so set it
    // before that.
    if (TweenState* tween = Living(*this))
        tween->delay = std::max(0.0f, seconds);
}

void TweenHandle::StoreLoops(int count, LoopType type) const
{
    if (TweenState* tween = Living(*this)) {
        // Zero loops would give a total length of zero, so it means one. A negative count makes
        // the tween endless.
        tween->loops = count == 0 ? 1 : count;
        tween->loopType = type;
    }
}

void TweenHandle::StoreTimeMode(TimeMode mode) const
{
    if (TweenState* tween = Living(*this))
        tween->unscaled = mode == TimeMode::Unscaled;
}

void TweenHandle::StoreTimeScale(float scale) const
{
    // At 0 the tween stands still. Running backwards is a matter of `backwards`, not of a negative
    // scale.
    if (TweenState* tween = Living(*this))
        tween->timeScale = std::max(0.0f, scale);
}

void TweenHandle::StoreKept() const
{
    if (TweenState* tween = Living(*this))
        tween->kept = true;
}

void TweenHandle::StoreLink(Owner owner) const
{
    // Binding to an owner that is already dead ends the tween at once.
    TweenState* tween = Living(*this);
    if (tween && owner.IsAlive())
        tween->link = owner;
    else
        Kill();
}

void TweenHandle::StoreCallback(Moment moment, const Action& action) const
{
    TweenState* tween = Living(*this);
    if (!tween)
        return;
    // Allocated with the first callback, since many tweens may have none. The five places match
    // the values of `Moment`, which index them.
    if (!tween->callbacks)
        tween->callbacks = std::make_unique<std::array<Action, 5>>();
    (*tween->callbacks)[static_cast<int>(moment)] = action;
}

} // namespace Engine
