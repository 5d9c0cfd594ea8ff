/*
 * Takes objectives, quests and main quest items, defined as inline YAML assets, through their life
 * cycle and checks both the state in memory and the saved keys. An objective goes through
 * Initialize with a save key, Start, progress from a balance, a saved level or UpdateProgress,
 * then SetAsReadyToCollect, Complete and OnDestroy. The key given to Initialize holds the ready
 * flag, and that key followed by _prog holds the progress. Quests and bottles build their own keys
 * from their titles or names.
 */
#include "engine/content/Content.h"
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/kinds/CurrencyObjectives.h"
#include "game/objectives/kinds/SaveKeyObjectives.h"
#include "game/objectives/mainquest/MainQuestItem.h"
#include "game/objectives/model/IObjectiveTask.h"
#include "game/objectives/sidequests/MultiSideQuest.h"
#include "tests/support/EngineTest.h"

using namespace Pelanor;

namespace {

class ObjectiveModel : public EngineTest {
protected:
    /// An objective of a list of its own, counting a currency that nothing else uses.
    static std::shared_ptr<CollectCurrencyObjective> Counting(float target)
    {
        // The currency is registered together with the list, so calling Counting is also how a
        // test makes test/Shells available to Shells() or to a list of its own.
        Content::AddFile("test/Shells.yaml", "asset: Currency\nCurrencyName: Shell\nIcon: icons/shell\n");
        Content::AddFile("test/Chain.yaml", fmt::format(R"(
asset: ObjectiveCollection
Objectives: [!CollectCurrencyObjective {{m_Currency: test/Shells, m_MaxValue: {}, m_CheckType: DirectAddition}}]
)",
                                                        target));
        const auto chain = Assets::Load<ObjectiveCollection>("test/Chain");
        // The cast shares ownership with the list's entry, so the objective lives on after the
        // local chain handle is gone. An entry of another kind would give a null pointer.
        return std::dynamic_pointer_cast<CollectCurrencyObjective>(chain->Objectives.at(0));
    }
    static Currency& Shells() { return *Assets::Load<Currency>("test/Shells"); }
};

/// Writes down each moment it hears, as the asset's and the objective's listeners below do.
class RecordingTask : public IObjectiveTask {
public:
    explicit RecordingTask(std::vector<std::string>& heard) : m_Heard(heard) {}
    void DoActionForTaskStarted() override { m_Heard.push_back("task started"); }
    void DoActionForTaskReadyToCollect() override { m_Heard.push_back("task ready"); }
    void DoActionForTaskCompleted() override { m_Heard.push_back("task completed"); }

private:
    // Kept by reference, so the vector has to outlive the task. Sharing one vector with the event
    // listeners is what makes the order between them visible.
    std::vector<std::string>& m_Heard;
};

} // namespace

TEST_F(ObjectiveModel, ACollectedObjectiveStopsCountingAndALateReadyLeavesTheSharedKeyAlone)
{
    const auto objective = Counting(10);
    objective->Initialize("ObjectiveCompleted");
    objective->Start();
    Shells().AddToAccount(6);
    EXPECT_EQ(objective->CurrentValue, 6);
    EXPECT_EQ(SaveSystem::GetFloat("ObjectiveCompleted_prog"), 6);
    // The balance goes from 6 to 12 and passes the target of 10, which readies the objective
    // without a call to SetAsReadyToCollect and raises the flag under the bare key.
    Shells().AddToAccount(6);
    ASSERT_TRUE(objective->IsReadyToCollect);
    EXPECT_TRUE(SaveSystem::GetBool("ObjectiveCompleted"));

    objective->Complete();
    EXPECT_FALSE(SaveSystem::HasKey("ObjectiveCompleted"));
    EXPECT_FALSE(SaveSystem::HasKey("ObjectiveCompleted_prog"));
    // Still subscribed, the spending would have taken the shown progress down to 0.
    Shells().AddToAccount(-12);
    EXPECT_EQ(objective->CurrentValue, 10);
    // The next objective of the list keeps this key; a stray call must not ready it.
    objective->SetAsReadyToCollect();
    EXPECT_FALSE(SaveSystem::HasKey("ObjectiveCompleted"));
    objective->OnDestroy();
}

TEST_F(ObjectiveModel, AnObjectiveWithNothingToCountShowsNoProgress)
{
    const auto objective = Counting(0);
    objective->Initialize("test");
    objective->Start();
    // Progress divided by target would be 0/0 here; the percentage has to come out as 0, neither
    // NaN nor full.
    EXPECT_EQ(objective->ProgressPercentage(), 0);
    objective->OnDestroy();
}

TEST_F(ObjectiveModel, AFarmLevelObjectiveCountsTheSavedLevelFromZeroAndIsMetAtOnceWhenReached)
{
    Content::AddFile("test/FarmLevel.yaml", "asset: SaveSystemIntegerKey\n");
    Content::AddFile("test/FarmChain.yaml", R"(
asset: ObjectiveCollection
Objectives: [!MeatFarmLevelObjective {_saveSystemIntegerKey: test/FarmLevel, m_MaxValue: 5},
             !MeatFarmLevelObjective {_saveSystemIntegerKey: test/FarmLevel, m_MaxValue: 5}]
)");
    const auto chain = Assets::Load<ObjectiveCollection>("test/FarmChain");
    const auto farm = Assets::Load<SaveSystemIntegerKey>("test/FarmLevel");
    auto& objective = dynamic_cast<MeatFarmLevelObjective&>(*chain->Objectives.at(0));
    farm->SetValue(2);
    objective.Initialize("farm");
    objective.Start();
    // CheckIfAlreadyMet comes after Start and reads the level as it already stands. A saved 2 is
    // shown as 3, because level 1 is stored as 0.
    objective.CheckIfAlreadyMet();
    EXPECT_EQ(objective.CurrentValue, 3) << "the saved level counts from 0";
    farm->SetValue(3);
    EXPECT_EQ(objective.CurrentValue, 4);
    EXPECT_FALSE(objective.IsReadyToCollect);
    farm->SetValue(4);
    EXPECT_TRUE(objective.IsReadyToCollect);
    objective.OnDestroy();

    // A farm already at the level makes the next one ready as soon as it starts.
    auto& reached = dynamic_cast<MeatFarmLevelObjective&>(*chain->Objectives.at(1));
    // A save key of its own, so that a ready flag left under farm by the first objective cannot be
    // what readies this one.
    reached.Initialize("farm2");
    reached.Start();
    reached.CheckIfAlreadyMet();
    EXPECT_TRUE(reached.IsReadyToCollect);
    reached.OnDestroy();
}

TEST_F(ObjectiveModel, ProgressIsClampedInMemorySavedAsGivenAndFrozenOnceReady)
{
    const auto objective = Counting(10);
    objective->Initialize("test");
    objective->Start();
    Lifetime listener;
    int changes = 0;
    objective->ProgressChangeEvent.Subscribe(&listener, [&](ProgressableObjective&) { ++changes; });

    // Memory and save part ways outside the range 0 to 10: -3 is held as 0 but saved as -3, and 12
    // is held as 10 but saved as 12.
    objective->UpdateProgress(-3);
    EXPECT_EQ(objective->CurrentValue, 0);
    EXPECT_EQ(SaveSystem::GetFloat("test_prog"), -3);
    objective->UpdateProgress(12);
    EXPECT_EQ(objective->CurrentValue, 10);
    EXPECT_EQ(SaveSystem::GetFloat("test_prog"), 12);
    EXPECT_TRUE(objective->IsReadyToCollect);
    EXPECT_TRUE(SaveSystem::GetBool("test"));

    // Once ready only the shown value follows.
    objective->UpdateProgress(4);
    EXPECT_EQ(objective->CurrentValue, 4);
    EXPECT_EQ(SaveSystem::GetFloat("test_prog"), 12);
    EXPECT_EQ(changes, 2);
    objective->OnDestroy();
}

TEST_F(ObjectiveModel, EachMomentRunsTheTaskTheAssetAndTheObjectiveInItsOwnOrder)
{
    const auto objective = Counting(10);
    std::vector<std::string> heard;
    objective->ObjectiveTask = std::make_shared<RecordingTask>(heard);
    const Ref<MainObjectiveEventSO> asset = Assets::Create<MainObjectiveEventSO>();
    objective->SetObjectiveEventSO(asset);
    Lifetime listener;
    asset->ObjectiveStartedEvent.Subscribe(&listener, [&](Objective&) { heard.push_back("asset started"); });
    asset->ObjectiveReadToCollectEvent.Subscribe(&listener, [&](Objective&) { heard.push_back("asset ready"); });
    asset->ObjectiveCompletedEvent.Subscribe(&listener, [&](Objective&) { heard.push_back("asset completed"); });
    objective->ObjectiveCompleteEvent.Subscribe(&listener, [&] { heard.push_back("completed"); });
    // Missing from the list expected below: a ready listener added before Initialize is not heard,
    // while the completed one added before it is. Whoever needs the ready moment has to subscribe
    // after Initialize.
    objective->ObjectiveReadyToCollectEvent.Subscribe(&listener, [&] { heard.push_back("ready, before"); });

    // A flag already in the save makes Initialize report the objective as done before, yet Start
    // and the later moments still run in full.
    SaveSystem::SetBool("test", true);
    objective->Initialize("test");
    EXPECT_TRUE(objective->IsTaskCompletedAlready);
    objective->ObjectiveReadyToCollectEvent.Subscribe(&listener, [&] { heard.push_back("ready"); });
    objective->Start();
    objective->SetAsReadyToCollect();
    // A second call is not swallowed: task, asset and listener all hear the ready moment again, so
    // what they do there has to bear repeating.
    objective->SetAsReadyToCollect();
    objective->Complete();

    // The start and ready moments go from the task to the asset, with the objective's own ready
    // event last. Completion differs: the objective's own event comes before the asset's.
    EXPECT_THAT(heard, testing::ElementsAre("task started", "asset started", "task ready", "asset ready", "ready",
                                            "task ready", "asset ready", "ready", "task completed", "completed",
                                            "asset completed"));
    EXPECT_FALSE(SaveSystem::HasKey("test"));
    EXPECT_FALSE(SaveSystem::HasKey("test_prog"));

    objective->Initialize("test");
    EXPECT_FALSE(objective->IsTaskCompletedAlready);
    objective->OnDestroy();
}

TEST_F(ObjectiveModel, AnExperienceRewardIsMadeOnceForItsAmount)
{
    CurrencyManager::InitializeSingletonFromResources();
    const auto objective = Counting(10);
    objective->XPAmount = 50;
    const auto reward = std::dynamic_pointer_cast<CurrencyRewardData>(objective->RewardData());
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->Currency(), CurrencyManager::Instance->XpCurrency);
    EXPECT_EQ(reward->GetRewardAmount(), 50);
    EXPECT_EQ(objective->RewardData(), reward);

    // The type is read again after the reward was made: None gives no reward even though one
    // exists and XPAmount is still 50.
    objective->m_RewardType = Objective::RewardType::None;
    EXPECT_FALSE(objective->RewardData());
}

TEST_F(ObjectiveModel, AZoneCurrencyGetsItsSavedProgressBackWithoutCountingItAgain)
{
    Content::AddFile("test/Pebbles.yaml", "asset: QuestCurrency\nCurrencyName: Pebble\nIcon: icons/shell\n");
    Content::AddFile("test/Zone.yaml", R"(
asset: ObjectiveCollection
Objectives: [!CollectCurrencyFromPreyZoneObjective {m_Currency: test/Pebbles, m_MaxValue: 10, m_CheckType: DirectAddition}]
)");
    const auto objective = Assets::Load<ObjectiveCollection>("test/Zone")->Objectives.at(0);
    auto& counting = dynamic_cast<ProgressableObjective&>(*objective);
    Currency& pebbles = *Assets::Load<Currency>("test/Pebbles");
    SaveSystem::SetFloat("test_prog", 3);
    // Each load of a scene starts it again.
    for (int load = 0; load < 2; ++load) {
        // Five stray pebbles go into the account before each load. Initialize empties it and Start
        // pays the saved 3 back in; were that payment counted as collecting, progress would read 3
        // + 3 = 6 and grow with each load.
        pebbles.AddToAccount(5);
        objective->Initialize("test");
        EXPECT_EQ(pebbles.CurrencyInAccount(), 0) << "emptied for the quest";
        objective->Start();
        EXPECT_EQ(pebbles.CurrencyInAccount(), 3);
        EXPECT_EQ(counting.CurrentValue, 3);
        EXPECT_EQ(SaveSystem::GetFloat("test_prog"), 3);
        objective->OnDestroy();
    }
    objective->Initialize("test");
    objective->Start();
    pebbles.AddToAccount(2);
    EXPECT_EQ(counting.CurrentValue, 5);
    objective->OnDestroy();
}

TEST_F(ObjectiveModel, TasksActAtTheirMomentAndTopABalanceUpToItsValue)
{
    Content::AddFile("test/Tasks.yaml", R"(
asset: ObjectiveCollection
Objectives: [!CollectCurrencyObjective {m_Currency: test/Shells, m_MaxValue: 10, m_CheckType: DirectAddition,
                                        ObjectiveTask: !AutoCurrencyMatch {m_Currency: test/Shells, m_ValueToMatch: 100}},
             !CollectCurrencyObjective {m_Currency: test/Shells, m_MaxValue: 10, m_CheckType: DirectAddition,
                                        ObjectiveTask: !AutoCurrencyMatch {m_Currency: test/Shells, m_ValueToMatch: 100,
                                                                           m_Order: Completed}}]
)");
    // Called for its side effect of registering test/Shells, which the list names; the objective
    // it returns is dropped.
    Counting(1);
    const auto list = Assets::Load<ObjectiveCollection>("test/Tasks");
    // Entry 0 leaves m_Order out and acts at the start, entry 1 waits for Completed. A balance of
    // 30 is raised by 70 to reach 100, while 120 is left alone: the task fills up and does not
    // take away.
    const struct {
        int objective;
        int64_t balance, afterStart, afterComplete;
    } cases[] = {
        {0, 120, 120, 120},
        {0, 30, 100, 100},
        {1, 30, 30, 100},
    };
    for (const auto& [index, balance, afterStart, afterComplete] : cases) {
        // The currency is shared between the cases; without clearing it the second would begin at
        // 120 + 30 = 150 and have nothing to top up.
        Shells().ClearCurrency();
        Shells().AddToAccount(balance);
        Objective& objective = *list->Objectives.at(index);
        objective.Initialize("test");
        objective.Start();
        EXPECT_EQ(Shells().CurrencyInAccount(), afterStart) << index << " from " << balance;
        objective.SetAsReadyToCollect();
        objective.Complete();
        EXPECT_EQ(Shells().CurrencyInAccount(), afterComplete) << index << " from " << balance;
        objective.OnDestroy();
    }
}

TEST_F(ObjectiveModel, AMultiStepQuestMendsASavedPlaceThatItsStepsNoLongerMatch)
{
    Counting(1);
    Content::AddFile("test/Steps.yaml", R"(
asset: MultiSideQuest
m_Title: Steps
m_Objectives: [!CollectCurrencyObjective {m_Currency: test/Shells, m_MaxValue: 1, m_CheckType: DirectAddition},
               !CollectCurrencyObjective {m_Currency: test/Shells, m_MaxValue: 2, m_CheckType: DirectAddition},
               !CollectCurrencyObjective {m_Currency: test/Shells, m_MaxValue: 3, m_CheckType: DirectAddition},
               !CollectCurrencyObjective {m_Currency: test/Shells, m_MaxValue: 4, m_CheckType: DirectAddition}]
)");
    const auto quest = Assets::Load<MultiSideQuest>("test/Steps");
    // An index outside the four steps is pulled to the nearest one, so 7 becomes 3 and -1 becomes
    // 0, and the steps before it count as completed. An all-done flag is believed only on the last
    // step: at 3 it gives 4 completed, but at 2 the quest moves to step 3 and is in progress
    // again.
    const struct {
        int savedIndex;
        bool allDone;
        int index, completed;
        bool stillAllDone, mended;
    } cases[] = {
        {0, false, 0, 0, false, false}, {7, false, 3, 3, false, false}, {-1, false, 0, 0, false, false},
        {2, true, 3, 3, false, true},   {3, true, 3, 4, true, false},
    };
    for (const auto& [savedIndex, allDone, index, completed, stillAllDone, mended] : cases) {
        SaveSystem::DeleteAll();
        SaveSystem::SetInt("SQ_Steps_index", savedIndex);
        SaveSystem::SetBool("SQ_Steps_completeStatus", allDone);
        quest->InitializeRuntimeState();
        const std::string label = fmt::format("saved {}, all done {}", savedIndex, allDone);
        EXPECT_EQ(quest->CurrentObjectiveIndex, index) << label;
        EXPECT_EQ(quest->CurrentSubObjective, quest->Objectives()[index].get()) << label;
        EXPECT_EQ(quest->CompletedObjectiveCount, completed) << label;
        EXPECT_EQ(quest->AllObjectivesCompleted, stillAllDone) << label;
        // The status key is absent from the seeded save, so finding it means the load itself wrote
        // a corrected state. An index merely out of range is corrected in memory and writes no
        // status.
        EXPECT_EQ(SaveSystem::HasKey("SQ_Steps_"), mended) << label;
        if (mended) {
            EXPECT_EQ(quest->CurrentStatus(), BaseSideQuest::Status::InProgress);
            EXPECT_EQ(SaveSystem::GetInt("SQ_Steps_index"), index);
            EXPECT_FALSE(SaveSystem::GetBool("SQ_Steps_completeStatus"));
        }
        quest->Teardown();
    }
}

TEST_F(ObjectiveModel, AQuestWithoutStepsSaysSoAndShowsNothingDone)
{
    ExpectError("has no current sub objective configured.");
    const Ref<MultiSideQuest> quest = Assets::Create<MultiSideQuest>("Empty");
    quest->InitializeRuntimeState();
    EXPECT_FALSE(quest->IsRuntimeInitialized());
    EXPECT_EQ(quest->GetProgressText(), "0/1");
    EXPECT_EQ(quest->GetMainProgressText(), "0/0");
    EXPECT_EQ(quest->GetProgress(), 0);
    EXPECT_EQ(quest->GetCurrentObjectiveProgress(), 0);
    EXPECT_EQ(quest->GetCurrentSubObjectiveTitle(), "");
    EXPECT_FALSE(quest->GetFocusTransform());
    EXPECT_FALSE(quest->GetSubObjectiveAtIndex(-1));
    // Neither way of finishing a step may advance or complete a quest that has none; the status
    // stays Deactivated.
    quest->SubObjectiveCompleted(true);
    quest->CompleteFromDebugOption({});
    EXPECT_EQ(quest->CurrentStatus(), BaseSideQuest::Status::Deactivated);
}

// A bottle's saved status is keyed by its name up to " -", so that a copy of an asset shares its original's progress.
TEST_F(EngineTest, ABottleKeysItsStatusByItsNameUpToTheSeparator)
{
    // The name is cut at the first separator, so B - x - y gives B. A separator at the very start
    // is not cut, since that would leave nothing of the name to tell bottles apart.
    const struct {
        const char* file;
        const char* key;
    } cases[] = {
        {"Bottle1", "MQ_Bottle1"},
        {"Bottle1 - variant", "MQ_Bottle1"},
        {" - Bottle", "MQ_ - Bottle"},
        {"B - x - y", "MQ_B"},
    };
    for (const auto& c : cases) {
        Content::AddFile(fmt::format("test/{}.yaml", c.file), "asset: MainQuestItem\nm_Icon: icons/bottle\n");
        const Ref<MainQuestItem> item = Assets::Load<MainQuestItem>(fmt::format("test/{}", c.file));
        EXPECT_EQ(item->GetSaveKey(), c.key) << c.file;
    }
    const Ref<MainQuestItem> copy = Assets::Load<MainQuestItem>("test/Bottle1 - variant");
    // Set through the copy and read through the original: the status lives under the shared key
    // and not in either asset object.
    copy->SetStatus(MainQuestItem::Status::OnPlayersBack);
    EXPECT_EQ(Assets::Load<MainQuestItem>("test/Bottle1")->CurrentStatus(), MainQuestItem::Status::OnPlayersBack);
}
