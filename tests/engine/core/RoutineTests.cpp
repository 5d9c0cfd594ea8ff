/*
 * Checks how coroutines start, wait, end and fail in the frame loop. A routine runs to its first
 * wait inside the call that starts it, then goes on as the test steps frames, until its owner's
 * lifetime or its handle ends it. Results and exceptions pass from an awaited task to the routine
 * awaiting it.
 */
#include "engine/scene/Scene.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"

namespace CoreTests {
namespace {

class RoutineTest : public EngineTest {
protected:
    const Ref<Probe> probe = SceneObject::Create("A")->AddComponent<Probe>();
};

Routine Tick(int* count)
{
    // The wait sits in the loop's last clause, so the first count happens before any frame has
    // passed.
    for (;; co_await NextFrame())
        ++*count;
}

Task<int> Twice(int value)
{
    // Waiting first makes the exception rise from a resumed task rather than from the call itself.
    co_await NextFrame();
    if (value < 0)
        throw std::runtime_error("negative");
    co_return value * 2;
}

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndEndsByItsLifetime)
{
    int whileActive = 0, bound = 0, endless = 0;
    probe->StartRoutine(Tick(&whileActive));
    probe->StartBound(Tick(&bound));
    const RoutineHandle handle = Routines::Start(Owner::Process(), Tick(&endless));
    EXPECT_EQ(std::tuple(whileActive, bound, endless), std::tuple(1, 1, 1));

    // Off and on again before a frame passes still ends the first routine at 1. The bound one
    // counts one more frame before the unload, and the endless one counts all three, reaching 4.
    probe->SetObjectActive(false);
    probe->SetObjectActive(true);
    Step();
    Scenes::Unload(probe->GetSceneObject()->GetScene());
    Step(2);
    EXPECT_EQ(std::tuple(whileActive, bound, endless), std::tuple(1, 2, 4));
    // The process outlives the test, and the routine holds a pointer to a local of it.
    handle.Stop();
}

TEST_F(RoutineTest, OneThatStopsOrDestroysItselfRunsOnToItsNextWait)
{
    RoutineHandle handle;
    std::string steps;
    handle = probe->StartRoutine([&]() -> Routine {
        // The handle is assigned when StartRoutine returns, which is at this first wait; stopping
        // before it would use an empty handle.
        co_await NextFrame();
        handle.Stop();
        Destroy(probe->GetSceneObject());
        steps += probe->Name();
        co_await Twice(1);
        steps += "never";
    });
    Step(4);
    EXPECT_EQ(steps, "A");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AwaitingAMemberOfSomethingThatDiesNeverResumesIt)
{
    struct Worker : Lifetime {
        Routine Work()
        {
            co_await Frames(2);
            ADD_FAILURE() << "resumed after its object was gone";
        }
    };
    auto worker = std::make_unique<Worker>();
    const RoutineHandle handle = probe->StartRoutine([&]() -> Routine { co_await worker->Work(); });
    // The two frames would be over within the three steps below. The awaiting routine has to end
    // too, rather than hang on a task that cannot finish.
    worker.reset();
    Step(3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ResultsAndExceptionsTravelUpToTheLog)
{
    int result = 0;
    ExpectError("at 'A': negative");
    probe->StartBound([&]() -> Routine {
        result = co_await Twice(21);
        // The exception leaves before the assignment, so the result stays at 42.
        result = co_await Twice(-1);
    });
    Step(4);
    EXPECT_EQ(result, 42);
}

TEST_F(RoutineTest, ScaledWaitsStandStillWhileTheGameIsPaused)
{
    int repeats = 0;
    const RoutineHandle scaled = probe->CallAfter(0.5f, [] {});
    const RoutineHandle real = probe->CallAfter(0.5f, [] {}, TimeMode::Unscaled);
    const RoutineHandle repeating = probe->CallEvery(0.1f, 0.25f, [&] { ++repeats; });
    Time::SetScale(0);
    // Half a second is 30 frames: after 29 the unscaled call still waits, and one more frame ends
    // it.
    Step(29);
    EXPECT_TRUE(real.IsRunning());
    Step();
    EXPECT_FALSE(real.IsRunning());
    EXPECT_TRUE(scaled.IsRunning());

    Time::SetScale(2);
    // At double speed this is one second of game time: the repeats fall at 0.1, 0.35, 0.6 and
    // 0.85, and the next would come at 1.1.
    Advance(0.5);
    repeating.Stop();
    Advance(1);
    EXPECT_FALSE(scaled.IsRunning());
    EXPECT_EQ(repeats, 4);
}

} // namespace
} // namespace CoreTests
