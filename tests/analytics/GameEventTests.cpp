#include "analytics/game/AnalyticsController.h"
#include "analytics/game/MeaningfulEvents.h"
#include "engine/core/Files.h"
#include "engine/platform/Application.h"
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/remote/RemoteDataType.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/data/rewards/ItemRewardData.h"
#include "game/data/time/GamePlayDataManager.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/items/catalogue/ItemData.h"
#include "game/shops/ads/AdManager.h"
#include "game/world/bosses/BossPreyZone.h"
#include "tests/analytics/Recorded.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

using namespace testing;

/// A bound remote value, as the binder reports it.
struct FixedRemoteValue final : IRemoteData {
    FixedRemoteValue(std::string key, std::string value) : key(std::move(key)), value(std::move(value)) {}
    void SetValueFromRemote() override {}
    void SetRemoteValue(std::string_view) override {}
    std::string GetKey() const override { return key; }
    std::string GetValueAsString() const override { return value; }
    void ResetRemoteValue() override {}
    std::string key, value;
};
using GameEvents = GameTest;

const Services::StandIn& Suite = Services::AnalyticsSuite::Backend;
const Services::StandIn& Design = Services::DesignEvents::Backend;

// Picks the funnel out of all test group events by the "_step_" in their names, keeping the order
// in which they were sent.
std::vector<std::string> FunnelSteps()
{
    std::vector<std::string> steps = EventNames(Services::TestGroups::Backend);
    std::erase_if(steps, [](const std::string& name) { return name.find("_step_") == std::string::npos; });
    return steps;
}

TEST_F(GameEvents, TheFunnelsStepsGoOutOnceAndInOrder)
{
    Launch(Preset("after-tutorial"), [](Player& player) {
        WaitForControl(player);
        const std::vector<std::string> steps = FunnelSteps();
        // An assertion rather than an expectation: with another count, the numbering below would
        // only add follow-up failures.
        ASSERT_EQ(steps.size(), 7u);
        for (size_t i = 0; i < steps.size(); ++i)
            EXPECT_THAT(steps[i], EndsWith(fmt::format("_step_{}", i + 1)));
        // The saved name is that of the last step sent, so after seven steps it is the seventh.
        EXPECT_EQ(SaveSystem::GetString("funnel_step_name"), "quest_start");
        // Each step's report carries the step saved before it.
        std::vector<std::string> previous;
        // Step 1 finds nothing saved and reports an empty text, step 2 reports "first_app_open",
        // and so on up to step 7, which reports "snail_kill" and then leaves "quest_start" in the
        // save.
        for (const Json& record : Suite.Records())
            if (record["name"].AsString() == "funnel_complete")
                previous.push_back(record["parameters"]["step"].AsString());
        EXPECT_THAT(previous, ElementsAre("", "first_app_open", "first_title", "first_loading_end", "first_story_start",
                                          "first_game_start", "snail_kill"));

        // These 20 XP are enough for level 2, and reaching it sends the eighth step along with the
        // level-up events checked below.
        CurrencyManager::Instance->XpCurrency->AddToAccount(20);
        player.Advance(3);
        EXPECT_EQ(FunnelSteps().back(), "funnel_level_1_step_8");
        EXPECT_THAT(EventNames(Design), Contains("LevelUp:Level_2:_:_:pt0_0_5"));
        EXPECT_THAT(EventNames(Design), Contains(StartsWith("AdCount")).Times(2));
        EXPECT_THAT(EventNames(Design), Contains(StartsWith("StatAtLevelUp:Damage:XPLevel_2:")));
        // The claws' slots are still locked; an unlocked slot without an item reports "null".
        EXPECT_THAT(EventNames(Design), Contains("EquipAtLevelUp:armor:XPLevel_2:null:null"));
        EXPECT_THAT(EventNames(Design), Not(Contains(StartsWith("EquipAtLevelUp:weapon"))));
        EXPECT_THAT(EventNames(Services::Attribution::Backend), Contains("User_Level_Start_2"));
        // Ends the first run abruptly; the Start below then continues from what that run had
        // already saved.
        player.Kill();
    });
    Start([](Player& player) {
        WaitForControl(player);
        // The records outlast the restart. Seven steps from the launch and one from the level-up
        // make 8, and any step sent a second time would raise the count.
        EXPECT_EQ(FunnelSteps().size(), 8u) << "a restart sends no step again";
    });
}

TEST_F(GameEvents, TheFirstVideoIsReportedAsTheFirst)
{
    Start([](Player& player) {
        AdManager::Instance->ShowRewardedAd(RVAdID::RV_STAT_UPGRADE, {});
        // Leaves time for the video to finish and for the suite's queue, which spaces its events
        // out, to send the impressions after the reward.
        player.Advance(10);
        EXPECT_THAT(LastEvent(Suite, "ad_rewarded").Dump(), HasSubstr(R"("is_first":1)"));
        EXPECT_THAT(EventNames(Suite), IsSupersetOf({"ad_impression", "ad_impression_import"}));
        EXPECT_THAT(EventNames(Services::Attribution::Backend), Contains("AdImpression_RewardedVideo_1"));
        EXPECT_THAT(EventNames(Design), Contains("RV_Ad:RV_STAT_UPGRADE:Success:XPLevel_1"));
    });
}

TEST_F(GameEvents, OddInputsAreReportedInTheirDocumentedForm)
{
    Start([](Player& player) {
        const float played = GamePlayDataManager::Instance->CumulativeTimePlayed();
        player.ExpectError("reported an impossible completion time");
        // A completion time 100 s beyond the time played cannot be true. The event still goes out
        // with that value, but its bucket becomes pt_invalid, so it does not distort a real
        // bucket.
        AnalyticsController::SendPlayerXPLevelEvents(4, played + 100);
        // Not-a-number takes the same path, except that the value sent is 0. Together with the
        // call above this makes the two logged errors counted next.
        AnalyticsController::SendPlayerXPLevelEvents(5, std::nanf(""));
        EXPECT_EQ(player.Logged(LogLevel::Error, "Sending under pt_invalid."), 2);
        // The two values lie on either side of the length limit: 30 characters are sent whole,
        // while 31 lead to no event at all, not to a shortened one.
        AnalyticsController::SendRemoteConfigValue(FixedRemoteValue("thirty", std::string(30, 'x')));
        AnalyticsController::SendRemoteConfigValue(FixedRemoteValue("thirty_one", std::string(31, 'x')));
        // A text of nothing but blanks is reported as "_", so the event name keeps its number of
        // parts.
        AnalyticsController::SendMsg("Offer", "NoPlacement", "   ");
        AnalyticsController::SendDungeonEvent("Reef", 2, AnalyticsController::DungeonEventStatus::Left);
        // The kill count 7 travels as the event's value, while level 4 and the bucket become parts
        // of its name.
        AnalyticsController::SendEnemyKilledInTimeBucketEvents("Snail", 7, played, "pt3_15_20", 4);
        // One call yields two events, one for the total collected and one for the balance.
        AnalyticsController::SendCurrencyCollectedInTimeBucketEvents(CurrencyManager::Instance->MeatCurrency, played,
                                                                     "pt3_15_20", 4);

        // Names are paired with their values here, because for the odd times the value matters as
        // much as the bucket.
        std::vector<std::pair<std::string, float>> sent;
        for (const Json& record : Design.Records())
            sent.emplace_back(record["name"].AsString(), record["value"].AsFloat());
        EXPECT_THAT(sent, Contains(std::pair("LevelUp:Level_4:_:_:pt_invalid", played + 100)));
        EXPECT_THAT(sent, Contains(std::pair(std::string("LevelUp:Level_5:_:_:pt_invalid"), 0.0f)));
        EXPECT_THAT(EventNames(Design), Contains("RemoteData:thirty:" + std::string(30, 'x')));
        EXPECT_THAT(EventNames(Design), Not(Contains(StartsWith("RemoteData:thirty_one"))));
        EXPECT_THAT(EventNames(Design), Contains("Message:Offer:NoPlacement:_"));
        EXPECT_THAT(EventNames(Design), Contains("dungeon:Reef:2:left:1"));
        EXPECT_THAT(sent, Contains(std::pair(std::string("EnemyKilled:Snail:_:XPLevel_4:pt3_15_20"), 7.0f)));
        EXPECT_THAT(EventNames(Design), IsSupersetOf({"CurrencyCollected:Meat:Total:XPLevel_4:pt3_15_20",
                                                      "CurrencyCollected:Meat:Balance:XPLevel_4:pt3_15_20"}));

        const Engine::Ref<Currency> meat = CurrencyManager::Instance->MeatCurrency;
        // The expected result text opens with an empty field, then names the boots, shortens Epic
        // to "e" and ends with the 3 passed here.
        MeaningfulEvents::SendGachaEvent(
            "basic", {std::make_shared<CurrencyRewardData>(meat, 5),
                      std::make_shared<ItemRewardData>(Assets::Load<ItemData>("Kelp Boots"), 3, Rarity::Epic)});
        // Suite events wait in a queue, so the gacha event can be read only after some time has
        // passed.
        player.Advance(1);
        EXPECT_THAT(LastEvent(Suite, "gacha")["parameters"]["gacha_result"].AsString(), MatchesRegex(",boots,.*,e,3"));
    });
}

// Deals the boss a single blow that both boss tests rely on to be deadly. The assertion guards the
// at(0) below, but it leaves only this helper: the calling test carries on and fails at its own
// checks.
void KillTheKing()
{
    const Engine::Ref<BossPreyZone> zone = SceneObject::Find("King Lobster Zone")->GetComponent<BossPreyZone>();
    ASSERT_FALSE(zone->Entities().empty());
    zone->Entities().at(0)->TakeDamage(1'000'000, HealthComponent::DamageType::Normal);
}

TEST_F(GameEvents, ABosssFirstKillClearsItsStage)
{
    Start([](Player& player) {
        KillTheKing();
        // Gives the death and the queued suite events time to go through before the records are
        // read.
        player.Advance(0.5);
        EXPECT_THAT(EventNames(Design),
                    Contains(MatchesRegex("BossKilled:King Lobster Pool:FirstTime:XPLevel_[0-9]+:pt.*")));
        const Json firstKill = LastEvent(Suite, "boss_firstkill");
        // The boss's id 3 is also the stage number in the "level_end" event and in "Level_End_3"
        // below, so the three have to change together.
        EXPECT_EQ(firstKill["parameters"]["boss_id"].AsInt(), 3) << firstKill.Dump();
        EXPECT_EQ(firstKill["parameters"]["boss_name"].AsString(), "King Lobster Pool");
        // Every meaningful event carries the game's common figures.
        const Json& figures = firstKill["parameters"];
        // A new game starts with nothing equipped. An empty place is written as "null" rather than
        // left out, so the text keeps its two weapon fields and four equipment fields.
        EXPECT_EQ(figures["weapon_info"].AsString(), "null,null");
        EXPECT_EQ(figures["equipment_info"].AsString(), "null,null,null,null");
        EXPECT_EQ(figures["stat_lv_atk"].AsInt(), 1);
        EXPECT_EQ(figures["first_version"].AsString(), Application::Version());
        // Just the type is checked, since the amounts depend on the game's balance. A figure sent
        // as text would fail here.
        for (const char* name : {"current_diamond", "current_meat", "current_pearl", "current_gem", "farm_lv",
                                 "farm_stat_lv_all", "alter_lv", "alter_stat_lv_all", "cub_shop_lv_all"})
            EXPECT_TRUE(figures[name].IsInteger()) << name;
        EXPECT_EQ(LastEvent(Suite, "level_end")["parameters"]["stage"].AsInt(), 3);
        EXPECT_THAT(EventNames(Services::Attribution::Backend), Contains("Level_End_3"));
    });
}

// Covers the other branch of the boss report: with a kill already on record, the design event has
// "_" where a first kill has "FirstTime", and neither the suite nor the attribution service hears
// of a cleared stage.
TEST_F(GameEvents, ALaterKillIsOnlyADesignEvent)
{
    // Killed once before, and summoned back.
    Seed("SSK_KingLobsterKilled_total", "1");
    Start([](Player& player) {
        KillTheKing();
        player.Advance(0.5);
        EXPECT_THAT(EventNames(Design), Contains(MatchesRegex("BossKilled:King Lobster Pool:_:XPLevel_[0-9]+:pt.*")));
        // AnyOf inside Not(Contains) rules out both names at once; one of them alone would be
        // enough to fail.
        EXPECT_THAT(EventNames(Suite), Not(Contains(AnyOf("boss_firstkill", "level_end"))));
        EXPECT_THAT(EventNames(Services::Attribution::Backend), Not(Contains("Level_End_3")));
    });
}

TEST_F(GameEvents, ATrinketsGainsAreReportedWhileTheTrackerLives)
{
    Start([](Player& player) {
        const Engine::Ref<Currency> glass = CurrencyManager::Instance->GetCurrency("SeaGlass");
        ASSERT_TRUE(glass);
        // Collects the values of the trinket's earning events afresh at every call, so it can be
        // used before and after the tracker is gone.
        const auto reports = [] {
            std::vector<float> values;
            for (const Json& record : Design.Records())
                if (record["name"].AsString() == "RareItem:SeaGlass:Earning:_")
                    values.push_back(record["value"].AsFloat());
            return values;
        };
        glass->AddToAccount(3);
        glass->AddToAccount(2);
        // Spending is no gain: the two additions give 3 and 2, and this deduction adds no third
        // value.
        glass->DeductFromAccount(4);
        EXPECT_THAT(reports(), ElementsAre(3, 2));

        // The reports depend on this object. Once it is destroyed the currency still accepts
        // gains, but nothing passes them on.
        Destroy(SceneObject::Find("Analytics Watchers"));
        // Lets a frame run so that the destruction has taken hold before the next gain.
        player.Advance(0.1);
        glass->AddToAccount(1);
        // Still the two reports from before; the gain of 1 went unreported.
        EXPECT_EQ(reports().size(), 2u);
    });
}

// The loading frames already count as play, so a first launch reaches its level with a little over 0 s played.
TEST_F(GameEvents, AFirstLaunchStartsItsFirstPlayTimeBucket)
{
    StartInTutorial([](Player&) {
        std::vector<Json> progressions;
        for (const Json& record : Design.Records())
            if (record["call"].AsString() == "progression")
                progressions.push_back(record);
        // Stops the test unless there is exactly one progression, which also makes the index 0
        // below valid.
        ASSERT_EQ(progressions.size(), 1u);
        EXPECT_EQ(progressions[0]["status"].AsString(), "start");
        EXPECT_EQ(progressions[0]["levels"].Dump(), Json::Array({"TimePlayed", "pt0_0_5", ""}).Dump());
        // The time is already above 0 while the bucket is still pt0_0_5, so the start of the first
        // bucket must not depend on a time of exactly 0.
        EXPECT_GT(GamePlayDataManager::Instance->CumulativeTimePlayed(), 0);
    });
}

} // namespace
} // namespace Pelanor
