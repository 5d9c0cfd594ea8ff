#pragma once

// Private to this folder.

#include "engine/core/Curve.h"
#include "engine/tween/Tween.h"

#include <array>

namespace Engine {

struct TweenState;

/// A way from the start value that is not a straight line.
struct TweenShape {
    virtual ~TweenShape() = default;
    /// The start value has just been read.
    virtual void Begin(TweenState&) {}
    /// `progress` runs from 0 to 1 and is not eased yet.
    virtual void Show(const TweenState& tween, float progress) const = 0;
    virtual float Distance(const TweenState& tween) const;
};

/// What a handle names. Its memory is reused only between tween updates, so a callback may kill it.
struct TweenState {
    struct Step {
        double start = 0;
        Tween tween;
        Action action;
        bool passed = false;
    };
    struct Steps {
        /// By start time, then in the order added.
        std::vector<Step> list;
        double lastAppended = 0;
        double cursor = 0;
    };
    /// One move along the time line. A callback that kills the tween or moves it elsewhere cuts the move short.
    struct Pass {
        Pass(TweenState& moved, bool callsBack) : root(moved), moves(++moved.moves), notify(callsBack) {}
        bool IsCut() const { return root.moves != moves; }

        TweenState& root;
        std::uint32_t moves;
        bool notify;
        bool pausable = false;
    };

    static TweenState& Create(Owner target);
    static TweenState* Find(const TweenHandle& handle);
    /// In the order created; some may have been killed.
    static const std::vector<TweenState*>& All();
    static void Reserve(int count);
    static int Capacity();
    static void UpdateAll();

    Tween GetHandle() const;
    TweenState& Root() { return parent ? parent->Root() : *this; }
    bool HasLostOwner() const { return !target.IsAlive() || (link.IsSet() && !link.IsAlive()); }
    double TotalDuration() const;
    float EasedAt(float progress) const;
    /// The point between the ends, with what incremental loops have added.
    Vec4 Blend(float share) const;
    void Write(Vec4 value) const;

    void Begin();
    void Advance(double seconds);
    /// Moves a tween that no sequence holds, and kills it if it completes and is not kept.
    void MoveTo(double seconds, Pass pass);
    void Reset();
    void Kill();
    void AddStep(Step step);

    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    std::uint32_t moves = 0;
    Owner target;
    Owner link;
    TweenState* parent = nullptr;

    bool alive = false;
    bool playing = true;
    bool backwards = false;
    bool unscaled = false;
    bool kept = false;
    bool relative = false;
    bool speedBased = false;
    bool snapped = false;
    bool hasStartValue = false;
    bool begun = false;
    bool announced = false;
    /// Whether it has changed anything since it was last reset.
    bool shown = false;
    bool complete = false;

    float timeScale = 1;
    float delay = 0;
    double waited = 0;
    /// Of one loop.
    double duration = 0;
    double time = 0;
    int loops = 1;
    int loop = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = DefaultOvershoot;
    float period = 0;

    TweenProperty property;
    Vec4 from;
    Vec4 to;

    std::unique_ptr<Curve> curve;
    /// A curve's room kept from earlier use of this slot, so that a pooled tween copies its curve without allocating.
    std::unique_ptr<Curve> spareCurve;
    std::unique_ptr<TweenShape> shape;
    std::unique_ptr<Steps> steps;
    std::unique_ptr<std::array<Action, 5>> callbacks;

private:
    // These tell whether the pass goes on.
    bool Seek(double seconds, Pass& pass);
    bool CrossLoops(int toLoop, Pass& pass);
    bool Show(double position, Pass& pass);
    bool SweepForward(double position, Pass& pass);
    bool SweepBack(double position, Pass& pass);
    bool Notify(TweenHandle::Moment moment, const Pass& pass) const;
    void ResetSteps();
};

} // namespace Engine
