/*
 * Checks the framework's utilities in isolation, from number formatting and random draws to
 * tables, singletons, analytics, haptics and triggers. Plain tests cover pure calculations; those
 * that need frames, assets or log checks use the engine fixture. Assets and data files are
 * supplied as text before the code under test loads them, and expected errors are announced before
 * the call that raises them. Several helpers keep static state, so a test may restore it, wait for
 * it to expire or use a type of its own.
 */
#include "engine/content/Content.h"
#include "engine/content/Register.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebRequest.h"
#include "engine/text/Text.h"
#include "framework/analytics/KesAnalytics.h"
#include "framework/events/GameEvent.h"
#include "framework/singletons/ResetTasks.h"
#include "framework/singletons/ScriptableSingletonBase.h"
#include "framework/utilities/BuildInfo.h"
#include "framework/utilities/Helper.h"
#include "framework/utilities/InternetReachabilityService.h"
#include "framework/utilities/PersistedDictionary.h"
#include "framework/utilities/RandomNumber.h"
#include "framework/utilities/Timer.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "framework/utilities/VibrationController.h"
#include "tests/support/EngineTest.h"

#include <map>

using namespace Kestra;
using testing::ElementsAre;

namespace Charts {

// Two chart types exist because each gets its own static Instance from the template. The two
// singleton tests can then both start from an empty one, whichever runs first.
class TideChart : public ScriptableSingletonBase<TideChart> {
    ENGINE_TYPE(TideChart, Asset)
};
class StarChart : public ScriptableSingletonBase<StarChart> {
    ENGINE_TYPE(StarChart, Asset)
};
REGISTER(TideChart);
REGISTER(StarChart);

// Holds one table of each kind, so that loading from YAML is tested along with the rebuild.
class Tables : public Asset {
    ENGINE_TYPE(Tables, Asset)

public:
    PersistedDictionary<std::string, int> Words;
    WeightedDictionary<std::string> Weights;
};
REGISTER(Tables, Words, Weights);

} // namespace Charts

namespace {

using UtilityTest = EngineTest;

TEST(Helper, ShortNumbersAreCutAndNeverRoundedUp)
{
    // Digits past the limit are dropped, so 15999 stays below 16K. Trailing zeros go too:
    // 1'009'999 is cut to 1.00 and printed as "1M". More decimals than there are digits add no
    // padding, and negative numbers are left unshortened.
    const std::tuple<int64_t, int, std::string> cases[] = {
        {-5000, 2, "-5000"},  {999, 2, "999"},         {1000, 2, "1K"},          {1239, 2, "1.23K"},
        {15999, 2, "15.99K"}, {15999, 1, "15.9K"},     {15999, 0, "15K"},        {999'999, 2, "999.99K"},
        {1'009'999, 2, "1M"}, {1'010'000, 2, "1.01M"}, {1'000'999'999, 2, "1B"}, {2'500'000'000, 2, "2.5B"},
        {1234, 6, "1.234K"},
    };
    for (const auto& [number, decimals, text] : cases)
        EXPECT_EQ(Helper::GetRoundUpNumbersAsString(number, decimals), text);

    // This one rounds to one decimal, with halves going to the even digit: 1.05 becomes 1, while
    // 1.15 and 1.25 both become 1.2.
    const std::pair<int64_t, std::string> thousands[] = {{999, "999"}, {1050, "1K"}, {1150, "1.2K"}, {1250, "1.2K"}};
    for (const auto& [number, text] : thousands)
        EXPECT_EQ(Helper::ConvertValueToK(number), text);
}

TEST(Helper, RoundsToNiceNumbers)
{
    // The step grows with the size: 7 stays, two digits go to a multiple of 5, three digits to a
    // multiple of 10, and larger numbers keep three leading digits. Rounding may add a digit, as
    // 999 does on its way to 1000.
    const std::pair<int64_t, int64_t> cases[] = {{7, 7},      {57, 55},         {97, 95},        {455, 460},
                                                 {999, 1000}, {99950, 100'000}, {-12345, -12300}};
    for (const auto& [value, nice] : cases)
        EXPECT_EQ(Helper::RoundToNiceNumber(value, true), nice);
    EXPECT_EQ(Helper::RoundToNiceNumber(57, false), 57);

    // Halves go upwards for both signs: 99950 rises to 100'000 and -1255 rises to -1250, unlike
    // the multiples below.
    const std::pair<int64_t, int64_t> threeDigits[] = {
        {0, 0}, {999, 999}, {12345, 12300}, {99950, 100'000}, {-1255, -1250}};
    for (const auto& [value, kept] : threeDigits)
        EXPECT_EQ(Helper::RoundToMostSignificantDigits(value), kept) << value;

    // Halves go away from zero; a multiple below 1 changes nothing.
    const std::tuple<int64_t, int64_t, int64_t> multiples[] = {{25, 10, 30}, {-25, 10, -30}, {24, 10, 20}, {7, 0, 7}};
    for (const auto& [value, multiple, rounded] : multiples)
        EXPECT_EQ(Helper::RoundToNearestMultiple(value, multiple), rounded) << value << " by " << multiple;
}

TEST_F(UtilityTest, RandomDrawsKeepTheirOddsAndSurviveAnEmptyList)
{
    int never = 0, quarter = 0;
    for (int i = 0; i < 100'000; ++i) {
        never += RandomNumber::CheckProbability(0);
        quarter += RandomNumber::CheckProbability(0.25f);
    }
    // The counts lie one percentage point above the chance passed in: about 1000 of 100'000 draws
    // succeed for 0 and about 26'000 for 0.25. The margins are more than three standard deviations
    // wide, so chance failures are rare.
    EXPECT_NEAR(never, 1000, 150);
    EXPECT_NEAR(quarter, 26000, 500);
    // Asking for more than the list holds gives every element once, not repeats.
    EXPECT_THAT(RandomNumber::GetRandomElements(std::vector{1, 2, 3}, 9), testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_TRUE(RandomNumber::GetRandomElements(std::vector{1, 2, 3}, 0).empty());

    // The shared generator's state is compared before and after, which shows a draw even when the
    // list looks unchanged.
    const Random::State state = Random::GetState();
    std::vector<int> one{4};
    Helper::Shuffle(one);
    EXPECT_EQ(Random::GetState(), state) << "a single element draws nothing";
    ExpectError("empty list");
    // An empty list logs the error and gives the type's default value, 0 for int.
    EXPECT_EQ(RandomNumber::GetRandomElement(std::vector<int>()), 0);
}

TEST_F(UtilityTest, TablesAreRebuiltFromTheirListsInOrder)
{
    using Pairs = std::vector<std::pair<std::string, int>>;
    // The shorter list sets how many entries are read. A repeated key keeps its first place but
    // takes the last value, so a, a, b with 1, 2, 3 gives a = 2 and b = 3.
    const std::tuple<std::vector<std::string>, std::vector<int>, Pairs> cases[] = {
        {{"a", "b", "c"}, {1, 2}, {{"a", 1}, {"b", 2}}},
        {{"a"}, {1, 2}, {{"a", 1}}},
        {{"a", "a", "b"}, {1, 2, 3}, {{"a", 2}, {"b", 3}}},
    };
    for (const auto& [keys, values, entries] : cases) {
        // The stale entry has to vanish, which shows that a rebuild replaces the contents instead
        // of adding to them.
        PersistedDictionary<std::string, int> table{{"stale", 9}};
        table.keyData = keys;
        table.valueData = values;
        table.OnAfterDeserialize();
        EXPECT_EQ(Pairs(table.begin(), table.end()), entries);
    }

    // A missing reference stops the rebuild where it stands.
    const Ref<Charts::TideChart> tide = Assets::Create<Charts::TideChart>();
    const Ref<Charts::TideChart> later = Assets::Create<Charts::TideChart>();
    PersistedDictionary<Ref<Charts::TideChart>, int> charts;
    charts.keyData = {tide, nullptr, later};
    charts.valueData = {1, 2, 3};
    ExpectError("no key at index 1");
    charts.OnAfterDeserialize();
    // The third key is valid but comes after the gap, so it is dropped as well and one entry
    // remains.
    EXPECT_EQ(charts.size(), 1u);
    EXPECT_EQ(charts.ValueOr(tide), 1);

    Content::AddFile("Tables.yaml", "{asset: Tables, Words: [[a, 1], [a, 2], [b, 3]], Weights: {Low: 0, Lower: -5}}");
    const Ref<Charts::Tables> tables = Assets::Load<Charts::Tables>("Tables");
    EXPECT_EQ(Pairs(tables->Words.begin(), tables->Words.end()), (Pairs{{"a", 2}, {"b", 3}}));
    // Loading leaves the raw list as written, duplicates included; the table built from it has two
    // entries.
    EXPECT_THAT(tables->Words.keyData, ElementsAre("a", "a", "b"));
    // Weights below 1 are raised to 1, so both 0 and -5 load as 1.
    EXPECT_EQ(Pairs(tables->Weights.begin(), tables->Weights.end()), (Pairs{{"Low", 1}, {"Lower", 1}}));

    // The lower limit applies on saving too: a 0 set in code is written out as 1.
    tables->Weights["Low"] = 0;
    tables->Weights.OnBeforeSerialize();
    EXPECT_THAT(tables->Weights.valueData, ElementsAre(1, 1));
    // Saving rewrites the lists from the table, so the duplicate "a" disappears and 1, 2, 3
    // becomes 2, 3.
    tables->Words.OnBeforeSerialize();
    EXPECT_THAT(tables->Words.valueData, ElementsAre(2, 3));
}

TEST(WeightedDictionary, DrawsInProportionLightestFirst)
{
    // Equal weights keep their order, so with 1, 3 and 6 the rolls 0, 1-3 and 4-9 fall to A, B and C.
    WeightedDictionary<std::string> weights{{"C", 6}, {"A", 1}, {"B", 3}};
    std::map<std::string, int> drawn;
    for (int i = 0; i < 10'000; ++i)
        ++drawn[weights.GetRandom()];
    // Each margin is about five standard deviations (30 for A, 46 for B, 49 for C), tight enough
    // to tell the weights apart without random failures.
    EXPECT_NEAR(drawn["A"], 1000, 150);
    EXPECT_NEAR(drawn["B"], 3000, 250);
    EXPECT_NEAR(drawn["C"], 6000, 250);

    const Random::State state = Random::GetState();
    WeightedDictionary<std::string> single{{"Only", 4}};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(single.GetRandom(), "Only");
    EXPECT_EQ(Random::GetState(), state) << "its own generator, not the shared one";
}

TEST_F(UtilityTest, ATimerStaysRunOutUntilItIsReset)
{
    Timer timer(0.11f, 0);
    int waits = 0;
    for (int i = 0; i < 20; ++i) {
        Step();
        waits += timer.Wait();
    }
    // Wait is true while time is left, which covers six of the twenty steps. A timer that
    // restarted by itself would go on adding to the count.
    EXPECT_EQ(waits, 6);
    timer.Reset();
    EXPECT_TRUE(timer.Wait());
}

TEST_F(UtilityTest, ADynamicMoveEndsOnAMovingTarget)
{
    const Ref<Transform> coin = SceneObject::Create("Coin")->GetTransform();
    const Ref<Transform> crab = SceneObject::Create("Crab")->GetTransform();
    // The crab stops at 0.9 s, leaving the coin 0.1 s to settle. A move that fixed its goal at the
    // start would end where the crab began.
    Tween::Move(crab, {5, 0, 5}, 0.9f);
    Helper::DoMoveDynamic(coin, crab, 1);
    Advance(1);
    EXPECT_EQ(coin->Position(), Vec3(5, 0, 5));
}

TEST_F(UtilityTest, CountingLabelsEndOnTheirExactNumber)
{
    const Ref<Text> wide = InstantiateYaml("{rect: {size: [900, 100]}, Text: {}}")->GetComponent<Text>();
    const Ref<Text> small = InstantiateYaml("{rect: {size: [900, 100]}, Text: {}}")->GetComponent<Text>();
    std::string shownWhenDone;
    // Declared after the string its callback writes to, so the owner is destroyed first.
    Lifetime owner;
    // 123'456'789 is beyond the whole numbers a float holds exactly (2^24 = 16'777'216), so
    // counting in float could miss the last digits.
    Helper::AnimateNumberForText(wide, int64_t{0}, int64_t{123'456'789}, 1, false, "x", "!",
                                 {&owner, [&] { shownWhenDone = wide->GetText(); }});
    Helper::AnimateNumberForTextRoundUp(small, 0, 2000, 1, "+");
    Advance(0.5);
    EXPECT_THAT(small->GetText(), testing::MatchesRegex(R"(\+1\.[0-9]+K)"));
    Advance(1);
    // The text is captured inside the completion callback, so the exact final number has to be
    // written before the callback runs.
    EXPECT_EQ(shownWhenDone, "x123456789!");
    EXPECT_EQ(small->GetText(), "+2K");

    Helper::AnimateNumberForText(wide, int64_t{5}, int64_t{9}, 1);
    // The label goes away in mid-count. Nothing is asserted afterwards; the remaining time just
    // has to pass without the animation tripping over it.
    Destroy(wide->GetSceneObject());
    Advance(1.5);
}

TEST_F(UtilityTest, TheBuildInfoMarksWhatIsMissing)
{
    // Without a version file, the application's own version is used.
    EXPECT_EQ(BuildInfoLoader::GetCurrentPlatformInfo().version, Application::Version());
    Content::AddFile("version_info.json", R"({"android": {"build": "7"}})");
    // The file now exists but its entry has no version, so the gap is marked "?" and not filled
    // from the application. The earlier answer was not kept either, since the new file is seen at
    // once.
    EXPECT_EQ(BuildInfoLoader::GetCurrentPlatformInfo().version, "?");
    EXPECT_EQ(BuildInfoLoader::GetCurrentPlatformInfo().build, "7");
}

TEST_F(UtilityTest, ClearingAChannelKeepsItsTypedHandlers)
{
    Content::AddFile("Five.yaml", "{asset: GameEventInt, testValue: 5}");
    const Ref<GameEventInt> channel = Assets::Load<GameEventInt>("Five");
    int sum = 0;
    channel->Event.Subscribe(channel, [&](int value) { sum += value; });
    channel->Clear();
    // Raised through the base type, the event still sends the asset's own test value to the int
    // handler, which survived Clear.
    Ref<GameEvent>(channel)->TestRaise();
    EXPECT_EQ(sum, 5);
}

TEST_F(UtilityTest, AResetTaskIsListedOncePerNameAndAction)
{
    struct Wipe : Lifetime {
        void Coins() {}
        void Gems() {}
    } wipe;
    // The list is static, and the tasks added below point at a local object, so the old contents
    // are saved here and put back at the end.
    const std::vector<ResetTask> before = ResetTasksList::ResetTasks;
    const ResetTask coins({&wipe, &Wipe::Coins}, "Wallet");
    ResetTasksList::Register(coins);
    ResetTasksList::Register(coins);
    ResetTasksList::Register(ResetTask({&wipe, &Wipe::Coins}, "Wallet"));
    ResetTasksList::Register(ResetTask({&wipe, &Wipe::Gems}, "Wallet"));
    ResetTasksList::Register(ResetTask({&wipe, &Wipe::Gems}, "Purse"));
    // Of five registrations three are kept: Wallet with Coins, Wallet with Gems, and Purse with
    // Gems. A task built anew from the same name and action counts as the same one.
    EXPECT_EQ(ResetTasksList::ResetTasks.size(), before.size() + 3);
    EXPECT_TRUE(ResetTasksList::ResetTasks.back().Enabled);
    ResetTasksList::ResetTasks = before;
}

TEST_F(UtilityTest, TheLastEnabledAssetIsTheSingleton)
{
    using Charts::TideChart;
    EXPECT_FALSE(TideChart::Instance);
    const Ref<TideChart> first = Assets::Create<TideChart>("First");
    const Ref<TideChart> second = Assets::Create<TideChart>("Second");
    EXPECT_FALSE(TideChart::Instance) << "creating is not enabling";
    Assets::Enable(*first);
    Assets::Enable(*second);
    // The second asset replaces the first, and each of the two logs its own initialization.
    EXPECT_EQ(TideChart::Instance, second);
    EXPECT_EQ(Logged("Singleton Initialized : TideChart at Runtime"), 2);
}

TEST_F(UtilityTest, ASingletonFromResourcesIsTheFirstOneFound)
{
    using Charts::StarChart;
    // With no asset to find, the instance stays empty and nothing is reported.
    StarChart::InitializeSingletonFromResources();
    EXPECT_FALSE(StarChart::Instance);
    EXPECT_EQ(Logged("Multiple Singleton"), 0);

    // B is added before A, yet A is chosen below, so the order of adding does not decide which one
    // is first.
    Content::AddFile("charts/Singletons/B Chart.yaml", "{asset: StarChart}");
    Content::AddFile("charts/Singletons/A Chart.yaml", "{asset: StarChart}");
    ExpectError("Multiple Singleton asset of type Charts.StarChart found!");
    StarChart::InitializeSingletonFromResources();
    ASSERT_TRUE(StarChart::Instance);
    EXPECT_EQ(StarChart::Instance->Name(), "A Chart");
}

TEST_F(UtilityTest, DesignEventsReachOnlyThePresentAdapters)
{
    KesAnalytics::AddAdapter(std::make_shared<DebugAnalyticsAdapter>());
    KesAnalytics::ClearAllAdapters();
    // Sent while no adapter is present, so it is dropped and not held for the next one; the total
    // of one event below depends on that.
    KesAnalytics::TrackDesignEvents("Lost");
    KesAnalytics::AddAdapter(std::make_shared<DebugAnalyticsAdapter>());
    KesAnalytics::TrackDesignEvents("Kill", 2.5f);
    EXPECT_EQ(Logged("Debug Analytics Initialized"), 2);
    EXPECT_EQ(Logged("DesignEvent: "), 1);
    EXPECT_EQ(Logged("DesignEvent: Kill: 2.5"), 1);

    // The device's culture writes the value, whatever language the player picked.
    Settings::Set("device.language", "de-DE");
    KesAnalytics::TrackDesignEvents("Kill", 2.5f);
    EXPECT_EQ(Logged("DesignEvent: Kill: 2,5"), 1);

    KesAnalytics::AddAdapter(nullptr);
    KesAnalytics::TrackDesignEvents("Empty");
    EXPECT_EQ(Logged("DesignEvent: Empty"), 1) << "an empty entry is kept and skipped";
}

TEST_F(UtilityTest, ReachabilityFollowsOnePingAtATime)
{
    InstantiateYaml("InternetReachabilityService: {}");
    Advance(1);
    EXPECT_TRUE(InternetReachabilityService::IsInternetReachable());

    // The reply would take 4 s, but the service reports failure within 3.5 s. The second request
    // joins the check already under way, which is why there is one error and not two.
    Settings::Set("network.delay", 4);
    InternetReachabilityService::CheckConnection();
    InternetReachabilityService::CheckConnection();
    Advance(3.5);
    EXPECT_FALSE(InternetReachabilityService::IsInternetReachable());
    EXPECT_EQ(Logged("NetworkError: "), 1);

    // A check that ends with its component leaves the next one free to run.
    Settings::Set("network.delay", 0);
    InternetReachabilityService::CheckConnection();
    // Switching the object off interrupts the check just begun. If that left the service marked as
    // busy, the new component could not start its own and the result would stay unreachable.
    InternetReachabilityService::Instance->GetSceneObject()->SetActive(false);
    Advance(1);
    InstantiateYaml("InternetReachabilityService: {}");
    Advance(1);
    EXPECT_TRUE(InternetReachabilityService::IsInternetReachable());
}

TEST_F(UtilityTest, ImpactsAreRateLimitedAndAForcedOneLeavesTheWindowAlone)
{
    std::vector<Haptic> played;
    Lifetime owner;
    Haptics::OnPlayed.Subscribe(&owner, [&](Haptic haptic) { played.push_back(haptic); });
    // The time of the last impact may outlive a test, so a second passes first to clear its
    // window.
    Advance(1);
    VibrationController::PlayLightTrigger();
    Step(4);
    // Four steps after the first impact this one is still inside the window and is dropped, while
    // the forced impact and the selection after it get through.
    VibrationController::PlayLightTrigger();
    VibrationController::PlayMediumTrigger(true);
    VibrationController::PlaySelection();
    Step(4);
    // Eight steps after the light impact the window is over. Had the forced one restarted it, this
    // would be four steps in and dropped like the second light one.
    VibrationController::PlayHeavyTrigger();
    EXPECT_THAT(played, ElementsAre(Haptic::Light, Haptic::Medium, Haptic::Selection, Haptic::Heavy));
}

TEST_F(UtilityTest, ABillboardFindsACameraThatComesLater)
{
    const Ref<Transform> full = InstantiateYaml("{position: [4, 0, 0], BillboardFacing: {}}")->GetTransform();
    const Ref<Transform> pitched =
        InstantiateYaml("{position: [4, 0, 0], BillboardFacing: {m_PitchOnly: true}}")->GetTransform();
    // A step without any camera, which the billboards have to survive before one appears.
    Step();
    const Ref<SceneObject> camera = InstantiateYaml("{position: [0, 3, -4], Camera: {}}");
    Step();
    // Forward points from the camera through the board: (4, 0, 0) - (0, 3, -4) = (4, -3, 4). Pitch
    // alone ignores x, leaving (0, -3, 4) / 5 = (0, -0.6, 0.8).
    EXPECT_LT(Math::Distance(full->Forward(), Math::Normalize(Vec3(4, -3, 4))), 1e-4);
    EXPECT_LT(Math::Distance(pitched->Forward(), Vec3(0, -0.6f, 0.8f)), 1e-4);

    // When that camera goes with its scene, the next one is found.
    Destroy(camera);
    Step();
    InstantiateYaml("{position: [4, 0, -4], Camera: {}}");
    Step(3);
    EXPECT_LT(Math::Distance(full->Forward(), Vec3(0, 0, 1)), 1e-4);
}

TEST_F(UtilityTest, TheExitCheckSeesOneLeaveAsAnotherEnters)
{
    const auto launcher =
        InstantiateYaml(
            "{SphereCollider: {radius: 2, trigger: true}, TriggerEventLauncher: {m_UseAdvanceCheckForExit: true}}")
            ->GetComponent<TriggerEventLauncher>();
    std::vector<std::string> seen;
    const auto note = [&](std::string sign) {
        // The sign is captured by value because the parameter is gone once the handler is
        // returned; seen is captured by reference and outlives the calls.
        return [&seen, sign](Ref<SceneObject>, Ref<Collider> other) { seen.push_back(sign + other->Name()); };
    };
    launcher->OnTriggerEnterEvent.Subscribe(launcher, note("+"));
    launcher->OnTriggerExitEvent.Subscribe(launcher, note("-"));

    const Ref<SceneObject> first = InstantiateYaml("{name: A, SphereCollider: {}}");
    Step(5);
    // A is switched off where it stands instead of moving out, and its exit is reported after B's
    // entry.
    first->SetActive(false);
    const Ref<SceneObject> second = InstantiateYaml("{name: B, SphereCollider: {}}");
    Step(5);
    // The reset makes the launcher forget B while B is still inside. B is then reported as
    // entering a second time, with no exit in between.
    launcher->ResetSelfColliders();
    Step(5);
    second->GetTransform()->SetPosition({9, 0, 0});
    Step(5);
    EXPECT_THAT(seen, ElementsAre("+A", "+B", "-A", "+B", "-B"));
}

} // namespace
