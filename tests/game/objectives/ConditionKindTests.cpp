/*
 * Each test writes a short list of objectives as YAML, loads it as an asset, starts it, then
 * changes the game state the objectives depend on and checks which become ready to collect. State
 * is changed the way play would change it: by writing a stat's tier and raising its event, setting
 * a saved key, raising a shared event or calling an objective's click action. Objectives are
 * addressed by their place in the YAML, so `kinds[1]` is the second entry. Checks for "not ready"
 * sit beside those for "ready", which pins down the exact threshold or source each kind listens
 * to.
 */
#include "engine/content/Content.h"
#include "framework/save/SaveSystem.h"
#include "game/chests/spawning/ChestSpawner.h"
#include "game/chests/spawning/TreasureChestManager.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/data/upgrades/StructureInfoSo.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/model/ProgressableObjective.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/progression/blessings/BlessingManager.h"
#include "game/progression/missions/AchievementCollection.h"
#include "game/progression/missions/MissionCenterManager.h"
#include "game/progression/research/ResearchTreeUI.h"
#include "game/world/bosses/BossPreyZone.h"
#include "game/world/bosses/BossResummonHandler.h"
#include "tests/support/GameTest.h"
#include "tests/support/Opening.h"

using namespace Pelanor;

namespace {

using ConditionKinds = GameTest;

/// Each objective of a small list of its own, started as the chain would start it.
std::vector<std::shared_ptr<Objective>> StartKinds(std::string_view yaml)
{
    // The counter lives across calls, so each call gets a path of its own ("t/Kinds1", "t/Kinds2")
    // and neither the files nor the objective ids built from the path collide.
    static int files = 0;
    const std::string path = fmt::format("t/Kinds{}", ++files);
    // The doubled braces come out as single literal ones. The braces inside `yaml` need no
    // doubling, because an argument's text is not parsed as a format string.
    Content::AddFile(path + ".yaml", fmt::format("{{asset: ObjectiveCollection, Objectives: [{}]}}", yaml));
    const auto list = Assets::Load<ObjectiveCollection>(path);
    for (int i = 0; const std::shared_ptr<Objective>& objective : list->Objectives) {
        // The id joins path and position, so the second objective of the first list is
        // "t/Kinds1_1".
        objective->Initialize(fmt::format("{}_{}", path, i++));
        objective->Start();
        // The check comes after the start, for a condition that held beforehand: a test may set
        // its state first and raise no event afterwards.
        objective->CheckIfAlreadyMet();
    }
    return list->Objectives;
}

} // namespace

// The same stat is read in two ways. With the tier at 4, the first kind counts 4 + 1 = 5 and meets
// level 5, while the other two count a plain 4 and fall short of 5 and 6.
TEST_F(ConditionKinds, StatLevelsCountTheirTiersByKind)
{
    Start([](Player&) {
        const auto health = Assets::Load<UpgradableStatSo>("Player Health");
        // Set before the objectives exist and without raising the event, so the first one has to
        // find its condition met while it is being started.
        health->CurrentTier = 4;
        const auto kinds =
            StartKinds("!ReachStatLevelObjective {m_UpgradeStat: Player Health, m_RequiredLevel: 5},"
                       "!ReachCubShopStatLevelObjective {m_UpgradeStat: Player Health, m_RequiredLevel: 5},"
                       "!ReachMeatFarmStatObjective {m_UpgradeStat: Player Health, m_RequiredLevel: 6}");
        EXPECT_TRUE(kinds[0]->IsReadyToCollect) << "the crab's own tiers count from 0";
        EXPECT_FALSE(kinds[1]->IsReadyToCollect);
        EXPECT_FALSE(kinds[2]->IsReadyToCollect);
        // The title must show the required level, 5, and not the stored tier, which is 4 here.
        EXPECT_NE(kinds[0]->Title().find("5"), std::string::npos) << kinds[0]->Title();

        health->CurrentTier = 5;
        // The event follows the assignment so that listeners read the new tier. At 5 the second
        // kind is met; the third needs 6, which shows that it adds nothing to the tier.
        health->OnStatUpgraded.Raise();
        EXPECT_TRUE(kinds[1]->IsReadyToCollect);
        EXPECT_FALSE(kinds[2]->IsReadyToCollect);

        // Once complete, a late upgrade readies nothing.
        kinds[2]->Complete();
        // Tier 6 would meet the third kind's level, so only its completion keeps it from becoming
        // ready.
        health->CurrentTier = 6;
        health->OnStatUpgraded.Raise();
        EXPECT_FALSE(kinds[2]->IsReadyToCollect);
        for (const auto& kind : kinds)
            kind->OnDestroy();
    });
}

// A building's stat counts its tiers as the objective does, so its row is recommended until the last tier is bought.
TEST_F(ConditionKinds, AStatStaysRecommendedUntilItsObjectiveIsMet)
{
    Start([](Player&) {
        const auto health = Assets::Load<UpgradableStatSo>("Player Health");
        const auto speed = Assets::Load<UpgradableStatSo>("Bot Speed");
        health->CurrentTier = 0;
        speed->CurrentTier = 0;
        const auto kinds = StartKinds("!ReachStatLevelObjective {m_UpgradeStat: Player Health, m_RequiredLevel: 3},"
                                      "!ReachCubShopStatLevelObjective {m_UpgradeStat: Bot Speed, m_RequiredLevel: 2}");
        // Both objectives turn at tier 2: health needs level 3 and counts 2 + 1, speed needs level
        // 2 and counts 2. Tiers 0 and 1 must therefore recommend the stat, and tiers 2 and 3 must
        // not.
        for (int tier = 0; tier <= 3; ++tier) {
            for (const auto& stat : {health, speed}) {
                stat->CurrentTier = tier;
                stat->OnStatUpgraded.Raise();
            }
            for (int kind = 0; kind < 2; ++kind) {
                const auto& stat = kind == 0 ? health : speed;
                // Unequal booleans mean exactly one of them holds: either the row is recommended
                // or the objective is ready, never both or neither.
                EXPECT_NE(stat->NeedToShowRecommendedTier(), kinds[kind]->IsReadyToCollect)
                    << stat->Name() << " at tier " << tier;
            }
        }
        for (const auto& kind : kinds)
            kind->OnDestroy();
    });
}

TEST_F(ConditionKinds, FlagsAndSummonsReadyOnlyTheirOwnObjective)
{
    Start([](Player&) {
        const auto kinds = StartKinds(
            "!SaveSystemBoolKeyObjective {m_StructureInfo: Outpost Info},"
            "!ResummonBossObjective {m_BossZoneKey: King Lobster Zone Key, m_BossDataForTitle: King Lobster Data}");
        EXPECT_FALSE(kinds[0]->IsReadyToCollect);
        // No event is raised by hand here; writing the key must be enough to ready the objective.
        Assets::Load<StructureInfoSo>("Outpost Info")->GetSaveSystemKey<bool>()->SetValue(true);
        EXPECT_TRUE(kinds[0]->IsReadyToCollect);

        const auto lobster = SceneObject::Find("King Lobster Zone")->GetComponent<BossPreyZone>();
        const auto snapper = SceneObject::Find("Snapper Zone")->GetComponent<BossPreyZone>();
        // The event is shared by the bosses and carries the zone, so the wrong zone goes first to
        // prove that the objective compares it with its own.
        BossResummonHandler::BossResummoned.Raise(snapper);
        EXPECT_FALSE(kinds[1]->IsReadyToCollect);
        BossResummonHandler::BossResummoned.Raise(lobster);
        EXPECT_TRUE(kinds[1]->IsReadyToCollect);
        EXPECT_EQ(kinds[1]->Title(), "Summon King Lobster again");
        for (const auto& kind : kinds)
            kind->OnDestroy();
    });
}

TEST_F(ConditionKinds, FeatureIntroductionsOpenTheirFeatureAndWaitForItsFirstUse)
{
    Start([](Player& player) {
        const auto kinds = StartKinds("!BlessingObjective {}, !MissionCenterObjective {}, !MergeItemObjective {}");
        player.Advance(1);
        EXPECT_FALSE(kinds[0]->IsReadyToCollect);
        EXPECT_FALSE(kinds[1]->IsReadyToCollect);

        BlessingManager::Instance->m_BlessingUsedKey->SetValue(true);
        EXPECT_TRUE(kinds[0]->IsReadyToCollect);
        MissionCenterManager::Instance->DailyAchievements->AlreadyUsedOnceBoolKey->SetValue(true);
        EXPECT_TRUE(kinds[1]->IsReadyToCollect);
        // Checked after the other two flags are set, so that neither of them can ready the merge
        // objective.
        EXPECT_FALSE(kinds[2]->IsReadyToCollect);
        ItemInventory::Instance->ItemsMergedKey->SetValue(true);
        EXPECT_TRUE(kinds[2]->IsReadyToCollect);
        // Compared with the localized field and not a literal, so rewording the text does not
        // break the test.
        EXPECT_EQ(kinds[0]->Title(), LocalizationManager::Instance->CommonFields.UseBuff.Get());
        Opening::Settle(player);
        for (const auto& kind : kinds)
            kind->OnDestroy();
    });
}

TEST_F(ConditionKinds, AChestObjectiveLaysOutAChestWhenThereIsNone)
{
    Seed("ChestOpenerTutorialKey", "1");
    Start([](Player& player) {
        // Without this precondition, the count of one below could come from a chest that was there
        // before the objective started.
        ASSERT_TRUE(TreasureChestManager::Instance->GetChestSpawnersWithAvailableChestToPickup().empty());
        const auto kinds = StartKinds("!BringTreasureChestObjective {}, !CollectPlayerPassRewardObjective {}");
        player.Advance(0.5);
        EXPECT_FALSE(kinds[0]->IsReadyToCollect);
        EXPECT_FALSE(kinds[1]->IsReadyToCollect);
        EXPECT_EQ(TreasureChestManager::Instance->GetChestSpawnersWithAvailableChestToPickup().size(), 1u);
        for (const auto& kind : kinds)
            kind->OnDestroy();
    });
}

// The mission centre's lesson belongs to its controller; a tap on the row runs it with the screen dimmed.
TEST_F(ConditionKinds, ATapOnTheMissionObjectivePointsAtTheMissionButton)
{
    Start([](Player& player) {
        const auto kinds = StartKinds("!MissionCenterObjective {}");
        player.Advance(8);
        Opening::Settle(player);
        // The cast is to a reference, so an objective without the interface throws `std::bad_cast`
        // instead of yielding null. The action is called directly, not through a tap on the row.
        dynamic_cast<IClickableObjective&>(*kinds[0]).ClickableAction();
        player.Advance(1);
        const Ref<WorldUITutorialHandler> overlay = WorldUITutorialHandler::Instance;
        // The assertion leaves the lambda on failure, before the name is read through a null
        // overlay or target.
        ASSERT_TRUE(overlay && overlay->Target());
        EXPECT_EQ(overlay->Target()->Name(), "Mission Button");
        kinds[0]->OnDestroy();
    });
}

TEST_F(ConditionKinds, ATapOnTheResearchObjectiveOpensTheTree)
{
    Start([](Player& player) {
        const auto kinds = StartKinds("!StartResearchObjective {m_ResearchNode: node_0_0}");
        EXPECT_FALSE(kinds[0]->IsReadyToCollect);
        dynamic_cast<IClickableObjective&>(*kinds[0]).ClickableAction();
        player.Advance(1);
        ASSERT_TRUE(ResearchTreeUI::Instance);
        EXPECT_TRUE(ResearchTreeUI::Instance->IsVisible());
        kinds[0]->OnDestroy();
    });
}

TEST_F(ConditionKinds, EveryObjectiveOfTheChainHasATitle)
{
    Start([](Player&) {
        const auto chain = Assets::Load<ObjectiveCollection>(ObjectiveCollection::MainChain);
        for (int i = 0; const std::shared_ptr<Objective>& objective : chain->Objectives) {
            EXPECT_FALSE(objective->Title().empty()) << "objective " << i;
            ++i;
        }
    });
}

TEST_F(ConditionKinds, TheFarmLevelCountsOneAboveItsSavedValue)
{
    Start([](Player&) {
        const auto farm = Assets::Load<StructureInfoSo>("Farm Info")->GetSaveSystemKey<int>();
        ASSERT_TRUE(farm);
        // Saved before the objective starts, so its first reading is 1 + 1 = 2, one short of the
        // maximum of 3.
        farm->SetValue(1);
        const auto kinds = StartKinds(
            "!MeatFarmLevelObjective {m_SaveSystemTriggerKey: Farm Key, m_StructureInfo: Farm Info, m_MaxValue: 3}");
        auto& level = dynamic_cast<ProgressableObjective&>(*kinds[0]);
        EXPECT_EQ(level.CurrentValue, 2);
        EXPECT_FALSE(level.IsReadyToCollect);
        // A saved 2 counts as level 3 and reaches the maximum, and the running objective has to
        // notice the change by itself.
        farm->SetValue(2);
        EXPECT_TRUE(level.IsReadyToCollect);
        EXPECT_NE(level.Title().find("3"), std::string::npos) << level.Title();
    });
}
