/*
 * Runs the game frame by frame. Step first moves the shared clock, which the Time functions read,
 * and then calls World, Scheduler and the registered systems in a fixed order. Quit tears the same
 * parts down once.
 */
#include "engine/core/Loop.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace Engine {
namespace {

/// A longer frame slows the game down instead of making it jump.
constexpr double LongestFrame = 1.0 / 3;

struct FrameClock {
    double scaled = 0;
    double unscaled = 0;
    double real = 0;
    // Scaled time not yet used up by fixed steps; what is left over carries into the next frame.
    double fixedBacklog = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int frame = 0;
    int targetFrameRate = 60;
} s_Clock;

bool s_Quitting = false;

struct System {
    int order;
    // A view, not a copy, so the text must outlive the list; LOOP_SYSTEM passes a literal.
    std::string_view name;
    void (*function)();
};

std::vector<System>& SystemsOf(Loop::Phase phase)
{
    // Created on first use, because systems register from static initialisers that may run before
    // this file's own. Shutdown sizes the array, so it must stay the last phase.
    static std::vector<System> systems[static_cast<int>(Loop::Phase::Shutdown) + 1];
    return systems[static_cast<int>(phase)];
}

void RunFixedSteps()
{
    // Time::Delta reads this field, so code run in a fixed step sees the fixed length; the frame's
    // own delta is put back after the loop. Were FixedDelta 0.02, a backlog of 0.05 would run two
    // steps and leave 0.01.
    const float frameDelta = std::exchange(s_Clock.delta, Time::FixedDelta);
    for (; s_Clock.fixedBacklog >= Time::FixedDelta; s_Clock.fixedBacklog -= Time::FixedDelta) {
        World::RunFixedUpdate();
        Loop::RunPhase(Loop::Phase::Physics);
        Scheduler::Resume(Scheduler::Moment::FixedStep);
        World::RunStart();
    }
    s_Clock.delta = frameDelta;
}

void FreeMemory()
{
    // Routines first: their locals may still point into objects.
    Scheduler::Sweep();
    World::FreeDestroyed();
}

} // namespace

float Time::Now() { return static_cast<float>(s_Clock.scaled); }
float Time::UnscaledNow() { return static_cast<float>(s_Clock.unscaled); }
double Time::Exact(TimeMode mode) { return mode == TimeMode::Scaled ? s_Clock.scaled : s_Clock.unscaled; }
double Time::Real() { return s_Clock.real; }
float Time::Delta() { return s_Clock.delta; }
float Time::UnscaledDelta() { return s_Clock.unscaledDelta; }
float Time::Delta(TimeMode mode) { return mode == TimeMode::Scaled ? Delta() : UnscaledDelta(); }
int Time::FrameCount() { return s_Clock.frame; }
float Time::Scale() { return s_Clock.scale; }
// Negative values and NaN both fail the comparison and become 0, so scaled time never runs
// backwards.
void Time::SetScale(float scale) { s_Clock.scale = scale > 0 ? scale : 0; }
int Time::TargetFrameRate() { return s_Clock.targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { s_Clock.targetFrameRate = framesPerSecond; }

bool Loop::AddSystem(Phase phase, std::string_view name, void (*function)(), int order)
{
    std::vector<System>& systems = SystemsOf(phase);
    systems.push_back({order, name, function});
    // Sorting by order and then name makes the result independent of which file registers first;
    // entries equal in both keep their order of arrival.
    std::ranges::stable_sort(systems, {}, [](const System& system) { return std::tie(system.order, system.name); });
    return true;
}

void Loop::RunPhase(Phase phase)
{
    // Each system is guarded by itself, so a std::exception from one does not stop those after it.
    // A system must not add another to the phase being run, as that changes the list under this
    // loop.
    for (const System& system : SystemsOf(phase))
        Guarded(nullptr, system.function);
}

void Loop::Begin() { RunPhase(Phase::ProcessStart); }

void Loop::Step(double seconds)
{
    // The cap comes before the scale and touches scaled time only: a frame of 0.5 seconds at scale
    // 1 moves the scaled clock by a third of a second, but the real and unscaled clocks by 0.5.
    const double scaled = std::min(seconds, LongestFrame) * s_Clock.scale;
    ++s_Clock.frame;
    s_Clock.real += seconds;
    s_Clock.unscaled += seconds;
    s_Clock.scaled += scaled;
    s_Clock.fixedBacklog += scaled;
    s_Clock.delta = static_cast<float>(scaled);
    s_Clock.unscaledDelta = static_cast<float>(seconds);

    RunPhase(Phase::Begin);
    World::AdvanceSceneOperations();
    World::RunStart();
    RunFixedSteps();
    RunPhase(Phase::Input);
    World::RunStart();
    World::RunUpdate();
    Scheduler::Resume(Scheduler::Moment::Frame);
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Navigation);
    RunPhase(Phase::Animation);
    World::RunStart();
    World::RunLateUpdate();
    World::DestroyDoomed();
    RunPhase(Phase::Cameras);
    RunPhase(Phase::Effects);
    RunPhase(Phase::Layout);
    RunPhase(Phase::Draw);
    Scheduler::Resume(Scheduler::Moment::EndOfFrame);
    // Comes last, after the routines waiting for the frame's end have had their turn.
    FreeMemory();
}

// The other clocks and the frame count stand still, so the next Step has no idle time to catch up
// on.
void Loop::Idle(double seconds) { s_Clock.real += seconds; }

void Loop::NotifyFocus(bool focused)
{
    World::Broadcast([=](Component& component) { component.OnApplicationFocused(focused); });
}

void Loop::NotifyPause(bool paused)
{
    World::Broadcast([=](Component& component) { component.OnApplicationPaused(paused); });
}

void Loop::DrawImmediateGui() { World::RunImmediateGui(); }

bool Loop::WantsImmediateGui() { return World::HasImmediateGui(); }

void Loop::Quit()
{
    // Set before the broadcast, so IsQuitting is already true inside OnQuit and a further Quit
    // from there returns at once.
    if (std::exchange(s_Quitting, true))
        return;
    World::Broadcast([](Component& component) { component.OnQuit(); });
    World::DestroyEverything();
    Scheduler::StopEverything();
    RunPhase(Phase::Shutdown);
    FreeMemory();
}

bool Loop::IsQuitting() { return s_Quitting; }

void Loop::ReportException(const std::exception& error, const Object* where)
{
    if (where)
        Log::Error("Exception in {} at '{}': {}", where->TypeName(), where->Path(), error.what());
    else
        Log::Error("Exception: {}", error.what());
}

} // namespace Engine
