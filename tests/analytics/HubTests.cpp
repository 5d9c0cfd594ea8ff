#include "analytics/sdk/AbConfigHelper.h"
#include "analytics/sdk/AnalyticsManager.h"
#include "analytics/sdk/AttributionEventHelper.h"
#include "analytics/sdk/DeviceInfo.h"
#include "analytics/sdk/SessionTimeTracker.h"
#include "analytics/sdk/TokenTrackerEvents.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/text/Localization.h"
#include "sdk/core/App.h"
#include "sdk/core/BuildSetting.h"
#include "sdk/core/FileSaveUtil.h"
#include "sdk/core/User.h"
#include "sdk/statics/DataBase.h"
#include "services/ads/AdServices.h"
#include "tests/analytics/Recorded.h"
#include "tests/support/EngineTest.h"

namespace Orvanta {
namespace {

using namespace Services;
using testing::ElementsAre;

// Gives each test the hub together with the little of the app it needs: an object that hosts the
// suite's queue and a flag saying that the backend is ready.
class Hub : public EngineTest {
protected:
    Hub()
    {
        // Only as the host of the suite's queue: disabled, it starts nothing.
        InstantiateYaml("Orvanta.Core.App: {enabled: false}");
        // Set by hand, because the disabled App does not go through the start-up that would
        // otherwise set it.
        App::IsInitedBackend = true;
    }

    // Builds a paid impression that passes the revenue check by default. A test that wants it
    // refused passes a revenue of 0 or a unit that the build settings do not list.
    static AdRevenuePaidInfo Impression(EAdType adType, std::string unit, double revenue = 0.01)
    {
        return {.AdType = adType, .NetworkName = "NET", .AdUnitId = std::move(unit), .Revenue = revenue};
    }

    // Finds the latest record by its kind of call, such as "dimension01", where LastEvent goes by
    // an event's name. Without a match the result is a null Json.
    static Json LastCall(const StandIn& service, std::string_view call)
    {
        Json last;
        for (const Json& record : service.Records())
            if (record["call"].AsString() == call)
                last = record;
        return last;
    }

    AnalyticsManager& hub = AnalyticsManager::Instance();
};

TEST_F(Hub, AFunnelStepIsDroppedBeforeInitAndSentOnceAfterIt)
{
    // Remembers the sender in place before Init, so that the test can tell that the first Init
    // swapped it for another.
    const IFunnelEventSender* const idle = &hub.FunnelEvent();
    // This step is dropped, not queued, and not marked as sent either: the same step still goes
    // out after Init.
    hub.FunnelEvent().Send("funnel", "step_1", "open");
    EXPECT_THAT(EventNames(DesignEvents::Backend), testing::IsEmpty());
    std::vector<const IFunnelEventSender*> made;
    // Each round initialises and sends the same step again. The second round must change neither
    // the sender nor the records.
    for (int round = 0; round < 2; ++round) {
        hub.Init();
        made.push_back(&hub.FunnelEvent());
        hub.FunnelEvent().Send("funnel", "step_1", "open");
        Step();
    }
    // A second Init keeps the senders that the first one made.
    EXPECT_NE(made[0], idle);
    EXPECT_EQ(made[1], made[0]);
    // The services order the parts alike but join them differently: the design events use colons
    // and the test groups underscores, both with the step's number last.
    EXPECT_THAT(EventNames(DesignEvents::Backend), ElementsAre("funnel:open:step_1"));
    EXPECT_THAT(EventNames(TestGroups::Backend), ElementsAre("funnel_open_step_1"));
    // The attribution service gets no funnel step, and its two start-up events appear once
    // although Init ran twice.
    EXPECT_THAT(EventNames(Attribution::Backend), ElementsAre("app_first_open", "last_session_time"));
}

TEST_F(Hub, TheDesignServiceHearsEveryImpressionTheMediationServiceReportsOnce)
{
    hub.Init();
    // A second subscription would record both impressions twice and give 4 instead of 2.
    hub.Init();
    Mediation::EventsOf(Mediation::Format::Interstitial).RevenuePaid.Raise({.NetworkName = "NET", .Revenue = 0.02});
    Mediation::EventsOf(Mediation::Format::Banner).RevenuePaid.Raise({.NetworkName = "NET", .Revenue = 0.001});
    // Counts only records of the network raised above, so that other calls to the design service
    // do not matter.
    const auto impressions = std::ranges::count_if(DesignEvents::Backend.Records(), [](const Json& record) {
        return record["call"].AsString() == "impression" && record["network"].AsString() == "NET";
    });
    EXPECT_EQ(impressions, 2);
}

TEST_F(Hub, ARewardedImpressionReachesEveryServiceAndTheSuitePacesItsEvents)
{
    hub.Init();
    // Neither record is accepted, the first for its revenue of 0 and the second for its unknown
    // unit, so the impression count stays at 0.
    hub.AdEvent().RevenuePaid(Impression(EAdType::RewardedVideo, BuildSetting::REWARDED_AD_ID(), 0));
    hub.AdEvent().RevenuePaid(Impression(EAdType::RewardedVideo, "unlisted"));
    EXPECT_EQ(User::AdImpressionCount(), 0);

    // The call itself already sends one "ad_rv" to the test groups; the paid impression after it
    // sends the second one expected below.
    hub.AdEvent().CallAd(EAdType::RewardedVideo, "Revive");
    hub.AdEvent().RevenuePaid(Impression(EAdType::RewardedVideo, BuildSetting::REWARDED_AD_ID()));
    EXPECT_EQ(LastEvent(AnalyticsSuite::Backend, "ad_rewarded").Get("parameters")["is_first"].AsInt(), 1);
    // The suite's queue runs on scaled time. With the scale at 0 a whole second passes and nothing
    // follows "ad_rewarded", which went out at once.
    Time::SetScale(0);
    Advance(1);
    EXPECT_THAT(EventNames(AnalyticsSuite::Backend), ElementsAre("ad_rewarded"));
    Time::SetScale(1);
    // With time running again, 0.45 s are enough for both waiting impression events, in the order
    // they were queued.
    Advance(0.45);

    EXPECT_THAT(EventNames(AnalyticsSuite::Backend),
                ElementsAre("ad_rewarded", "ad_impression", "ad_impression_import"));
    EXPECT_THAT(EventNames(TestGroups::Backend), ElementsAre("ad_rv", "ad_rv"));
    EXPECT_THAT(EventNames(DesignEvents::Backend), ElementsAre(testing::StartsWith("AdsInvImp:reward_video:")));
    // The accepted record is the first rewarded video, and 1 is a target count for that kind.
    EXPECT_THAT(EventNames(Attribution::Backend), testing::Contains("AdImpression_RewardedVideo_1"));
}

TEST_F(Hub, EachAdKindIsCountedAndReportedByTheServicesThatTakeIt)
{
    hub.Init();
    // Counts a service's records of one kind of call, because revenue records are not events and
    // EventNames leaves them out.
    const auto calls = [](const StandIn& service, std::string_view call) {
        return std::ranges::count_if(service.Records(),
                                     [&](const Json& record) { return record["call"].AsString() == call; });
    };
    // Counts so far, after each record.
    const struct {
        EAdType kind;
        std::string unit;
        int impressions, interstitials, testGroupRevenue, designEvents;
    } cases[] = {
        {EAdType::Interstitial, "unlisted", 0, 0, 0, 0},
        {EAdType::Native, "unlisted", 1, 0, 0, 0},
        {EAdType::Banner, BuildSetting::BANNER_AD_ID(), 2, 0, 1, 1},
        {EAdType::AppOpen, BuildSetting::APPOPEN_AD_ID(), 3, 0, 1, 1},
        {EAdType::Interstitial, BuildSetting::INTERSTITIAL_AD_ID(), 4, 1, 2, 2},
    };
    int heard = 0;
    // Declared after the counter and therefore destroyed before it, which matters because the
    // callback writes to the counter by reference.
    Lifetime listener;
    AnalyticsManager::OnAdRevenuePaid.Subscribe(&listener, [&](const AdRevenuePaidInfo&) { ++heard; });
    for (const auto& [kind, unit, impressions, interstitials, testGroupRevenue, designEvents] : cases) {
        hub.AdEvent().RevenuePaid(Impression(kind, unit));
        SCOPED_TRACE(EnumName(kind) + " " + unit);
        EXPECT_EQ(User::AdImpressionCount(), impressions);
        EXPECT_EQ(User::IsImpressionCount(), interstitials);
        // The listener has to be called exactly as often as the user's count rises, so a refused
        // record must not reach it.
        EXPECT_EQ(heard, impressions) << "only an accepted record is announced";
        EXPECT_EQ(calls(TestGroups::Backend, "adRevenue"), testGroupRevenue);
        EXPECT_EQ(std::ssize(EventNames(DesignEvents::Backend)), designEvents);
        EXPECT_EQ(calls(Attribution::Backend, "adRevenue"), impressions) << "attribution logs every kind";
    }
    EXPECT_THAT(EventNames(TestGroups::Backend), ElementsAre("ad_is")) << "no banner event";
    EXPECT_THAT(EventNames(DesignEvents::Backend),
                ElementsAre("AdsInvImp:banner:" + BuildSetting::BANNER_AD_ID() + ":NET",
                            "AdsInvImp:interstitial:" + BuildSetting::INTERSTITIAL_AD_ID() + ":NET"));
    EXPECT_THAT(EventNames(Attribution::Backend), testing::Not(testing::Contains(testing::StartsWith("AdImpression_"))))
        << "no count has reached a target yet";
}

TEST_F(Hub, OnlyATargetCountOfItsOwnStyleSendsAnImpressionMilestoneOnce)
{
    using enum ESpecificValueStyle;
    // The rows build on each other, and nullptr means that nothing is sent. A count of 5 is a
    // target for interstitials but not for all ads together, and the second interstitial row with
    // 5 stays silent because that milestone has already gone out.
    const struct {
        ESpecificValueStyle style;
        int value;
        const char* sent;
    } cases[] = {
        {AdImpression_RewardedVideo, 1, "AdImpression_RewardedVideo_1"},
        {AdImpression_All, 1, nullptr},
        {AdImpression_Interstitial, 5, "AdImpression_Interstitial_5"},
        {AdImpression_Interstitial, 5, nullptr},
        {AdImpression_All, 5, nullptr},
        {AdImpression_All, 100, "AdImpression_All_100"},
        {AdImpression_RewardedVideo, 110, nullptr},
        {AdImpression_Banner, 10, nullptr},
    };
    std::vector<std::string> expected;
    for (const auto& [style, value, sent] : cases) {
        AttributionEventHelper::TrySendAdImpressionWithToken(style, value);
        if (sent)
            expected.push_back(sent);
        // Compares the whole list after every row, so an event too many is reported at the row
        // that caused it.
        EXPECT_EQ(EventNames(Attribution::Backend), expected) << EnumName(style) << " " << value;
    }
}

TEST_F(Hub, TheTestStatusAndExtraParametersTakeEffectWithTheNextEvent)
{
    hub.Init();
    hub.InitAnalyticsUserProperties();
    for (const Json& record : AnalyticsSuite::Backend.Records())
        EXPECT_NE(record["name"].AsString(), "ab_config") << "no property while there is no test";
    hub.SetABStatus("exp", "B");
    // The later group of the same test replaces the earlier one, giving "exp_C" and not a list of
    // both.
    hub.SetABStatus("exp", "C");
    EXPECT_EQ(hub.ABTestConfig, "exp_C");
    hub.MeaningfulEvent().Send("refresh");
    // Looks through all records instead of the last one, since the refreshed property need not be
    // the latest thing the suite received.
    bool refreshed = false;
    for (const Json& record : AnalyticsSuite::Backend.Records())
        refreshed |= record["name"].AsString() == "ab_config" && record["value"].AsString() == "exp_C";
    EXPECT_TRUE(refreshed) << "the next event refreshes the properties";
    // An empty group is accepted as a value and must not bring back an older one.
    hub.SetTestGroup("");
    EXPECT_EQ(hub.TestGroup, "");

    hub.SetExParamFunc("group", [] { return "G"; });
    // A function without a name is ignored, so "lost" must not turn up in any event.
    hub.SetExParamFunc("", [] { return "lost"; });
    // An exception from such a function costs only its own parameter: "first" is still sent, with
    // "group" and without "broken".
    hub.SetExParamFunc("broken", []() -> std::string { throw std::runtime_error("no group"); });
    hub.VerboseEvent().Send("first");
    // Passing null removes the function, which is why "second" no longer has a group.
    hub.SetExParamFunc("group", nullptr);
    hub.VerboseEvent().Send("second");
    const auto sent = [](const char* name) { return LastEvent(TestGroups::Backend, name).Get("parameters").Dump(); };
    EXPECT_EQ(sent("first"), R"({"ab_status":"on","ab_config":"exp_C","group":"G"})");
    EXPECT_EQ(sent("second"), R"({"ab_status":"on","ab_config":"exp_C"})");
}

TEST_F(Hub, AStepIsKeyedByItsWholeNameAndACalledAdReachesOnlyTheTestGroupService)
{
    hub.Init();
    hub.FunnelEvent().Send("funnel", "step_3", "tutorial_end");
    hub.FunnelEvent().Send("funnel", "step_3", "tutorial_end");
    // The number is the same but the name differs, so this counts as a new step. Had the key been
    // "funnel:step_3" alone, it would have been swallowed.
    hub.FunnelEvent().Send("funnel", "step_3", "other");
    EXPECT_TRUE(Preferences::HasKey("funnel:step_3:tutorial_end"));
    EXPECT_THAT(EventNames(TestGroups::Backend), ElementsAre("funnel_tutorial_end_step_3", "funnel_other_step_3"));

    hub.AdEvent().CallAd(EAdType::Interstitial, "Chest");
    // Blocks the placement for the one call below. The map is static and would go on filtering in
    // later tests, so it is cleared straight afterwards.
    RVPlacementFilter::_overrideMap["Revive"] = false;
    hub.AdEvent().CallAd(EAdType::RewardedVideo, "Revive");
    RVPlacementFilter::_overrideMap.clear();
    hub.AdEvent().CallAd(EAdType::Banner, "Bottom");
    EXPECT_EQ(LastEvent(TestGroups::Backend, "ad_is").Get("parameters").Dump(),
              R"({"action":"call","placement":"Chest"})");
    EXPECT_THAT(EventNames(TestGroups::Backend),
                ElementsAre("funnel_tutorial_end_step_3", "funnel_other_step_3", "ad_is"))
        << "a filtered placement and a banner send nothing";

    // The caller's own status stays; numbers go after the texts.
    AnalyticsParamSet parameters;
    // The hub adds its own "ab_status" to a verbose event only if the key is not there yet, so
    // "mine" is not overwritten by "off".
    parameters.StringParamList.Add("ab_status", "mine");
    parameters.LongParamList.Add("count", 3);
    hub.VerboseEvent().Send("verbose", &parameters.StringParamList, &parameters.LongParamList);
    EXPECT_EQ(LastEvent(TestGroups::Backend, "verbose").Get("parameters").Dump(),
              R"({"ab_status":"mine","count":"3"})");
}

// With no version stored, Init takes the installation for a new one and stores the current version
// under "C_V".
TEST_F(Hub, TheInstalledVersionIsANewCohort)
{
    hub.Init();
    EXPECT_EQ(LastCall(DesignEvents::Backend, "dimension01")["name"].AsString(), "NEW");
    EXPECT_EQ(Preferences::GetString("C_V"), Application::Version());
}

TEST_F(Hub, AnUpdatedInstallationIsAnOldCohortForGood)
{
    // Stands for an installation that began with an earlier version. Init must leave this value
    // alone: if it stored the current version instead, the next launch would take the player for a
    // new one.
    Preferences::SetString("C_V", "0.0.1");
    hub.Init();
    EXPECT_EQ(LastCall(DesignEvents::Backend, "dimension01")["name"].AsString(), "OLD");
    EXPECT_EQ(Preferences::GetString("C_V"), "0.0.1");
}

TEST_F(Hub, ATransactionCountsOnceAndOneWithoutAnIdAlways)
{
    // One transaction is already on file from an earlier run, so its receipt must not count again.
    FileSaveUtil::Save("a3_am_pes", "T1", true, true);
    hub.Init();
    // T1 is known, T2 counts the first time and not the second, and the empty and the broken
    // receipt have no id to compare and count both times they occur. That makes 3 purchases of
    // 1.99, together 5.97.
    for (const char* receipt :
         {R"({"TransactionID":"T1"})", R"({"TransactionID":"T2"})", R"({"TransactionID":"T2"})", "", "{"})
        hub.PaymentEvent().Purchase({.PriceAmountIncrease100Times = 199, .Receipt = receipt});
    EXPECT_EQ(User::PurchaseCount(), 3);
    EXPECT_FLOAT_EQ(User::TotalIapRev(), 5.97f);
    // Purchases without an id leave no trace in the file, and T2 is entered once.
    EXPECT_EQ(FileSaveUtil::Load("a3_am_pes", true, true), "T1,T2");
}

TEST_F(Hub, OnlyTheSuiteGetsEmptyTextsAndARepeatedKeyKeepsItsFirstValue)
{
    hub.Init();
    hub.SetExParamFunc("group", [] { return "B"; });
    AnalyticsParamSet parameters;
    parameters.StringParamList.Add("empty", "");
    parameters.StringParamList.Add("level", "three");
    // The same key as a text and as a number: the texts are taken first, so every service gets
    // "three" and the 4 is dropped.
    parameters.LongParamList.Add("level", 4);
    parameters.LongParamList.Add("zero", 0);
    parameters.DoubleParamList.Add("ratio", 1.5);
    // German players read a decimal comma; the services still get the point.
    Localization::Select(*Localization::FindLocale("de"));
    hub.MeaningfulEvent().Send("won", &parameters.StringParamList, &parameters.LongParamList,
                               &parameters.DoubleParamList);
    hub.VerboseEvent().Send("detail");

    const auto sent = [](const StandIn& service, const char* name) {
        return LastEvent(service, name).Get("parameters").Dump();
    };
    // The test groups receive numbers as texts and also the extra parameter. The empty text is
    // missing, while the number 0 is a value and stays.
    EXPECT_EQ(sent(TestGroups::Backend, "won"), R"({"level":"three","zero":"0","ratio":"1.5","group":"B"})");
    // The design events keep the numbers as numbers and get no extra parameter.
    EXPECT_EQ(sent(DesignEvents::Backend, "won"), R"({"level":"three","zero":0,"ratio":1.5})");
    // The suite alone keeps the empty text, and it adds a campaign name that is itself empty here.
    EXPECT_EQ(sent(AnalyticsSuite::Backend, "won"),
              R"({"empty":"","level":"three","zero":0,"ratio":1.5,"campaign_name":""})");
    // Just the verbose event carries the test status; "won" above went to the same service without
    // it.
    EXPECT_EQ(sent(TestGroups::Backend, "detail"), R"({"ab_status":"off","group":"B"})");
}

// Separates the two ways into a list. Add refuses a key that an earlier Add brought in, whereas
// AddRange appends its entries without that check and without making their keys known to later
// Adds.
TEST(AnalyticsParams, OnlyAKeyAddedOneByOneIsRefusedAgainAndAnEmptyTextIsNoValue)
{
    AnalyticsStringParamList list;
    list.Add("level", "3");
    list.Add("level", "4");
    AnalyticsStringParamList other;
    other.Add("a", "x");
    other.Add("level", "5");
    list.AddRange(AnalyticsStringParamList{});
    // Brings in a second "level", with the value 5, although the list already has one. The adds of
    // 4 and 6 are refused, as "level" was first added on its own.
    list.AddRange(other);
    list.Add("a", "y");
    list.Add("level", "6");
    std::vector<std::string> entries;
    for (const AnalyticsStringParam& param : list)
        entries.push_back(param.Key + "=" + param.Value);
    // The ranged-in "a" was never added one by one, so a later add of it stands.
    EXPECT_THAT(entries, ElementsAre("level=3", "a=x", "level=5", "a=y"));
    EXPECT_FALSE(list.IsValidValue(""));
    EXPECT_TRUE(AnalyticsLongParamList{}.IsValidValue(0));
}

TEST_F(Hub, TestGroupValuesAreCleanedAndOverrideOnlyKnownRows)
{
    using namespace Statics;
    // The first row has no text as its key, yet the rows after it must still load.
    DataBase::Parse<RemoteConfig>(
        R"([{"key":true},{"key":"a","value":"1.2"},{"key":"b","value":"kept"},{"key":"d","value":"x"}])");
    // Every printable sign but quotes, brackets, braces, backslash and bar stays; so do no spaces, controls or
    // letters beyond ASCII.
    Settings::Set("testGroups.values", Json::Object({{"a", "{1.5} "},
                                                     {"b", "  "},
                                                     {"c", "9"},
                                                     {"d", "!#$%&()*+,-./:;<=>?@^_`~ \"'[]{}\\|\t\u00e9z"},
                                                     {"AB_TEST", "exp"},
                                                     {"exp", "B"}}));
    // Init fetches the values and UpdateRemoveConfig writes them into the table, so the first has
    // to be finished before the second starts.
    AbConfigHelper::Init();
    ASSERT_TRUE(StepUntil(AbConfigHelper::IsInited));
    bool changed = false;
    // The callback says whether any row changed. With false the wait below would run out, so it
    // also proves that a change was reported.
    AbConfigHelper::UpdateRemoveConfig({Owner::Process(), [&](bool any) { changed = any; }});
    ASSERT_TRUE(StepUntil([&] { return changed; }));

    // Cleaning strips the braces and the blank from "{1.5} ". Nothing remains of the blanks for
    // "b", and an empty result leaves the row as it was.
    EXPECT_EQ(DataBase::Get<RemoteConfig>("a")->value, "1.5");
    EXPECT_EQ(DataBase::Get<RemoteConfig>("b")->value, "kept");
    EXPECT_EQ(DataBase::Get<RemoteConfig>("d")->value, "!#$%&()*+,-./:;<=>?@^_`~z");
    // A value for a key without a row is dropped; it does not create one.
    EXPECT_FALSE(DataBase::ContainsKey<RemoteConfig>("c"));
    // "AB_TEST" names the test, "exp", and the value under that name is the group, "B". The two
    // joined give the hub's test status.
    EXPECT_EQ(hub.ABTestConfig, "exp_B");
    EXPECT_EQ(TokenTrackerEventSettings::Instance()->TryGetIapEventToken(EIapActionStyle::NoAds), "iap001");
}

TEST_F(EngineTest, ASessionCarriesOnFromItsFileAndALongPauseBeginsANewOne)
{
    const Path file = DataFolder() / "session_data.json";
    // The file imitates an earlier session of one minute on the same day. The unreadable play time
    // must count as zero without spoiling the other entries.
    Files::Replace(file, Json::Object({{"elapsedTime", "00:01:00"},
                                       {"sessionCount", 1},
                                       {"todayPlayTime", "garbage"},
                                       {"currentDate", Clock::UtcNow().ToString("yyyy-MM-dd")}})
                             .Dump());
    int starts = 0;
    SessionTimeTracker::OnSessionStarted.Subscribe(Owner::Process(), [&] { ++starts; });
    SessionTimeTracker::Initialize();
    // The tracker ticks at once and then every second, so 9.5 s hold the ticks at 0 to 9 s, which
    // makes the 10 s expected for today.
    Advance(9.5);
    EXPECT_EQ(SessionTimeTracker::GetLastSessionPlayTimeSeconds(), 60);
    EXPECT_EQ(SessionTimeTracker::GetTodayPlayTimeSeconds(), 10);

    // Initialising has already begun session 2, and a pause of 4 minutes keeps it. One of 6
    // minutes begins session 3. A clock set back by 6 minutes begins session 4, so a negative
    // pause is not taken for a short one.
    for (const auto& [minutes, sessions] : {std::pair(4, 2), std::pair(6, 3), std::pair(-6, 4)}) {
        SessionTimeTracker::Pause();
        Clock::Advance(TimeSpan::FromMinutes(minutes));
        SessionTimeTracker::Resume();
        Advance(1.1);
        EXPECT_EQ(SessionTimeTracker::GetSessionCount(), sessions);
        // The file accounts for one session, so the event has been raised once less than the
        // session count.
        EXPECT_EQ(starts, sessions - 1);
    }
    // This number does not grow with the sessions that pauses begin: it is still 1 when the
    // session count is 4.
    EXPECT_EQ(Json::Parse(*Files::Read(file))->Get("analyticsSessionNumber").AsInt(), 1);
}

TEST_F(EngineTest, AFirstSessionWritesAFreshRecordAtItsFirstTick)
{
    SessionTimeTracker::Initialize();
    // Half a second covers the first tick only, which already counts as one full second in both
    // times.
    Advance(0.5);
    const Json record = *Json::Parse(*Files::Read(DataFolder() / "session_data.json"));
    EXPECT_EQ(record["sessionCount"].AsInt(), 1);
    EXPECT_EQ(record["analyticsSessionNumber"].AsInt(), 1);
    EXPECT_THAT(record["sessionId"].AsString(), testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-.*"));
    EXPECT_EQ(record["currentDate"].AsString(), Clock::UtcNow().ToString("yyyy-MM-dd"));
    EXPECT_EQ(record["elapsedTime"].AsString(), "00:00:01");
    EXPECT_EQ(record["todayPlayTime"].AsString(), "00:00:01");
    EXPECT_FALSE(record["sessionStartTime"].AsString().empty());
    // The order of the members in the file is fixed too, with the start time first.
    EXPECT_EQ(record.Members().begin()->first, "sessionStartTime");
}

TEST_F(EngineTest, AnOldInstallationRecordIsSplitAndItsDaysAreCountedInUtc)
{
    // Half past eleven at night in UTC, yesterday. Nine hours further east that is already 08:30
    // today, so counting in local days could give 0 instead of 1.
    const DateTime lateYesterday = Clock::UtcNow().Date().AddMinutes(-30);
    Clock::SetLocalOffset(TimeSpan::FromHours(9));
    Files::Replace(DataFolder() / "device_installation_info.json",
                   Json::Object({{"userAcquisitionChannel", "some net_ Summer_Sale big"},
                                 {"installationDate", lateYesterday.ToString("o")}})
                       .Dump());
    // The record already has a channel, so this later one must be ignored.
    DeviceInstallationInfo::SetUserAcquisitionChannel("other", "later");
    // The text is split at the space that follows the first underscore. The earlier space stays in
    // the channel, and the later underscore and space stay in the campaign.
    EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionChannel(), "some net_");
    EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionCampaign(), "Summer_Sale big");
    EXPECT_EQ(DeviceInstallationInfo::GetDaysSinceInstallation(), 1);
}

TEST_F(EngineTest, TheCountryIsLookedUpOnlyWhenAServiceIsNamed)
{
    // Without a service the lookup ends as a failed one: unknown in memory, not in the file, and the caller told.
    bool told = false;
    // With nothing to wait for, the callback comes before Initialize returns, so no step is needed
    // before the check.
    DeviceInfoManager::Initialize({Owner::Process(), [&] { told = true; }});
    EXPECT_TRUE(told);
    EXPECT_EQ(DeviceInfoManager::CountryCode(), "Unknown");
    EXPECT_THAT(*Files::Read(DataFolder() / "device_info.json"), testing::HasSubstr(R"("countryCode": "")"));

    Settings::Set("country.url", "https://where.example.org");
    // The answer ends in a line break, which must be gone from the stored code.
    Web::AnswerLocally("https://where.example.org/country", [](const WebRequest&) { return WebResponse{200, "KR\n"}; });
    bool done = false;
    // A second call looks the country up again, since the first one left no code in the file.
    DeviceInfoManager::Initialize({Owner::Process(), [&] { done = true; }});
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_THAT(*Files::Read(DataFolder() / "device_info.json"), testing::HasSubstr(R"("countryCode": "KR")"));
}

} // namespace
} // namespace Orvanta
