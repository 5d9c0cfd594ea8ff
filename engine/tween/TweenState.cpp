/*
 * Owns the pool of tweens and moves them on each update. `UpdateAll()` advances those without a
 * parent; `Advance()` handles direction and delay, `Seek()` works out time, loops and completion,
 * and `Show()` writes the value or sweeps through the steps of a sequence, which seeks its
 * children in turn. Callbacks can kill or move a tween in the middle of this, so these functions
 * return false once a pass has been cut, and callers must then stop. Killed tweens stay in memory
 * until the end of an update, which keeps pointers to them valid meanwhile.
 */
#include "engine/tween/TweenState.h"

#include "engine/core/Loop.h"
#include "engine/core/Numbers.h"

#include <algorithm>

namespace Engine {
namespace {

using Moment = TweenHandle::Moment;

/// Frame times do not add up exactly; without this a tween would often last a frame too long.
constexpr double Slack = 1e-6;
constexpr double Endless = std::numeric_limits<double>::infinity();

// Owns every tween; a handle's index is a position in here, so entries keep their place. The two
// lists below merely point into it.
std::vector<std::unique_ptr<TweenState>> s_Pool;
std::vector<TweenState*> s_Free;
std::vector<TweenState*> s_Live;
bool s_AnyKilled = false;

/// Takes a copy, since the callback may replace itself.
void Run(Action action) { Loop::Guarded(nullptr, action); }

void RecycleKilled()
{
    if (!std::exchange(s_AnyKilled, false))
        return;
    // Kept between calls: recycling is steady work and should not allocate.
    static std::vector<TweenState*> killed;
    killed.clear();
    std::erase_if(s_Live, [&](TweenState* tween) {
        if (!tween->alive)
            killed.push_back(tween);
        return !tween->alive;
    });
    for (TweenState* tween : killed) {
        // A blank state clears everything but the slot's identity. The generation has to survive,
        // or old handles could match a later tween. A curve's memory is kept for reuse.
        TweenState blank;
        blank.index = tween->index;
        blank.generation = tween->generation;
        blank.spareCurve = std::move(tween->curve ? tween->curve : tween->spareCurve);
        *tween = std::move(blank);
        s_Free.push_back(tween);
    }
}

void AddToPool()
{
    s_Free.push_back(s_Pool.emplace_back(std::make_unique<TweenState>()).get());
    s_Free.back()->index = static_cast<std::uint32_t>(s_Pool.size() - 1);
}

void ReleaseTweens()
{
    s_Live.clear();
    s_Free.clear();
    // Empties the pool before the tweens are destroyed, so that a lookup made by a destructor
    // finds nothing.
    std::exchange(s_Pool, {});
}

} // namespace

LOOP_SYSTEM(Tweens, TweenState::UpdateAll);
LOOP_SYSTEM(Shutdown, ReleaseTweens);

float TweenShape::Distance(const TweenState& tween) const
{
    return glm::length((tween.to - tween.from) * tween.property.Axes());
}

TweenState& TweenState::Create(Owner target)
{
    if (s_Free.empty())
        AddToPool();
    TweenState& tween = *s_Live.emplace_back(s_Free.back());
    s_Free.pop_back();
    // Makes the handles to this slot's previous tween stale.
    ++tween.generation;
    tween.alive = true;
    tween.target = target;
    return tween;
}

void TweenState::Reserve(int count)
{
    s_Live.reserve(count);
    s_Free.reserve(count);
    while (std::ssize(s_Pool) < count)
        AddToPool();
}

int TweenState::Capacity() { return static_cast<int>(s_Pool.size()); }

TweenState* TweenState::Find(const TweenHandle& handle)
{
    if (handle.m_Index >= s_Pool.size())
        return nullptr;
    TweenState& tween = *s_Pool[handle.m_Index];
    return tween.alive && tween.generation == handle.m_Generation ? &tween : nullptr;
}

const std::vector<TweenState*>& TweenState::All() { return s_Live; }

void TweenState::UpdateAll()
{
    const double scaled = Time::Delta();
    const double real = Time::UnscaledDelta();
    // What callbacks create waits for the next update.
    const std::size_t count = s_Live.size();
    // By index, since a callback may create a tween and so reallocate the list.
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& tween = *s_Live[i];
        // Children are moved by their sequence, and killed tweens stay listed until the loop is
        // over.
        if (!tween.alive || tween.parent)
            continue;
        // Caught for each tween, so that one failure does not hold up the rest.
        try {
            if (tween.HasLostOwner())
                tween.Kill();
            else if (tween.playing)
                tween.Advance((tween.unscaled ? real : scaled) * tween.timeScale);
        } catch (const std::exception& error) {
            // A setter that failed once would fail every frame.
            Loop::ReportException(error, nullptr);
            tween.Kill();
        }
    }
    RecycleKilled();
}

Tween TweenState::GetHandle() const
{
    Tween handle;
    handle.m_Index = index;
    handle.m_Generation = generation;
    return handle;
}

double TweenState::TotalDuration() const
{
    // Comes before the test for endless loops: a tween without length has nothing to repeat and
    // completes at once.
    if (duration <= Slack)
        return 0;
    return loops < 0 ? Endless : duration * loops;
}

float TweenState::EasedAt(float progress) const
{
    // Progress is stretched to the curve's own length: halfway, a curve of 2 s is read at 1.
    return curve ? curve->Evaluate(progress * curve->Duration()) : Eased(ease, progress, overshoot, period);
}

Vec4 TweenState::Blend(float share) const
{
    // Adds the finished loops: from 0 to 10, halfway through the loop with index 2, the share is
    // 2.5 and the value 25.
    if (loopType == LoopType::Incremental)
        share += static_cast<float>(loop);
    // Returns the goal exactly, without the rounding of the formula below.
    if (share == 1)
        return to;
    return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share, from.z + (to.z - from.z) * share,
            from.w + (to.w - from.w) * share};
}

void TweenState::Write(Vec4 value) const { property.Set(snapped ? glm::round(value) : value); }

void TweenState::Begin()
{
    begun = true;
    if (!property)
        return;
    // Read on first showing and not on creation, so a delayed tween starts from what the value is
    // by then.
    if (!hasStartValue)
        from = property.Get().lanes;
    if (relative)
        to += from;
    if (shape)
        shape->Begin(*this);
    // Until now `duration` held the speed: a distance of 10 at speed 5 becomes 2 s. This needs the
    // final goal and a shape that has begun.
    if (speedBased && duration > 0)
        duration = (shape ? shape->Distance(*this) : glm::length((to - from) * property.Axes())) / duration;
}

void TweenState::Advance(double seconds)
{
    if (backwards) {
        // Short of the start it simply moves back; otherwise it stops and restores the start
        // value. The delay plays no part on the way back.
        if (time - seconds > Slack)
            return MoveTo(time - seconds, Pass(*this, true));
        playing = false;
        return Reset();
    }
    if (waited < delay) {
        waited += seconds;
        if (waited < delay - Slack)
            return;
        // Time left over from the delay goes into the motion: with a delay of 0.5 and 0.4 waited,
        // a step of 0.2 moves the tween by 0.1.
        seconds = waited - delay;
        waited = delay;
    }
    // A stopped clock still lets a tween of no length complete.
    if (seconds == 0 && shown)
        return;
    Pass pass(*this, true);
    pass.pausable = true;
    MoveTo(time + seconds, pass);
}

void TweenState::MoveTo(double seconds, Pass pass)
{
    // If `Seek()` was cut, a callback has taken over, and killing would undo what it did. A silent
    // move does not kill either, even at the end.
    if (Seek(seconds, pass) && complete && !kept && pass.notify)
        Kill();
}

bool TweenState::Seek(double seconds, Pass& pass)
{
    if (pass.notify && !announced) {
        // Set before the call and not cleared by `Reset()`, so a restart does not announce the
        // start again.
        announced = true;
        if (!Notify(Moment::Start, pass))
            return false;
    }
    if (!begun)
        Begin();
    shown = true;

    const double total = TotalDuration();
    const bool atEnd = seconds >= total - Slack;
    time = atEnd ? total : std::max(seconds, 0.0);
    double position = atEnd ? duration : time;
    if (loops != 1 && total > 0 && duration != Endless) {
        // With 3 loops of 2 s, 5 s is loop 2 at position 1. At the end, 6 / 2 would name a loop 3
        // that does not exist, so the last loop is shown at its full length.
        const int toLoop = atEnd ? loops - 1 : Numbers::ToInt(time / duration);
        if (!CrossLoops(toLoop, pass))
            return false;
        position = atEnd ? duration : time - toLoop * duration;
    }
    if (!Show(position, pass) || !Notify(Moment::Update, pass))
        return false;

    // A callback may have appended to the sequence.
    const bool wasComplete = std::exchange(complete, atEnd && TotalDuration() == total);
    if (!complete || wasComplete)
        return true;
    // Cleared before the callbacks, so that one of them can restart the tween.
    playing = false;
    // `CrossLoops()` reports loops that lead into another, so the last one is reported here.
    return Notify(Moment::Loop, pass) && Notify(Moment::Complete, pass);
}

bool TweenState::CrossLoops(int toLoop, Pass& pass)
{
    // The steps start afresh in each loop, except with Yoyo, whose next loop sweeps back from
    // where this one ended.
    const bool restarts = steps && loopType != LoopType::Yoyo;
    while (loop < toLoop) {
        // A sequence plays each crossed loop to its end, or a long frame would skip the actions
        // left in it. A plain tween just counts.
        if (steps && !Show(duration, pass))
            return false;
        ++loop;
        if (restarts)
            ResetSteps();
        if (!Notify(Moment::Loop, pass))
            return false;
    }
    // Going back, the loop is set directly, without callbacks.
    loop = toLoop;
    return true;
}

bool TweenState::Show(double position, Pass& pass)
{
    // Odd loops run mirrored: 0.5 s into a loop of 2 s shows position 1.5.
    if (loopType == LoopType::Yoyo && loop % 2 == 1)
        position = duration - position;
    const float progress = duration > Slack ? static_cast<float>(position / duration) : 1;

    if (steps) {
        if ((curve || ease != Ease::Linear) && duration != Endless)
            position = duration * EasedAt(progress);
        // The direction comes from the last position shown, so it also follows an ease that swings
        // back. An unmoved position counts as forward, which lets steps at 0 run.
        const bool back = position < std::exchange(steps->cursor, position);
        return back ? SweepBack(position, pass) : SweepForward(position, pass);
    }
    if (!shape)
        Write(Blend(EasedAt(progress)));
    else if (property)
        shape->Show(*this, progress);
    return !pass.IsCut();
}

bool TweenState::SweepForward(double position, Pass& pass)
{
    // By index, since a callback may add steps.
    for (std::size_t i = 0; i < steps->list.size() && steps->list[i].start <= position + Slack; ++i) {
        // A child that has not completed is not marked as passed, so it is sought again on every
        // sweep.
        if (steps->list[i].passed)
            continue;
        const double start = steps->list[i].start;
        if (TweenState* child = Find(steps->list[i].tween)) {
            if (child->HasLostOwner())
                child->Kill();
            else if (child->Seek(position - start, pass))
                steps->list[i].passed = child->complete;
        } else {
            // Marked first, so that the action does not run twice. A silent pass marks it too,
            // without running it.
            steps->list[i].passed = true;
            if (pass.notify)
                Run(steps->list[i].action);
            if (pass.pausable && !playing && !parent && !pass.IsCut()) {
                // It paused itself, so the rest waits even if it was due in this frame.
                time -= std::max(position - start, 0.0);
                steps->cursor = start;
                return false;
            }
        }
        // The callback may have ended or moved this sequence, so the remaining steps must not run.
        if (pass.IsCut() || HasLostOwner())
            return false;
    }
    return true;
}

bool TweenState::SweepBack(double position, Pass& pass)
{
    Pass silent = pass;
    silent.notify = false;
    // Last to first, so that where children share a property, the start value of the earliest is
    // written last.
    for (std::size_t i = steps->list.size(); i-- > 0 && !pass.IsCut();) {
        Step& step = steps->list[i];
        TweenState* child = Find(step.tween);
        if (step.start >= position) {
            step.passed = false;
            if (child)
                child->Reset();
        } else if (child && position < step.start + child->TotalDuration()) {
            // Back inside this child, which must be able to complete again. With a child from 1 to
            // 3, position 1.5 seeks it to 0.5; at 0.5 the branch above resets it.
            step.passed = false;
            child->Seek(position - step.start, silent);
        }
    }
    return !pass.IsCut();
}

bool TweenState::Notify(Moment moment, const Pass& pass) const
{
    if (!callbacks || !pass.notify)
        return true;
    if (const Action& action = (*callbacks)[static_cast<int>(moment)])
        Run(action);
    // False tells the caller that the callback killed or moved this tween.
    return alive && !pass.IsCut();
}

void TweenState::ResetSteps()
{
    steps->cursor = 0;
    for (std::size_t i = steps->list.size(); i-- > 0;) {
        steps->list[i].passed = false;
        if (TweenState* child = Find(steps->list[i].tween))
            child->Reset();
    }
}

void TweenState::Reset()
{
    time = 0;
    waited = 0;
    loop = 0;
    complete = false;
    // A tween not yet shown may not have read its start value, so writing `from` would spoil the
    // target.
    if (!std::exchange(shown, false))
        return;
    if (steps)
        ResetSteps();
    else
        Write(from);
}

void TweenState::Kill()
{
    // Cleared first, so that a kill callback which kills again has no effect. Children end before
    // the sequence's own callback runs.
    if (!std::exchange(alive, false))
        return;
    ++moves;
    s_AnyKilled = true;
    if (steps)
        for (const Step& step : steps->list)
            if (TweenState* child = Find(step.tween))
                child->Kill();
    if (callbacks)
        Run((*callbacks)[static_cast<int>(Moment::Kill)]);
}

void TweenState::AddStep(Step step)
{
    step.start = std::max(step.start, 0.0);
    double end = step.start;
    if (TweenState* child = Find(step.tween)) {
        // A tween belongs to one sequence at most, and adding the root to its own tree would make
        // an endless circle.
        if (child->parent || child == &Root())
            return;
        // Its length has to be known now.
        if (child->speedBased && !child->begun)
            child->Begin();
        child->parent = this;
        // The delay becomes part of the step's start, since `Seek()` ignores it: start 1, delay
        // 0.5 and length 2 give a step from 1.5 to 3.5.
        step.start += child->delay;
        end = step.start + child->TotalDuration();
    }
    duration = std::max(duration, end);
    // Keeps the list sorted, which the forward sweep needs to stop early. Steps with equal starts
    // stay in the order they were added.
    steps->list.insert(std::ranges::upper_bound(steps->list, step.start, {}, &Step::start), std::move(step));
}

} // namespace Engine
