/*
 * Tests the saved, time-based game data: the daily ad allowance, the play time and retention
 * counters, and the gameplay records. Time passes by moving the clock or by TimeManager's
 * fast-forward calls, and a restart is imitated by loading again from the same save. A test
 * therefore often changes a stored value or the clock first, reloads, and then compares what the
 * object reports with what is on disk.
 */
#include "game/data/ads/DailyAdsHandler.h"
#include "game/data/records/GameplayRecords.h"
#include "game/data/time/GamePlayDataManager.h"
#include "game/data/time/TimeManager.h"
#include "tests/game/data/DataTest.h"

using namespace Pelanor;

namespace {

class DailyAds : public DataTest {
protected:
    // Each call builds a new handler on the same "Dive" save keys, so a second call behaves like a
    // restart. The period is two hours, which is where the expected "02:00:00" comes from.
    static std::unique_ptr<DailyAdsHandler> Load()
    {
        auto ads = std::make_unique<DailyAdsHandler>();
        ads->m_DailyResetInterval.m_Hour = 2;
        ads->Initialize("Dive");
        return ads;
    }
};

class PlayTime : public DataTest {
protected:
    // Runs Initialize again on the one shared instance, so references from earlier calls see the
    // reloaded values too.
    static GamePlayDataManager& Reload()
    {
        GamePlayDataManager::Instance->Initialize();
        return *GamePlayDataManager::Instance;
    }
};

using Records = DataTest;

} // namespace

TEST_F(DailyAds, RunOutUntilACheckFindsThePeriodOver)
{
    const auto ads = Load();
    for (const bool expected : {true, true, true, false})
        EXPECT_EQ(ads->TryConsumeAd(), expected);
    // The refused fourth attempt must not push the saved count past three.
    EXPECT_EQ(OnDisk("Dive_DailyAdCount"), "3");

    // 90 of the 120 minutes are gone, so 30 remain. A freshly loaded handler must refuse as well,
    // since the used-up count comes from the save.
    Clock::Advance(TimeSpan::FromMinutes(90));
    EXPECT_FALSE(Load()->TryConsumeAd());
    EXPECT_EQ(ads->GetFormattedTimeUntilReset(), "30:00");

    // Now 135 minutes have passed. The period is over, yet the ads stay used up until
    // CheckForDailyReset refills them and starts a new two-hour period.
    Clock::Advance(TimeSpan::FromMinutes(45));
    EXPECT_EQ(ads->GetFormattedTimeUntilReset(), "Ready to reset");
    EXPECT_FALSE(ads->HasAdsAvailable());
    ads->CheckForDailyReset();
    EXPECT_EQ(ads->RemainingAds(), 3);
    EXPECT_EQ(ads->GetFormattedTimeUntilReset(), "02:00:00");
}

TEST_F(DailyAds, AreFastForwardedOnceAndOnlyWhileTheyLive)
{
    auto ads = Load();
    ads->RegisterForFastForwardCallback();
    // The repeated registration must not add a second entry, or each forward would move the timer
    // twice.
    ads->RegisterForFastForwardCallback();
    TimeManager::DebugSubscription();
    EXPECT_EQ(Logged("Subscribed To: "), 1);
    EXPECT_EQ(Logged("Subscribed To: Pelanor.DailyAdsHandler"), 1) << "the listing names the timer by its class";
    {
        Lifetime direct;
        TimeManager::OnTimeForwardByAMinute.Subscribe(&direct, [] {});
        TimeManager::DebugSubscription();
        EXPECT_EQ(Logged("Subscribed To: unnamed"), 1) << "every subscriber of the minute is listed, not only timers";
    }
    ClearLog();
    TimeManager::FastForwardTimeByAnHour();
    EXPECT_EQ(ads->GetFormattedTimeUntilReset(), "02:00:00") << "nothing is saved yet";

    ads->TryConsumeAd();
    TimeManager::FastForwardTimeByAnHour();
    TimeManager::FastForwardTimeByTenMinute();
    TimeManager::FastForwardTimeByAMinute();
    // 60 + 10 + 1 minutes were skipped, and 120 - 71 leaves 49.
    EXPECT_EQ(ads->GetFormattedTimeUntilReset(), "49:00");
    // Another hour makes 131 minutes, past the period, and the ads are full again without a call
    // to CheckForDailyReset.
    TimeManager::FastForwardTimeByAnHour();
    EXPECT_EQ(ads->RemainingAds(), 3);

    ads.reset();
    TimeManager::DebugSubscription();
    EXPECT_EQ(Logged("Subscribed To: "), 0) << "a timer that is gone is not listed";
    // With the handler destroyed, this hour must not shift the saved start, so the next load still
    // has the whole period.
    TimeManager::FastForwardTimeByAnHour();
    EXPECT_EQ(Load()->GetFormattedTimeUntilReset(), "02:00:00");
}

TEST_F(DailyAds, AMalformedStartBecomesNow)
{
    // The last text is the lowest 64-bit integer: a well-formed number that still must not be used
    // as a start time.
    for (const char* text : {"soon", "", "-9223372036854775808"}) {
        SaveSystem::SetString("Dive_LastResetTick", text);
        EXPECT_EQ(Load()->GetFormattedTimeUntilReset(), "02:00:00") << text;
    }
}

TEST_F(PlayTime, FallsIntoBuckets)
{
    // Buckets are five minutes wide up to 30 minutes and ten from there on: 1799 seconds is still
    // under 30 minutes, 1800 is not. A million seconds is over 16,000 minutes and lands in the
    // last bucket, 690 to 700.
    const std::pair<float, const char*> cases[] = {{0, "pt0_0_5"},      {300, "pt1_5_10"},     {1799, "pt5_25_30"},
                                                   {1800, "pt6_30_40"}, {1e6, "pt72_690_700"}, {-1, "pt_invalid"}};
    ExpectError("Reporting as pt_invalid.");
    for (const auto& [seconds, bucket] : cases)
        EXPECT_EQ(GamePlayDataManager::Instance->GetPlayTimeBucket(seconds), bucket);
}

TEST_F(PlayTime, StillCountsFramesAfterHundredsOfHours)
{
    // Near 1,000,000 a float moves in steps of 0.0625, so adding a frame of about 0.017 seconds to
    // it would change nothing. The 600 frames must still add up to ten seconds.
    SaveSystem::SetFloat("CumulativeTimePlayedKey", 1'000'000);
    GamePlayDataManager& data = Reload();
    Step();
    for (int frame = 0; frame < 600; ++frame)
        data.Tick();
    data.SaveTime();
    EXPECT_NEAR(Reload().CumulativeTimePlayed(), 1'000'010, 0.1);
}

TEST_F(PlayTime, ADamagedSaveIsRepaired)
{
    ExpectError("is not plausible");
    SaveSystem::SetFloat("CumulativeTimePlayedKey", 2e7f);
    // Too large a value is cut to 18,000,000 seconds, which is 5,000 hours, while the negative one
    // below restarts at zero.
    EXPECT_EQ(Reload().CumulativeTimePlayed(), 18'000'000);

    ExpectError("restarting the count from zero.");
    SaveSystem::SetFloat("CumulativeTimePlayedKey", -5);
    // All three texts are broken at once, so a single reload has to recover from each of them.
    for (const char* key : {"EnemiesKilledKey", "TicsRecord", "LastRetentionDayCountTick"})
        SaveSystem::SetString(key, "[oops");
    GamePlayDataManager& data = Reload();
    EXPECT_EQ(data.CumulativeTimePlayed(), 0);
    EXPECT_EQ(data.RetentionDayCount, 0);
    Clock::Advance(TimeSpan::FromHours(3));
    // The unreadable first-start time was replaced by the time of the reload, so exactly three
    // hours have passed since.
    EXPECT_EQ(data.GetTimeSpanSinceFirstOpened().TotalHours(), 3);
    data.SaveTime();
    EXPECT_EQ(OnDisk("EnemiesKilledKey"), "{}");
}

TEST_F(PlayTime, RetentionGrowsByAtMostADayALaunch)
{
    // The hours add up across launches: 23 is short of a day and 24 counts one. The 120-hour gap
    // adds a single day, and 23 hours after that launch add none.
    for (const auto& [hoursAway, days] : {std::pair{23, 0}, {1, 1}, {120, 2}, {23, 2}}) {
        Clock::Advance(TimeSpan::FromHours(hoursAway));
        EXPECT_EQ(Reload().RetentionDayCount, days) << hoursAway;
    }
    // The loop moved the clock 167 hours, and this makes 169:03:04. Seven days are 168 hours,
    // which leaves 01:03:04.
    Clock::Advance(TimeSpan::FromSeconds(2 * 3600 + 3 * 60 + 4));
    GamePlayDataManager::Instance->PrintDateTime();
    EXPECT_EQ(Logged("Day: 7, Time: 01:03:04 "), 1) << "169 hours, 3 minutes and 4 seconds since the first start";
}

TEST_F(PlayTime, TheFirstVersionIsWrittenOnce)
{
    EXPECT_NE(OnDisk("FirstInstalledVersion"), "");
    // A stand-out value shows that a later launch keeps what is stored and does not write the
    // running version over it.
    SaveSystem::SetString("FirstInstalledVersion", "0.0.1");
    EXPECT_EQ(Reload().FirstInstallVersion(), "0.0.1");
}

TEST_F(Records, AreSavedBeforeTheAddedAmountIsAnnounced)
{
    GameplayRecords& records = *GameplayRecords::Instance;
    std::vector<std::string> heard;
    // The handler reads the disk at the moment it is called, so "3 of 5" can only appear if the
    // new total was saved before the announcement.
    records.OnRecordUpdated.Subscribe(&listener, [&](RecordType, int added) {
        heard.push_back(fmt::format("{} of {}", added, OnDisk("KillEnemy RecordKey")));
    });
    records.UpdateRecord(RecordType::KillEnemy, 2);
    // This update is missing from the list below: it must not be announced as a KillEnemy change
    // or on its own.
    records.UpdateRecord(RecordType::KillSpecificEnemy, 5);
    records.UpdateRecord(RecordType::KillEnemy, 3);
    EXPECT_THAT(heard, testing::ElementsAre("2 of 2", "3 of 5"));

    GamePlayDataManager::Instance->IncreaseRvAdWatchCount();
    // Initializing again must keep the kills at 2 + 3 and show the ad watch that was counted
    // through GamePlayDataManager.
    records.Initialize();
    EXPECT_EQ(records.GetRecord(RecordType::KillEnemy), 5);
    EXPECT_EQ(records.GetRecord(RecordType::RvAdWatch), 1);
}
