/*
 * Checks the tween engine by advancing time in fixed amounts and comparing positions with values
 * worked out by hand. Tweens move one box, while callbacks add words to a list, so a test can
 * check both where things are and in which order events came. A tween starts on the update after
 * it is made and reads its start value then. Handles may outlive their tweens, and slots are
 * reused, which several tests provoke on purpose.
 */
#include "engine/Engine.h"
#include "engine/core/Curve.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class TweenTest : public EngineTest {
protected:
    // The action is tied to the fixture's lifetime object and holds its own copy of the text, so a
    // temporary string is fine.
    Action Note(std::string text)
    {
        return {&owner, [this, text] { notes.push_back(text); }};
    }
    // Returns the type it was given, so a Sequence stays a Sequence and can be chained further.
    template<class T>
    T Noted(T tween)
    {
        return tween.OnComplete(Note("complete")).OnKill(Note("kill"));
    }
    // Linear easing keeps the expected positions simple: half the time is half the way.
    Tween MoveX(float to, float seconds) { return Tween::MoveX(box, to, seconds).SetEase(Ease::Linear); }
    float X() const { return box->Position().x; }

    Lifetime owner;
    std::vector<std::string> notes;
    Ref<Transform> box = SceneObject::Create("Box")->GetTransform();
};

TEST(Ease, RunsFromZeroToOneThroughKnownValues)
{
    for (const Ease ease : EnumValues<Ease>()) {
        // The samples lie just inside the ends, so the curve itself is tested and not a shortcut
        // at 0 or 1. The last argument is 1 because Flash with 2 finishes at 0, as checked below.
        EXPECT_NEAR(Eased(ease, 0.0001f, 1), 0, 0.02) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 0.9999f, 1), 1, 0.02) << EnumName(ease);
    }
    const std::pair<Ease, float> quarters[] = {
        {Ease::Default, 0.4375f},    {Ease::InOutCubic, 0.0625f}, {Ease::OutSine, 0.3827f}, {Ease::InBack, -0.0641f},
        {Ease::InOutBack, -0.0997f}, {Ease::OutBounce, 0.4727f},  {Ease::OutExpo, 0.8232f},
    };
    for (const auto& [ease, value] : quarters)
        EXPECT_NEAR(Eased(ease, 0.25f), value, 1e-3) << EnumName(ease);
    EXPECT_NEAR(Eased(Ease::OutElastic, 0.25f, 1), 0.9116f, 1e-3);
    EXPECT_EQ(Eased(Ease::Flash, 0.5f, 2), 1);
    EXPECT_EQ(Eased(Ease::Flash, 1, 2), 0);
}

TEST_F(TweenTest, StartsOnTheNextUpdateAndReadsStartValuesWhenEachStepBegins)
{
    // Keep holds the sequence after its end, so that it can still be asked whether it is complete
    // and be restarted.
    const Sequence sequence = Sequence::Create(&owner).Append(MoveX(4, 1)).Keep();
    sequence.Append(MoveX(0, 1));
    // The box moves after the tween was made but before it starts, so the first step runs from 2
    // to 4 and stands at 3 halfway.
    box->SetPosition({2, 0, 0});
    Advance(0.5);
    EXPECT_NEAR(X(), 3, 1e-3);
    Advance(1);
    EXPECT_NEAR(X(), 2, 1e-3);
    Advance(0.5);
    EXPECT_TRUE(sequence.IsComplete());

    // A restart uses the start value read the first time, 2, and not the new 100. The y value
    // belongs to no tween and stays at 7.
    box->SetPosition({100, 7, 0});
    sequence.Restart();
    Advance(0.5);
    EXPECT_NEAR(X(), 3, 1e-3);
    EXPECT_EQ(box->Position().y, 7);
}

TEST_F(TweenTest, EmptyAndInstantOnesCompleteEvenWhileTheGameIsPaused)
{
    Time::SetScale(0);
    // An empty sequence has no length, so endless loops must not keep it from completing.
    Noted(Sequence::Create(&owner).SetLoops(Forever));
    Noted(MoveX(5, 0));
    Tween::Delay(0, Note("later"));
    EXPECT_TRUE(notes.empty());
    Step();
    EXPECT_THAT(notes, ElementsAre("complete", "kill", "complete", "kill", "later"));
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, AKillOnlyCallsTheKillCallbackAndLeavesAHarmlessHandle)
{
    const Tween stale = Noted(MoveX(10, 1));
    Advance(0.5);
    stale.Kill();
    Step();
    EXPECT_THAT(notes, ElementsAre("kill"));
    EXPECT_NEAR(X(), 5, 1e-3);

    const Tween successor = Noted(MoveX(20, 1).SetDelay(3));
    // The new tween may have taken the old one's slot, so the old handle has to notice that it no
    // longer refers to it.
    stale.Kill();
    stale.Restart();
    EXPECT_TRUE(successor.IsPlaying());
    successor.Complete();
    EXPECT_THAT(notes, ElementsAre("kill", "complete", "kill"));
    EXPECT_EQ(X(), 20);
}

TEST_F(TweenTest, KillingByTargetTakesItsSequencesAndKillingAllSparesRoutines)
{
    const Sequence holder = Sequence::Create(&owner).Append(Sequence::Create(&owner).Append(MoveX(1, 1)));
    const Tween other = Tween::Delay(5, Note("never"));
    // The box's tween sits two sequences deep, and the outermost goes with it. The delay has no
    // such target and lives on.
    Tween::KillOf(box);
    EXPECT_FALSE(holder);
    EXPECT_TRUE(other);

    Routines::Start(&owner, [&]() -> Routine {
        co_await other;
        notes.emplace_back("resumed");
    });
    // KillAll runs inside a callback of a sequence that it kills, so the next callback must not
    // follow. The delay dies without its own callback, yet the routine waiting for it resumes.
    Sequence::Create(&owner).AppendCallback(&owner, Tween::KillAll).AppendCallback(Note("never"));
    Step(2);
    EXPECT_THAT(notes, ElementsAre("resumed"));
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, AReservedCapacityIsUsedBeforeTheStoreGrows)
{
    const int before = Tween::Capacity();
    // Each sequence below holds a tween of its own.
    Tween::SetCapacity(before + 24, 4);
    EXPECT_EQ(Tween::Capacity(), before + 28);
    Tween::SetCapacity(1, 1);
    EXPECT_EQ(Tween::Capacity(), before + 28);

    // These 20 tweens, with 4 sequences and a tween inside each, fill exactly the 28 reserved
    // places.
    for (int i = 0; i < 20; ++i)
        MoveX(i, 1);
    for (int i = 0; i < 4; ++i)
        Sequence::Create(&owner).Append(MoveX(1, 1));
    EXPECT_EQ(Tween::Capacity(), before + 28);
    Advance(1.5);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, ARecycledSlotForgetsItsEarlierCurve)
{
    // Up to 10 and straight back: halfway it stands at the top.
    const Curve peak = Curve::Linear({{0, 0}, {0.5f, 1}, {1, 0}});
    Tween::MoveX(box, 10, 1).SetEase(peak);
    Advance(0.5);
    EXPECT_NEAR(X(), 10, 0.5f);
    Advance(1);
    EXPECT_EQ(Tween::ActiveCount(), 0);

    // Slots are reused; a later tween eases as told, not by what the slot held.
    const float start = X();
    MoveX(4, 1);
    Advance(0.5);
    EXPECT_NEAR(X(), (start + 4) / 2, 0.3f);
    Advance(1);
    // This curve is 1 from start to end, so the box is at its goal at once. A linear ease left in
    // the slot would put it at 2.
    Tween::MoveX(box, 0, 1).SetEase(Curve::Linear(0, 1, 1, 1));
    Advance(0.5);
    EXPECT_NEAR(X(), 0, 0.1f);
}

TEST_F(TweenTest, GoesOnWhileHiddenAndEndsWithItsTarget)
{
    Noted(MoveX(10, 1));
    const Tween bound = Tween::MoveY(box, 1, 1).BoundTo(box->WhileActive());
    Sequence::Create(&owner).Append(Tween::Scale(box, 2, 1)).AppendCallback(Note("sequence"));
    // The box is destroyed partway. Its own tween is killed without completing, but the sequence
    // belongs to the owner and still reaches its callback.
    Tween::Delay(&owner, 0.6f, [this] { Destroy(box->GetSceneObject()); });
    box->SetObjectActive(false);
    Advance(0.5);
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_FALSE(bound);
    Advance(1);
    EXPECT_THAT(notes, ElementsAre("kill", "sequence"));
}

TEST_F(TweenTest, LoopsAndClocks)
{
    const std::pair<LoopType, float> loops[] = {
        {LoopType::Restart, 1}, {LoopType::Yoyo, 3}, {LoopType::Incremental, 5}};
    for (const auto& [type, expected] : loops) {
        MoveX(4, 1).From(0).SetLoops(Forever, type);
        // A quarter into the second loop: Restart is at 1, Yoyo has come back from 4 to 3, and
        // Incremental adds 1 to the 4 already covered.
        Advance(1.25);
        EXPECT_NEAR(X(), expected, 1e-3) << EnumName(type);
        Tween::KillAll();
    }
    Time::SetScale(0);
    // The 4 is a speed here, in units a second. The time scale covers the delay too: 1.5 seconds
    // count as 3, less 1 of delay leaves 2, and 2 * 4 = 8.
    MoveX(30, 4).From(0).SpeedBased().Unscaled().SetTimeScale(2).SetDelay(1);
    Tween::MoveY(box, 1, 0.1f);
    Advance(1.5);
    EXPECT_NEAR(X(), 8, 1e-3);
    EXPECT_EQ(box->Position().y, 0);
}

TEST_F(TweenTest, ALongFrameSkipsNoCallbackOfALoopingSequence)
{
    const Sequence sequence = Sequence::Create(&owner)
                                  .AppendCallback(Note("a"))
                                  .Append(MoveX(1, 1).OnComplete(Note("moved")))
                                  .Join(Tween::MoveY(box, 1, 1).SetDelay(1))
                                  .AppendCallback(Note("c"))
                                  .InsertCallback(1.5f, Note("b"))
                                  .SetLoops(2);
    // The joined tween starts with the move and takes 1 of delay plus 1 of motion, so one loop
    // lasts 2.
    EXPECT_EQ(sequence.Duration(), 4);
    // One step now spans both loops, and each callback still has to come in order of its time.
    sequence.SetTimeScale(1000);
    Step();
    EXPECT_THAT(notes, ElementsAre("a", "moved", "b", "c", "a", "moved", "b", "c"));
    EXPECT_EQ(box->Position(), Vec3(1, 1, 0));
}

TEST_F(TweenTest, ASequenceRunsBackAndCanRestartItself)
{
    const Sequence sequence = Sequence::Create(&owner).Append(MoveX(4, 1)).Append(MoveX(10, 1)).Keep();
    Advance(2);
    // Played back from 2 for 1.5 seconds, the sequence stands at 0.5, halfway through its first
    // move, and later stops at its start.
    sequence.PlayBackwards();
    Advance(1.5);
    EXPECT_NEAR(X(), 2, 1e-3);
    Advance(1);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(sequence.IsPlaying());

    Tween again = MoveX(1, 1);
    // The restart comes from the tween's own completion, so the tween must not be released after
    // that callback. Half a second into the second run it is at 0.5.
    again.OnComplete(&owner, [&] { again.Restart(); });
    Advance(1.5);
    EXPECT_NEAR(X(), 0.5f, 1e-3);
}

TEST_F(TweenTest, TurnsTheShortWayOrAllTheWay)
{
    box->SetEuler({0, 350, 0});
    // From 350 to 30 the short way is 40 degrees, so halfway is 370, which reads as 10.
    Tween::Rotate(box, Vec3(0, 30, 0), 1).SetEase(Ease::Linear).Paused().Goto(0.5f);
    EXPECT_NEAR(box->Euler().y, 10, 0.01);
    // This one starts at the 10 left above and turns the full 720: an eighth is 90, which gives
    // 100.
    Tween::Rotate(box, Vec3(0, 730, 0), 1, RotateMode::Beyond360).SetEase(Ease::Linear).Paused().Goto(0.125f);
    EXPECT_NEAR(box->Euler().y, 100, 0.01);
}

TEST_F(TweenTest, PunchesAndShakesStayInReachAndComeBack)
{
    Tween::PunchScale(box, 0.5f, 1, 1);
    Tween::ShakePosition(box, Vec3(2, 0, 0), 1, 10, 0);
    Bounds reach;
    float largest = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        reach.Encapsulate(box->Position());
        largest = std::max(largest, box->LocalScale().x);
    }
    // The punch adds 0.5 to a scale of 1. The shake's strength is on x alone, so y must not move,
    // and both end exactly where they began.
    EXPECT_NEAR(largest, 1.5f, 0.01);
    EXPECT_NEAR(reach.extents.x, 1.7f, 0.3);
    EXPECT_EQ(reach.extents.y, 0);
    EXPECT_EQ(box->Position(), Vec3(0));
    EXPECT_EQ(box->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, JumpsAndPathsPassThroughTheirPoints)
{
    const auto expectAt = [this](Tween tween, float seconds, Vec3 point) {
        tween.SetEase(Ease::Linear).Goto(seconds);
        EXPECT_LT(Math::Distance(box->Position(), point), 0.02f) << box->Position().x << " " << box->Position().y;
        // Rewinding puts the box back at the origin, so each case starts from the same point.
        tween.Rewind();
    };
    expectAt(Tween::Jump(box, {4, 0, 0}, 3, 1, 1), 0.5f, {2, 3, 0});
    // Halfway goes by length, not by points: the path is 1 + 3 = 4 long, so 2 along it is the
    // corner plus 1 upwards.
    expectAt(Tween::Path(box, {{1, 0, 0}, {1, 3, 0}}, 1, {.type = PathType::Linear}), 0.5f, {1, 1, 0});
    expectAt(Tween::Path(box, {{2, 2, 0}, {4, 0, 0}}, 1), 0.5f, {2, 2, 0});
    // A cubic curve lists its end point first and then the two control points. At the middle x is
    // (3 * 0 + 3 * 4 + 4) / 8 = 2 and y is (3 * 4 + 3 * 4) / 8 = 3.
    expectAt(Tween::Path(box, {{4, 0, 0}, {0, 4, 0}, {4, 4, 0}}, 1, {.type = PathType::CubicBezier}), 0.5f, {2, 3, 0});
    expectAt(Tween::Path(box, {{2, 2, 0}, {4, 0, 0}}, 1), 1, {4, 0, 0});
}

TEST_F(TweenTest, AFailingSetterEndsOnlyItsOwnTween)
{
    ExpectError("broken");
    Tween::Value(&owner, 0, 1, 1, [](float) { throw std::runtime_error("broken"); });
    MoveX(1, 1);
    Advance(1);
    // The setter would fail again on each update, so a single message shows that its tween ended
    // at the first failure.
    EXPECT_EQ(Logged("broken"), 1);
    EXPECT_EQ(X(), 1);
}

} // namespace
