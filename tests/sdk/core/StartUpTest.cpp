#include "engine/core/Files.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "sdk/ads/ConsentHelper.h"
#include "sdk/core/App.h"
#include "sdk/core/Loader.h"
#include "sdk/core/User.h"
#include "sdk/statics/DataBase.h"
#include "services/backend/Backend.h"
#include "tests/support/Playtest.h"

namespace Orvanta {
namespace {

using SdkStartUp = Playtest;

void FinishSplash(Player& player, double seconds = 10)
{
    ASSERT_TRUE(player.StepUntil([] { return Loader::IsDone; }, seconds));
}

bool Appears(Player& player, std::string_view path, double seconds = 5)
{
    return player.StepUntil([&] { return player.Sees(path); }, seconds);
}

TEST_F(SdkStartUp, TheOpeningAdShowsFromTheSecondLaunchUnlessSwitchedOff)
{
    Launch([](Player& player) {
        player.Advance(0.8);
        player.Screenshot("sdk-logo");
        EXPECT_FALSE(Appears(player, "Simulated Opening Ad", 8));
        EXPECT_TRUE(App::IsInitialized());
        EXPECT_EQ(App::RemoteConfigFetchStatus, "success");
        EXPECT_EQ(User::Stage(), 1);
    });
    Launch([](Player& player) {
        ASSERT_TRUE(Appears(player, "Simulated Opening Ad", 8));
        player.Screenshot("sdk-opening-ad");
        FinishSplash(player);
    });
    WriteSettings("remoteConfig: {values: {AOA_ENABLE: '0'}}");
    Launch([](Player& player) { EXPECT_FALSE(Appears(player, "Simulated Opening Ad", 8)); });
}

TEST_F(SdkStartUp, EndsWhateverTheServicesDo)
{
    for (const char* settings : {"services: {state: absent}", "services: {state: failing}", "services: {delay: 30}",
                                 "network: {reachable: false}"}) {
        SCOPED_TRACE(settings);
        WriteSettings(settings);
        Launch([](Player& player) {
            player.AllowError("");
            FinishSplash(player, 5 + 17 + 10 + 10 + 3);
            EXPECT_TRUE(App::IsInitialized());
        });
    }
}

TEST_F(SdkStartUp, TheFetchStatusTellsHowTheRemoteValuesCame)
{
    for (const auto& [settings, status, log] :
         {std::tuple("remoteConfig: {throttled: true}", "throttled", "Fetch throttled until "),
          {"remoteConfig: {pending: true}", "failure", "Latest Fetch call still pending."},
          {"remoteConfig: {values: {cfg_testing: '{broken', AOA_ENABLE: '0'}}", "exception", "Remote data loaded"}}) {
        SCOPED_TRACE(settings);
        WriteSettings(settings);
        Launch([&](Player& player) {
            player.AllowError("[UpdateRemoteConfig] ABTest - ");
            ASSERT_TRUE(player.StepUntil([] { return App::IsDoneRemoteConfig; }, 10));
            EXPECT_EQ(App::RemoteConfigFetchStatus, status);
            EXPECT_EQ(player.Logged(log), 1);
            const bool merged = std::string_view(status) == "exception";
            EXPECT_EQ(Statics::DataBase::Get<Statics::RemoteConfig>("AOA_ENABLE")->value, merged ? "0" : "1");
            FinishSplash(player);
        });
    }
}

TEST_F(SdkStartUp, TheConsentFormHoldsTheSplashOnce)
{
    WriteSettings("consent: {required: true}");
    Launch([](Player& player) {
        ASSERT_TRUE(Appears(player, "Simulated Consent"));
        player.Advance(20);
        EXPECT_FALSE(Loader::IsDone);
        player.Screenshot("sdk-consent");
        player.Tap("Simulated Consent/Accept");
        FinishSplash(player);
    });
    Launch([](Player& player) {
        FinishSplash(player);
        EXPECT_EQ(player.Logged("isfirst: False"), 1);
        EXPECT_EQ(player.Logged("LoadAndShowConsentFormIfRequired"), 0) << "consent given, the form step is skipped";
    });
}

TEST_F(SdkStartUp, AConsentAnswerAfterTheTimeOutChangesNothing)
{
    WriteSettings("consent: {delay: 12}");
    Launch([](Player& player) {
        player.AllowError("");
        EXPECT_EQ(player.Logged("created COMP"), 1);
        ASSERT_TRUE(player.StepUntil([] { return !App::IsWaitingConsentProc; }, 11));
        player.Advance(3);
        EXPECT_FALSE(ConsentHelper::IsInited());
        EXPECT_EQ(player.Logged("The consent update answered after the time-out."), 1);
        EXPECT_EQ(player.Logged("timed out after 10 seconds"), 1);
    });
}

TEST_F(SdkStartUp, AnOldVersionIsAskedToUpdateOrMadeTo)
{
    WriteSettings("remoteConfig: {values: {AO_MV: 99.0.0, USPATH_A: 'https://example.org/get'}}");
    Launch([](Player& player) {
        ASSERT_TRUE(Appears(player, "Not Now", 10));
        player.Advance(0.5);
        player.Screenshot("sdk-update");
        player.Tap("Not Now");
        player.Advance(1);
        EXPECT_FALSE(player.Sees("Buttons/Update"));
        EXPECT_TRUE(Loader::IsDoneUpdateCheck);
    });
    for (const auto& [address, opens] : {std::pair{"https://example.org/get", 1}, {"file:///etc/passwd", 0}}) {
        WriteSettings(fmt::format("remoteConfig: {{values: {{AO_MV: 99.0.0, MVF_ON: '1', USPATH_A: '{}'}}}}", address));
        Launch([opens = opens](Player& player) {
            player.AllowError("");
            Lifetime listener;
            int opened = 0;
            Application::OnUrlOpened.Subscribe(&listener, [&](const std::string&) { ++opened; });
            ASSERT_TRUE(Appears(player, "Buttons/Update", 10));
            EXPECT_FALSE(player.Sees("Not Now"));
            player.Tap("Buttons/Update");
            player.Advance(1);
            EXPECT_EQ(opened, opens);
            EXPECT_TRUE(player.Sees("Buttons/Update"));
        });
    }
}

TEST_F(SdkStartUp, TheTestLabReportsARunThatWasAskedFor)
{
    WriteSettings("testLab: {allowed: true}\n"
                  "remoteConfig: {values: {TESTLAB_ENABLED: '1', TESTLAB_TEST_DURATION_MINUTES: '1'}}");
    Launch([](Player& player) {
        ASSERT_TRUE(player.StepUntil([] { return !Services::MetricsService.Records().empty(); }, 90));
        EXPECT_THAT(Services::MetricsService.Records().back().Dump(), testing::HasSubstr(R"("Completed":true)"));
        EXPECT_EQ(Preferences::GetString("TestLab_LastCheckDate"), "2025-01-15");
    });
}

TEST_F(SdkStartUp, TheGalleryShowsWhatTheGameLeavesUnused)
{
    options.scene = "Gallery";
    Launch([](Player& player) {
        player.PressKey(Key::F6);
        for (const std::string popup : {"Tracking", "Refund", "Interval"}) {
            player.Tap("Board/" + popup);
            player.Advance(0.6);
            player.Screenshot("sdk-" + popup);
            player.Tap("OK");
            player.Advance(0.6);
        }
        player.Tap("Board/Loading");
        player.Advance(0.5);
        EXPECT_FALSE(player.CanTap("Board/Toast"));
        player.Advance(2.5);

        const auto shell = [] {
            return SceneObject::Find("SDK Fair/Board/Content/Track/Shell")->GetTransform()->LocalPosition().x;
        };
        const float home = shell();
        player.Tap("Board/Transform");
        player.Advance(0.9);
        EXPECT_NEAR(shell(), home + 600, 1);
        player.Advance(1);
        EXPECT_NEAR(shell(), home, 1);

        player.Tap("Board/Subscribe");
        player.Tap("Simulated Store/Accept");
        player.Advance(1);
        EXPECT_THAT(player.Reads("SimpleToastMessageView"), testing::StartsWith("Subscribed; it was USD"));
        player.Screenshot("sdk-toast");

        player.Tap("Board/Offerwall");
        player.Tap("Board/Rectangle");
        player.Advance(1);
        EXPECT_TRUE(player.Sees("Simulated Rectangle"));
        player.Screenshot("sdk-fair");
        player.Tap("Board/Ad Test");
        player.Tap("Show Banner");
        player.Advance(1);
        player.Screenshot("sdk-ad-test");
        EXPECT_TRUE(player.Sees("Simulated Banner"));
    });
}

} // namespace
} // namespace Orvanta
