/*
 * Pins down the order in which scene objects run their hooks, and what becomes of references,
 * transforms and pools as objects come and go. Probes append each hook to a shared trace, which
 * TakeTrace returns and empties, so a test compares just what happened since the last call. Hooks
 * of creation and activation run at once, while start and destruction wait for a Step. Later tests
 * use a listener that counts moves, to check that poses and notices reach through the hierarchy.
 */
#include "engine/content/Register.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneInstance.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"

namespace CoreTests {

// Registering the members lets YAML set Other and Said by name, and lets an event name Note as the
// method to call.
REGISTER(Probe, Other, Said, Note);

void Probe::Note(const std::string& hook)
{
    // Recorded before the callback runs, so a hook that throws still shows up in the trace.
    g_Trace.push_back(Name() + "." + hook);
    if (OnHook)
        OnHook(*this, hook);
}

namespace {

/// Counts the moves that it hears of.
class MoveListener : public Component {
    ENGINE_TYPE(MoveListener, Component)

public:
    void OnTransformChanged() override { ++heard; }
    int heard = 0;
};
REGISTER(MoveListener);

class Lifecycle : public EngineTest {
    void TearDown() override
    {
        // The callback is static and often captures a test's locals by reference, so it must go
        // before the base class tears down and before the next test.
        Probe::OnHook = nullptr;
        EngineTest::TearDown();
    }
};

// The two probes point at each other, A to its child and B to its parent, so either reference can
// be tested when both objects go.
const char* const Pair = "{name: A, Probe: {Other: B}, children: [{name: B, Probe: {Other: ..}}]}";

TEST_F(Lifecycle, ASceneCreatesEverythingInAuthoredOrderBeforeAnyFirstFrame)
{
    Content::AddFile("t/Order.scene.yaml", R"(objects:
      - {name: A, Probe: {}}
      - {name: Off, active: false, Probe: {}}
      - {name: Early, priority: -1, Probe: {enabled: false}})");
    Scenes::Load("t/Order");
    Step();
    // Priority -1 puts Early first; its disabled probe is created but neither enabled nor started.
    // The inactive object runs no hook at all.
    EXPECT_EQ(TakeTrace(), "Early.create A.create A.enable A.start");
}

TEST_F(Lifecycle, InstantiatingAndActivatingRunHooksAtOnceAndStartOnlyOnce)
{
    const Ref<SceneObject> object = InstantiateYaml(Pair);
    // The whole tree is created before any of it is enabled, so an enable hook can count on its
    // children having been created.
    EXPECT_EQ(TakeTrace(), "A.create B.create A.enable B.enable");
    Step();
    EXPECT_EQ(TakeTrace(), "A.start B.start");

    object->SetActive(false);
    object->SetActive(true);
    Step();
    // Switching off and on within one frame still runs both pairs of hooks, but a probe that has
    // started does not start again.
    EXPECT_EQ(TakeTrace(), "A.disable B.disable A.enable B.enable");

    SceneObject::Create("C")->AddComponent<Probe>();
    EXPECT_EQ(TakeTrace(), "C.create C.enable");
}

TEST_F(Lifecycle, ReferencesLastUntilTheWholeBatchHasRunItsHooks)
{
    const Ref<Probe> first = InstantiateYaml(Pair)->GetComponent<Probe>();
    const Ref<Probe> loose = InstantiateYaml("{name: C, Probe: {Other: .}}")->GetComponent<Probe>();
    Step();
    TakeTrace();
    Probe::OnHook = [&](Probe& probe, const std::string&) { EXPECT_TRUE(first && loose && probe.Other); };

    Destroy(first->GetSceneObject());
    Destroy(loose);
    // B is already doomed along with its parent, and asking again must not run its hooks twice.
    Destroy(first->Other->GetSceneObject());
    EXPECT_TRUE(first);
    Step();
    // All disables come before the first destroy, and the references checked in the callback hold
    // throughout.
    EXPECT_EQ(TakeTrace(), "A.disable B.disable C.disable A.destroy B.destroy C.destroy");
    EXPECT_FALSE(first || loose);
    EXPECT_THROW(first->Name(), EmptyRefError);
    // Only C's probe was destroyed, not its object, so that one object is left.
    EXPECT_EQ(LiveObjectCount(), 1);
}

TEST_F(Lifecycle, AnObjectThatDestroysItselfWhenCreatedNeverRuns)
{
    Probe::OnHook = [](Probe& probe, const std::string&) { Destroy(probe.GetSceneObject()); };
    InstantiateYaml(Pair);
    Step();
    // Destroying A in its create hook stops B from being created and A from being enabled, and
    // without an enable there is no disable either.
    EXPECT_EQ(TakeTrace(), "A.create A.destroy");
}

TEST_F(Lifecycle, AChildMovedOutOfADoomedObjectSurvives)
{
    const Ref<SceneObject> parent = InstantiateYaml(Pair);
    const Ref<Transform> child = parent->GetTransform()->Child(0);
    Destroy(parent);
    // Destruction waits for the Step, so a child that leaves before then no longer belongs to the
    // doomed tree.
    child->SetParent(nullptr);
    Step();
    EXPECT_FALSE(parent);
    EXPECT_TRUE(child && child->GetComponent<Probe>()->IsActiveAndEnabled());
}

TEST_F(Lifecycle, KeptObjectsSurviveLoadsAndGoLastOnQuit)
{
    Content::AddFile("t/One.scene.yaml", "objects: [{name: Guest, Probe: {}}]");
    InstantiateYaml("{name: Kept, Probe: {}}")->KeepAcrossScenes();
    const Ref<SceneObject> dropped = SceneObject::Create("Dropped");
    const auto load = Scenes::Load("t/One");
    // Holding back activation stops the load at 0.9 and leaves the old scene in place, however
    // many frames pass.
    load->AllowActivation = false;
    Step(3);
    EXPECT_TRUE(dropped);
    EXPECT_FLOAT_EQ(load->Progress, 0.9f);

    load->AllowActivation = true;
    Step();
    EXPECT_FALSE(dropped);
    EXPECT_EQ(Scenes::Active(), load->Result);
    TakeTrace();
    Loop::Quit();
    // The scene's own objects go first, so they can still use the kept ones in their last hooks.
    EXPECT_EQ(TakeTrace(), "Guest.disable Guest.destroy Kept.disable Kept.destroy");
}

TEST_F(Lifecycle, AnExceptionInAHookIsLoggedWithThePathAndTheRestGoesOn)
{
    Probe::OnHook = [](Probe& probe, const std::string& hook) {
        // Using an empty reference throws, which fails B's create hook; B is enabled all the same.
        if (hook == "create" && probe.Name() == "B")
            Ref<Probe>()->Name();
    };
    ExpectError("'A/B'");
    InstantiateYaml(Pair);
    EXPECT_EQ(TakeTrace(), "A.create B.create A.enable B.enable");
}

TEST_F(Lifecycle, ClonesPointInsideThemselvesAndShareWhatIsOutside)
{
    const Ref<SceneObject> top = InstantiateYaml(R"(
name: Top
Probe: {}
children:
  - {name: A, Probe: {Other: B, Said: {target: B, call: Note}}, children: [{name: B, Probe: {Other: $Top}}]})");
    const Ref<Probe> original = top->GetTransform()->Find("A")->GetComponent<Probe>();
    // Cloning a component copies its whole object with the children, so there is a new B for the
    // clone to point at.
    const Ref<Probe> clone = Instantiate(original);
    EXPECT_EQ(clone->Other->GetTransform()->Parent(), clone->GetTransform());
    EXPECT_EQ(clone->Other->Other, top->GetComponent<Probe>());

    clone->Other->GetSceneObject()->SetName("Copy");
    TakeTrace();
    // The event's target was moved to the copied B as well, which the new name proves; otherwise
    // the trace would say "B.hello".
    clone->Said.Raise("hello");
    EXPECT_EQ(TakeTrace(), "Copy.hello");
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPoseAndRefusesALoop)
{
    const Ref<Transform> parent =
        InstantiateYaml("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}")->GetTransform();
    const Ref<Transform> child = InstantiateYaml("{position: [5, 0, 0]}")->GetTransform();
    child->SetParent(parent);
    // The child lies 4 along x from the parent; scale 2 halves that to 2, and the parent's turn of
    // 90 degrees makes it local z.
    EXPECT_LT(Math::Distance(child->LocalPosition(), Vec3(0, 0, 2)), 1e-4f);
    EXPECT_LT(Math::Distance(child->WorldScale(), Math::One), 1e-4f);
    parent->Translate(Math::Up);
    EXPECT_LT(Math::Distance(child->Position(), Vec3(5, 1, 0)), 1e-4f);

    ExpectError("cannot become a child");
    parent->SetParent(child);
    EXPECT_FALSE(parent->Parent());
}

TEST_F(Lifecycle, APoolIgnoresADoubleReturnAndSkipsDestroyedObjects)
{
    ObjectPool<SceneObject> pool({.create = [] { return SceneObject::Create("Item"); }});
    const Ref<SceneObject> first = pool.Get();
    pool.Release(first);
    pool.Release(first);
    EXPECT_EQ(pool.Get(), first);
    // Had the double return stored the item twice, this second Get would hand out the same object
    // again.
    EXPECT_NE(pool.Get(), first);

    pool.Release(first);
    Destroy(first);
    Step();
    // The pool still holds a reference to the destroyed item and must pass over it and create a
    // fresh one.
    EXPECT_TRUE(pool.Get());
}

TEST_F(Lifecycle, EveryComponentThatHearsOfMovesHearsOnceAPoseIsReadUntilItIsDestroyed)
{
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    const Ref<Transform> child = SceneObject::Create("Child", parent->GetTransform())->GetTransform();
    // The first read settles the pose, so the two moves that follow count as one change and a
    // listener hears once.
    const auto move = [&] {
        child->Position();
        parent->GetTransform()->Translate(Math::Up);
        parent->GetTransform()->Translate(Math::Up);
        return child->Position();
    };
    const Ref<MoveListener> first = child->GetSceneObject()->AddComponent<MoveListener>();
    move();
    EXPECT_EQ(first->heard, 1);

    const Ref<MoveListener> second = child->GetSceneObject()->AddComponent<MoveListener>();
    move();
    EXPECT_EQ(first->heard, 2);
    EXPECT_EQ(second->heard, 1);

    Destroy(first);
    Step();
    move();
    EXPECT_EQ(second->heard, 2);

    // The last one gone, a move reaches nothing destroyed, and a newcomer hears.
    Destroy(second);
    Step();
    move();
    const Ref<MoveListener> third = child->GetSceneObject()->AddComponent<MoveListener>();
    // This is the fifth call of move, and each raises the parent by 2, hence 10.
    EXPECT_EQ(move(), Vec3(0, 10, 0));
    EXPECT_EQ(third->heard, 1);
}

TEST_F(Lifecycle, AMoveReachesHearersBelowObjectsThatDoNotHearAndEveryPoseBelowFollows)
{
    const Ref<SceneObject> top =
        InstantiateYaml("{name: Top, children: [{name: Mid, position: [1, 0, 0], children: [{name: Leaf, position: "
                        "[0, 0, 1]}, {name: Deep}]}]}");
    const Ref<Transform> mid = top->GetTransform()->Find("Mid");
    const Ref<Transform> leaf = top->GetTransform()->Find("Mid/Leaf");
    const Ref<Transform> deep = top->GetTransform()->Find("Mid/Deep");
    const Ref<Transform> other = SceneObject::Create("Other")->GetTransform();
    EXPECT_EQ(leaf->Position(), Vec3(1, 0, 1));

    // Read between the moves or not, a pose below follows every one of them.
    top->GetTransform()->Translate(Math::Up);
    EXPECT_EQ(leaf->Position(), Vec3(1, 1, 1));
    top->GetTransform()->Translate(Math::Up);
    mid->SetLocalPosition({2, 0, 0});
    // The top's two moves give y = 2, and the new local position of Mid gives x = 2, with no read
    // in between.
    EXPECT_EQ(leaf->Position(), Vec3(2, 2, 1));
    EXPECT_EQ(deep->Position(), Vec3(2, 2, 0));

    const Ref<MoveListener> listener = deep->GetSceneObject()->AddComponent<MoveListener>();
    const auto moved = [&](const Ref<Transform>& mover) {
        // Reading first makes the next move news again; without it, an earlier unread move could
        // swallow the notice.
        deep->Position();
        const int before = listener->heard;
        mover->Translate(Math::Up);
        return listener->heard - before;
    };
    EXPECT_EQ(moved(top->GetTransform()), 1);
    EXPECT_EQ(moved(mid), 1);
    EXPECT_EQ(moved(other), 0);

    // Moved under another parent, it hears that one's moves and no longer the old one's.
    mid->SetParent(other);
    EXPECT_EQ(moved(other), 1);
    EXPECT_EQ(moved(top->GetTransform()), 0);
    // Deep stood at y = 4 when Mid changed parents, which keeps the world pose; one move of Other
    // makes it 5, and the move of Top adds nothing.
    EXPECT_EQ(deep->Position(), Vec3(2, 5, 0));
    EXPECT_EQ(leaf->Position(), Vec3(2, 5, 1));
}

TEST_F(Lifecycle, ATransformKnowsWhetherItsObjectIsActiveInTheHierarchy)
{
    const Ref<SceneObject> parent =
        InstantiateYaml("{name: Parent, children: [{name: Child, Probe: {}}, {name: Off, active: false}]}");
    const Ref<Transform> child = parent->GetTransform()->Find("Child");
    const Ref<Transform> off = parent->GetTransform()->Find("Off");
    // The transform and its object each answer this question, and the two answers must match after
    // every change.
    const auto agree = [&](const char* when) {
        for (const Ref<Transform>& transform : {parent->GetTransform(), child, off})
            EXPECT_EQ(transform->IsActiveInHierarchy(), transform->GetSceneObject()->IsActiveInHierarchy())
                << transform->Name() << " " << when;
    };
    agree("at first");
    EXPECT_TRUE(child->IsActiveInHierarchy());
    EXPECT_FALSE(off->IsActiveInHierarchy());
    parent->SetActive(false);
    agree("with the parent off");
    EXPECT_FALSE(child->IsActiveInHierarchy());
    parent->SetActive(true);
    off->GetSceneObject()->SetActive(true);
    agree("all on");
    bool offWhenDestroyed = false;
    Probe::OnHook = [&](Probe& probe, const std::string& hook) {
        // By the time of the destroy hook the transform must already count as inactive.
        if (hook == "destroy")
            offWhenDestroyed = !probe.GetTransform()->IsActiveInHierarchy();
    };
    Destroy(child->GetSceneObject());
    Step();
    EXPECT_TRUE(offWhenDestroyed);
}

TEST_F(Lifecycle, ASceneInstanceReadBeforeItsObjectWakesIsFoundInactiveAndKept)
{
    SceneInstance<Probe> instance;
    // This early read finds nothing, and that empty result must not be remembered once a scene is
    // loaded.
    EXPECT_FALSE(instance) << "nothing loaded";
    Content::AddFile("t/Lone.scene.yaml", R"(objects:
      - {name: Shelf, children: [{name: Sleeper, active: false, Probe: {}}]})");
    Scenes::Load("t/Lone");
    Step();
    ASSERT_TRUE(instance) << "the inactive object never woke, and is found all the same";
    EXPECT_EQ(instance->Name(), "Sleeper");
    EXPECT_EQ(TakeTrace(), "");

    // Once known, it is kept: a probe set in its place is what is read.
    const Ref<SceneObject> other = InstantiateYaml("{name: Other, Probe: {}}");
    instance = other->GetComponent<Probe>();
    EXPECT_EQ(instance->Name(), "Other");
}

} // namespace
} // namespace CoreTests
