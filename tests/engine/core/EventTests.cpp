/*
 * Pins down what an event guarantees when its subscribers change it, or die, in the middle of a
 * raise. A raise works through the subscribers present at its start, skipping those whose owner
 * has gone, while changes to the list count from the next raise. The listeners add up the amounts
 * they receive, so a total tells which raises reached them.
 */
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"

#include <thread>

namespace CoreTests {
namespace {

struct Listener : Lifetime {
    void Add(int amount) { total += amount; }
    int total = 0;
};

TEST(Events, ARaiseReachesThosePresentWhenItBeganExceptTheDead)
{
    Event<int> event;
    Listener first, removed, added;
    auto dying = std::make_unique<Listener>();
    event.Subscribe(&first, [&] {
        // The handler changes the list while it is being walked. The removed listener still gets
        // this raise's 1 but not the later 10, and for the added one it is the reverse. The second
        // raise adds it once more, too late to count.
        event.Unsubscribe(&removed, &Listener::Add);
        event.Subscribe(&added, &Listener::Add);
        dying.reset();
    });
    event.Subscribe(dying.get(), [] { FAIL() << "its owner is gone"; });
    event.Subscribe(&removed, &Listener::Add);

    event.Raise(1);
    event.Raise(10);
    EXPECT_EQ(removed.total, 1);
    EXPECT_EQ(added.total, 10);
}

TEST(Events, ASharedEventLosesNoSubscriberToOthersOnOtherThreads)
{
    SharedEvent<int> event;
    std::atomic<int> total = 0;
    Listener leaving;
    event.Subscribe(&leaving, &Listener::Add);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i)
                event.Subscribe(Owner::Process(), [&](int amount) { total += amount; });
        });
    // This runs while the threads are still subscribing. If a change replaced the list without
    // regard to others, subscribers would be lost or this one would come back.
    event.Unsubscribe({&leaving, &Listener::Add});
    for (std::thread& thread : threads)
        thread.join();
    // All threads are joined by now, so 4 * 100 subscribers each add 1.
    event.Raise(1);
    EXPECT_EQ(total, 400);
    EXPECT_EQ(leaving.total, 0);
}

TEST(Events, DuplicatesCountAndUnsubscribingTakesOne)
{
    Event<int> event;
    Listener listener;
    // Unsubscribing what was never subscribed does nothing.
    event.Unsubscribe(&listener, &Listener::Add);
    for (int i = 0; i < 3; ++i)
        event.Subscribe(&listener, &Listener::Add);
    event.Unsubscribe(&listener, &Listener::Add);
    // The copy has its own list of two, so clearing the original leaves it alone: the 100 reaches
    // nobody and the 1 arrives twice.
    const Event<int> copy = event;
    event.Clear();

    event.Raise(100);
    copy.Raise(1);
    EXPECT_EQ(listener.total, 2);
    EXPECT_EQ(copy.List().size(), 2u);
}

TEST(Events, AnEventMayBeRaisedAgainOrFreedByItsSubscriber)
{
    Listener listener;
    auto event = std::make_unique<Event<int>>();
    // Raises nest from 3 down to 0, where the event is freed. The second subscriber then still
    // runs at each depth, adding 0 + 1 + 2 + 3 = 6, so a raise must not touch the event after
    // calling a handler.
    event->Subscribe(&listener, [&](int depth) { depth > 0 ? event->Raise(depth - 1) : event.reset(); });
    event->Subscribe(&listener, &Listener::Add);
    event->Raise(3);
    EXPECT_EQ(listener.total, 6);
}

TEST_F(EngineTest, AnObjectMayDestroyItselfInsideItsOwnEvent)
{
    const Ref<Probe> probe = SceneObject::Create("A")->AddComponent<Probe>();
    probe->Said.Subscribe(probe, [=] { Destroy(probe->GetSceneObject()); });
    probe->Said.Subscribe(probe, &Probe::Note);
    // This discards what creating the object left in the trace.
    TakeTrace();
    probe->Said.Raise("bye");
    Step();
    // Destruction waits for the step, so the second subscriber still runs and its note comes
    // before the disabling.
    EXPECT_EQ(TakeTrace(), "A.bye A.disable A.destroy");
}

} // namespace
} // namespace CoreTests
