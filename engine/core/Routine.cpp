/*
 * Keeps started coroutines and delayed calls in one list and moves them on when their wait is
 * over. Routines::Start runs a coroutine at once up to its first wait, which Wait::Begin records
 * in its RunningRoutine; Scheduler::Resume later finds it due and resumes the innermost frame.
 * Awaited tasks are linked through `caller`, with `current` moving down in Enter and back up in
 * Leave. Finishing or stopping only marks an entry, and Sweep destroys it, so Sweep must not run
 * inside Resume.
 */
#include "engine/core/Routine.h"

#include "engine/core/Loop.h"
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine {

/// A started coroutine with those it awaits, or a delayed call.
struct Detail::RunningRoutine : Lifetime {
    ~RunningRoutine()
    {
        // The outermost frame owns the others.
        if (outermost)
            outermost->frame.destroy();
    }

    bool IsOver() const
    {
        if (ended || !owner.IsAlive())
            return true;
        // Any member routine in the chain of callers whose object is gone ends the whole chain,
        // not just its own part.
        for (const PromiseBase* promise = current; promise; promise = promise->caller)
            if (promise->self.IsSet() && !promise->self.IsAlive())
                return true;
        return false;
    }

    Owner owner;
    bool ended = false;
    PromiseBase* outermost = nullptr;
    PromiseBase* current = nullptr;

    Wait::Kind kind = Wait::Kind::Frames;
    /// A frame number or a time, by `kind`.
    double due = 0;
    // The frame the wait began in, which keeps a timed wait from ending in that same frame.
    int waitBegan = 0;
    std::function<bool()> condition;

    Action action;
    std::optional<float> interval;
};

namespace {

using Detail::RunningRoutine;

// Sums of frame times fall a hair short of round deadlines.
constexpr double Tolerance = 1e-6;

std::vector<std::unique_ptr<RunningRoutine>>& Running()
{
    // Never freed, so that no coroutine frame is destroyed among the static objects at exit.
    static auto& running = *new std::vector<std::unique_ptr<RunningRoutine>>;
    return running;
}

RunningRoutine& Add(Owner owner)
{
    // Promises and Resume hold plain pointers or references to the entry, so its address has to
    // survive the growth of the list.
    RunningRoutine& routine = *Running().emplace_back(std::make_unique<RunningRoutine>());
    routine.owner = owner;
    return routine;
}

TimeMode ModeOf(Wait::Kind kind) { return kind == Wait::Kind::Scaled ? TimeMode::Scaled : TimeMode::Unscaled; }

void BeginWait(RunningRoutine& routine, Wait wait)
{
    routine.kind = wait.kind;
    routine.waitBegan = Time::FrameCount();
    // Frames(3) begun in frame 10 is due in frame 13; Seconds(0.5) begun at 2.0 is due at 2.5. The
    // kinds without an amount never look at this value.
    routine.due = wait.amount + (wait.kind == Wait::Kind::Frames ? Time::FrameCount() : Time::Exact(ModeOf(wait.kind)));
    routine.condition = std::move(wait.condition);
}

Scheduler::Moment MomentOf(Wait::Kind kind)
{
    switch (kind) {
    case Wait::Kind::FixedStep: return Scheduler::Moment::FixedStep;
    case Wait::Kind::EndOfFrame: return Scheduler::Moment::EndOfFrame;
    default: return Scheduler::Moment::Frame;
    }
}

bool IsDue(const RunningRoutine& routine)
{
    switch (routine.kind) {
    case Wait::Kind::Frames: return Time::FrameCount() >= routine.due;
    case Wait::Kind::Scaled:
    case Wait::Kind::Unscaled:
        return Time::FrameCount() > routine.waitBegan && Time::Exact(ModeOf(routine.kind)) + Tolerance >= routine.due;
    case Wait::Kind::Condition: return routine.condition();
    default: return true;
    }
}

void Continue(RunningRoutine& routine)
{
    if (routine.outermost) {
        routine.current->frame.resume();
        // An inner task's exception is rethrown in its caller by await_resume, so only one that
        // left the outermost coroutine is found here.
        if (routine.outermost->error)
            std::rethrow_exception(routine.outermost->error);
        return;
    }
    // Counting from the last deadline avoids drift: due at 1.0 and called at 1.02 with interval
    // 0.5, the next is 1.5. After a stall until 3.0 it is 3.0, so the next frame calls again and
    // the other missed rounds are dropped.
    if (routine.interval)
        routine.due = std::max(routine.due + *routine.interval, Time::Exact(ModeOf(routine.kind)));
    else
        routine.ended = true;
    // Called last, so that a one-shot call no longer counts as pending inside its own action, and
    // a throw finds the next deadline already set.
    routine.action();
}

/// An exception ends the routine, and goes no further than the log.
template<class F>
void Run(RunningRoutine& routine, F step)
{
    try {
        step();
    } catch (const std::exception& error) {
        // A repeating call outlives one bad round.
        routine.ended = routine.ended || !routine.interval;
        const Handle self = routine.outermost ? routine.outermost->self : Handle();
        Loop::ReportException(error, Detail::ObjectOf(self.IsAlive() ? self : routine.owner));
    }
}

RoutineHandle Schedule(Wait wait, Action action, std::optional<float> interval = {})
{
    if (!action)
        return {};
    RunningRoutine& routine = Add(action.GetOwner());
    routine.action = action;
    routine.interval = interval;
    BeginWait(routine, std::move(wait));
    return RoutineHandle(routine.GetHandle());
}

} // namespace

std::coroutine_handle<> Detail::PromiseBase::Enter(PromiseBase& from) noexcept
{
    caller = &from;
    running = from.running;
    running->current = this;
    // `current` is already this task, so the check covers its `self` too. The no-op handle leaves
    // the chain suspended until Sweep.
    return running->IsOver() ? std::noop_coroutine() : frame;
}

std::coroutine_handle<> Detail::PromiseBase::Leave() noexcept
{
    running->current = caller;
    if (!caller)
        running->ended = true;
    // Without a caller `ended` has just been set, so IsOver is true and the null `caller` is not
    // followed.
    return running->IsOver() ? std::noop_coroutine() : caller->frame;
}

void Wait::Begin(Detail::PromiseBase& promise) { BeginWait(*promise.running, std::move(*this)); }

Wait NextFrame() { return Frames(1); }

Wait Frames(int count)
{
    // The condition already holds, so co_await goes on without suspending, while a delayed call
    // still waits for the next Resume of the Frame moment.
    if (count <= 0)
        return Until([] { return true; });
    return {Wait::Kind::Frames, static_cast<double>(count)};
}

Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

Wait FixedStep() { return {Wait::Kind::FixedStep}; }

Wait Seconds(float seconds, TimeMode mode)
{
    return {mode == TimeMode::Scaled ? Wait::Kind::Scaled : Wait::Kind::Unscaled, seconds};
}

Wait RealSeconds(float seconds) { return Seconds(seconds, TimeMode::Unscaled); }

Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

Wait While(std::function<bool()> condition)
{
    return Until([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const
{
    const auto* routine = static_cast<RunningRoutine*>(m_Handle.Get());
    return routine && !routine->IsOver();
}

void RoutineHandle::Stop() const
{
    if (auto* routine = static_cast<RunningRoutine*>(m_Handle.Get()))
        routine->ended = true;
}

Wait RoutineHandle::operator co_await() const
{
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle Routines::Start(Owner owner, Routine routine)
{
    if (!owner.IsAlive())
        return {};
    RunningRoutine& started = Add(owner);
    // The entry owns the frame from here on. Only the outermost promise gets `running` now;
    // awaited tasks take it over in Enter.
    started.outermost = started.current = routine.Release();
    started.outermost->running = &started;
    Run(started, [&] { Continue(started); });
    return RoutineHandle(started.GetHandle());
}

void Routines::StopAll(Owner owner)
{
    for (const auto& routine : Running())
        if (routine->owner == owner)
            routine->ended = true;
}

RoutineHandle Routines::CallAfter(float seconds, Action action, TimeMode mode)
{
    return Schedule(Seconds(seconds, mode), action);
}

RoutineHandle Routines::CallAfterFrames(int frames, Action action) { return Schedule(Frames(frames), action); }

RoutineHandle Routines::CallEvery(float first, float interval, Action action, TimeMode mode)
{
    return Schedule(Seconds(first, mode), action, interval);
}

int Routines::RunningCount()
{
    return static_cast<int>(std::ranges::count_if(Running(), [](const auto& routine) { return !routine->IsOver(); }));
}

void Scheduler::Resume(Moment moment)
{
    // Those started meanwhile have already run up to their first wait.
    for (size_t i = 0, count = Running().size(); i < count; ++i) {
        // Fetched by index, since a step can start routines and reallocate the list.
        RunningRoutine& routine = *Running()[i];
        if (MomentOf(routine.kind) != moment || routine.IsOver())
            continue;
        // The due check is inside Run because a condition may throw too, which then ends only this
        // routine.
        Run(routine, [&] {
            if (IsDue(routine))
                Continue(routine);
        });
    }
}

void Scheduler::Sweep()
{
    // A frame's locals may start routines as they are destroyed, so the list is put in order first.
    static std::vector<std::unique_ptr<RunningRoutine>> over;
    for (auto& routine : Running())
        if (routine->IsOver())
            over.push_back(std::move(routine));
    if (over.empty())
        return;
    // Entries moved to `over` have left null pointers behind, which Running() must not keep.
    std::erase(Running(), nullptr);
    over.clear();
}

void Scheduler::StopEverything()
{
    for (const auto& routine : Running())
        routine->ended = true;
    Sweep();
}

} // namespace Engine
