#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

namespace Engine {

struct Curve;

ENGINE_ENUM(LoopType, Restart, Yoyo, Incremental);

/// A loop count.
inline constexpr int Forever = -1;

/// Controls a tween or a sequence. Dropping the handle leaves it running; an empty or stale one is harmless.
class TweenHandle {
public:
    /// True until it is killed, which by default it is when it completes.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    /// Also during its delay.
    bool IsPlaying() const;
    /// Only a tween that is kept can be seen complete.
    bool IsComplete() const;
    /// With all its loops, without its delay.
    float Duration() const;
    float Delay() const;
    float Elapsed() const;

    void Play() const;
    void Pause() const;
    void PlayForward() const;
    /// Runs back to the start and pauses there.
    void PlayBackwards() const;
    /// Plays again from the start values that it first read, delay included.
    void Restart() const;
    /// Goes back to the start values and pauses.
    void Rewind() const;
    /// Shows that moment without calling back.
    void Goto(float seconds) const;
    /// Jumps to the end, running every callback on the way. An endless tween ignores it.
    void Complete() const;
    /// Stops where it stands; only the kill callback runs.
    void Kill() const;
    void CompleteAndKill() const;

    /// Waits until it completes or is killed.
    Wait operator co_await() const;
    bool operator==(const TweenHandle&) const = default;

    enum class Moment { Start, Update, Loop, Complete, Kill };

protected:
    friend struct TweenState;

    void StoreEase(Ease ease, float overshoot, float period) const;
    void StoreCurve(const Curve& curve) const;
    void StoreDelay(float seconds) const;
    void StoreLoops(int count, LoopType type) const;
    void StoreTimeMode(TimeMode mode) const;
    void StoreTimeScale(float scale) const;
    void StoreKept() const;
    void StoreLink(Owner owner) const;
    void StoreCallback(Moment moment, const Action& action) const;

    std::uint32_t m_Index = 0;
    std::uint32_t m_Generation = 0;
};

/// The chainable settings that tweens and sequences share.
template<class Self>
class TweenSettings : public TweenHandle {
public:
    Self SetEase(Ease ease, float overshoot = DefaultOvershoot, float period = 0) const
    {
        StoreEase(ease, overshoot, period);
        return Chain();
    }
    Self SetEase(const Curve& curve) const
    {
        StoreCurve(curve);
        return Chain();
    }
    Self SetDelay(float seconds) const
    {
        StoreDelay(seconds);
        return Chain();
    }
    /// `count` may be `Forever`.
    Self SetLoops(int count, LoopType type = LoopType::Restart) const
    {
        StoreLoops(count, type);
        return Chain();
    }
    /// Goes on while the game is paused.
    Self Unscaled(bool unscaled = true) const
    {
        StoreTimeMode(unscaled ? TimeMode::Unscaled : TimeMode::Scaled);
        return Chain();
    }
    Self SetTimeScale(float scale) const
    {
        StoreTimeScale(scale);
        return Chain();
    }
    /// Survives its completion, to be restarted.
    Self Keep() const
    {
        StoreKept();
        return Chain();
    }
    Self Paused() const
    {
        Pause();
        return Chain();
    }
    /// Also ends with `owner`, and answers to `Tween::KillOf(owner)`. `WhileActive()` ends it on deactivation.
    Self BoundTo(Owner owner) const
    {
        StoreLink(owner);
        return Chain();
    }

    // Each takes `(this, function)` or an `Action`, and replaces the one before.

    /// Once, after the delay.
    Self OnStart(const auto&... action) const { return On(Moment::Start, Action(action...)); }
    Self OnUpdate(const auto&... action) const { return On(Moment::Update, Action(action...)); }
    /// At the end of each loop.
    Self OnLoop(const auto&... action) const { return On(Moment::Loop, Action(action...)); }
    Self OnComplete(const auto&... action) const { return On(Moment::Complete, Action(action...)); }
    Self OnKill(const auto&... action) const { return On(Moment::Kill, Action(action...)); }

private:
    Self Chain() const { return static_cast<const Self&>(*this); }
    Self On(Moment moment, const Action& action) const
    {
        StoreCallback(moment, action);
        return Chain();
    }
};

} // namespace Engine
