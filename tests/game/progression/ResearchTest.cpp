/*
 * Runs the research tree through whole game launches and checks both the live controllers and what
 * they leave in the save. A test plants raw save keys with Seed, acts inside the callback given to
 * Start, and calls Start a second time when a later launch must read what an earlier one saved.
 * Singletons are looked up inside the callbacks, because they belong to the launch that is
 * running. Node ids, save keys and UI paths are mostly literal strings, so renaming one in the
 * game breaks tests here. The connector test differs: it is a plain table of positions with no
 * launch.
 */
#include "engine/core/DateTime.h"
#include "framework/save/SaveSystem.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/stats/StatsManager.h"
#include "game/data/stats/StatsType.h"
#include "game/data/time/SavedTicks.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/kinds/ConditionObjectives.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/tasks/ObjectiveTasks.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/progression/research/ResearchConnectors.h"
#include "game/progression/research/ResearchController.h"
#include "game/progression/research/ResearchFeatureUnlockController.h"
#include "game/progression/research/ResearchInfoPanelUI.h"
#include "game/progression/research/ResearchTreeManager.h"
#include "game/progression/research/ResearchTreeTutorial.h"
#include "tests/support/GameTest.h"

namespace Pelanor {

namespace {

// Asks the live StatsManager, so call it inside a Start callback; a value kept from one launch
// does not follow the stat into the next.
float Damage() { return StatsManager::Instance->GetStatValue(StatsType::BASE_ATTACK); }

/// A launch that saves every node of the tree at its last tier.
Play ResearchEverything()
{
    // Writes the save directly instead of going through ResearchController, so no cost, duration
    // or unlock rule applies. Callers pass this to a first Start and look at the result in a
    // second one.
    return [](Player&) {
        // An entry may hold no node, and NodeId and MaxTier would then be read through null.
        for (const ResearchNodeEntry& entry : ResearchTreeManager::Instance->Nodes())
            if (entry.m_Node)
                SaveSystem::SetInt("Research.Node." + entry.m_Node->NodeId() + ".CompletedTier",
                                   entry.m_Node->MaxTier());
        SaveSystem::Save();
    };
}

// Two launches: the first starts a run in the UI and ends by rewriting its end time, the second
// must find the run finished without anyone touching the screen.
TEST_F(GameTest, TheTutorialPaysForAFirstResearchThatEndsWhileTheGameIsClosed)
{
    Seed("SSK_ResearchButtonUnlock", "1");
    // Static, so that both captureless callbacks can use it and the value lives from the first
    // launch to the second.
    static float damage;
    Start([](Player& player) {
        damage = Damage();
        player.Advance(4);
        player.Tap("Research Button");
        player.Advance(1.5f);
        EXPECT_TRUE(player.Sees("Research Screen/More")) << "the tree runs on below the edge of its box";
        player.Tap("Research Screen/Tree/Frame");
        player.Advance(1.5f);
        player.Screenshot("research");
        player.Tap("Research Screen/Start");
        player.Advance(1);
        player.Screenshot("research-running");
        EXPECT_TRUE(ResearchController::Instance->HasActiveResearch());
        // No tickets are seeded, so the ones spent came from the tutorial, and a balance of 0
        // shows that it gave exactly the price.
        EXPECT_EQ(player.Reads("Research Screen/Tickets"), "0");
        // A year back puts the end in the past whatever the tier's duration is. It has to come
        // after Start is tapped, which sets the run's own end time, and before Save, so that the
        // next launch loads it.
        SavedTicks::Write("Research.Active.EndUtcTicks", Clock::UtcNow().AddDays(-365).ticks);
        SaveSystem::Save();
    });
    Start([](Player&) {
        EXPECT_EQ(SaveSystem::GetInt("Research.Node.node_0_0.CompletedTier"), 1);
        // The finished tier has to count in the attack stat from the start of the launch, not only
        // in the saved tier number.
        EXPECT_GT(Damage(), damage);
    });
}

TEST_F(GameTest, ResearchKeepsWhatWasWorkedOnOpenAndDropsAStaleRun)
{
    // node_2_0 has a finished tier although nothing in the rows before it does. The saved tier
    // alone must keep it open, while its neighbour node_2_2, with no tier saved, stays shut.
    Seed("Research.Node.node_2_0.CompletedTier", "1");
    // No node has this id, so the saved run cannot be resumed and must not block new research.
    Seed("Research.Active.NodeId", "gone");
    Start([](Player&) {
        const Ref<ResearchController> research = ResearchController::Instance;
        const auto node = [](std::string_view id) { return ResearchTreeManager::Instance->TryGetNode(id); };
        EXPECT_FALSE(research->HasActiveResearch());
        EXPECT_EQ(research->GetNodeState(node("node_2_0")), ResearchNodeState::Available);
        EXPECT_EQ(research->TryStartResearch(node("node_2_2")), ResearchStartResult::UnlockRequirementsNotMet);
        // CannotAfford, unlike the result for node_2_2 above, means the unlock check was passed
        // and the price alone stands in the way.
        EXPECT_EQ(research->TryStartResearch(node("node_0_0")), ResearchStartResult::CannotAfford);

        ResearchTreeTutorial::EnsureCanAffordNextTier(node("node_0_0"));
        EXPECT_EQ(research->TryStartResearch(node("node_0_0")), ResearchStartResult::Started);
        // node_2_0 is Available, so the refusal comes from the run already going on node_0_0.
        EXPECT_EQ(research->TryStartResearch(node("node_2_0")), ResearchStartResult::AnotherResearchIsActive);
        // A zero reduction is refused even though a run is active.
        EXPECT_FALSE(research->TryReduceRemainingTime(TimeSpan{}));
        // An hour covers all that is left of this first tier, so the call completes the run
        // itself: the tier is counted on the next line with no frame stepped in between.
        EXPECT_TRUE(research->TryReduceRemainingTime(TimeSpan::FromHours(1)));
        EXPECT_EQ(research->GetCompletedTier(node("node_0_0")), 1);
    });
}

TEST_F(GameTest, AResearchResetLocksWhatTheSaveHadOpenedAndStopsTheRun)
{
    Seed("Research.Node.node_2_0.CompletedTier", "1");
    Start([](Player&) {
        const Ref<ResearchController> research = ResearchController::Instance;
        const Ref<ResearchTreeManager> tree = ResearchTreeManager::Instance;
        const auto node = [&](std::string_view id) { return tree->TryGetNode(id); };
        const StatsType buff = node("node_2_0")->Buff();
        // A buff can reach the stats as a contribution or as a global multiplier. Adding the two
        // lets one number cover both: non-zero before the reset, 0 after it.
        const auto bonus = [&] { return tree->GetStatContributions().ValueOr(buff) + tree->GetGlobalMultiplier(buff); };
        // node_1_0 has no saved tier of its own; it is open because node_2_0 beyond it was worked
        // on. Asserted first, since finding it Locked after the reset would otherwise prove
        // nothing.
        ASSERT_EQ(research->GetNodeState(node("node_1_0")), ResearchNodeState::Available);
        EXPECT_NE(bonus(), 0);
        ResearchTreeTutorial::EnsureCanAffordNextTier(node("node_0_0"));
        ASSERT_EQ(research->TryStartResearch(node("node_0_0")), ResearchStartResult::Started);

        research->ResetResearchProgress();
        EXPECT_FALSE(research->HasActiveResearch());
        EXPECT_EQ(research->GetCompletedTier(node("node_2_0")), 0);
        // node_0_0 depends on no earlier node, so it returns to Available while the nodes opened
        // by the save go back to Locked.
        EXPECT_EQ(research->GetNodeState(node("node_0_0")), ResearchNodeState::Available);
        EXPECT_EQ(research->GetNodeState(node("node_1_0")), ResearchNodeState::Locked);
        EXPECT_EQ(research->GetNodeState(node("node_2_0")), ResearchNodeState::Locked);
        EXPECT_EQ(bonus(), 0);
        // The keys must be gone, not set to zero, as HasKey would still find a zero. Both key
        // endings are covered: CompletedTier for node_2_0 and Completed for node_1_0.
        for (const char* key : {"Research.Node.node_2_0.CompletedTier", "Research.Node.node_1_0.Completed",
                                "Research.Active.NodeId", "Research.Active.EndUtcTicks"})
            EXPECT_FALSE(SaveSystem::HasKey(key)) << key;
    });
}

TEST_F(GameTest, AResearchWithoutItsNodeKeyIsNoResearch)
{
    Seed("Research.Active.TargetTier", "2");
    // The end lies a day ahead, so the run cannot be dismissed as already over; the absent
    // Research.Active.NodeId is the sole reason to ignore it. The tier and the remaining time must
    // then read as zero too.
    Seed("Research.Active.EndUtcTicks", std::to_string(Clock::UtcNow().AddDays(1).ticks));
    Start([](Player&) {
        EXPECT_FALSE(ResearchController::Instance->HasActiveResearch());
        EXPECT_EQ(ResearchController::Instance->ActiveTargetTier(), 0);
        EXPECT_EQ(ResearchController::Instance->GetRemainingTime(), TimeSpan{});
    });
}

TEST_F(GameTest, TheResearchTutorialGivesUpWhenEveryNodeIsDone)
{
    Seed("SSK_ResearchButtonUnlock", "1");
    Start(ResearchEverything());
    Start([](Player& player) {
        player.Advance(4);
        player.Tap("Research Button");
        // The tree shows at once, so the wait for a node runs out after its frames.
        player.Advance(1.5f);
        // Exactly one warning: the tutorial gives up once and does not retry on later frames.
        EXPECT_EQ(player.Logged(LogLevel::Warning, "could not find an available research skill"), 1);
        EXPECT_FALSE(WorldUITutorialHandler::IsBlocking());
        // Giving up does not mark the tutorial as played, and it must not leave the UI blocked
        // either.
        EXPECT_FALSE(SaveSystem::HasKey(ResearchTreeTutorial::TutorialKey));
    });
}

// Rows are centred, so the offset between a node and the one above it is counted in half slots.
TEST(ResearchConnectors, JoinOnlyNodesAtMostOneSlotApart)
{
    using enum ResearchConnectorType;
    // In half slots a node sits at 2 * index - (count - 1), and the offset is upper minus lower,
    // positive to the right. For {0, 2, 0, 1} the lower node is at -1 and the upper at 0, so +1
    // gives RightShort. For {0, 3, 1, 2} they are at -2 and 1, and an offset of 3 is past the
    // limit of 2, so nothing joins them.
    struct Case {
        int lowerIndex, lowerCount, upperIndex, upperCount;
        std::optional<ResearchConnectorType> expected;
    } cases[] = {
        {0, 1, 0, 1, Center},                                // straight above
        {1, 3, 0, 1, Center},                                // the middle of three under one
        {0, 2, 0, 1, RightShort},                            // two under one: half a slot each way
        {1, 2, 0, 1, LeftShort},    {0, 3, 0, 1, RightLong}, // a full slot
        {2, 3, 0, 1, LeftLong},     {1, 2, 1, 3, LeftShort}, // two under three
        {0, 3, 1, 2, std::nullopt},                          // a slot and a half apart
        {0, 4, 0, 1, std::nullopt}, {0, 1, 2, 3, RightLong}, {0, 1, 4, 5, std::nullopt}, // two slots
    };
    for (const Case& c : cases) {
        ResearchConnectorType type{};
        const bool joined =
            ResearchConnectorLayout::TryGetConnectorType(c.lowerIndex, c.lowerCount, c.upperIndex, c.upperCount, type);
        // The type counts only when the call returned true, so a refusal is turned into nullopt
        // before comparing.
        EXPECT_EQ(joined ? std::optional(type) : std::nullopt, c.expected)
            << c.lowerIndex << "/" << c.lowerCount << " under " << c.upperIndex << "/" << c.upperCount;
    }
}

TEST_F(GameTest, TheResearchPanelWritesBonusesAndTimes)
{
    Start([](Player&) {
        const Ref<ResearchNodeData> multiplierOnly = ResearchTreeManager::Instance->TryGetNode("node_2_1");
        ASSERT_TRUE(multiplierOnly);
        EXPECT_EQ(ResearchInfoPanelUI::BonusText(multiplierOnly, 0), "0%");
        // The second argument is the tier: 0 must still write a percentage, and tier 2 of this
        // node adds up to 4%.
        EXPECT_EQ(ResearchInfoPanelUI::BonusText(multiplierOnly, 2), "4%");
        // 3725 is 1 * 3600 + 2 * 60 + 5, and every field is padded to two digits.
        EXPECT_EQ(ResearchInfoPanelUI::FormatTime(TimeSpan::FromSeconds(3725)), "01:02:05");
        const std::string days = LocalizationManager::Instance->AchievementFields.DaysShort.Get();
        // 7384 is 2 * 3600 + 3 * 60 + 4, so whole days are split off and the hours start again
        // from zero. The day suffix is taken from the localization, which keeps the check
        // independent of the language.
        EXPECT_EQ(ResearchInfoPanelUI::FormatTime(TimeSpan::FromSeconds(2 * 86400 + 7384)), "2" + days + " 02:03:04");
    });
}

TEST_F(GameTest, AFullyResearchedTreeOpensOnItsLastNode)
{
    Seed("SSK_ResearchButtonUnlock", "1");
    // With this key set the tutorial counts as played and does not take over the screen.
    Seed(std::string(ResearchTreeTutorial::TutorialKey), "1");
    Start(ResearchEverything());
    Start([](Player& player) {
        player.Advance(4);
        player.Tap("Research Button");
        player.Advance(1.5f);
        player.Screenshot("research-maxed");
        // With nothing left to research, the last node is selected without a tap, and its panel
        // shows a state where the start button would be.
        EXPECT_EQ(player.Reads("Research Screen/Info/Name"),
                  ResearchTreeManager::Instance->TryGetNode("node_5_0")->DisplayName());
        EXPECT_TRUE(player.Sees("Research Screen/Info/State"));
        EXPECT_FALSE(player.Sees("Research Screen/Info/Start"));
        EXPECT_FALSE(player.Sees("Research Screen/Select A Skill"));
        EXPECT_FALSE(player.Sees("Research Screen/More")) << "scrolled to its last node, nothing lies below";
    });
}

TEST_F(GameTest, AResearchButtonWithoutAnUnlockSaysWhatIsMissing)
{
    Start([](Player& player) {
        // Announced before the component is added, so the expectation is in place whenever the
        // error is logged during the frames that follow.
        player.ExpectError("ResearchFeatureUnlockController on 'Bare Research' requires a NewFeatureUnlock reference.");
        const Ref<SceneObject> bare = SceneObject::Create("Bare Research");
        bare->AddComponent<ResearchFeatureUnlockController>();
        player.Advance(0.2f);
        EXPECT_FALSE(bare->GetComponent<ResearchFeatureUnlockController>()->IsFeatureUnlocked());
    });
}

} // namespace

TEST_F(GameTest, AnObjectiveOfTheMainChainOpensTheLabBeforeAnyResearchIsAsked)
{
    Start([](Player&) {
        const Ref<ObjectiveCollection> chain = Assets::Load<ObjectiveCollection>(ObjectiveCollection::MainChain);
        int lab = -1;
        // Remembers the first objective that unlocks the lab and, in the same pass, requires that
        // any research objective comes after it. The casts yield null for other kinds of
        // objective, which are passed over.
        for (int i = 0; i < Count(chain->Objectives); ++i) {
            const std::shared_ptr<Objective>& objective = chain->Objectives[i];
            if (lab < 0 && std::dynamic_pointer_cast<UnlockResearchLabTask>(objective->ObjectiveTask))
                lab = i;
            if (std::dynamic_pointer_cast<StartResearchObjective>(objective))
                EXPECT_GE(lab, 0) << "research is asked before the lab opens";
        }
        // Asserted so that -1 is never saved as the objective index.
        ASSERT_GE(lab, 0);
        // Makes the lab objective the current one in the next launch, without playing through the
        // chain before it.
        SaveSystem::SetInt(ObjectiveManager::IndexKey, lab);
        SaveSystem::Save();
    });
    Start([](Player& player) {
        player.Advance(2);
        // Standing on the objective is not enough to open the lab; moving past it is what sets the
        // saved key.
        EXPECT_FALSE(ResearchTreeManager::Instance->IsResearchLabUnlocked());
        ObjectiveManager::Instance->ForceGoToNextObjective();
        player.Advance(4);
        EXPECT_TRUE(SaveSystem::GetBool(ResearchTreeManager::ResearchLabUnlockedSaveKey));
        EXPECT_TRUE(ResearchTreeManager::Instance->IsLabUnlockObjectivePassed());
        player.Screenshot("research-lab-unlocked");
    });
}

} // namespace Pelanor
