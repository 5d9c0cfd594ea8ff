/*
 * Holds the rules behind upgrades, research, the diary, mission seasons, attendance and blessings
 * to exact numbers, mostly by calling the data objects without playing through their screens. The
 * fixtures build on each other: one adds the loaded upgrades to the item rules, and the next adds
 * a running blessing. Much of the state lives in saved keys, so the tests check both what an
 * object answers and what it has written. Seasons and attendance days are moved by advancing the
 * clock and then asking for a refresh, in that order, since the refresh is what notices the
 * rollover.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/data/records/GameplayRecords.h"
#include "game/data/stats/StatsManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/progression/blessings/BlessingButtonState.h"
#include "game/progression/blessings/BlessingItem.h"
#include "game/progression/blessings/BlessingItemListUI.h"
#include "game/progression/blessings/BlessingManager.h"
#include "game/progression/diary/DiaryCollection.h"
#include "game/progression/diary/DiaryManager.h"
#include "game/progression/missions/AchievementCollection.h"
#include "game/progression/missions/MissionCenterManager.h"
#include "game/progression/research/ResearchNodeData.h"
#include "game/progression/research/ResearchTreeManager.h"
#include "game/progression/upgrades/PlayerUpgradeData.h"
#include "tests/game/items/ItemRulesTest.h"

namespace Pelanor {

namespace {

class ProgressionRules : public ItemRulesTest {
protected:
    // The member below is initialised before this body runs, although it is declared after it, so
    // the asset is there when its data is loaded.
    ProgressionRules() { m_Upgrades->LoadData(); }

    Ref<PlayerUpgradeData> m_Upgrades = Assets::Load<PlayerUpgradeData>("Player Upgrades");
};

TEST_F(ProgressionRules, TheAveragePriceDropsItsOutliers)
{
    // With 300, 100 and 200 the highest price is dropped and 150 is the mean of the other two,
    // whatever the order in the list. The mean of 7 and 8 is cut down to 7, and no prices at all
    // give 0 instead of a division by zero.
    const std::pair<std::vector<int64_t>, int64_t> cases[] = {
        {{}, 0}, {{7, 8}, 7}, {{300, 100, 200}, 150}, {{10, 20, 30, 40, 50}, 25}, {{10, 20, 30, 40, 50, 60}, 35}};
    for (const auto& [prices, average] : cases) {
        // The asset is shared by the cases, so the stats of the previous one must go first.
        m_Upgrades->UpgradableStats.clear();
        for (const int64_t price : prices) {
            // The next tier is free, so the one before it counts.
            const Ref<UpgradableStatSo> stat = Assets::Create<UpgradableStatSo>();
            stat->TierCount = 2;
            stat->UpgradeStatTiers = {{1, {{Meat(), price}}}, {2, {}}};
            m_Upgrades->UpgradableStats.push_back(stat);
        }
        EXPECT_EQ(m_Upgrades->GetAverageAmountNeededToUpgradeForCurrency(Meat()), average);
        // What can be bought next costs nothing, so no currency is required at the moment, even
        // where the average is above zero.
        EXPECT_TRUE(m_Upgrades->GetCurrentlyRequiredCurrencies().empty());
    }
}

TEST_F(ProgressionRules, ResearchFollowsItsLinksAndRaisesStats)
{
    ResearchTreeManager& tree = *Assets::Load<ResearchTreeManager>("ResearchTreeManager");
    // The list starts with an unrelated node on purpose: GetRequiredNodes has to replace the
    // contents, not append to them.
    std::vector<Ref<ResearchNodeData>> required{tree.TryGetNode("node_5_0")};
    tree.GetRequiredNodes(tree.TryGetNode("node_2_1"), required);
    EXPECT_EQ(required, (std::vector{tree.TryGetNode("node_1_0"), tree.TryGetNode("node_1_1")}));
    tree.GetRequiredNodes(tree.TryGetNode("node_0_0"), required);
    // node_0_0 depends on nothing, so the two nodes found before must be gone as well.
    EXPECT_TRUE(required.empty());

    tree.SetResearchBonuses({{StatsType::HEALTH, 20}}, {{StatsType::HEALTH, 0.5f}});
    // With a base of 100, the flat 20 is added before the half is applied: (100 + 20) * 1.5 = 180.
    // The other order would give 170.
    EXPECT_EQ(StatsManager::Instance->GetStatValue(StatsType::HEALTH), 180);
}

TEST_F(ProgressionRules, DiaryStepsAreClaimedInOrder)
{
    Assets::Load<DiaryManager>("DiaryManager");
    DiaryInfoData& page = Assets::Load<DiaryCollection>("Weapon Pages")->DiariesInfo().front();
    // The key holds how many steps are already claimed. A negative number counts as 0: raising it
    // by 1 below saves 1, not -3.
    SaveSystem::SetInt("Driftwood Club", -4);
    EXPECT_EQ(page.GetNoOfCurrentlyClaimableReward(), 0);

    for (int i = 0; i < 3; ++i)
        Give("Driftwood Club");
    int total = 0;
    EXPECT_EQ(page.GetNoOfCurrentlyClaimableReward(&total), 2);
    // The first step is worth 2 and the second 4. Once the first is claimed, only the 4 is left.
    EXPECT_EQ(total, 6);

    page.IncreaseCurrentBonusIndex(1);
    EXPECT_EQ(SaveSystem::GetInt("Driftwood Club"), 1);
    EXPECT_EQ(page.GetNoOfCurrentlyClaimableReward(&total), 1);
    EXPECT_EQ(total, 4);

    // Two steps at once: the event comes after the save and carries the increase, not the new index.
    for (int i = 0; i < 6; ++i)
        Give("Driftwood Club");
    EXPECT_EQ(page.GetNoOfCurrentlyClaimableReward(&total), 2);
    // With nine clubs the third step, worth 6, joins the second: 4 + 6 = 10.
    EXPECT_EQ(total, 10);
    std::vector<int> raised;
    page.OnCurrentBonusIndexUpdate.Subscribe(Owner::Process(), [&raised](DiaryInfoData&, int amount) {
        raised.push_back(amount);
        // Runs inside the event, so it shows that 1 + 2 = 3 was already saved when listeners heard
        // of it.
        EXPECT_EQ(SaveSystem::GetInt("Driftwood Club"), 3);
    });
    page.IncreaseCurrentBonusIndex(2);
    // The handler writes to a local vector and has to be removed before that goes out of scope.
    page.OnCurrentBonusIndexUpdate.UnsubscribeAll(Owner::Process());
    EXPECT_EQ(raised, std::vector<int>{2});
    EXPECT_EQ(page.GetNoOfCurrentlyClaimableReward(), 0);
}

TEST_F(ProgressionRules, ASeasonSurvivesBrokenDataAndFillsItsLadderByStep)
{
    // Loading this asset sets up the Instance used in the next line.
    Assets::Load<Asset>("Singletons/MissionCenterManager");
    MissionCenterManager::Instance->IsUnlocked = true;
    // The season has no SeasonDuration, which is the broken part of its data. The required points
    // add up from step to step, so the four steps are reached at 10, 30, 60 and 100.
    const Ref<AchievementCollection> season =
        Make<AchievementCollection>("Broken Season", R"(asset: AchievementCollection
RewardCurrency: Daily Points Currency
m_Achievements:
  - !RegularAchievement {UniqueId: TestAchievementA, Target: 2, RewardPoints: 5, m_Type: AnyChestOpen}
  - !RegularAchievement {UniqueId: TestAchievementB, Target: 1, RewardPoints: 5, m_Type: MergeItem}
Rewards: [{UniqueId: TestStep1, RequiredPoints: 10}, {UniqueId: TestStep2, RequiredPoints: 20},
  {UniqueId: TestStep3, RequiredPoints: 30}, {UniqueId: TestStep4, RequiredPoints: 40}]
)");
    season->Initialize();
    EXPECT_EQ(season->KeyToFastForward(), "Broken Season Season Timer Key");
    // The bar gives each of the four steps a quarter, however many points it takes. 20 points are
    // halfway from 10 to 30, so the fill is 0.25 + 0.25 / 2 = 0.375. Beyond 100 it stays at 1.
    for (const auto& [points, fill] : std::initializer_list<std::pair<int64_t, float>>{
             {0, 0}, {10, 0.25f}, {20, 0.375f}, {30, 0.5f}, {100, 1}, {150, 1}})
        EXPECT_FLOAT_EQ(season->GetProgress(points), fill) << points;

    // An unreadable start reads as now; the key is there, so no new season is announced.
    SaveSystem::SetString(season->KeyToFastForward(), "soon");
    int seasons = 0;
    season->OnNewSeasonStart.Subscribe(season, [&seasons] { ++seasons; });
    season->InitializeRuntime();
    EXPECT_EQ(seasons, 0);
    EXPECT_EQ(season->RemainingTicks, 0);

    // Without a duration every refresh would roll over; it is refused instead.
    ExpectError("has no season duration.");
    // This progress is the trace that a rollover would wipe out. It is still 1 after the refresh,
    // so the refused season has reset nothing.
    season->CurrentAchievements().front()->SetCurrent(1);
    Clock::Advance(TimeSpan::FromSeconds(1));
    season->RefreshValue();
    EXPECT_EQ(seasons, 0);
    EXPECT_EQ(season->CurrentAchievements().front()->Current(), 1);

    int completions = 0;
    season->OnAllAchievementsComplete.Subscribe(season, [&completions] { ++completions; });
    GameplayRecords::Instance->UpdateRecord(RecordType::AnyChestOpen, 5);
    GameplayRecords::Instance->UpdateRecord(RecordType::MergeItem, 1);
    // One chest was counted already and five more come in, but the task stops at its target of 2.
    EXPECT_EQ(season->CurrentAchievements().front()->Current(), 2);
    // The chest task is done first and sets off nothing by itself; the event comes once, when the
    // merge task completes the set.
    EXPECT_EQ(completions, 1);
    // Both handlers count in local variables, so they must not stay subscribed after the test.
    season->OnNewSeasonStart.UnsubscribeAll(season);
    season->OnAllAchievementsComplete.UnsubscribeAll(season);

    const Ref<AchievementCollection> empty = Assets::Create<AchievementCollection>();
    EXPECT_EQ(empty->MaxRequiredPoint(), 0);
    // A ladder without steps reads as full and does not divide by its total of zero.
    EXPECT_EQ(empty->GetProgress(5), 1);
}

TEST_F(ProgressionRules, AnAchievementCountsIncrementsOnlyUntilItUnlocks)
{
    Assets::Load<Asset>("Singletons/MissionCenterManager");
    const Ref<AchievementCollection> season =
        Make<AchievementCollection>("Counting Season", R"(asset: AchievementCollection
RewardCurrency: Daily Points Currency
SeasonDuration: {m_Hour: 24}
m_Achievements:
  - !RegularAchievement {UniqueId: TestChests, Target: 3, RewardPoints: 5, m_Type: AnyChestOpen}
  - !KillSpecificEnemyAchievement {UniqueId: TestSnappers, Target: 2, RewardPoints: 5, EntityData: Snapper Data}
  - !KillSpecificEnemyAchievement {UniqueId: TestYetis, Target: 2, RewardPoints: 5, EntityData: Yeti Data}
Rewards: [{UniqueId: TestLadder1, RequiredPoints: 10}]
)");
    season->Initialize();
    // The three references follow the order of the list in the asset above.
    AchievementBase& chests = *season->CurrentAchievements()[0];
    AchievementBase& snappers = *season->CurrentAchievements()[1];
    AchievementBase& yetis = *season->CurrentAchievements()[2];
    int updates = 0, unlocks = 0;
    chests.OnUpdate.Subscribe(season, [&updates] { ++updates; });
    chests.OnUnlock.Subscribe(season, [&unlocks](AchievementBase&) { ++unlocks; });

    // Init twice subscribes once; the increment, not the record's total, is counted.
    chests.Init();
    // A second subscription would show in the next check, where one opened chest would count as 2.
    chests.Init();
    GameplayRecords::Instance->UpdateRecord(RecordType::AnyChestOpen);
    EXPECT_EQ(chests.Current(), 1);
    GameplayRecords::Instance->UpdateRecord(RecordType::AnyChestOpen, 5);
    // 1 + 5 would be 6, but the count is capped at the target of 3, and the capped number is what
    // gets saved.
    EXPECT_EQ(chests.Current(), 3);
    EXPECT_EQ(SaveSystem::GetInt("TestChests CurrentKey"), 3);
    EXPECT_TRUE(chests.IsUnlocked());
    EXPECT_EQ(std::pair(updates, unlocks), std::pair(2, 1));
    GameplayRecords::Instance->UpdateRecord(RecordType::AnyChestOpen);
    EXPECT_EQ(std::pair(updates, unlocks), std::pair(2, 1)) << "an unlocked task stops counting";

    snappers.Init();
    yetis.Init();
    GameplayRecords::Instance->UpdateKillSpecificEnemyRecord(Assets::Load<EnemyEntityData>("Snapper Data"), 4);
    EXPECT_EQ(std::pair(snappers.Current(), yetis.Current()), std::pair(1, 0)) << "one per notice, of its own kind";
    // Both tasks are of the same class and differ only in their enemy, which is enough to make
    // them unequal.
    EXPECT_FALSE(snappers.IsEqual(yetis));
    EXPECT_TRUE(snappers.IsEqual(snappers));
    EXPECT_FALSE(chests.IsEqual(snappers));
    EXPECT_TRUE(season->SameTypeExistInCurrentList(yetis));
    const std::string title = MissionCenterManager::Instance->TitlesData->GetTitle(snappers);
    // The name is looked up in the current language, so the check does not depend on one
    // translation.
    EXPECT_NE(title.find(Assets::Load<EnemyEntityData>("Snapper Data")->GetLocalizedName()), std::string::npos);

    // A reset forgets everything; the task counts again once initialized.
    chests.Reset();
    EXPECT_FALSE(SaveSystem::HasKey("TestChests UnlockKey"));
    EXPECT_EQ(chests.Current(), 0);
    EXPECT_FALSE(chests.IsUnlocked());
    GameplayRecords::Instance->UpdateRecord(RecordType::AnyChestOpen);
    EXPECT_EQ(chests.Current(), 0);
    chests.Init();
    GameplayRecords::Instance->UpdateRecord(RecordType::AnyChestOpen);
    EXPECT_EQ(chests.Current(), 1);

    // A step is claimable at exactly its threshold; every write of the flag is announced.
    AchievementReward& step = season->Rewards.front();
    int claims = 0;
    step.OnClaim.Subscribe(season, [&claims](AchievementReward&) { ++claims; });
    // The points currency is a loaded asset that may hold points already, and the threshold check
    // needs exactly 10.
    season->RewardCurrency->ResetAmount();
    season->RewardCurrency->AddToAccount(10);
    EXPECT_TRUE(step.CanClaim(season->RewardCurrency));
    step.SetIsClaimed(true);
    EXPECT_EQ(SaveSystem::GetInt("TestLadder1 CurrentKey"), 1);
    season->RewardCurrency->AddToAccount(100);
    // There are points in plenty now, so only the claimed flag can be what refuses the step.
    EXPECT_FALSE(step.CanClaim(season->RewardCurrency));
    step.SetIsClaimed(false);
    EXPECT_EQ(claims, 2);
    // Ends the listening on both levels: the season stops following its tasks, and the tasks stop
    // following the gameplay records.
    season->UnsubscribeFromAchievements();
    chests.UnsubscribeFromTrackers();
    snappers.UnsubscribeFromTrackers();
    yetis.UnsubscribeFromTrackers();
}

TEST_F(ProgressionRules, MissedSeasonsCollapseIntoOneResetOnTheFirstGrid)
{
    Assets::Load<Asset>("Singletons/MissionCenterManager");
    MissionCenterManager::Instance->IsUnlocked = true;
    const Ref<AchievementCollection> season = Make<AchievementCollection>("Grid Season", R"(asset: AchievementCollection
RewardCurrency: Daily Points Currency
SeasonDuration: {m_Hour: 24}
m_Achievements: [!RegularAchievement {UniqueId: TestGridTask, Target: 1, RewardPoints: 5, m_Type: MergeItem}]
)");
    season->Initialize();
    // Taken before the season starts and later compared to the tick, which works because the clock
    // moves only when the test advances it.
    const DateTime start = Clock::UtcNow();
    int seasons = 0;
    season->OnNewSeasonStart.Subscribe(season, [&seasons] { ++seasons; });
    season->InitializeRuntime();
    // Without a saved start, the first run opens a season and announces it, unlike an unreadable
    // start, which is taken as a running one.
    EXPECT_EQ(seasons, 1);
    EXPECT_EQ(SaveSystem::GetString(season->KeyToFastForward()), std::to_string(start.ticks));
    EXPECT_FALSE(season->HasCollectableReward());
    GameplayRecords::Instance->UpdateRecord(RecordType::MergeItem);
    EXPECT_TRUE(season->HasCollectableReward());

    // The very end of a season is not yet a rollover.
    Clock::Advance(TimeSpan::FromHours(24));
    season->RefreshValue();
    // Zero ticks remain, yet the count of seasons is still 1: a rollover needs the time to be past
    // the end.
    EXPECT_EQ(std::pair(season->RemainingTicks, seasons), std::pair(int64_t{0}, 1));

    // Closed for three days and thirteen hours: one reset, back on the grid of the first start.
    Clock::Advance(TimeSpan::FromHours(61));
    season->RefreshValue();
    EXPECT_EQ(seasons, 2);
    // 24 + 61 = 85 hours hold three whole days and 13 hours. The start moves by the three days
    // only, so the next season does not begin at the moment of return.
    EXPECT_EQ(SaveSystem::GetString(season->KeyToFastForward()), std::to_string((start + TimeSpan::FromDays(3)).ticks));
    EXPECT_FALSE(season->CurrentAchievements().front()->IsUnlocked());
    GameplayRecords::Instance->UpdateRecord(RecordType::MergeItem);
    EXPECT_TRUE(season->CurrentAchievements().front()->IsUnlocked()) << "the new season counts again";

    // Forgetting the season includes its saved start, so a later run would begin like the very
    // first.
    season->ResetData();
    EXPECT_FALSE(SaveSystem::HasKey(season->KeyToFastForward()));
    season->OnNewSeasonStart.UnsubscribeAll(season);
    season->Cleanup();
}

TEST_F(ProgressionRules, AttendanceUnlocksADayPerCycleAndStartsOverOnlyWhenAllAreCollected)
{
    Assets::Load<Asset>("Singletons/MissionCenterManager");
    MissionCenterManager::Instance->IsUnlocked = true;
    const Ref<DailyBonusCollection> attendance = MissionCenterManager::Instance->AttendanceBonusCollection;
    std::vector<DailyBonusData>& days = attendance->BonusData;
    ASSERT_EQ(days.size(), 7u);
    // count_if returns a signed difference type, which is why the counts below are written 1L and
    // 2L: both pairs must have the same type.
    const auto unlocked = [&days] { return std::ranges::count_if(days, &DailyBonusData::IsUnlocked); };

    // The first start unlocks day 1 at once and lays the 24-hour grid from now.
    attendance->InitializeRuntime();
    const std::string start = SaveSystem::GetString(DailyBonusCollection::DayTimerKey);
    EXPECT_EQ(std::pair(unlocked(), attendance->TodaysDayNo()), std::pair(1L, 1));
    Clock::Advance(TimeSpan::FromHours(24));
    attendance->RefreshValue();
    EXPECT_EQ(unlocked(), 1) << "the very end of a day is not yet a rollover";
    // One tick past the 24 hours is enough for the next day.
    Clock::Advance(TimeSpan{1});
    attendance->RefreshValue();
    EXPECT_EQ(std::pair(unlocked(), attendance->TodaysDayNo()), std::pair(2L, 2));
    // The saved start is one day after the first by now. Five more days bring it to day 6 on the
    // grid, but only the third gift is unlocked.
    Clock::Advance(TimeSpan::FromDays(5));
    attendance->RefreshValue();
    EXPECT_EQ(unlocked(), 3) << "missed days collapse into one";
    EXPECT_EQ(SaveSystem::GetString(DailyBonusCollection::DayTimerKey),
              std::to_string(std::stoll(start) + TimeSpan::FromDays(6).ticks))
        << "the cycle keeps the time of day of the first";

    // All unlocked, days 3 and 5 still waiting: today moves one past the row once, then the row waits.
    for (DailyBonusData& day : days) {
        day.SetIsUnlocked(true);
        if (day.m_Day != 3 && day.m_Day != 5)
            day.SetIsCollected(true);
    }
    attendance->SetTodaysDayNo(7);
    int updates = 0;
    // Counts how often the day number changes, so a row that waits must also stay silent.
    attendance->OnTodaysDayNoUpdate.Subscribe(attendance, [&updates] { ++updates; });
    for (int rollover = 0; rollover < 2; ++rollover) {
        Clock::Advance(TimeSpan::FromDays(1));
        attendance->RefreshValue();
    }
    // The first rollover goes from 7 to 8 and is announced. The second finds the number already
    // past the seven days and two gifts uncollected, so nothing moves.
    EXPECT_EQ(std::pair(attendance->TodaysDayNo(), updates), std::pair(8, 1));

    // Indices are one less than the day, so these are days 3 and 5, the last two gifts still
    // waiting.
    days[2].SetIsCollected(true);
    days[4].SetIsCollected(true);
    Clock::Advance(TimeSpan::FromDays(1));
    attendance->RefreshValue();
    // With the whole row collected, the next rollover begins again at day 1, and the collected
    // flags are cleared with it.
    EXPECT_EQ(std::pair(unlocked(), attendance->TodaysDayNo()), std::pair(1L, 1));
    EXPECT_FALSE(days[0].IsCollected());
    attendance->OnTodaysDayNoUpdate.UnsubscribeAll(attendance);
    // The collection belongs to the loaded manager, so the days changed here are put back along
    // with the saved timer.
    attendance->ResetData();
    EXPECT_FALSE(SaveSystem::HasKey(DailyBonusCollection::DayTimerKey));
}

// Fixture whose tests begin with a damage blessing already running, for the 180 seconds of a free
// first use. The constructor sets up the popup's template, then the manager, and then fires the
// activation, which needs the manager to exist.
class Blessings : public ProgressionRules {
protected:
    Blessings()
    {
        InstantiateYaml("{active: false, PopupButtonLoader: {m_PopupTemplate: blessing_screen}}");
        LoadManager();
        BlessingManager::Instance->FireBlessingActivatedEvent(
            Prefab<>("blessing_screen").Get()->GetComponentInChildren<BlessingItem>(Inactive::Include));
    }

    // Shared by the constructor and ChangeScene, so a new manager reads the same saved keys as the
    // one it replaces.
    void LoadManager()
    {
        InstantiateYaml("BlessingManager: {m_BlessingUnlockKey: BlessingsUnlocked, m_BlessingUsedKey: BlessingUsed}");
    }

    // Stands for a scene change of the given length. The step after Destroy lets the old manager
    // go before the clock moves, so the time passes with no manager alive, and the new one can
    // only know of the blessing from the save.
    void ChangeScene(double seconds)
    {
        Destroy(BlessingManager::Instance->GetSceneObject());
        Step();
        Clock::Advance(TimeSpan::FromSeconds(seconds));
        LoadManager();
    }

    Ref<UpgradableStatSo> m_Stat = Assets::Load<UpgradableStatSo>("Blessing Attack");
};

TEST_F(Blessings, StandStillInTheBackground)
{
    const auto savedStart = [] {
        return std::stoll(SaveSystem::GetString("blessing-BlessingAttack_temp_mul_start_at"));
    };
    const int64_t started = savedStart();
    Minimise(600);
    EXPECT_NEAR(static_cast<double>(savedStart() - started) / TimeSpan::TicksPerSecond, 600, 0.1)
        << "the saved start moves by the pause, once for its two notices";
    // 600 seconds in the background and 179 in play are far beyond 180, so the multiplier still
    // holds only because the pause was not counted. At 180.1 played seconds it ends.
    Advance(179);
    EXPECT_EQ(m_Stat->TemporaryMultiplier(), 1.5f);
    Advance(1.1);
    EXPECT_EQ(m_Stat->TemporaryMultiplier(), 1);
    EXPECT_TRUE(SaveSystem::GetBool("blessing-BlessingAttack_used_once"));
    // The start is removed on expiry, while the mark of the used free activation stays, as that is
    // given once.
    EXPECT_FALSE(SaveSystem::HasKey("blessing-BlessingAttack_temp_mul_start_at"));
}

TEST_F(Blessings, OutlastASceneChangeUnlessTheyExpireInIt)
{
    ChangeScene(100);
    // 180 - 100 = 80 seconds are left.
    EXPECT_NEAR(BlessingManager::Instance->GetRemainingTime(StatBoostType::Damage).TotalSeconds(), 80, 0.1);
    ChangeScene(100);
    EXPECT_FALSE(BlessingManager::Instance->IsActive(StatBoostType::Damage));
    // The blessing ran out after 200 seconds with no manager there to end it. The new manager must
    // therefore reset the multiplier itself, or the stat would stay raised.
    EXPECT_EQ(m_Stat->TemporaryMultiplier(), 1);
}

TEST_F(Blessings, LastOnlyTheirWholeSeconds)
{
    // A reference into the prefab's own data, so changes here would reach other tests. Both
    // durations are kept first and written back at the end.
    BoosterData& data =
        Prefab<>("blessing_screen").Get()->GetComponentInChildren<BlessingItem>(Inactive::Include)->Data;
    const float free = data.m_FreeActivationDuration, paid = data.m_ActivationDuration;
    // The blessing is already running when its length changes, so this relies on the length being
    // looked up while it runs. Setting both values makes it irrelevant which of them applies.
    data.m_FreeActivationDuration = data.m_ActivationDuration = 90.9f;
    Advance(89.9);
    EXPECT_TRUE(BlessingManager::Instance->IsActive(StatBoostType::Damage));
    // 89.9 + 0.2 = 90.1 seconds are past the 90 whole seconds but still short of 90.9, so the
    // fraction must have been cut off.
    Advance(0.2);
    EXPECT_FALSE(BlessingManager::Instance->IsActive(StatBoostType::Damage)) << "90.9 s last 90";
    data.m_FreeActivationDuration = free;
    data.m_ActivationDuration = paid;
}

TEST_F(Blessings, ALongerFreeFirstUseKeepsItsSignLit)
{
    const Ref<BlessingItem> damage =
        Prefab<>("blessing_screen").Get()->GetComponentInChildren<BlessingItem>(Inactive::Include);
    damage->Data.m_FreeActivationDuration = 600;
    // 300 seconds are more than the usual 180 but less than the 600 set above. The blessing is
    // still on only if the free duration is the one that counts.
    ChangeScene(300);
    const Ref<BlessingButtonState> sign = Instantiate(Prefab<BlessingButtonState>("blessing_sign"));
    sign->InitializeButton(damage);
    // Put back once the sign has been set up, because the prefab's data outlives this test.
    damage->Data.m_FreeActivationDuration = 180;

    EXPECT_NE(sign->GetComponent<Image>()->GetSprite(), Assets::Load<Sprite>("kit/round_grey"));
    // Setting up the sign must not take the blessing for expired and delete its saved start.
    EXPECT_TRUE(SaveSystem::HasKey("blessing-BlessingAttack_temp_mul_start_at"));
}

TEST_F(Blessings, AListWithoutItsRootStaysEmptyAndSaysSoOnce)
{
    ExpectError("BlessingItemListUI on Bare List requires a root reference.");
    const Ref<BlessingItemListUI> list =
        InstantiateYaml("{name: Bare List, BlessingItemListUI: {}}")->GetComponent<BlessingItemListUI>();
    // Showing the list meets the missing root a second time. It must neither fail nor log again,
    // which the count of exactly one error confirms.
    list->Show();
    EXPECT_TRUE(list->BlessingItems().empty());
    EXPECT_EQ(Logged(LogLevel::Error, "requires a root reference"), 1);
}

} // namespace

} // namespace Pelanor
