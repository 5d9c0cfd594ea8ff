/*
 * Plays objectives and side quests in a running game, from start to collection, and checks their
 * counts, saved keys, listeners and screens. Each test writes its content as YAML: quests and
 * chain patches are added in beforeStart, and saved values are seeded ahead of Start, while loose
 * objectives are loaded inside the body that Start runs. That body drives the game through its
 * singleton managers, raising events by hand where playing them out would take long, or through
 * taps and teleports of the player. Objectives keep their progress in the save under the key they
 * are initialized with, so the order of starting, OnDestroy and Complete decides what the next
 * start finds.
 */
#include "engine/content/Content.h"
#include "framework/save/SaveSystem.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/data/areas/AreaId.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/levels/UserLevelsData.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/data/upgrades/BlackMarketUpgradeData.h"
#include "game/data/upgrades/StructureInfoSo.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/DungeonRun.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/entity/EnemyMonitor.h"
#include "game/items/merge/ItemMergePanel.h"
#include "game/items/screen/PlayerInventoryUI.h"
#include "game/items/tutorials/MergeTutorial.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/chain/ObjectiveStatRecommendation.h"
#include "game/objectives/givers/MultipleQuestUI.h"
#include "game/objectives/givers/QuestPopUpUI.h"
#include "game/objectives/model/ProgressableObjective.h"
#include "game/objectives/sidequests/AllSideQuestManager.h"
#include "game/objectives/sidequests/MultiSideQuest.h"
#include "game/objectives/sidequests/SingleSideQuest.h"
#include "game/objectives/targets/FocusTargets.h"
#include "game/objectives/targets/ObjectiveGameObjectKey.h"
#include "game/progression/upgrades/PlayerUpgradeData.h"
#include "game/world/bases/PlayerBase.h"
#include "game/world/cargo/CargoStorage.h"
#include "game/world/zones/PreyZone.h"
#include "tests/support/GameTest.h"
#include "tests/support/Opening.h"

using namespace Pelanor;
using Status = BaseSideQuest::Status;

namespace {

using ObjectiveLife = GameTest;

// Takes the inside of a YAML list, so several objectives are parted by commas, and returns them in
// that order. The doubled braces in the format come out single: "!AnyKillObjective {m_MaxValue:
// 1}" becomes {asset: ObjectiveCollection, Objectives: [!AnyKillObjective {m_MaxValue: 1}]}.
std::vector<std::shared_ptr<Objective>> ListOf(std::string_view yaml)
{
    // The counter outlives the call, giving t/Life1, t/Life2 and so on, so a later call loads its
    // own file and not the collection of an earlier one.
    static int files = 0;
    const std::string path = fmt::format("t/Life{}", ++files);
    Content::AddFile(path + ".yaml", fmt::format("{{asset: ObjectiveCollection, Objectives: [{}]}}", yaml));
    return Assets::Load<ObjectiveCollection>(path)->Objectives;
}

/// As the chain starts one, in each scene that it runs in.
void StartAsTheChainDoes(Objective& objective, const std::string& key)
{
    // The key has to be set first, because progress and the ready flag are saved under it. The
    // check for a condition that holds already comes last, once the objective is started.
    objective.Initialize(key);
    objective.Start();
    if (objective.IsTaskCompletedAlready)
        objective.SetAsReadyToCollect();
    objective.CheckIfAlreadyMet();
}

/// Side quests of a test's own, by name and the rest of their file, listed with the game's.
void AddQuests(const std::vector<std::pair<std::string, std::string>>& quests)
{
    // Builds the list of asset paths without their extension: quests Met and Unmet give "test/Met,
    // test/Unmet". The patch has one fixed path, so a test passes all its quests in a single call.
    std::string names;
    for (const auto& [name, yaml] : quests) {
        Content::AddFile("test/" + name + ".yaml", yaml);
        names += (names.empty() ? "test/" : ", test/") + name;
    }
    Content::AddFile("test/Quests.add.yaml",
                     fmt::format("- {{asset: SideQuestCollection, append: {{m_SideQuests: [{}]}}}}", names));
}

// Finds a quest that AddQuests wrote, by the bare name given there. The base type is enough for
// status and progress; name MultiSideQuest or SingleSideQuest where the test needs members of that
// type.
template<class T = BaseSideQuest>
Ref<T> Quest(std::string_view name)
{
    return Assets::Load<T>(std::string("test/") + std::string(name));
}

} // namespace

// Runs four counting kinds through the same life: start, start again without an end, end, start,
// collect. The count after each poke shows how many listeners were attached at that moment.
TEST_F(ObjectiveLife, EndingOrStartingAnObjectiveAgainLeavesNoListenerBehind)
{
    Start([](Player&) {
        // The order matters: entry i here is driven by entry i of pokes below, and i also makes
        // its save key.
        const auto kinds = ListOf("!AnyKillObjective {m_MaxValue: 10},"
                                  "!CollectCurrencyObjective {m_Currency: Meat Currency, m_MaxValue: 10},"
                                  "!UpgradeAnyStatLevelObjective {m_MaxValue: 10},"
                                  "!CollectCurrencyFromPreyZoneObjective {m_Currency: Lost Shell Currency, m_MaxValue: "
                                  "10, m_CheckType: DirectAddition}");
        const Ref<Currency> meat = CurrencyManager::Instance->GetCurrency("Meat");
        const Ref<Currency> shells = Assets::Load<Currency>("Lost Shell Currency");
        ASSERT_TRUE(meat);
        const std::vector<Ref<EnemyEntity>> enemies = FindComponents<EnemyEntity>();
        ASSERT_FALSE(enemies.empty());
        // Each poke causes one event worth one count for the kind at the same index, so any larger
        // step in CurrentValue means a second listener. The currency poke goes through the account
        // itself, the others raise the event directly.
        const std::function<void()> pokes[] = {
            [&] { EnemyMonitor::Instance->EnemyDeathEvent.Raise(enemies.front()); },
            [&] { CargoStorage::Instance->ItemCollectedEvent.Raise(meat, 1); },
            [] { LevelController::Instance->PlayerUpgradeData()->StatUpgradeEvent.Raise(nullptr); },
            [&] { shells->AddToAccount(1); },
        };
        for (int i = 0; i < Count(kinds); ++i) {
            auto& kind = dynamic_cast<ProgressableObjective&>(*kinds[i]);
            // The count is saved beside the objective's own key, so the first kind uses life0 and
            // life0_prog.
            const std::string key = fmt::format("life{}", i), progress = key + "_prog";
            StartAsTheChainDoes(kind, key);
            pokes[i]();
            EXPECT_EQ(kind.CurrentValue, 1) << i;

            // Another scene starts it again: one count for one event.
            StartAsTheChainDoes(kind, key);
            // With no OnDestroy before the second start, a listener kept from the first would
            // bring the count to 3 here. A start that forgot the earlier count would leave it at
            // 1.
            pokes[i]();
            EXPECT_EQ(kind.CurrentValue, 2) << i;
            EXPECT_EQ(SaveSystem::GetFloat(progress), 2) << i;

            // The scene ends; nothing counts until it starts again.
            kind.OnDestroy();
            // The saved value is compared, since that is what the next start reads. The restart
            // below then finds 2, which also shows that this poke was not counted late.
            pokes[i]();
            EXPECT_EQ(SaveSystem::GetFloat(progress), 2) << i;
            StartAsTheChainDoes(kind, key);
            EXPECT_EQ(kind.CurrentValue, 2) << i;

            // Collected, it hears nothing more, and leaves the shared keys to the next objective.
            kind.SetAsReadyToCollect();
            // Complete must both detach the listener and remove the two saved keys. The poke after
            // it would otherwise raise the count or write the progress key anew.
            kind.Complete();
            pokes[i]();
            EXPECT_EQ(kind.CurrentValue, 2) << i;
            EXPECT_FALSE(SaveSystem::HasKey(progress)) << i;
            EXPECT_FALSE(SaveSystem::HasKey(key)) << i;
            kind.OnDestroy();
        }

        // Made ready by its saved flag and collected, a waiting kind must not ready the next objective of its list
        // later.
        const auto flag = ListOf("!SaveSystemBoolKeyObjective {m_StructureInfo: Outpost Info}")[0];
        // The flag is written under the very key that the objective is started with, so it is
        // ready at once although the value it waits for has not been set by this test.
        SaveSystem::SetBool("lifeflag", true);
        StartAsTheChainDoes(*flag, "lifeflag");
        ASSERT_TRUE(flag->IsReadyToCollect);
        flag->Complete();
        // Sets the value that the objective was waiting for, after it was collected. A listener
        // still attached would make it ready again and save that under lifeflag, a key the next
        // objective in a list may share.
        Assets::Load<StructureInfoSo>("Outpost Info")->GetSaveSystemKey<bool>()->SetValue(true);
        EXPECT_FALSE(SaveSystem::HasKey("lifeflag"));
        flag->OnDestroy();
    });
}

TEST_F(ObjectiveLife, AChainObjectiveMetAsItStartsIsOfferedOnItsRow)
{
    // The patch must land at the end of the chain, since the test picks its objective by the last
    // index. With m_ConsiderCurrentAmount the gems already held count towards the 10.
    beforeStart = [](Player&) {
        Content::AddFile("test/Chain.add.yaml", R"(
- asset: Main Objectives
  order: 99999
  append:
    Objectives:
      - !CollectCurrencyObjective {m_Currency: Gem Currency, m_MaxValue: 10, m_ConsiderCurrentAmount: true, XPAmount: 7}
)");
    };
    Start([](Player& player) {
        ObjectiveManager& chain = *ObjectiveManager::Instance;
        Lifetime listener;
        int offered = 0;
        chain.OnObjectiveReadyToCollect.Subscribe(&listener, [&](Objective&) { ++offered; });
        // The 50 gems arrive before the objective starts, so no later currency event can finish
        // it. Readiness has to come from the start itself.
        CurrencyManager::Instance->GemCurrency->AddToAccount(50);

        // The running objective has to be ended while the index still points at it. Afterwards
        // CurrentObjective would give another one, and the old listeners would stay attached.
        chain.CurrentObjective->OnDestroy();
        chain.CurrentObjectiveIndex = Count(chain.ObjectiveCollection()->Objectives) - 1;
        chain.StartObjective(false);
        ASSERT_TRUE(chain.CurrentObjective->IsReadyToCollect);
        // At least one offer is asked for, not exactly one: what matters is that a listener hears
        // of an objective that was ready from its first moment.
        EXPECT_GE(offered, 1);
        player.Advance(1);
        player.Screenshot("objective_met_at_start");

        // Read just before the tap, so that the difference is only what collecting pays: the 7 of
        // XPAmount. This also shows that the row could really be tapped.
        const int64_t experience = CurrencyManager::Instance->XpCurrency->CurrencyInAccount();
        player.Tap("Quest List/Objective/Card");
        player.Advance(1);
        EXPECT_EQ(CurrencyManager::Instance->XpCurrency->CurrencyInAccount(), experience + 7);
    });
}

TEST_F(ObjectiveLife, TheRegistryResumesTheQuestsThatAreUnderwayInTheirListedOrder)
{
    // Files and list both use the order 4, 3, 0, 2, 1. Sorting by name or by status would give Q2
    // before Q3, while the listed order gives Q3 before Q2.
    beforeStart = [](Player&) {
        std::vector<std::pair<std::string, std::string>> quests;
        for (const int i : {4, 3, 0, 2, 1})
            quests.emplace_back(fmt::format("Q{}", i), fmt::format("asset: SingleSideQuest\nm_Title: Q{}\nm_Objective: "
                                                                   "!CollectCurrencyObjective {{m_Currency: Gem "
                                                                   "Currency, m_MaxValue: 9999}}\n",
                                                                   i));
        AddQuests(quests);
    };
    // Each quest's number is its status; they are listed out of order, so that the list's order shows.
    for (int status = 0; status < 5; ++status)
        Seed(fmt::format("SQ_Q{}_", status), std::to_string(status));
    // Q3's step has an entry of its own in the save, beside the status of the quest.
    Seed("SQ_Q3_sub", "1");
    Start([](Player&) {
        // Only names that begin with Q are gathered, so quests of the game that are active too do
        // not disturb the comparison.
        std::vector<std::string> active;
        for (const Ref<BaseSideQuest>& quest : AllSideQuestManager::Instance->SideQuests)
            if (quest->Name().starts_with("Q"))
                active.push_back(quest->Name());
        EXPECT_THAT(active, testing::ElementsAre("Q3", "Q2"));
        for (int i = 0; i < 5; ++i) {
            const auto quest = Assets::Load<SingleSideQuest>(fmt::format("test/Q{}", i));
            EXPECT_EQ(static_cast<int>(quest->CurrentStatus()), i);
            // Resuming starts the step of the two listed quests alone. The other three keep their
            // saved status, but their steps stay unstarted.
            EXPECT_EQ(quest->GetSubObjectiveAtIndex(0)->IsStarted, i == 2 || i == 3) << i;
        }

        // A collected quest is announced once it has left the list.
        Lifetime listener;
        // Starts as true, so the expectation fails both when the event comes before the quest is
        // removed and when it does not come at all.
        bool listedWhenHeard = true;
        AllSideQuestManager::Instance->OnSideQuestStatusChanged.Subscribe(&listener, [&](Ref<BaseSideQuest> quest) {
            listedWhenHeard = Contains(AllSideQuestManager::Instance->SideQuests, quest);
        });
        Assets::Load<SingleSideQuest>("test/Q3")->CompleteQuest();
        EXPECT_FALSE(listedWhenHeard);

        // A tap on a quest's focus reaches the registry's listeners of the moment it was listed, once, until it is
        // done.
        int taps = 0;
        AllSideQuestManager::Instance->OnSideQuestsFocusClicked.Subscribe(&listener,
                                                                          [&](Ref<BaseSideQuest>) { ++taps; });
        const Ref<BaseSideQuest> q2 = Quest("Q2");
        // Q2 was listed while the game started, before the test subscribed, so this tap does not
        // reach the new listener.
        q2->OnSideQuestFocusClickedEvent.Raise(q2);
        EXPECT_EQ(taps, 0);
        // Listing the quest again takes in the listeners of now. It is done twice because each
        // listing must replace the hook of the one before; otherwise the single tap below would
        // count 2.
        AllSideQuestManager::Instance->AddAsActiveSideQuest(q2);
        AllSideQuestManager::Instance->AddAsActiveSideQuest(q2);
        q2->OnSideQuestFocusClickedEvent.Raise(q2);
        EXPECT_EQ(taps, 1);
        // Completing the quest also has to undo its focus hook, so the count stays at 1 after one
        // more tap.
        q2->CompleteQuest();
        q2->OnSideQuestFocusClickedEvent.Raise(q2);
        EXPECT_EQ(taps, 1);
    });
}

TEST_F(ObjectiveLife, AQuestMetOnApproachIsReadyAndAQuestLeftUntakenIsLetGoWithTheScene)
{
    // Health level 1 is already met and level 40 is not, so the same check on approach gives both
    // outcomes. The third quest counts additions, which shows whether its listener is still there.
    beforeStart = [](Player&) {
        const auto single = [](std::string_view objective) {
            return fmt::format("asset: SingleSideQuest\nm_Title: A favour\nm_Objective: {}\n", objective);
        };
        AddQuests({
            {"Met", single("!ReachStatLevelObjective {m_UpgradeStat: Player Health, m_RequiredLevel: 1}")},
            {"Unmet", single("!ReachStatLevelObjective {m_UpgradeStat: Player Health, m_RequiredLevel: 40}")},
            {"Counting", single("!CollectCurrencyObjective {m_Currency: Gem Currency, m_MaxValue: 50, "
                                "m_CheckType: DirectAddition}")},
        });
    };
    Start([](Player& player) {
        // Walking up to a giver checks a quest that is not taken.
        Quest("Met")->CheckIfAlreadyCompleted();
        EXPECT_EQ(Quest("Met")->CurrentStatus(), Status::ReadyToCollect);
        // Being met is not enough: the quest must also enter the active list, although nobody has
        // called StartQuest on it.
        EXPECT_TRUE(Contains(AllSideQuestManager::Instance->SideQuests, Quest("Met")));
        Quest("Unmet")->CheckIfAlreadyCompleted();
        // The check starts the step to test it but leaves the quest untaken. That running step
        // belongs to no active quest, and the change of scene below has to end it.
        EXPECT_EQ(Quest("Unmet")->CurrentStatus(), Status::Deactivated);
        ASSERT_TRUE(Quest("Unmet")->CurrentSubObjective->IsStarted);

        // Reading the saved state again, as a late giver or activator does, keeps a running step counting.
        Quest("Counting")->StartQuest(false);
        Quest("Counting")->InitializeRuntimeState();
        Quest("Counting")->Initialize(nullptr);
        // Tells the three cases apart: 5/50 is one listener, 0/50 would mean the repeated
        // initialization dropped it, and 10/50 would mean that it attached a second.
        CurrencyManager::Instance->GemCurrency->AddToAccount(5);
        EXPECT_EQ(Quest("Counting")->GetProgressText(), "5/50");

        // Loads the chapter anew, which ends the old scene's objectives and resumes the quests
        // that are underway. Control has to be back before the state is read.
        LevelManager::Instance->LoadChapter(ChapterId::Chapter1);
        player.Advance(1);
        WaitForControl(player);
        EXPECT_FALSE(Quest("Unmet")->CurrentSubObjective->IsStarted);
        CurrencyManager::Instance->GemCurrency->AddToAccount(5);
        // The taken quest carries its 5 over and adds 5 more, once. So it was saved, started again
        // in the new scene, and lost its old listener.
        EXPECT_EQ(Quest("Counting")->GetProgressText(), "10/50");
    });
}

TEST_F(ObjectiveLife, TargetsAcrossTheSeaAreTheShipAndAZonePointsAtItsNearestLivingCreature)
{
    Start([](Player& player) {
        // The key belongs to a place in another chapter, so there is nothing here to point at. The
        // focus falls back to this chapter's ship, while a component lookup on the same key gives
        // null.
        ObjectiveFocusOnTransform across;
        across.SetFocusTransformKey(Assets::Load<ObjectiveGameObjectKey>("Frost Hermit Zone Key"));
        ASSERT_TRUE(ObjectiveGameObjectKey::GetCurrentChapterShipTransform());
        EXPECT_EQ(across.GetFocusTransform(), ObjectiveGameObjectKey::GetCurrentChapterShipTransform());
        EXPECT_FALSE(Assets::Load<ObjectiveGameObjectKey>("Frost Hermit Zone Key")->GetComponent<PreyZone>());

        const auto key = Assets::Load<ObjectiveGameObjectKey>("Snail Zone Key");
        const Ref<PreyZone> zone = key->GetComponentForCurrentChapter<PreyZone>();
        ASSERT_TRUE(zone);
        // Creatures on a timer might not be there yet. The test needs at least two, to see the
        // focus move from the nearest to the next.
        zone->ForceSpawnTimedUnits();
        player.Advance(1);
        // The focus also considers the zones connected to this one, so their creatures join the
        // list. Entries can be null and are erased before the sort reads their transforms.
        std::vector<Ref<Entity>> snails = zone->Entities();
        for (const Ref<PreyZone>& connected : zone->ConnectedPreyZones())
            snails.insert(snails.end(), connected->Entities().begin(), connected->Entities().end());
        std::erase(snails, nullptr);
        ASSERT_GE(snails.size(), 2u);
        const Vec3 here = player.Position();
        // Sorts by distance to one remembered position, and the focus is asked with that same
        // position. So snails[0] and snails[1] are the nearest and the second nearest even if the
        // player should move.
        std::ranges::sort(snails, {}, [&](const Ref<Entity>& snail) {
            return Math::Distance(snail->GetTransform()->Position(), here);
        });
        ObjectiveFocusOnEntity focus;
        focus.m_FocusPreyZoneKey = key;
        EXPECT_EQ(focus.GetClosestFocusTransform(here), snails[0]->GetTransform());
        // Marks the creatures dead step by step: the focus goes from the first to the second, and
        // to the zone itself once none is alive. GetFocusTransform does not look at life and keeps
        // giving the zone's first entity.
        snails[0]->SetAsDead(true);
        EXPECT_EQ(focus.GetClosestFocusTransform(here), snails[1]->GetTransform());
        for (const Ref<Entity>& snail : snails)
            snail->SetAsDead(true);
        EXPECT_EQ(focus.GetClosestFocusTransform(here), zone->GetTransform());
        EXPECT_EQ(focus.GetFocusTransform(), zone->Entities().front()->GetTransform()) << "dead or not";
        for (const Ref<Entity>& snail : snails)
            snail->SetAsDead(false);

        const auto recommended = Assets::Load<ObjectiveStatRecommendation>("Stat Recommendations");
        // The objective is made here and belongs to no list, so the recommendation can only be
        // found by its number. 999 finds nothing, and the number of the first entry finds that
        // entry's stats.
        const auto unlisted = ListOf("!AnyKillObjective {m_MaxValue: 1}");
        unlisted[0]->SetObjectiveNumber(999);
        EXPECT_TRUE(recommended->GetUpgradeStatWithLevelForObjective(*unlisted[0]).empty());
        ASSERT_FALSE(recommended->Entries().empty());
        const auto& listed = recommended->Entries().front();
        unlisted[0]->SetObjectiveNumber(listed.MainObjectiveEvent->ObjectiveNumber());
        EXPECT_EQ(recommended->GetUpgradeStatWithLevelForObjective(*unlisted[0]).size(),
                  listed.StatsToRecommend.size());
    });
}

TEST_F(ObjectiveLife, TheExperienceTaskGivesWhatALevelLacksAndItsExtra)
{
    Start([](Player&) {
        const auto list = ListOf("!AnyKillObjective {m_MaxValue: 1, ObjectiveTask: !AutoXpToReachXpLevelTask "
                                 "{m_XPLevel: 5, m_ExtraXP: 10}}");
        Currency& experience = *CurrencyManager::Instance->XpCurrency;
        ASSERT_LT(PlayerLevelManager::Instance->CurrentPlayerXPLevel(), 5);
        // Worked out before either round, while the level is still below 5. After the first round
        // nothing would be lacking.
        const int needed = LevelUpActionsController::Instance->GetXpNeededToReachLevel(5);
        // Both rounds expect the same account. The first brings it to needed + 10 and the second
        // starts from there, so paying even the extra 10 again would give needed + 20.
        for (const int64_t expected : {int64_t{needed} + 10, int64_t{needed} + 10}) {
            Objective& objective = *list[0];
            objective.Initialize("life");
            objective.Start();
            objective.SetAsReadyToCollect();
            objective.Complete();
            // At level 5 already, the second one gives nothing.
            EXPECT_EQ(experience.CurrencyInAccount(), expected);
            objective.OnDestroy();
        }
    });
}

// The two steps are without reward in two ways: one has the type None, the other has the type
// Others but no reward data. Both must skip the reward panel.
TEST_F(ObjectiveLife, AMultiStepQuestWithoutRewardsMovesOnWithoutTheRewardPanel)
{
    beforeStart = [](Player&) {
        AddQuests({{"Errands", R"(
asset: MultiSideQuest
m_Title: Quiet Errands
m_Subtitle: Two favours, for thanks alone
m_Description: Nothing to gain but a friend.
m_Objectives:
  - !AnyKillObjective {m_MaxValue: 3, m_RewardType: None}
  - !AnyKillObjective {m_MaxValue: 5, m_RewardType: Others}
)"}});
    };
    Start([](Player& player) {
        const auto quest = Quest<MultiSideQuest>("Errands");
        quest->StartQuest(false);
        // The step is made ready before Init, so that the screen opens with a claim button for it.
        quest->CurrentObjective()->SetAsReadyToCollect();
        MultipleQuestUI::Instance->Init(quest, false);
        player.Advance(1.5);
        player.Screenshot("quest_steps_no_reward");
        EXPECT_FALSE(player.Sees("Quest Steps/Step 0/Prize"));
        EXPECT_FALSE(player.Sees("Quest Steps/Reward"));

        for (int step = 0; step < 2; ++step) {
            player.Tap(fmt::format("Quest Steps/Step {}/Claim", step));
            player.Advance(0.2);
            EXPECT_FALSE(CollectRewardUI::Instance->IsVisible()) << step;
            // The step index is compared with the number completed: claiming step 0 brings the
            // count to 1, claiming step 1 brings it to 2. The wait allows for the screen finishing
            // the claim over several frames.
            ASSERT_TRUE(player.StepUntil([&] { return quest->CompletedObjectiveCount > step; }, 3)) << step;
            ASSERT_TRUE(player.StepUntil([&] { return MultipleQuestUI::Instance->IsVisible(); }, 3)) << step;
            player.Advance(1);
            // Only after step 0 is there another step to make ready. After step 1 the quest has no
            // current step left to claim, only the quest as a whole.
            if (step == 0)
                quest->CurrentObjective()->SetAsReadyToCollect();
            MultipleQuestUI::Instance->Init(quest, true);
            player.Advance(1);
        }
        EXPECT_TRUE(quest->AllObjectivesCompleted);
        player.Advance(0.2);
        player.Screenshot("quest_steps_all_done");
        // Finishing all steps does not complete the quest. It waits for this last claim, which
        // must skip the reward panel as the steps did.
        player.Tap("Claim Quest");
        ASSERT_TRUE(player.StepUntil([&] { return quest->IsCompleted(); }, 3));
        EXPECT_FALSE(CollectRewardUI::Instance->IsVisible());
    });
}

// Six steps make the list longer than its view. It is opened once at the first step and once at
// the fourth, to compare the scroll position and the state of each row.
TEST_F(ObjectiveLife, TheStepsScreenShowsEachStepByItsStateAndScrollsTheCurrentOneUnderTheTop)
{
    beforeStart = [](Player&) {
        AddQuests({{"Chores", R"(
asset: MultiSideQuest
m_Title: Many Chores
m_Subtitle: One after another
m_Description: A long list.
m_Objectives:
  - !AnyKillObjective {m_MaxValue: 1, m_RewardType: Others, m_RewardData: !CurrencyRewardData {m_Currency: Meat Currency, m_Amount: 5}}
  - !AnyKillObjective {m_MaxValue: 1, m_RewardType: Others, m_RewardData: !CurrencyRewardData {m_Currency: Meat Currency, m_Amount: 5}}
  - !AnyKillObjective {m_MaxValue: 1, m_RewardType: Others, m_RewardData: !CurrencyRewardData {m_Currency: Meat Currency, m_Amount: 5}}
  - !AnyKillObjective {m_MaxValue: 1, m_RewardType: Others, m_RewardData: !CurrencyRewardData {m_Currency: Meat Currency, m_Amount: 5}}
  - !AnyKillObjective {m_MaxValue: 1, m_RewardType: Others, m_RewardData: !CurrencyRewardData {m_Currency: Meat Currency, m_Amount: 5}}
  - !AnyKillObjective {m_MaxValue: 1, m_RewardType: Others, m_RewardData: !CurrencyRewardData {m_Currency: Meat Currency, m_Amount: 5}}
)"}});
    };
    Start([](Player& player) {
        const auto quest = Quest<MultiSideQuest>("Chores");
        quest->StartQuest(false);
        // Index 0 stays at the top.
        MultipleQuestUI::Instance->Init(quest, false);
        player.Advance(1.5);
        // Lala() reads 1 when the list is at its top and falls towards 0 at the bottom.
        EXPECT_FLOAT_EQ(MultipleQuestUI::Instance->Lala(), 1);
        player.Tap("Quest Steps/Close");
        ASSERT_TRUE(player.StepUntil([] { return !MultipleQuestUI::Instance->IsVisible(); }, 2));

        // Completing a step and starting the next are separate calls and go in this order. Three
        // rounds move the current step from index 0 to index 3.
        for (int i = 0; i < 3; ++i) {
            quest->SubObjectiveCompleted(true);
            quest->StartNextSubQuest();
        }
        quest->CurrentObjective()->SetAsReadyToCollect();
        MultipleQuestUI::Instance->Init(quest, false);
        player.Advance(1.5);
        player.Screenshot("quest_steps_at_four");

        const Ref<Transform> screen = MultipleQuestUI::Instance->GetTransform();
        // Rows scrolled out of the list are still set up for their state.
        const auto shown = [&](int i, std::string_view part) {
            return screen->FindDescendant(fmt::format("Step {}", i))
                ->FindDescendant(part)
                ->GetSceneObject()
                ->IsActiveSelf();
        };
        // Rows 0 to 2 are done and have a check and a shade, row 3 is current and has the claim
        // and gain without a shade, rows 4 and 5 have a lock and a shade.
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(shown(i, "Check"), i < 3);
            EXPECT_EQ(shown(i, "Lock"), i > 3);
            EXPECT_EQ(shown(i, "Shade"), i != 3);
            EXPECT_EQ(shown(i, "Claim"), i == 3);
            EXPECT_EQ(shown(i, "Gain"), i == 3);
            // What a step pays shows also once it is done or while it is locked.
            EXPECT_TRUE(shown(i, "Prize"));
        }
        EXPECT_TRUE(player.CanTap("Quest Steps/Step 3/Claim"));

        // The fourth row's top ends the extra padding below the top of the list, or the list as far down as it goes.
        const Ref<RectTransform> content = RectOf(screen->FindDescendant("Items"));
        const Ref<RectTransform> viewport = RectOf(content->Parent());
        const Ref<RectTransform> row = RectOf(screen->FindDescendant("Step 3"));
        // World corners include the scaling of the canvas, while Height does not. The content's
        // world height over its own height gives the factor that turns corner distances back into
        // units of the list.
        const float scale = (content->WorldCorners()[1].y - content->WorldCorners()[0].y) / content->Height();
        // Distance from the top of the content down to the top of the row. Both corners move
        // together as the list scrolls, so the result does not depend on the current position.
        const float rowTop = (content->WorldCorners()[1].y - row->WorldCorners()[1].y) / scale;
        const float range = content->Height() - viewport->Height();
        ASSERT_GT(range, 0);
        // With a range of 400, a row whose top is at 220 gives 1 - 200 / 400 = 0.5. A row at 20 or
        // less gives 1, and one at 420 or more gives 0, since the list cannot scroll beyond its
        // end.
        EXPECT_NEAR(MultipleQuestUI::Instance->Lala(), std::clamp(1 - (rowTop - 20) / range, 0.0f, 1.0f), 0.01f);
    });
}

TEST_F(ObjectiveLife, ProgressKindsWorkOutWhatTheyNeed)
{
    Start([](Player& player) {
        const auto kinds = ListOf("!OpenShopChestObjective {m_ShopChestData: Pearl Chest, m_MaxValue: 1},"
                                  "!OpenShopChestObjective {m_ShopChestData: Royal Chest, m_MaxValue: 1},"
                                  "!ReachXPLevelObjective {m_RequiredLevel: 6},"
                                  "!UpgradeAnyBlackMarketStatObjective {m_BlackMarketUpgradeData: Black Market "
                                  "Upgrades, m_MaxValue: 50}");
        Currency& keys = *Assets::Load<Currency>("Coral Key Currency");
        Currency& diamonds = *Assets::Load<Currency>("Diamond Currency");
        // Both accounts are emptied because the checks below read whole balances. With 30 diamonds
        // in hand only 270 are added to reach 300, so the gift is the difference and not the full
        // price.
        keys.ClearCurrency();
        diamonds.ClearCurrency();
        diamonds.AddToAccount(30);
        StartAsTheChainDoes(*kinds[0], "life0");
        StartAsTheChainDoes(*kinds[1], "life1");
        EXPECT_EQ(keys.CurrencyInAccount(), 1) << "a key for a key chest";
        EXPECT_EQ(diamonds.CurrencyInAccount(), 300) << "the rest of the price of a paid one";

        // The bar of a level runs from two levels below the crab's to the level wanted.
        auto& level = dynamic_cast<ProgressableObjective&>(*kinds[2]);
        const UserLevelsData& levels = *PlayerLevelManager::Instance->PlayerLevelsData;
        const auto reaching = [&](int tier) {
            return static_cast<float>(levels.GetDataAtTier(tier).m_CumulativeXpAmount);
        };
        Currency& experience = *CurrencyManager::Instance->XpCurrency;
        // Guards the next line, which adds the difference: with more experience than that, the
        // amount would be negative.
        ASSERT_LE(experience.CurrencyInAccount(), reaching(0));
        experience.AddToAccount(static_cast<int64_t>(reaching(0)) - experience.CurrencyInAccount());
        StartAsTheChainDoes(level, "life2");
        EXPECT_EQ(level.CurrentValue, reaching(0)) << "at level 2 it counts from nothing";
        EXPECT_EQ(level.MaxValue(), reaching(4));
        // Ended before experience is added, so that the first start does not count it. The next
        // start works out a new base from the level reached by then.
        level.OnDestroy();
        experience.AddToAccount(static_cast<int64_t>(reaching(2) - reaching(0)) + 10);
        StartAsTheChainDoes(level, "life2");
        // The account is now at reaching(2) + 10 and the base at reaching(2), so 10 is left as
        // progress and the bar's length shrinks by the same base.
        EXPECT_EQ(level.CurrentValue, 10);
        EXPECT_EQ(level.MaxValue(), reaching(4) - reaching(2));
        EXPECT_FALSE(level.IsReadyToCollect);
        // Brings the account to reaching(4) + 10. The 10 in excess is cut off, so the value ends
        // equal to the maximum.
        experience.AddToAccount(static_cast<int64_t>(reaching(4) - reaching(2)));
        EXPECT_TRUE(level.IsReadyToCollect);
        EXPECT_EQ(level.CurrentValue, level.MaxValue());

        // A market with nothing left to sell is enough, a frame after its last upgrade.
        StartAsTheChainDoes(*kinds[3], "life3");
        const auto market = Assets::Load<BlackMarketUpgradeData>("Black Market Upgrades");
        // Puts the market at its cap by hand and refreshes its state before the event. One event
        // is far from the 50 wanted, so only the sold-out market can finish the objective.
        market->CurrentMarketProgress = market->TotalMarketLevelCap();
        market->RefreshMarketProgressState();
        market->StatUpgradeEvent.Raise(nullptr);
        // Still not ready in the same frame: the check is put off, so the time step below is
        // needed.
        EXPECT_FALSE(kinds[3]->IsReadyToCollect);
        player.Advance(0.1);
        EXPECT_TRUE(kinds[3]->IsReadyToCollect);
        for (const auto& kind : kinds)
            kind->OnDestroy();
    });
}

TEST_F(ObjectiveLife, ASideQuestStepReleasesItsQuestAndAMergeStepLaysOutWhatItMerges)
{
    beforeStart = [](Player&) {
        AddQuests({{"Favour", "asset: SingleSideQuest\nm_Title: Favour\nm_Objective: !CollectCurrencyObjective "
                              "{m_Currency: Gem Currency, m_MaxValue: 50}\n"}});
    };
    Start([](Player& player) {
        const auto kinds = ListOf("!SideQuestObjective {m_SideQuest: test/Favour, m_SideQuestGiverKey: Barnaby Key},"
                                  "!MergeItemObjective {}");
        StartAsTheChainDoes(*kinds[0], "life0");
        // Starting the chain's step is what makes the quest available. The step is then done as
        // soon as the quest is taken, long before its 50 gems are collected.
        EXPECT_EQ(Quest("Favour")->CurrentStatus(), Status::AvailableToTake);
        EXPECT_FALSE(kinds[0]->IsReadyToCollect);
        Quest("Favour")->StartQuest(false);
        EXPECT_TRUE(kinds[0]->IsReadyToCollect);

        const Ref<ItemData> item = PlayerInventoryUI::Instance()->m_MergeTutorial->MergeByItem();
        ASSERT_TRUE(item);
        int available = 0;
        Rarity rarity = Rarity::Common;
        // Makes sure that the inventory cannot merge this item yet, so the 3 copies counted below
        // come from starting the step. The call also fills available and rarity.
        ASSERT_FALSE(ItemMergePanel::CanMergeByItem(item, available, rarity));
        StartAsTheChainDoes(*kinds[1], "life1");
        EXPECT_TRUE(ItemMergePanel::CanMergeByItem(item, available, rarity));
        EXPECT_EQ(available, 3);
        // Enough already: nothing more.
        kinds[1]->OnDestroy();
        StartAsTheChainDoes(*kinds[1], "life1");
        EXPECT_TRUE(ItemMergePanel::CanMergeByItem(item, available, rarity));
        EXPECT_EQ(available, 3);
        Opening::Settle(player);
        for (const auto& kind : kinds)
            kind->OnDestroy();
    });
}

TEST_F(ObjectiveLife, APlaceIsReachedByTheCrabAlone)
{
    Start([](Player& player) {
        const Ref<SceneObject> nest = SceneObject::Find("Nest");
        // Starts the crab 15 units away from the nest, so that the objective is not met as it
        // begins.
        Teleport(player, nest->GetTransform()->Position() + Vec3{0, 0, 15});
        const auto reach = ListOf("!ReachAreaObjective {m_AreaTriggerKey: Nest Key}")[0];
        StartAsTheChainDoes(*reach, "life");
        ASSERT_FALSE(reach->IsReadyToCollect);

        const Ref<TriggerEventLauncher> trigger = nest->GetComponent<PlayerBase>()->GetTriggerEventLauncher();
        const Ref<EnemyEntity> enemy = FindComponents<EnemyEntity>().front();
        // Raises the trigger's enter event by hand with an enemy's collider, which must be
        // ignored. The teleport afterwards goes through the real trigger with the crab.
        trigger->OnTriggerEnterEvent.Raise(trigger->GetSceneObject(), enemy->GetComponentInChildren<Collider>());
        EXPECT_FALSE(reach->IsReadyToCollect);
        Teleport(player, nest->GetTransform()->Position());
        EXPECT_TRUE(reach->IsReadyToCollect);
        reach->OnDestroy();
    });
}

TEST_F(ObjectiveLife, ADungeonTierCountsFromItsSavedBestOrFromARunOfThatTierAlone)
{
    // Saved tiers count from 0 while m_Tier counts from 1. So a saved 0 means that the first tier
    // is cleared, and the objective's tier 2 is index 1.
    Seed("Dungeon_Glowcap Grotto_HighestClearedTier", "0");
    Start([](Player&) {
        const auto grotto = Assets::Load<DungeonLevel>("Glowcap Grotto");
        ASSERT_GE(grotto->TierCount(), 3);
        const auto tier = ListOf("!ClearDungeonTierObjective {m_DungeonKey: Glowcap Gate Key, m_DungeonForTitle: "
                                 "Glowcap Grotto, m_Tier: 2}")[0];
        StartAsTheChainDoes(*tier, "life");
        EXPECT_FALSE(tier->IsReadyToCollect) << "only the first tier is cleared";
        // Clearing a higher tier does not stand in for the one wanted: index 2 is refused just as
        // index 0 is.
        for (const int other : {0, 2}) {
            DungeonManager::Instance->DungeonCleared.Raise(std::make_shared<DungeonRun>(grotto, other, false, false));
            EXPECT_FALSE(tier->IsReadyToCollect) << other;
        }
        DungeonManager::Instance->DungeonCleared.Raise(std::make_shared<DungeonRun>(grotto, 1, false, false));
        EXPECT_TRUE(tier->IsReadyToCollect);
        tier->OnDestroy();

        SaveSystem::SetInt("Dungeon_Glowcap Grotto_HighestClearedTier", 1);
        // No run is cleared this time, so readiness can only come from the saved best. The new key
        // matters, since the objective became ready under "life" and was not collected there.
        StartAsTheChainDoes(*tier, "life2");
        EXPECT_TRUE(tier->IsReadyToCollect) << "the second tier is cleared already";
        tier->OnDestroy();
    });
}

TEST_F(ObjectiveLife, AFinishedMainQuestCountsOnlyInItsOwnChapter)
{
    // The main quest's progress is seeded ahead of Start, so that the game loads it as finished.
    for (int bottle = 1; bottle <= 10; ++bottle)
        Seed(fmt::format("MQ_Bottle{}", bottle), "3");
    Start([](Player&) {
        const auto boat = Assets::Load<ObjectiveGameObjectKey>("Map Boat Key");
        const auto kind = ListOf("!CompleteMainQuestObjective {m_MainQuestKey: Map Boat Key}")[0];
        // Were the boat across the sea, the objective would wait there, though the boat is loaded here.
        boat->SetChapterId(ChapterId::Chapter2);
        StartAsTheChainDoes(*kind, "life");
        EXPECT_FALSE(kind->IsReadyToCollect);
        kind->OnDestroy();
        // The key is a shared asset, so the chapter set above stays until it is changed here. The
        // objective has to be ended and started again to look at it anew.
        boat->SetChapterId(ChapterId::Chapter1);
        StartAsTheChainDoes(*kind, "life");
        EXPECT_TRUE(kind->IsReadyToCollect);
        kind->OnDestroy();
    });
}

TEST_F(ObjectiveLife, KillsInADungeonDoNotCount)
{
    // These flags open the hub, make the grotto known and unlock its button, so that the test can
    // enter through the gate as a player would.
    for (const char* key : {"Dungeon_HubUnlocked", "Dungeon_Glowcap Grotto_Discovered", "SSK_DungeonButtonUnlock"})
        Seed(key, "1");
    beforeStart = [](Player&) {
        AddQuests(
            {{"Hunt", "asset: SingleSideQuest\nm_Title: Hunt\nm_Objective: !AnyKillObjective {m_MaxValue: 10}\n"}});
    };
    Start([](Player& player) {
        Quest("Hunt")->StartQuest(false);
        Teleport(player, {9, 0, 55});
        player.Advance(1);
        player.Tap("Glowcap Grotto Gate/Button");
        player.Advance(1.2);
        player.Tap("Enter Button");
        // The manager and the run may still be null while the dungeon loads, so both are tested
        // before the clock. A running clock shows that the run has begun.
        ASSERT_TRUE(player.StepUntil([] {
            return DungeonManager::Instance && DungeonManager::Instance->CurrentRun() &&
                   DungeonManager::Instance->CurrentRun()->IsClockRunning();
        }));
        WaitForControl(player);
        ASSERT_TRUE(LevelManager::Instance->IsInDungeon());
        // Side quests go on running in a dungeon.
        ASSERT_TRUE(Quest("Hunt")->CurrentSubObjective->IsStarted);
        const std::vector<Ref<EnemyEntity>> enemies = FindComponents<EnemyEntity>();
        ASSERT_FALSE(enemies.empty());
        // The step was seen to be started just above, so 0/10 means that the kill was refused for
        // being in a dungeon, not that nobody was listening.
        EnemyMonitor::Instance->EnemyDeathEvent.Raise(enemies.front());
        EXPECT_EQ(Quest("Hunt")->GetProgressText(), "0/10");
    });
}

TEST_F(ObjectiveLife, TheQuestPopupOffersOneActionByStatus)
{
    beforeStart = [](Player&) {
        AddQuests({{"Pearls", R"(
asset: SingleSideQuest
m_Title: Pearls for Pip
m_Description: Pip wants something shiny.
m_Objective: !CollectCurrencyObjective {m_Currency: Gem Currency, m_MaxValue: 500, m_CheckType: DirectAddition}
m_RewardData: !CurrencyRewardData {m_Currency: Meat Currency, m_Amount: 250}
)"}});
    };
    Start([](Player& player) {
        const auto quest = Quest<SingleSideQuest>("Pearls");
        // Opens the popup anew for each status, since its buttons are expected to follow the
        // status the quest has then.
        const auto show = [&](const std::string& name) {
            QuestPopUpUI::Instance->Init(quest);
            player.Advance(1);
            player.Screenshot(name);
        };
        // Complete is checked twice: complete asks whether the button is seen, collect whether it
        // can be tapped. An underway or finished quest shows it without letting it be tapped.
        const auto offers = [&](bool accept, bool focus, bool complete, bool collect, bool close) {
            EXPECT_EQ(player.Sees("Quest Popup/Accept"), accept);
            EXPECT_EQ(player.Sees("Quest Popup/Focus"), focus);
            EXPECT_EQ(player.Sees("Quest Popup/Complete"), complete);
            EXPECT_EQ(player.CanTap("Quest Popup/Complete"), collect);
            EXPECT_EQ(player.Sees("Quest Popup/Close"), close);
        };

        show("quest_popup_offered");
        offers(true, false, false, false, false);
        EXPECT_EQ(player.Reads("Quest Popup/Reward/Gain"), "+250");
        EXPECT_EQ(player.Reads("Quest Popup/Goal/Amount"), "0/500");
        player.Tap("Quest Popup/Accept");
        player.Advance(1);
        EXPECT_EQ(quest->CurrentStatus(), Status::InProgress);

        show("quest_popup_underway");
        offers(false, true, true, false, true);
        player.Tap("Quest Popup/Close");
        player.Advance(1);

        // Makes the step ready directly instead of earning 500 gems. The popup changes from Focus
        // and Close to a Complete that can be tapped.
        quest->CurrentSubObjective->SetAsReadyToCollect();
        show("quest_popup_ready");
        offers(false, false, true, true, false);
        player.Tap("Quest Popup/Complete");
        player.Advance(1);
        EXPECT_EQ(quest->CurrentStatus(), Status::ReadyToCollect) << "paid once the reward is taken";
        // Taking the reward may need several taps, so it is tried until the quest is completed.
        // Ten rounds of half a second bound the wait, and the expectation below reports a quest
        // that is still open.
        for (int i = 0; i < 10 && !quest->IsCompleted(); ++i) {
            Opening::TakeReward(player);
            player.Advance(0.5);
        }
        EXPECT_TRUE(quest->IsCompleted());

        show("quest_popup_done");
        offers(false, false, true, false, true);
        player.Tap("Quest Popup/Close");
    });
}
