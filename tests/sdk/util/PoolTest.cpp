/*
 * Follows pooled items through generation, hand-out, return and termination, including refused
 * returns, throwing hooks and items destroyed behind the pool's back. A test item writes one
 * letter per hook, so its whole life can be read as a string. The fixture's pool starts with three
 * clones of one origin, and a counter records how many the pool has destroyed.
 */
#include "sdk/util/ObjectPool.h"
#include "tests/support/EngineTest.h"

using Engine::Ref;
using Orvanta::PoolBase;

namespace {

struct Shell : Orvanta::IPoolObject {
    void SetOwnPool(Orvanta::IPoolBase* pool) override { OwnPool = pool; }
    void OnGenerate() override { Note('n'); }
    void OnGet() override { Note('g'); }
    void OnReturn() override { Note('r'); }
    void OnTerminate() override { Note('t'); }
    // The letter is stored before the throw, so a failing hook still leaves its trace.
    void Note(char event)
    {
        events += event;
        if (event == failsOn)
            throw std::runtime_error("cracked");
    }
    std::string events;
    char failsOn = 0;
    Orvanta::IPoolBase* OwnPool = nullptr;
};
using Item = std::shared_ptr<Shell>;

class SdkPool : public EngineTest {
protected:
    // The pool comes last because its starting items are cloned from the origin and its destroyer
    // writes to the counter, so both must exist before it. Clones are plain copies and also
    // inherit the origin's events and failsOn.
    const Item origin = std::make_shared<Shell>();
    int destroyed = 0;
    PoolBase<Item> pool{origin, [](const Item& from) { return std::make_shared<Shell>(*from); },
                        [this](const Item&) { ++destroyed; }, 3};
};

TEST_F(SdkPool, HandsOutTheLastItemAndGrowsOnlyWhenAllowed)
{
    const Item last = pool.GetInactives().back();
    EXPECT_EQ(pool.Get(false), last);
    pool.Get(false);
    pool.Get(false);
    EXPECT_FALSE(pool.Get(false));
    // An item made on demand goes straight out, so it has no return in its history, and the
    // capacity grows with it from 3 to 4.
    EXPECT_EQ(pool.Get(true)->events, "ng");
    EXPECT_EQ(pool.Capacity, 4);

    // Only the first of these returns counts: the second finds the item waiting already, and the
    // origin never belonged to the pool.
    last->OwnPool->Return(last.get());
    pool.Return(last);
    pool.Return(origin);
    EXPECT_THAT(pool.GetInactives(), testing::ElementsAre(last));
    pool.Clear(true);
    // Stocking gave n and r, then came one hand-out, one return and the end. A second r after the
    // g would mean the double return got through.
    EXPECT_EQ(last->events, "nrgrt");
    EXPECT_EQ(last->OwnPool, nullptr);
    // Clearing also takes the three items that were never returned.
    EXPECT_EQ(destroyed, 4);
}

TEST_F(SdkPool, ShrinkingTerminatesWaitingItemsAndNeverKeepsASurplus)
{
    pool.Prepare(3, true);
    pool.Get(false);
    pool.Get(false);
    // Growing to 9 without filling adds nothing, and a capacity of 1, below the two items still
    // out, leaves the count at 4. In the end only those two remain, so 6 - 2 = 4 were destroyed.
    for (const auto& [capacity, count] : {std::pair{5, 5}, {9, 5}, {6, 4}, {1, 4}, {2, 2}}) {
        pool.Resize(capacity, false);
        EXPECT_EQ(pool.Count(), count) << capacity;
    }
    EXPECT_EQ(destroyed, 4);
    EXPECT_THROW(pool.Resize(-1, false), std::out_of_range);
}

TEST_F(SdkPool, FailingHooksLeaveItConsistent)
{
    ExpectError("cracked");
    // Clones copy this setting, so both new items fail on generation and are destroyed; the three
    // made earlier are unaffected.
    origin->failsOn = 'n';
    pool.Prepare(2, true);
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(destroyed, 2);
    pool.Get(false)->failsOn = 't';
    pool.Clear(false);
    // The item that throws while being terminated is destroyed all the same: 2 + 3 = 5.
    EXPECT_EQ(destroyed, 5);
}

// Every item hears of its return while none of them waits yet.
TEST_F(SdkPool, ReturnAllTellsEveryItemBeforeAnyWaits)
{
    struct Watched : PoolBase<Item> {
        using PoolBase::PoolBase;
        // Records how many items are waiting at the moment of each call.
        void OnReturn(const Item&) override { seen.push_back(Engine::Count(GetInactives())); }
        std::vector<int> seen;
    } watched{origin, [](const Item& from) { return std::make_shared<Shell>(*from); }, [](const Item&) {}, 0};
    watched.Prepare(3, true);
    for (int i = 0; i < 3; ++i)
        watched.Get(false);
    // Only the calls made by ReturnAll matter, so anything recorded while stocking is dropped.
    watched.seen.clear();
    watched.ReturnAll();
    EXPECT_THAT(watched.seen, testing::ElementsAre(0, 0, 0));
    EXPECT_EQ(Engine::Count(watched.GetInactives()), 3);
    EXPECT_EQ(watched.Count(), 3);
}

TEST_F(SdkPool, ClonesWaitSwitchedOffAndDeadOnesAreSkipped)
{
    const auto parent = Engine::SceneObject::Create("Row")->GetTransform();
    Orvanta::ObjectPool<Engine::Transform> digits(Engine::SceneObject::Create("Digit")->GetTransform(), parent, 2);
    Destroy(parent->Child(1)->GetSceneObject());
    // Destruction takes effect with the frame, so it has to pass before the pool meets the dead
    // clone.
    Step();
    const auto reused = digits.Get(false);
    EXPECT_EQ(reused->Path(), "Row/Digit");
    // A waiting clone is handed out still switched off, while the one made to replace the dead
    // clone comes out active. Callers that want to see a reused clone must switch it on
    // themselves.
    EXPECT_FALSE(reused->GetSceneObject()->IsActiveSelf());
    EXPECT_TRUE(digits.Get(false)->GetSceneObject()->IsActiveSelf());
    digits.Clear(false);
    Step();
    EXPECT_EQ(parent->ChildCount(), 0);
}

} // namespace
