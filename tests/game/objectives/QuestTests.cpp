/*
 * Checks how quests and the main objective chain store progress, resume it and show it. The Quests
 * fixture adds two small quests of its own, Errand with two steps and Hunt with one, so most quest
 * tests do not depend on shipped content. Tests drive quests directly through their methods and
 * through gem changes, then compare status, save keys and HUD text. Where a test calls Start
 * twice, the second run has only the save to go by. EngineTest cases never call Start and work on
 * assets and save values alone.
 */
#include "engine/console/DebugConsole.h"
#include "engine/content/Content.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/player/PlayerMainQuestItemHolder.h"
#include "game/data/areas/AreaId.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/hud/ActiveSideQuestIndicator.h"
#include "game/objectives/hud/AllSideQuestDropDownUI.h"
#include "game/objectives/hud/SideQuestItemUI.h"
#include "game/objectives/model/ProgressableObjective.h"
#include "game/objectives/sidequests/AllSideQuestManager.h"
#include "game/objectives/sidequests/MultiSideQuest.h"
#include "game/objectives/sidequests/SingleSideQuest.h"
#include "game/objectives/targets/FocusObjectController.h"
#include "game/objectives/targets/PlayerPosition.h"
#include "game/objectives/tutorials/HandUIIndicator.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

using namespace Pelanor;
using Status = BaseSideQuest::Status;

namespace {

// Must run before the game starts, since the quests are loaded by path later and have to be in the
// side quest collection by then.
void AddQuests()
{
    // The first step follows gem changes made while it runs. The second also counts gems already
    // held, so with 10 or more in the account it is met as soon as it starts.
    Content::AddFile("test/Errand.yaml", R"(
asset: MultiSideQuest
m_Title: Errand
m_Objectives:
  - !CollectCurrencyObjective {m_Currency: Gem Currency, m_MaxValue: 50, m_CheckType: DirectAddition}
  - !CollectCurrencyObjective {m_Currency: Gem Currency, m_MaxValue: 10, m_ConsiderCurrentAmount: true}
)");
    Content::AddFile("test/Hunt.yaml", R"(
asset: SingleSideQuest
m_Title: Snail Trouble
m_Subtitle: Hunt two snails
m_Objective: !EnemyKillObjective {m_MaxValue: 2, m_Tracker: !EnemyKillTracker {m_TargetEntityData: Snail Data},
                                  m_ForceSpawnPreyZoneKey: Snail Zone Key}
)");
    // Appends to the existing collection instead of replacing it, so the game's own side quests
    // stay available next to these two.
    Content::AddFile("test/Quests.add.yaml",
                     "- {asset: SideQuestCollection, append: {m_SideQuests: [test/Errand, test/Hunt]}}");
}

class Quests : public GameTest {
protected:
    Quests()
    {
        // Set in the constructor so that it is in place before a test body calls Start. A test
        // that assigns its own hook would lose these quests.
        beforeStart = [](Player&) { AddQuests(); };
    }

    // Loads by path on each call, so a test need not hold on to a reference across a chapter load
    // or a restart.
    static Ref<MultiSideQuest> Errand() { return Assets::Load<MultiSideQuest>("test/Errand"); }
    static Currency& Gems() { return *CurrencyManager::Instance->GemCurrency; }
};

} // namespace

TEST_F(EngineTest, AQuestsCodeComesFromItsName)
{
    // A leading "Ch" with a number moves in front of the prefix, the trailing kind is dropped and
    // spaces become underscores. "Chx" has no number, so it stays in the name, after the prefix:
    // "Bay_Chx_Two_Words".
    const struct {
        const char *name, *prefix, *code;
    } cases[] = {
        {"Ch2 - Lost Pearl - Single", "Reef - ", "Ch2_Reef_Lost_Pearl"},
        {"Ch10 - Two Words - Multi", "Bay - ", "Ch10_Bay_Two_Words"},
        {"Chx - Two Words - Multi", "Bay - ", "Bay_Chx_Two_Words"},
        {"Two Words", "", "Two_Words"},
    };
    for (const auto& [name, prefix, code] : cases) {
        const Ref<SingleSideQuest> quest = Assets::Create<SingleSideQuest>(name);
        quest->SetCode(prefix);
        EXPECT_EQ(quest->Code(), code);
    }
}

TEST_F(EngineTest, AnObjectivesEventKnowsItsPlaceBeforeAnySceneHasLoaded)
{
    // The event sits at index 1 of the chain. It counts as passed only when the saved index is
    // beyond it: 1 is not enough, 2 is.
    const auto second = Assets::Load<MainObjectiveEventSO>("Hunting Lesson Event");
    SaveSystem::SetInt("CurrentObjectiveIndex", 1);
    EXPECT_FALSE(second->IsPassedInSave());
    SaveSystem::SetInt("CurrentObjectiveIndex", 2);
    EXPECT_TRUE(second->IsPassedInSave());
    // An event that belongs to no objective has no place in the chain, so it is not passed even
    // with the saved index at 2.
    EXPECT_FALSE(Assets::Create<MainObjectiveEventSO>()->IsPassedInSave());
}

TEST_F(EngineTest, AMainObjectiveEventThatNoObjectiveUsesIsFlagged)
{
    const std::pair<Ref<MainObjectiveEventSO>, bool> cases[] = {
        {Assets::Load<MainObjectiveEventSO>("Hunting Lesson Event"), false},
        {Assets::Create<MainObjectiveEventSO>("Spare Event"), true},
    };
    for (const auto& [event, flagged] : cases) {
        // A fresh collector for each event, so a warning raised by one cannot be counted for the
        // other.
        Problems problems;
        event->Validate(problems);
        EXPECT_EQ(!problems.warnings.empty(), flagged) << event->Name();
    }
}

TEST_F(Quests, StepsCountOnceAcrossAReloadAndStayReadyAtTheEnd)
{
    Start([](Player& player) {
        Errand()->StartQuest(true);
        EXPECT_TRUE(SaveSystem::HasKey("telvo_side_quest_1")) << "its first step runs";
        Gems().AddToAccount(40);
        Gems().DeductFromAccount(10);
        // Spending takes progress back: 40 gained less 10 spent leaves 30.
        EXPECT_EQ(Errand()->GetProgressText(), "30/50");

        // Reloads the chapter in the middle of a step. The 30 must survive, and the step must
        // listen just once afterwards: a listener left from before would count the next 5 gems
        // twice and show 40/50.
        LevelManager::Instance->LoadChapter(ChapterId::Chapter1);
        player.Advance(1);
        WaitForControl(player);
        Gems().AddToAccount(5);
        EXPECT_EQ(Errand()->GetProgressText(), "35/50");
        // 35 and 15 make exactly 50, so reaching the maximum is enough to be ready.
        Gems().AddToAccount(15);
        EXPECT_EQ(Errand()->CurrentStatus(), Status::ReadyToCollect);
        EXPECT_TRUE(SaveSystem::HasKey("telvo_side_quest_1")) << "a step ends once it is claimed";

        // A completed step hears nothing more, or it would ready the next one.
        Errand()->SubObjectiveCompleted(true);
        EXPECT_FALSE(SaveSystem::HasKey("telvo_side_quest_1"));
        // Between two steps a gem must be counted by neither, so no ready mark and no progress may
        // be written for the step to come.
        Gems().AddToAccount(1);
        EXPECT_FALSE(SaveSystem::HasKey("SQ_Errand_sub"));
        EXPECT_FALSE(SaveSystem::HasKey("SQ_Errand_sub_prog"));

        // The second step is met as it starts.
        Errand()->StartNextSubQuest();
        // The gems gained above are still in the account, well over the 10 that this step asks
        // for.
        EXPECT_EQ(Errand()->CurrentStatus(), Status::ReadyToCollect);
        Errand()->SubObjectiveCompleted(true);
        // No step is left to start here. The call must leave the whole quest ready to collect
        // rather than run past the end.
        Errand()->StartNextSubQuest();
        // Empties the account, so the ready status in the next run can come only from the save and
        // not from the second step counting gems again.
        Gems().DeductFromAccount(Gems().CurrencyInAccount());
    });
    Start([](Player&) {
        EXPECT_EQ(Errand()->CurrentStatus(), Status::ReadyToCollect);
        EXPECT_EQ(Errand()->GetMainProgressText(), "2/2");
        Errand()->CompleteQuest();
        // Completing the quest takes it off the list of running quests, and it was the only one.
        EXPECT_TRUE(AllSideQuestManager::Instance->SideQuests.empty());
    });
}

TEST_F(Quests, AQuestThatGainedAStepGoesOnWithIt)
{
    // Imitates a save in which all the steps the quest then had were finished, while the quest
    // itself was not yet collected.
    Seed("SQ_Errand_", "3");
    Seed("SQ_Errand_completeStatus", "1");
    // Left by a resume of the old last step.
    Seed("SQ_Errand_sub", "1");
    Start([](Player&) {
        // Indexes start at 0, so 1 is the second step, the one the old save knows nothing about.
        EXPECT_EQ(SaveSystem::GetInt("SQ_Errand_index"), 1);
        EXPECT_FALSE(Errand()->AllObjectivesCompleted);
        EXPECT_EQ(Errand()->CurrentStatus(), Status::InProgress);
        // The leftover mark of the old step must not make the new one ready. The step counts gems
        // already held, so this also relies on the account starting below 10.
        EXPECT_FALSE(Errand()->CurrentSubObjective->IsReadyToCollect);
    });
}

TEST_F(Quests, ATakenQuestIsShownListedAndTracked)
{
    Start([](Player& player) {
        const auto hunt = Assets::Load<SingleSideQuest>("test/Hunt");
        // The order matters: Errand takes the first row and Hunt the second, and the names "Side
        // Quest 1" and "Side Quest 2" below rely on it.
        Errand()->StartQuest(true);
        hunt->StartQuest(true);
        // Called directly to bring up the target banner, which the tests with a giver reach by
        // accepting a quest.
        hunt->FocusTargetDetected();
        player.Advance(1.5);
        player.Screenshot("quest_target");
        // The banner holds the camera on the target with the HUD away, until the player goes on.
        EXPECT_TRUE(FocusObjectController::Instance->IsFocusing());
        EXPECT_FALSE(player.Sees("Pause Button"));
        player.Tap("Target Detected/Continue");
        player.Advance(0.5);
        EXPECT_FALSE(FocusObjectController::Instance->IsFocusing());
        EXPECT_TRUE(player.Sees("Pause Button"));
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Banner Hand/Finger"); }, 3));
        EXPECT_EQ(player.Reads("Quest List/Caption"), "Quests (2)");
        // Both quests are running, but the indicator follows the one taken last.
        EXPECT_EQ(ActiveSideQuestIndicator::Instance->ActiveSideQuest(), hunt);

        player.Tap("Banner Button");
        player.Advance(1);
        player.Screenshot("quest_list");
        EXPECT_FALSE(player.Sees("Banner Hand/Finger"));
        // The progress text belongs to Hunt, with none of its two snails caught yet.
        EXPECT_EQ(player.Reads("Side Quest 2/Progress"), "0/2");
        ASSERT_TRUE(player.HuntUntil("Snail Zone", [&] { return hunt->IsReadyToCollect(); }));
        EXPECT_TRUE(player.Sees("Side Quest 2/Ready Label"));
        // A ready quest moves up to just below the margin; a finished one leaves its row free at the end.
        const Ref<Transform> huntRow = SceneObject::Find("Side Quest 2")->GetTransform();
        // Rows keep their object names when they are reordered, so "Side Quest 2" can stand first.
        // Index 0 is the margin, which makes 1 the top row.
        EXPECT_EQ(huntRow->SiblingIndex(), 1);
        hunt->CompleteQuest();
        EXPECT_EQ(player.Reads("Quest List/Caption"), "Quest (1)");
        EXPECT_FALSE(huntRow->GetSceneObject()->IsActiveSelf());
        // Child indexes start at 0, so the last place is the child count less one.
        EXPECT_EQ(huntRow->SiblingIndex(), huntRow->Parent()->ChildCount() - 1);

        // With the developer switch on, a tap on a row moves its quest one step on.
        AllSideQuestManager::CompleteSideQuestFromDebugOption = true;
        player.Advance(0.5);
        player.Tap("Side Quest 1/Card");
        EXPECT_TRUE(Errand()->CurrentObjective()->IsReadyToCollect);
        // The switch is static and would stay on for later tests in the same process. The check
        // above is an EXPECT because a failing ASSERT would return before this reset.
        AllSideQuestManager::CompleteSideQuestFromDebugOption = false;
    });
}

TEST_F(Quests, ABottleRidesOnTheCrabThroughARestart)
{
    // Finds the player anew at each call, so the same check works in both runs.
    const auto carries = [] {
        return PlayerTransform()->GetComponent<PlayerMainQuestItemHolder>()->HasMainQuestItem();
    };
    Seed("MQ_Bottle3", "1");
    // The position is stored as x, y and z with bars between them, and it matches the point the
    // player walks to below.
    Seed("MQ_Bottle3_pos", "0|0|-5");
    Start([&](Player& player) {
        (void)player.TryWalkTo(Vec3(0, 0, -5), 0.5f, 5);
        // The walk's own result is ignored. What counts is that the bottle has been picked up,
        // wherever the player stopped.
        ASSERT_TRUE(player.StepUntil(carries));
    });
    Start([&](Player& player) {
        player.Advance(2);
        EXPECT_TRUE(carries());
        // The bottle was seeded as 1 with a position. Once carried it reads 2 and its position key
        // is gone, and both must still hold after the restart.
        EXPECT_EQ(SaveSystem::GetInt("MQ_Bottle3"), 2);
        EXPECT_FALSE(SaveSystem::HasKey("MQ_Bottle3_pos"));
    });
}

TEST_F(GameTest, EveryMainObjectiveHasATitleAndFindsItsTarget)
{
    Start([](Player& player) {
        ObjectiveManager& chain = *ObjectiveManager::Instance;
        // Walks the chain by force until the current objective is one already complete, which
        // marks the end. The current objective is read again each round because the forced step
        // replaces it.
        while (!chain.CurrentObjective->IsComplete) {
            const Objective& objective = *chain.CurrentObjective;
            EXPECT_NE(objective.Title(), "") << objective.ObjectiveNumber();
            const IFocusTarget* target = objective.FindFocusTarget();
            // An objective may have no target at all, but a target that exists must lead to a
            // transform.
            EXPECT_TRUE(!target || target->GetFocusTransform()) << objective.Title();
            chain.ForceGoToNextObjective();
            // Gives the next objective time to start before its title and target are examined.
            player.Advance(0.6);
        }
        // Guards the loop itself: a chain that ended early would otherwise pass with few or no
        // objectives checked.
        EXPECT_GT(chain.CurrentObjectiveIndex, 12);
    });
}

TEST_F(GameTest, TheConsolePrintsEveryTitleOfTheChainInOneMessage)
{
    Start([](Player& player) {
        const auto& objectives = ObjectiveManager::Instance->ObjectiveCollection()->Objectives;
        const Engine::DebugConsole::Option* option = Engine::DebugConsole::Find("Objective", "PrintObjectiveName");
        ASSERT_NE(option, nullptr);
        // Find gives a pointer to a const option, so a copy is made to call its setter. Setting
        // the value is what prints the titles.
        Engine::DebugConsole::Option(*option).set(0);
        // Two titles joined by a line break can be found only if both stand in the same message,
        // in chain order. Titles logged one by one would give no match.
        const std::string pair = objectives[0]->Title() + "\n" + objectives[1]->Title() + "\n";
        EXPECT_EQ(player.Logged(Engine::LogLevel::Info, pair), 1);
    });
}

TEST_F(GameTest, MoreQuestsThanRowsStillGetARowEach)
{
    // This test uses the plain GameTest fixture, so its own hook is free and just the seven chores
    // are added.
    beforeStart = [](Player&) {
        std::string names;
        for (int i = 1; i <= 7; ++i) {
            // The doubled braces come out as single ones after formatting. The target of 9999
            // keeps a chore from becoming ready during the test.
            Content::AddFile(fmt::format("test/Chore {}.yaml", i),
                             fmt::format("asset: SingleSideQuest\nm_Title: Chore {}\nm_Objective: "
                                         "!CollectCurrencyObjective {{m_Currency: Gem Currency, m_MaxValue: 9999}}\n",
                                         i));
            // Builds a comma-separated list, "test/Chore 1, test/Chore 2" and so on, with no comma
            // before the first name.
            names += fmt::format("{}test/Chore {}", i > 1 ? ", " : "", i);
        }
        Content::AddFile("test/Chores.add.yaml",
                         "- {asset: SideQuestCollection, append: {m_SideQuests: [" + names + "]}}");
    };
    Start([](Player& player) {
        for (int i = 1; i <= 7; ++i)
            Assets::Load<SingleSideQuest>(fmt::format("test/Chore {}", i))->StartQuest(true);
        player.Advance(1);
        EXPECT_EQ(player.Reads("Quest List/Caption"), "Quests (7)");
        const auto rows = AllSideQuestDropDownUI::Instance->SideQuestItems();
        // Counts active rows and not the size of the list, since unused rows stay in it while
        // inactive.
        EXPECT_EQ(std::ranges::count_if(rows, [](const auto& row) { return row->IsActive(); }), 7);
        player.Tap("Banner Button");
        player.Advance(1.2);
        player.Screenshot("quest_list_full");
    });
}

TEST_F(Quests, ASidebarLessonsHandGivesWayToTheUnfoldedListItWouldLieOn)
{
    // Unlocks the Blessings from the start, so that the lesson with the hand on their button can
    // come up in this run.
    Seed("SSK_BlessingsUnlocked", "1");
    Start([&](Player& player) {
        Errand()->StartQuest(true);
        // A third quest is needed because two rows would not reach down to the hand. It is one of
        // the game's own, started here without its giver.
        Assets::Load<SingleSideQuest>("Ch1 - Noisy Neighbours - Single")->StartQuest(true);
        const auto hunt = Assets::Load<SingleSideQuest>("test/Hunt");
        hunt->StartQuest(true);
        hunt->FocusTargetDetected();
        player.Advance(1.5);
        player.Tap("Target Detected/Continue");
        const char* hand = "Blessing Button/Hand/Canvas/Body/Hands/From Right";
        // The hand must be on screen before the list opens, or its absence afterwards would prove
        // nothing.
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees(hand); }, 10));
        // The third row reaches down past the Blessings button, where the hand points from its right.
        player.Tap("Banner Button");
        player.Advance(1.2);
        player.Screenshot("list_over_lesson_hand");
        EXPECT_FALSE(player.Sees(hand));
        EXPECT_TRUE(SceneObject::Find("Blessing Button/Hand")->GetComponent<HandUIIndicator>()->IsVisible())
            << "it keeps its turn";
        // The same button folds the list again, and the wait lets it finish before the hand is
        // looked for.
        player.Tap("Banner Button");
        player.Advance(1.2);
        EXPECT_TRUE(player.Sees(hand)) << "back once the list has folded";
    });
}
