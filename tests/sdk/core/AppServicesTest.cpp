#include "analytics/sdk/AnalyticsManager.h"
#include "analytics/sdk/DeviceInfo.h"
#include "engine/core/Loop.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "sdk/core/App.h"
#include "sdk/core/AttributionVersionHelper.h"
#include "sdk/core/MobileNotificationRegister.h"
#include "sdk/core/PerformanceManager.h"
#include "sdk/core/User.h"
#include "sdk/statics/DataBase.h"
#include "sdk/util/CoroutineUtil.h"
#include "services/notifications/Notifications.h"
#include "tests/support/EngineTest.h"

using namespace Orvanta;

namespace {

class AppServices : public EngineTest {
protected:
    /// Disabled, so that it hosts routines without starting the SDK.
    static Ref<SceneObject> MakeApp() { return InstantiateYaml("App: {enabled: false}"); }
};

TEST_F(AppServices, RoutinesNeedTheKeptInstanceWhichADuplicateLeavesAlone)
{
    EXPECT_FALSE(App::Coroutine(CoroutineUtil::WaitForSeconds(9)).IsRunning());
    MakeApp();
    RoutineHandle slot = App::Coroutine(CoroutineUtil::WaitForSeconds(9));
    const RoutineHandle first = slot;
    App::SwapCoroutine(slot, CoroutineUtil::WaitForSeconds(9));
    EXPECT_FALSE(first.IsRunning());

    User::SetLevel(4);
    PerformanceManager::Instance().StartMeasurement();
    const Ref<SceneObject> duplicate = MakeApp();
    Step();
    EXPECT_FALSE(duplicate);
    EXPECT_TRUE(slot.IsRunning());
    EXPECT_EQ(User::Level(), 4);
    Advance(101);
    EXPECT_TRUE(PerformanceManager::Instance().IsMeasuring());
}

TEST_F(AppServices, OnlyThreePartVersionsEndingInZeroPassTheReleaseGuard)
{
    for (const auto& [version, passes] : {std::pair("1.4.0", true),
                                          {"2.0.0", true},
                                          {"1.4", false},
                                          {"2.0", false},
                                          {"1.4.1", false},
                                          {"1.4.0.2", false},
                                          {"1.4.00", false}})
        EXPECT_EQ(App::IsReleaseVersion(version), passes) << version;
}

TEST_F(AppServices, AnUndefinedLanguageReadsAsEnglish)
{
    Preferences::SetInt("oa_l", 99);
    EXPECT_EQ(App::Language(), SystemLanguage::English);
    App::SetLanguage(SystemLanguage::English);
    EXPECT_FALSE(App::IsChangedLanguage());
    App::SetLanguage(SystemLanguage::Korean);
    EXPECT_TRUE(App::IsChangedLanguage());
    EXPECT_EQ(Preferences::GetInt("oa_l"), 23);
}

TEST_F(AppServices, ResolutionsKeepTheShapeAndNeverGrow)
{
    const std::tuple<Vec2i, ResolutionType, Vec2i> cases[] = {
        {{1080, 2400}, ResolutionType::_720, {720, 1600}},
        {{2000, 1000}, ResolutionType::_540, {1080, 540}},
        {{720, 1280}, ResolutionType::_900, {720, 1280}},
        {{1080, 2400}, ResolutionType::Native, {1080, 2400}},
    };
    for (const auto& [screen, type, expected] : cases) {
        Screen::SetSize(screen);
        EXPECT_EQ(App::SetResolution(type), expected);
    }
}

TEST_F(AppServices, TheMonitorSkipsPausesAndNoticesEachDropOnce)
{
    MakeApp();
    FpsMonitor monitor;
    int drops = 0;
    std::vector<int> result;
    const auto keep = [&](float average, float duration, float max, float min) {
        for (const float figure : {average, duration, max, min})
            result.push_back(Numbers::RoundToInt(figure));
    };
    monitor.StartMeasurement({&monitor, keep}, {&monitor, [&] { ++drops; }});
    for (const double frame : {0.1, 0.1, 0.04, 0.1})
        Loop::Step(frame);
    EXPECT_EQ(drops, 2);

    monitor.Pause();
    Minimise(500);
    monitor.Resume();
    Advance(99);
    EXPECT_TRUE(result.empty());
    Advance(1);
    EXPECT_THAT(result, testing::ElementsAre(60, 100, 60, 10));
}

TEST_F(AppServices, NotificationsAreReplacedAndThePermissionAskedOnce)
{
    Settings::Set("notifications.allow", false);
    MobileNotificationRegister::notificationMessageList = {{"Past", "a", Clock::Now().AddHours(-1)},
                                                           {"Soon", "b", Clock::Now().AddHours(1)}};
    for (int launch = 0; launch < 2; ++launch) {
        MobileNotificationRegister::Initilize();
        MobileNotificationRegister::RegistMobileNotification();
        Advance(1);
    }
    EXPECT_EQ(Logged("Initilize] Request"), 1);
    EXPECT_EQ(Logged("Already Requested"), 1);
    const std::vector<Json> entries = Services::Notifications::All();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1]["channel"].AsString(), "game_channel0");
    EXPECT_EQ(entries[1]["fireTime"].AsString(), "2025-01-15T13:00:00");

    MobileNotificationRegister::notificationMessageList.clear();
    MobileNotificationRegister::RegistMobileNotification();
    EXPECT_TRUE(Services::Notifications::All().empty());
}

TEST_F(AppServices, RemoteValuesFillTheTableOrTheCacheAndSetTheTestStatus)
{
    using Orvanta::Statics::DataBase;
    using Orvanta::Statics::RemoteConfig;
    AllowError("[UpdateRemoteConfig] ABTest");
    DataBase::Parse<RemoteConfig>(R"([{"key": "string", "value": "string"}, {"key": "AOA_ENABLE", "value": "1"}])");
    const struct {
        Services::TextValues values;
        std::string abTest, testGroup;
        bool done;
    } cases[] = {
        {{{"AB_TEST", "exp"}, {"exp", "B"}}, "exp_B", "", true},
        {{{"AB_TEST", "exp"}, {"exp", ""}}, "", "", true},
        {{{"AB_TEST", "exp"}, {"exp", "B"}, {"alt", "C"}, {"cfg_testing", R"({"testGroup": "G", "AB_TEST": "alt"})"}},
         "alt_C",
         "G",
         true},
        {{{"AB_TEST", "exp"}, {"exp", "B"}, {"cfg_testing", R"({"AB_TEST": "none"})"}}, "exp_B", "", true},
        {{{"cfg_testing", "[1]"}}, "", "", true},
        {{{"cfg_testing", "{broken"}}, "", "", false},
    };
    for (const auto& [values, abTest, testGroup, done] : cases) {
        SCOPED_TRACE(values.ValueOr("cfg_testing"));
        AnalyticsManager& hub = AnalyticsManager::Instance();
        hub.ABTestConfig = hub.TestGroup = "";
        App::IsDoneRemoteConfig = false;
        Services::TextValues all = values;
        all["AOA_ENABLE"] = "0";
        all["fresh_key"] = "7";
        Services::RemoteConfigService::SetDefaults(all, {});
        App::UpdateRemoteConfig();
        EXPECT_EQ(hub.ABTestConfig, abTest);
        EXPECT_EQ(hub.TestGroup, testGroup);
        EXPECT_EQ(App::IsDoneRemoteConfig, done);
        EXPECT_EQ(DataBase::Get<RemoteConfig>("AOA_ENABLE")->value, "0");
        EXPECT_FALSE(DataBase::Get<RemoteConfig>("fresh_key"));
        EXPECT_EQ(DataBase::GetRemoteConfigValue("fresh_key"), "7");
    }
    EXPECT_EQ(Logged(LogLevel::Error, "[UpdateRemoteConfig] ABTest Failed Override - remoteValue_TestGroup: [1]"), 1);
}

TEST_F(AppServices, TheAttributionIsAppliedOnceAndTheCampaignIdIsTheNumberInTheLastParentheses)
{
    AllowError("[Orvanta.AttributionVersionHelper.onConversionDataSuccess]");
    const Ref<AttributionVersionHelper> helper = AttributionVersionHelper::Instance();
    const auto deliver = [&](const char* data) {
        Settings::Set("attribution.conversionData", data);
        helper->InitAttribution();
        Advance(1);
    };
    deliver("{broken");
    EXPECT_FALSE(helper->IsChangedAttribution) << "data that cannot be read change nothing";
    for (const auto& [data, pair] :
         {std::pair(R"~({"af_network": "net"})~", "channel: Unattributed,  campaign: "),
          {R"~({"media_source": "src", "campaign": "Autumn"})~", "channel: src,  campaign: Autumn"},
          {R"~({"af_network": "net", "media_source": "src", "af_campaign": "Spring (42)", "campaign": "x"})~",
           "channel: net,  campaign: Spring (42)"}}) {
        helper->IsChangedAttribution = false;
        deliver(data);
        EXPECT_EQ(Logged("[Orvanta.AttributionVersionHelper.ApplyAttribution] " + std::string(pair)), 1) << data;
    }
    deliver(R"~({"af_network": "other", "af_campaign": "Late (9)"})~");
    EXPECT_EQ(Logged("campaign: Late"), 0) << "a second notice changes nothing";
}

/// The installation record keeps the first campaign it is given, so each name needs a process of its own.
class CampaignId : public AppServices, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(CampaignId, IsTheTextInTheLastParentheses)
{
    const auto& [campaign, logged] = GetParam();
    DeviceInstallationInfo::SetUserAcquisitionChannel("net", campaign);
    App::AppendCampaignInfoToUserProperty();
    EXPECT_EQ(Logged(logged), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CampaignId,
    testing::Values(std::pair("Spring (42)", "[Orvanta.App.AppendCampaign] id: 42"),
                    std::pair("", "[Orvanta.App.AppendCampaign] STOP | name is null or empty"),
                    std::pair("Spring ()", "[Orvanta.App.AppendCampaign] id is null or empty. begin: 7,  end: 8"),
                    std::pair("Spring", "[Orvanta.App.AppendCampaign] STOP | not found id."),
                    std::pair("Spring )42(", "[Orvanta.App.AppendCampaign] STOP | not found id.")));

} // namespace
