/*
 * Checks small SDK helpers one at a time: class loggers, coroutine waits, the main-thread job
 * queue, the singleton helper, text and number parsing, shuffling, prefab loading, followers and
 * frame statistics. The tests drive the engine clock themselves with Step and Advance, so whether
 * a result needs no frame, one frame or several is part of what they assert. Several pin the
 * answer for empty, null or malformed input as firmly as the normal one.
 */
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "sdk/util/BehaviourHelper.h"
#include "sdk/util/CollectionExtensions.h"
#include "sdk/util/CoroutineUtil.h"
#include "sdk/util/CoroutineWaiter.h"
#include "sdk/util/FrameHelper.h"
#include "sdk/util/LogClassPrinter.h"
#include "sdk/util/MainThreadJobQueue.h"
#include "sdk/util/MathUtil.h"
#include "sdk/util/ObjectUtil.h"
#include "sdk/util/StringExtensions.h"
#include "tests/support/EngineTest.h"

#include <thread>

using namespace Orvanta;
using testing::ElementsAre;

namespace {

using SdkUtilities = EngineTest;

TEST_F(SdkUtilities, LogLinesCarryClassFunctionAndMarker)
{
    std::vector<std::string> lines;
    const int listener = Log::AddListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    AllowError("[Orvanta.Ads.Show] lost");
    LogClassPrinter printer("Ads", "#55aacc");
    const FuncLogPrinter& log = printer.GetFuncPrinter("Show");
    // Asking for "Hide" adds a second printer after log was taken. The next check then proves that
    // the earlier reference still names the printer for "Show", so callers may keep such
    // references.
    EXPECT_EQ(&printer.GetFuncPrinter("Hide"), &printer.GetFuncPrinter("Hide"));
    EXPECT_EQ(&log, &printer.GetFuncPrinter("Show"));
    // The braces must come out unchanged, so the message may not be treated as a format string.
    log.Begin("placement: {x}");
    log.Call("Load", "x");
    log.Warning("late");
    // An empty text also drops the separator: the line ends at PROC, without " | ".
    log.Proc("");
    log.End();
    log.Error("lost");
    // With no class printer behind it, the function printer stays silent even for an error. The
    // exact list of six lines below would show a seventh.
    FuncLogPrinter(nullptr, "Orphan").Error("unheard");
    Log::RemoveListener(listener);
    EXPECT_THAT(lines, ElementsAre("[Orvanta.Ads.Show] BEGIN | placement: {x}", "[Orvanta.Ads.Show] CALL | Load | x",
                                   "[Orvanta.Ads.Show] late", "[Orvanta.Ads.Show] PROC", "[Orvanta.Ads.Show] END",
                                   "[Orvanta.Ads.Show] lost"));
    EXPECT_EQ(Logged(LogLevel::Error, "[Orvanta.Ads.Show] lost"), 1);
    EXPECT_EQ(LogClassPrinter("Ads", "55aacc").ColorHex, "#55aacc");
}

TEST_F(SdkUtilities, WaitsThatAreOverCostNoFrame)
{
    // A wait that is already over finishes inside Start, so no Step comes before the check. A null
    // condition counts as met.
    EXPECT_FALSE(Routines::Start(Owner::Process(), CoroutineUtil::WaitForSeconds(0)).IsRunning());
    EXPECT_FALSE(Routines::Start(Owner::Process(), CoroutineUtil::WaitUntil(nullptr)).IsRunning());
    CoroutineWaiter waiter;
    // Signals do not add up: the first Wait uses up both, and the second Wait below has to be
    // signalled again.
    waiter.Signal();
    waiter.Signal();
    EXPECT_FALSE(Routines::Start(&waiter, waiter.Wait()).IsRunning());

    const RoutineHandle second = Routines::Start(&waiter, waiter.Wait());
    const RoutineHandle timed = Routines::Start(&waiter, CoroutineUtil::WaitForSeconds(0.5));
    // Both waits must outlast a full second at scale zero. The timed one needs only 0.5, so it
    // would have ended here if it counted unscaled time.
    Time::SetScale(0);
    Advance(1);
    EXPECT_TRUE(second.IsRunning() && timed.IsRunning());
    Time::SetScale(1);
    waiter.Signal();
    Advance(0.6);
    EXPECT_FALSE(second.IsRunning() || timed.IsRunning());
}

TEST_F(SdkUtilities, JobsRunInOrderAndAFailureDefersTheRest)
{
    // Creates the queue on the main thread before the worker thread enqueues into it.
    MainThreadJobQueue::Instance();
    std::string ran;
    // Joining before the first Step means the four calls are already made when jobs run, so the
    // order is fixed and ran is never touched by two threads at once.
    std::thread([&] {
        MainThreadJobQueue::Enqueue([&] { ran += 'a'; });
        MainThreadJobQueue::Enqueue([] { throw std::runtime_error("bad job"); });
        MainThreadJobQueue::Enqueue(nullptr);
        MainThreadJobQueue::Enqueue([&] { MainThreadJobQueue::Enqueue([&] { ran += 'b'; }); });
    }).join();
    // The first Step runs 'a' and stops at the throwing job. The second passes over the null job
    // and runs the last one, whose nested job still runs in that same Step, giving "ab".
    ExpectError("bad job");
    Step();
    EXPECT_EQ(ran, "a");
    Step();
    EXPECT_EQ(ran, "ab");
}

TEST_F(SdkUtilities, TheHelperIsSingleAndIsNotMadeWhileQuitting)
{
    const auto helper = CountryUtil::BehaviourHelper::Instance();
    // A second helper built from data does not replace the first: after one Step its reference
    // reads as null.
    const Ref<SceneObject> second = InstantiateYaml("BehaviourHelper: {}");
    Step();
    EXPECT_TRUE(helper && !second);
    Destroy(helper->GetSceneObject());
    Step();
    const auto replacement = CountryUtil::BehaviourHelper::Instance();
    EXPECT_TRUE(replacement && replacement != helper) << "a destroyed helper is replaced";
    // From here on Instance returns null, although a replacement was obtained just before.
    Loop::Quit();
    EXPECT_FALSE(CountryUtil::BehaviourHelper::Instance());
}

TEST_F(SdkUtilities, TextsAndRanges)
{
    using namespace CollectionExtensions;
    // Spaces and a leading plus are accepted. "2.5" is no whole number and gives 0 rather than a
    // truncated 2, and a comma is neither a decimal point nor skipped, so "1,5" gives 0 both ways.
    for (const auto& [text, whole, real] :
         {std::tuple{" -7 ", -7, -7.0f}, {"+2", 2, 2}, {"2.5", 0, 2.5f}, {"1,5", 0, 0}}) {
        EXPECT_EQ(IntValue(text), whole) << text;
        EXPECT_EQ(FloatValue(text), real) << text;
    }
    for (const auto& [text, real] : {std::pair{"+2.5", 2.5}, {" 1e3 ", 1000.0}, {"1,5", -1.0}, {"", -1.0}})
        EXPECT_EQ(DoubleValue(text, -1), real) << text;
    EXPECT_THAT(ToStringList("a,,b", ','), ElementsAre("a", "", "b"));
    EXPECT_THAT(ToStringList("null", ','), ElementsAre());
    // An empty range counts as fully covered and gives 1 instead of dividing by zero.
    EXPECT_EQ(MathUtil::Calc_Percent_Between_A_and_B(5, 5, 5), 1);
    // 12 lies beyond the range 0 to 10, so the fraction is held at 1 and the result at 7;
    // unclamped it would be 3 + 1.2 * 4 = 7.8.
    EXPECT_EQ(MathUtil::Lerp_Percent_Between_A_and_B(0, 10, 12, 3, 7), 7);

    using namespace StringExtensions;
    const DateTime time = DateTime::FromDate(2024, 3, 5, 7, 8, 9);
    EXPECT_EQ(DateTimeToString(time), "2024/03/05 07:08:09");
    EXPECT_EQ(ToDateTime("2024/03/05 07:08:09", DateTimeFormat), time);
    // Parsing is strict: other separators, missing leading zeros and a 29 February outside a leap
    // year give the default DateTime, as empty text does.
    for (const char* text : {"", "2024-03-05 07:08:09", "2024/3/5 07:08:09", "2023/02/29 07:08:09"})
        EXPECT_EQ(ToDateTime(text, DateTimeFormat), DateTime()) << text;
}

TEST_F(SdkUtilities, ShufflingLeavesTheGamesStreamAlone)
{
    // Taken before any shuffle and compared at the end, so a shuffle that draws from the shared
    // random stream fails the test.
    const Random::State stream = Random::GetState();
    std::vector<int> two{1, 2}, five{1, 2, 3, 4, 5}, again = five;
    CollectionExtensions::ShuffleIntArray(two);
    CollectionExtensions::Shuffle(five, 4);
    Step();
    // The same second argument must give the same order a frame later, so the result may not
    // depend on time.
    CollectionExtensions::Shuffle(again, 4);
    EXPECT_THAT(two, ElementsAre(2, 1));
    EXPECT_THAT(five, testing::UnorderedElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(five, again);
    EXPECT_TRUE(Random::GetState() == stream);
}

TEST_F(SdkUtilities, InstantiatingReportsAMissingComponent)
{
    const Ref<Transform> parent = InstantiateYaml("position: [5, 0, 0]")->GetTransform();
    EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<Transform>("no such prefab", parent));
    ExpectError("해당 컴포넌트를 찾을 수 없습니다. type: MainThreadJobQueue");
    EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<MainThreadJobQueue>("surf_ambience", parent));
    // The call returns null for the missing component, yet the instantiated object stays under the
    // parent, at the parent's position.
    EXPECT_EQ(parent->Child(0)->Position(), Vec3(5, 0, 0));
}

TEST_F(SdkUtilities, FollowersAppearAFrameLateAndHideAtOnce)
{
    const Ref<SceneObject> top =
        InstantiateYaml("{VisibleFollower: {_followers: [Tail]}, children: [{name: Tail, active: false}]}");
    const Ref<SceneObject> tail = top->GetTransform()->Child(0)->GetSceneObject();
    EXPECT_FALSE(tail->IsActiveSelf());
    Step();
    EXPECT_TRUE(tail->IsActiveSelf());
    top->SetActive(false);
    // No Step comes between, so hiding happens within SetActive. The child's own flag is read,
    // which an inactive parent alone would not clear.
    EXPECT_FALSE(tail->IsActiveSelf());
}

TEST_F(SdkUtilities, FrameStatisticsAverageOnlyWithAWindow)
{
    const auto line = std::make_shared<ScreenLogPrinter::PrinterHandler>("Frame");
    FrameHelper::_printer = line;
    FrameHelper::_useAvg = true;
    const Ref<SceneObject> windowless = InstantiateYaml("FrameHelper._Comp: {}");
    Step(3);
    // Averaging is on, but no window length has been set yet, so the line falls back to the
    // current rate.
    EXPECT_EQ(line->Log, "MIN: 60,  MAX: 60,  FPS: 60");
    windowless->SetActive(false);

    std::vector<int> averages;
    FrameHelper::OnChangeFrameAction.Subscribe(windowless,
                                               [&](float fps) { averages.push_back(Numbers::RoundToInt(fps)); });
    FrameHelper::_avgCount = 2;
    InstantiateYaml("FrameHelper._Comp: {}");
    Step(4);
    // One step of 0.05 seconds is 20 frames per second. With a window of two the average is (60 +
    // 20) / 2 = 40, a mean of rates; the steady steps at 60 before it are not reported.
    Loop::Step(0.05);
    EXPECT_EQ(line->Log, "MIN: 20,  MAX: 60,  AVG: 40");
    EXPECT_THAT(averages, ElementsAre(40));
}

} // namespace
