#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/data/records/GameplayRecords.h"
#include "game/data/stats/StatsManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/progression/blessings/BlessingButtonState.h"
#include "game/progression/blessings/BlessingItem.h"
#include "game/progression/blessings/BlessingItemListUI.h"
#include "game/progression/blessings/BlessingManager.h"
#include "game/progression/diary/DiaryCollection.h"
#include "game/progression/diary/DiaryManager.h"
#include "game/progression/missions/AchievementCollection.h"
#include "game/progression/research/ResearchNodeData.h"
#include "game/progression/research/ResearchTreeManager.h"
#include "game/progression/upgrades/PlayerUpgradeData.h"
#include "tests/game/items/ItemRulesTest.h"

namespace Pelanor {

namespace {

class ProgressionRules : public ItemRulesTest {
protected:
    ProgressionRules() { m_Upgrades->LoadData(); }

    Ref<PlayerUpgradeData> m_Upgrades = Assets::Load<PlayerUpgradeData>("Player Upgrades");
};

TEST_F(ProgressionRules, TheAveragePriceDropsItsOutliers)
{
    const std::pair<std::vector<int64_t>, int64_t> cases[] = {
        {{}, 0}, {{7, 8}, 7}, {{300, 100, 200}, 150}, {{10, 20, 30, 40, 50}, 25}, {{10, 20, 30, 40, 50, 60}, 35}};
    for (const auto& [prices, average] : cases) {
        m_Upgrades->UpgradableStats.clear();
        for (const int64_t price : prices) {
            // The next tier is free, so the one before it counts.
            const Ref<UpgradableStatSo> stat = Assets::Create<UpgradableStatSo>();
            stat->TierCount = 2;
            stat->UpgradeStatTiers = {{1, {{Meat(), price}}}, {2, {}}};
            m_Upgrades->UpgradableStats.push_back(stat);
        }
        EXPECT_EQ(m_Upgrades->GetAverageAmountNeededToUpgradeForCurrency(Meat()), average);
        EXPECT_TRUE(m_Upgrades->GetCurrentlyRequiredCurrencies().empty());
    }
}

TEST_F(ProgressionRules, ResearchFollowsItsLinksAndRaisesStats)
{
    ResearchTreeManager& tree = *Assets::Load<ResearchTreeManager>("ResearchTreeManager");
    std::vector<Ref<ResearchNodeData>> required{tree.TryGetNode("node_5_0")};
    tree.GetRequiredNodes(tree.TryGetNode("node_2_1"), required);
    EXPECT_EQ(required, (std::vector{tree.TryGetNode("node_1_0"), tree.TryGetNode("node_1_1")}));
    tree.GetRequiredNodes(tree.TryGetNode("node_0_0"), required);
    EXPECT_TRUE(required.empty());

    tree.SetResearchBonuses({{StatsType::HEALTH, 20}}, {{StatsType::HEALTH, 0.5f}});
    EXPECT_EQ(StatsManager::Instance->GetStatValue(StatsType::HEALTH), 180);
}

TEST_F(ProgressionRules, DiaryStepsAreClaimedInOrder)
{
    Assets::Load<DiaryManager>("DiaryManager");
    DiaryInfoData& page = Assets::Load<DiaryCollection>("Weapon Pages")->DiariesInfo().front();
    SaveSystem::SetInt("Driftwood Club", -4);
    EXPECT_EQ(page.GetNoOfCurrentlyClaimableReward(), 0);

    for (int i = 0; i < 3; ++i)
        Give("Driftwood Club");
    int total = 0;
    EXPECT_EQ(page.GetNoOfCurrentlyClaimableReward(&total), 2);
    EXPECT_EQ(total, 6);

    page.IncreaseCurrentBonusIndex(1);
    EXPECT_EQ(SaveSystem::GetInt("Driftwood Club"), 1);
    EXPECT_EQ(page.GetNoOfCurrentlyClaimableReward(&total), 1);
    EXPECT_EQ(total, 4);
}

TEST_F(ProgressionRules, ASeasonSurvivesBrokenDataAndFillsItsLadderByStep)
{
    const Ref<AchievementCollection> season =
        Make<AchievementCollection>("Broken Season", R"(asset: AchievementCollection
RewardCurrency: Daily Points Currency
m_Achievements:
  - !RegularAchievement {UniqueId: TestAchievementA, Target: 2, RewardPoints: 5, m_Type: AnyChestOpen}
  - !RegularAchievement {UniqueId: TestAchievementB, Target: 1, RewardPoints: 5, m_Type: MergeItem}
Rewards: [{UniqueId: TestStep1, RequiredPoints: 10}, {UniqueId: TestStep2, RequiredPoints: 20},
  {UniqueId: TestStep3, RequiredPoints: 30}, {UniqueId: TestStep4, RequiredPoints: 40}]
)");
    season->RefreshRewards();
    for (const auto& [points, fill] : std::initializer_list<std::pair<int64_t, float>>{
             {0, 0}, {10, 0.25f}, {20, 0.375f}, {30, 0.5f}, {100, 1}, {150, 1}})
        EXPECT_FLOAT_EQ(season->GetProgress(points), fill) << points;

    // An unreadable start counts as none: a new season begins now.
    SaveSystem::SetString(season->KeyToFastForward(), "soon");
    int seasons = 0;
    season->OnNewSeasonStart.Subscribe(season, [&seasons] { ++seasons; });
    season->InitializeRuntime();
    EXPECT_EQ(seasons, 1);
    EXPECT_NEAR(season->GetRemainingTime().TotalSeconds(), 0, 0.01);

    // Without a duration every refresh would roll over; it is refused instead.
    ExpectError("has no season duration.");
    season->CurrentAchievements().front()->Count(1);
    Clock::Advance(TimeSpan::FromSeconds(1));
    season->RefreshValue();
    EXPECT_EQ(seasons, 1);
    EXPECT_EQ(season->CurrentAchievements().front()->Current(), 1);

    int completions = 0;
    season->OnAllAchievementsComplete.Subscribe(season, [&completions] { ++completions; });
    GameplayRecords::Instance->UpdateRecord(RecordType::AnyChestOpen, 5);
    GameplayRecords::Instance->UpdateRecord(RecordType::MergeItem, 1);
    EXPECT_EQ(season->CurrentAchievements().front()->Current(), 2);
    EXPECT_EQ(completions, 1);
    season->OnNewSeasonStart.UnsubscribeAll(season);
    season->OnAllAchievementsComplete.UnsubscribeAll(season);

    const Ref<AchievementCollection> empty = Assets::Create<AchievementCollection>();
    EXPECT_EQ(empty->MaxRequiredPoint(), 0);
    EXPECT_EQ(empty->GetProgress(5), 1);
}

class Blessings : public ProgressionRules {
protected:
    Blessings()
    {
        InstantiateYaml("{active: false, PopupButtonLoader: {m_PopupTemplate: blessing_screen}}");
        LoadManager();
        BlessingManager::Instance->FireBlessingActivatedEvent(
            Prefab<>("blessing_screen").Get()->GetComponentInChildren<BlessingItem>(Inactive::Include));
    }

    void LoadManager()
    {
        InstantiateYaml("BlessingManager: {m_BlessingUnlockKey: BlessingsUnlocked, m_BlessingUsedKey: BlessingUsed}");
    }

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
    Minimise(600);
    Advance(179);
    EXPECT_EQ(m_Stat->TemporaryMultiplier(), 1.5f);
    Advance(1.1);
    EXPECT_EQ(m_Stat->TemporaryMultiplier(), 1);
    EXPECT_TRUE(SaveSystem::GetBool("blessing-BlessingAttack_used_once"));
    EXPECT_FALSE(SaveSystem::HasKey("blessing-BlessingAttack_temp_mul_start_at"));
}

TEST_F(Blessings, OutlastASceneChangeUnlessTheyExpireInIt)
{
    ChangeScene(100);
    EXPECT_NEAR(BlessingManager::Instance->GetRemainingTime(StatBoostType::Damage).TotalSeconds(), 80, 0.1);
    ChangeScene(100);
    EXPECT_FALSE(BlessingManager::Instance->IsActive(StatBoostType::Damage));
    EXPECT_EQ(m_Stat->TemporaryMultiplier(), 1);
}

TEST_F(Blessings, ALongerFreeFirstUseKeepsItsSignLit)
{
    const Ref<BlessingItem> damage =
        Prefab<>("blessing_screen").Get()->GetComponentInChildren<BlessingItem>(Inactive::Include);
    damage->Data.m_FreeActivationDuration = 600;
    ChangeScene(300);
    const Ref<BlessingButtonState> sign = Instantiate(Prefab<BlessingButtonState>("blessing_sign"));
    sign->InitializeButton(damage);
    damage->Data.m_FreeActivationDuration = 180;

    EXPECT_NE(sign->GetComponent<Image>()->GetSprite(), Assets::Load<Sprite>("kit/round_grey"));
    EXPECT_TRUE(SaveSystem::HasKey("blessing-BlessingAttack_temp_mul_start_at"));
}

TEST_F(Blessings, AListWithoutItsRootStaysEmptyAndSaysSoOnce)
{
    ExpectError("BlessingItemListUI on Bare List requires a root reference.");
    const Ref<BlessingItemListUI> list =
        InstantiateYaml("{name: Bare List, BlessingItemListUI: {}}")->GetComponent<BlessingItemListUI>();
    list->Show();
    EXPECT_TRUE(list->BlessingItems().empty());
    EXPECT_EQ(Logged(LogLevel::Error, "requires a root reference"), 1);
}

} // namespace

} // namespace Pelanor
