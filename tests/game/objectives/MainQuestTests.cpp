/*
 * Follows the message bottles from the giver who pays them, by way of the crab's back, to the boat
 * and the treasure map, and checks the side quests, panels and objective chain around them. A
 * bottle's saved number is the thread through the tests: 1 while it lies on the ground, 2 while
 * the crab carries it, 3 once the boat has it. Tests seed such numbers before Start to begin in
 * the middle of the story, then read the save and the screen to see how far it went. Rewards open
 * over the game in their own time, so the shared helpers keep stepping and taking them until a
 * condition holds.
 */
#include "engine/content/Content.h"
#include "engine/platform/Screen.h"
#include "engine/text/Text.h"
#include "engine/text/Typewriter.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/pickups/MainQuestItemCollectible.h"
#include "game/data/areas/AreaId.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/givers/MultipleQuestUI.h"
#include "game/objectives/givers/SideQuestGiver.h"
#include "game/objectives/mainquest/MainQuest.h"
#include "game/objectives/mainquest/MainQuestUI.h"
#include "game/objectives/mainquest/TreasureMapUI.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/sidequests/MultiSideQuest.h"
#include "game/objectives/sidequests/SideQuestCollection.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "tests/support/GameTest.h"
#include "tests/support/Opening.h"

using namespace Pelanor;

namespace {

// Shared steps for walking up to a giver and for clearing rewards, so that the tests can speak of
// quests instead of waits.
class Bottles : public GameTest {
protected:
    // The spot beside the boat where a carried bottle is handed over and the boat's button shows.
    static constexpr Vec3 Boat{10.5f, 0, 14};

    static Ref<SideQuestGiver> Giver(std::string_view name)
    {
        return SceneObject::Find(name)->GetComponent<SideQuestGiver>();
    }

    // Stops five units away first, so that the next hop is a fresh arrival even if the crab
    // already stood beside this giver. The second place is about 1.4 units off, and the second of
    // waiting lets the giver speak and the button come up.
    static void Visit(Player& player, std::string_view giver)
    {
        const Vec3 place = Giver(giver)->GetTransform()->Position();
        Teleport(player, place + Vec3(-5, 0, 0));
        Teleport(player, place + Vec3(-1.3f, 0, -0.5f));
        player.Advance(1);
    }

    // Takes rewards every half second, for at most 20 rounds, until the condition holds. It is
    // tested before each round, so nothing is taken if it already holds. A failed assertion here
    // leaves just this helper, and the calling test goes on to its next line.
    static void Collect(Player& player, const std::function<bool()>& done)
    {
        for (int i = 0; i < 20 && !done(); ++i) {
            player.Advance(0.5);
            Opening::TakeReward(player);
        }
        ASSERT_TRUE(done());
    }
};

} // namespace

TEST_F(Bottles, AGiverPaysABottleThatUncoversTheMap)
{
    Start([](Player& player) {
        const Ref<BaseSideQuest> quest = Giver("Barnaby")->SideQuest();
        Visit(player, "Barnaby");
        player.Advance(1);
        player.Screenshot("giver_refuses");
        // The first visit comes before the prerequisite is met, so the giver must turn the crab
        // away and offer no button. Only then is the prerequisite forced.
        EXPECT_EQ(player.Reads("Barnaby/Speech/Label"), "Come back when you have grown a bit!");
        EXPECT_FALSE(player.CanTap("Barnaby/Interaction/Button"));

        Giver("Barnaby")->ForceFullyCompletePrerequisite();
        Visit(player, "Barnaby");
        player.Tap("Barnaby/Interaction/Button");
        player.Advance(1);
        player.Screenshot("quest_popup");
        player.Tap("Quest Popup/Accept");
        player.Advance(1.5);
        EXPECT_EQ(SaveSystem::GetInt(quest->GetSaveKey()), 2);
        player.Tap("Target Detected/Continue");
        Opening::Settle(player);
        // The quest is finished by really hunting in the zone, so the count from kill to quest is
        // covered as well.
        ASSERT_TRUE(player.HuntUntil("Snail Zone", [&] { return quest->IsReadyToCollect(); }));
        Opening::Settle(player);

        Visit(player, "Barnaby");
        player.Tap("Barnaby/Interaction/Button");
        player.Tap("Quest Popup/Complete");
        Collect(player, [&] { return quest->IsCompleted(); });
        // Completing the quest is not the end: the paid bottle still has to reach the crab, which
        // takes time after the reward is closed.
        ASSERT_TRUE(player.StepUntil([] { return SaveSystem::GetInt("MQ_Bottle1") == 2; }, 20));
    });
    // A second launch on the save the first one left. Both the finished quest, heard in the
    // giver's new line, and the bottle on the crab's back have to come back from it.
    Start([](Player& player) {
        Visit(player, "Barnaby");
        EXPECT_EQ(player.Reads("Barnaby/Speech/Label"), "My seaweed is growing back!");
        Teleport(player, Boat);
        ASSERT_TRUE(player.StepUntil([] { return SaveSystem::GetInt("MQ_Bottle1") == 3; }));
        player.Screenshot("map_boat");
        player.Advance(2);
        player.Screenshot("map_discovery");
        // The key marks the moment the piece has landed. Its spelling is the one the game writes,
        // so a tidier one here would wait in vain.
        ASSERT_TRUE(player.StepUntil([] { return SaveSystem::HasKey("TM-Bootle-1"); }));
        player.Screenshot("map_landed");
        player.Advance(0.1);
        EXPECT_TRUE(player.CanTap("Treasure Map/Close")) << "the landing gives the close button back";

        player.Tap("Treasure Map/Slot 8");
        player.Advance(0.6);
        player.Screenshot("map_preview");
        // Read before the reward is claimed, so that the gain can be told from what the account
        // already held.
        const int64_t gems = CurrencyManager::Instance->GemCurrency->CurrencyInAccount();
        player.Tap("Treasure Map/Slot 1");
        Collect(player, [&] { return player.CanTap("Treasure Map/Slot 1") && !player.Sees("Slot 1/Collect"); });
        Opening::TakeReward(player);
        // A second tap on the claimed slot must pay nothing. The wait gives a wrong payment time
        // to arrive before the total is compared, which has to be exactly 10 higher.
        player.Tap("Treasure Map/Slot 1");
        player.Advance(3);
        EXPECT_EQ(CurrencyManager::Instance->GemCurrency->CurrencyInAccount(), gems + 10);
        EXPECT_TRUE(SaveSystem::GetBool("Bottle1-RewardmapArea1"));
    });
}

TEST_F(Bottles, AGiverWaitingOnAnotherQuestNamesItInQuotesOfTheTitleColour)
{
    Start([](Player& player) {
        // Shelly asks for a level the crab now has, and for Waddles' quest to be done first.
        CurrencyManager::Instance->XpCurrency->AddToAccount(500);
        player.Advance(1);
        // Makes sure that the level is no longer what holds Shelly back; otherwise the line below
        // could be about the wrong condition.
        ASSERT_GE(PlayerLevelManager::Instance->CurrentPlayerXPLevel(), 4);
        Visit(player, "Shelly");
        EXPECT_EQ(player.Reads("Shelly/Speech/Label"),
                  "Finish \"Noisy Neighbours\" first: the penguin across the path needs your help.");
        // Reads returned the line without its colour tags, so the label's raw text is fetched to
        // check that they are there and where they stand.
        const Ref<Text> said = Giver("Shelly")->GetComponentInChildren<Typewriter>()->Label();
        EXPECT_EQ(
            said->GetText(),
            "Finish <color=#227CB6>\"Noisy Neighbours</color>\" first: the penguin across the path needs your help.");
        EXPECT_FALSE(player.CanTap("Shelly/Interaction/Button"));
    });
}

TEST_F(Bottles, TheBoatsButtonStandsClearOfTheCargoBarOnEveryShape)
{
    for (const Vec2i size : {Vec2i(540, 960), Vec2i(540, 1260), Vec2i(1200, 600)}) {
        // Packs both sides into one number for the failure message: 540 by 960 gives 5400960, and
        // 1200 by 600 gives 12000600.
        SCOPED_TRACE(size.x * 10000 + size.y);
        options.size = size;
        Start([size](Player& player) {
            // Arrives from six units away, so that the boat sees the crab come in and offers its
            // button.
            Teleport(player, Boat + Vec3(0, 0, -6));
            Teleport(player, Boat);
            ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Map Boat/Interaction/Button"); }, 3));
            player.Advance(0.5);
            player.Screenshot(fmt::format("map_boat_button_{}x{}", size.x, size.y));
            const Rect button = RectOf(SceneObject::Find("Map Boat/Interaction/Canvas/Button"))->ScreenRect();
            for (const char* part : {"Hold/Shaker", "Hold/Rows"})
                EXPECT_FALSE(RectOf(SceneObject::Find(part))->ScreenRect().Overlaps(button)) << part;
            // Asks just for the button's centre to be on the screen; its edges may reach past the
            // border on a narrow shape.
            EXPECT_TRUE(Rect::FromMinMax({}, Screen::Size()).Contains(button.Center()));
        });
    }
}

TEST_F(Bottles, EachClaimedStepReopensThePanel)
{
    Start([](Player& player) {
        const auto quest = Giver("Old Moss")->SideQuest().As<MultiSideQuest>();
        Giver("Old Moss")->ForceFullyCompletePrerequisite();
        Visit(player, "Old Moss");
        Opening::Settle(player);
        // Started directly, without the popup, because this test is about the panel that follows.
        quest->StartQuest(true);
        player.Tap("Old Moss/Interaction/Button");
        player.Advance(1.5);
        // Closes the panel and opens it again from the giver's button, so the claims below run on
        // a reopened panel and not on the one from the first visit.
        player.Tap("Quest Steps/Close");
        ASSERT_TRUE(player.StepUntil([] { return !MultipleQuestUI::Instance->IsVisible(); }, 2));
        player.Tap("Old Moss/Interaction/Button");
        for (int step = 0; step < 5; ++step) {
            player.Advance(1.5);
            if (step == 3)
                player.Screenshot("quest_steps");
            // Each step is declared done by hand, and the panel is then filled again so that it
            // offers the claim. The order counts: filled first, it would still show the step as
            // open.
            quest->CurrentObjective()->SetAsReadyToCollect();
            MultipleQuestUI::Instance->Init(quest, true);
            player.Tap(fmt::format("Quest Steps/Step {}/Claim", step));
            // Claiming step 0 must bring the count to 1, step 1 to 2, and so on. The panel has to
            // be up again after each reward, or the next claim couldn't be tapped.
            Collect(player, [&] { return quest->CompletedObjectiveCount > step; });
            EXPECT_TRUE(MultipleQuestUI::Instance->IsVisible());
        }
        player.Tap("Claim Quest");
        Collect(player, [&] { return quest->IsCompleted(); });
    });
}

TEST_F(Bottles, EveryQuestFindsItsTargetsAndItsGiver)
{
    Start([](Player&) {
        // Checks the wiring of every quest in the collection without playing any, so a misspelt
        // target shows up here by the quest's name.
        for (const Ref<BaseSideQuest>& quest : SideQuestCollection::Instance->SideQuests()) {
            EXPECT_TRUE(quest->IsRuntimeInitialized()) << quest->Name();
            // An index past the last step yields null and ends the loop; a quest without steps is
            // thus checked for its setup alone.
            for (int i = 0; const Objective* step = quest->GetSubObjectiveAtIndex(i); ++i)
                EXPECT_TRUE(step->FindFocusTarget()->GetFocusTransform()) << step->Title();
        }
    });
}

TEST_F(Bottles, TheLastBottleOpensTheDoor)
{
    // Nine bottles are already at the boat and the tenth is on the crab's back, so a single
    // arrival completes the set.
    for (int bottle = 1; bottle <= 10; ++bottle)
        Seed(fmt::format("MQ_Bottle{}", bottle), bottle < 10 ? "3" : "2");
    Seed("SSK_CageUnlocked", "1");
    Seed("FocusOnCageQuestFirstTIme", "1");
    Start([](Player& player) {
        player.Advance(2);
        Teleport(player, Boat);
        // This key ends in two dashes and a 1. It is a different key from the TM-Bootle-1 that the
        // first bottle leaves behind.
        ASSERT_TRUE(player.StepUntil([] { return SaveSystem::HasKey("TM-Bootle--1"); }));
        player.Advance(0.3);
        player.Screenshot("map_whole");
        EXPECT_EQ(player.Reads("Piece 10/Tag/Label"), "Vault");
        const Ref<Transform> door = SceneObject::Find("Vault/Door")->GetTransform();
        // The resting height is read while the door is still shut, since the opening is recognised
        // by the drop from it.
        const float shut = door->Position().y;
        ASSERT_TRUE(player.StepUntil([&] { return door->Position().y < shut - 0.01f; }, 10));
        // The clock starts when the door has sunk by more than 0.01, a little after its true
        // start, and the screenshot's 0.4 seconds count towards the total. The tolerance of 0.1
        // around two seconds takes up such differences.
        const double began = Time::Now();
        player.Advance(0.4);
        player.Screenshot("vault");
        ASSERT_TRUE(player.StepUntil([&] { return door->Position().y <= -5.99f; }, 3));
        EXPECT_NEAR(Time::Now() - began, 2, 0.1);
        // Once down, the door is removed from the scene, so from here on it is looked up by name
        // and the transform held above is no longer used.
        EXPECT_TRUE(player.StepUntil([] { return !SceneObject::Find("Vault/Door"); }));
        EXPECT_TRUE(player.CanTap("Pause Button"));
    });
}

TEST_F(Bottles, ARestoredBottleKeepsItsSavedPlace)
{
    Seed("MQ_Bottle3", "2");
    Seed("MQ_Bottle4", "1");
    // A place is saved as text with bars between the numbers: 6|0|-18 is read back as (6, 0, -18).
    Seed("MQ_Bottle4_pos", "6|0|-18");
    Start([](Player& player) {
        // Past the pickup's own collection delay: with the crab's back taken, the second bottle waits on the ground.
        player.Advance(3);
        EXPECT_EQ(SaveSystem::GetInt("MQ_Bottle3"), 2);
        EXPECT_EQ(SaveSystem::GetInt("MQ_Bottle4"), 1);
        // The fallback is the origin, so a lost key would fail here instead of passing for the
        // saved place.
        EXPECT_EQ(SaveSystem::GetVector3("MQ_Bottle4_pos", Vec3(0)), Vec3(6, 0, -18));
    });
}

TEST_F(Bottles, ABottleLeftOnTheGroundGoesWithItsLevelAndComesBackOnce)
{
    // The same start as in the test before: one bottle on the crab's back and one on the ground.
    // What differs is that the level is now loaded again within the same run.
    Seed("MQ_Bottle3", "2");
    Seed("MQ_Bottle4", "1");
    Seed("MQ_Bottle4_pos", "6|0|-18");
    Start([](Player& player) {
        player.Advance(3);
        for (int visit = 1; visit <= 2; ++visit) {
            // A few frames pass between the two levels; a bottle that outlived the first would reach for its crab.
            LevelManager::Instance->LoadChapter(ChapterId::Chapter1);
            WaitForControl(player);
            player.Advance(3);
            // One pickup for each seeded bottle. A third would be a leftover of the previous level
            // or a second copy made from the save, and the second visit shows whether copies pile
            // up.
            EXPECT_EQ(FindComponents<MainQuestItemCollectible>().size(), 2u) << "visit " << visit;
            EXPECT_EQ(SaveSystem::GetInt("MQ_Bottle4"), 1);
            EXPECT_EQ(SaveSystem::GetVector3("MQ_Bottle4_pos", Vec3(0)), Vec3(6, 0, -18));
        }
    });
}

TEST_F(Bottles, AnArrivalThatUncoversNothingStillFreesTheScreen)
{
    Seed("MQ_Bottle1", "3");
    Start([](Player& player) {
        player.Advance(2);
        // The piece for this bottle is already on the map, so the arrival opens it without a discovery.
        WorldUITutorialHandler::Instance->BlockUIInteractionTillNextTutorial();
        // Blocking the interface first gives the map something to free; without that the check
        // below would pass even if the map did nothing. The search includes inactive objects
        // because the map is still closed.
        FindComponent<TreasureMapUI>(Inactive::Include)->TryShowTreasureMap();
        player.Advance(1);
        EXPECT_FALSE(WorldUITutorialHandler::IsBlocking());
        EXPECT_TRUE(player.Sees("Treasure Map"));
        // Passes only while nothing was uncovered. The spelling has to match the game's key, as a
        // corrected one would be absent in any case and the check would mean nothing.
        EXPECT_FALSE(SaveSystem::HasKey("TM-Bootle-0"));
    });
}

TEST_F(Bottles, AMapWithMoreSlotsAndPiecesThanBottlesLeavesTheRestOut)
{
    // Three bottles for ten slots and four pieces; the fifth bottle's area has no piece.
    beforeStart = [](Player&) {
        // Added before the start, so that the shortened lists are in place when the game reads
        // them. The file changes one field of each of two existing assets and leaves their other
        // fields alone.
        Content::AddFile("test/Fewer Bottles.add.yaml", R"(
- {asset: Message Bottles, set: {m_MainQuestItems: [Bottle1, Bottle2, Bottle5]}}
- {prefab: map/treasure_map, set: {TreasureMapUI: {m_MapFragments: [Pieces/Piece 1, Pieces/Piece 2, Pieces/Piece 3,
                                                                    Pieces/Piece 4]}}}
)");
    };
    // One of the three bottles is delivered, one is carried, and Bottle2 has no saved state at
    // all.
    Seed("MQ_Bottle1", "3");
    Seed("MQ_Bottle5", "2");
    Seed("FocusOnCageQuestFirstTIme", "1");
    Start([](Player& player) {
        player.Advance(2);
        Teleport(player, Boat);
        // The bottle takes a second to reach the boat, and the map opens 1.1 s after that.
        ASSERT_TRUE(player.StepUntil([] { return SaveSystem::GetInt("MQ_Bottle5") == 3; }));
        // Timed from the moment the boat has the bottle, which keeps its flight from the crab out
        // of the measured delay.
        const double delivered = Time::Now();
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Treasure Map/Slot 3"); }, 4));
        EXPECT_NEAR(Time::Now() - delivered, 1.1, 0.15);
        player.Advance(0.6);
        player.Screenshot("map_few_bottles");
        // Three bottles fill slots 1 to 3, so a fourth slot must not appear. The pieces follow the
        // same count: the third is there and the fourth is left out.
        EXPECT_FALSE(player.Sees("Treasure Map/Slot 4"));
        const auto shown = [](std::string_view piece) { return static_cast<bool>(SceneObject::Find(piece)); };
        EXPECT_TRUE(shown("Pieces/Piece 3"));
        EXPECT_FALSE(shown("Pieces/Piece 4"));
        // Nothing to uncover, so nothing holds the interface.
        EXPECT_FALSE(SaveSystem::HasKey("TM-Bootle-2"));
        EXPECT_FALSE(WorldUITutorialHandler::IsBlocking());
        player.Tap("Treasure Map/Close");
        player.Advance(1);
        EXPECT_TRUE(player.CanTap("Pause Button"));
    });
}

TEST_F(Bottles, TheChainWaitsForASideQuestAndForTheMap)
{
    Start([](Player& player) {
        ObjectiveManager& chain = *ObjectiveManager::Instance;
        // Forces the chain forward until the current title contains the given text. It also stops
        // at a completed objective, so a title that is nowhere in the chain can't keep it running
        // for ever. The pause lets the next objective come in, which must not be ready on arrival,
        // or the checks after it would prove nothing.
        const auto skipTo = [&](std::string_view title) {
            while (chain.CurrentObjective->Title().find(title) == std::string::npos &&
                   !chain.CurrentObjective->IsComplete) {
                chain.ForceGoToNextObjective();
                player.Advance(0.6);
            }
            EXPECT_FALSE(chain.CurrentObjective->IsReadyToCollect);
        };
        skipTo("\"Garden Pests\"");
        const Ref<BaseSideQuest> quest = Giver("Barnaby")->SideQuest();
        EXPECT_EQ(quest->CurrentStatus(), BaseSideQuest::Status::AvailableToTake);
        quest->StartQuest(true);
        // Taking the side quest isn't enough; the objective becomes ready only when the quest is
        // completed, and does so within that call.
        EXPECT_FALSE(chain.CurrentObjective->IsReadyToCollect);
        quest->CompleteQuest();
        EXPECT_TRUE(chain.CurrentObjective->IsReadyToCollect);

        skipTo(LocalizationManager::Instance->CommonFields.CompleteMainQuest.Get());
        for (int bottle = 1; bottle <= 10; ++bottle)
            SaveSystem::SetInt(fmt::format("MQ_Bottle{}", bottle), 3);
        // Raised by hand after all ten numbers are written, so that whoever answers the event
        // already finds every bottle delivered.
        MainQuest::Instance->OnMainQuestGotCompleted.Raise();
        EXPECT_TRUE(chain.CurrentObjective->IsReadyToCollect);
    });
}

TEST_F(Bottles, TheBottleScreenAndTheQuestListShowWhatIsDone)
{
    // The delivered bottle and the finished main quest are two separate records. The bottle screen
    // is checked against the first and the quest list's count against the second, so both are
    // seeded.
    Seed("MQ_Bottle1", "3");
    Seed("MainQuestCompleted_Warm Cove Bottle", "1");
    Start([](Player& player) {
        player.Tap("Bottles Button");
        player.Advance(1);
        player.Screenshot("bottles_screen");
        EXPECT_TRUE(player.Sees("Bottles Screen/Slot 0/Bottle"));
        EXPECT_FALSE(player.Sees("Bottles Screen/Slot 1/Bottle"));

        player.Tap("Bottles Screen/List");
        player.Advance(1);
        player.Screenshot("main_quests");
        EXPECT_EQ(player.Reads("Main Quests/Progress/Label"), "1/10");
        const auto quest = Assets::Load<Quest>("Find Bottle2");
        // Completed twice on purpose: the count must go from 1 to 2 and stay there, not reach 3.
        MainQuestUIPanel::Instance->CompleteQuest(quest);
        MainQuestUIPanel::Instance->CompleteQuest(quest);
        EXPECT_EQ(player.Reads("Main Quests/Progress/Label"), "2/10");
        EXPECT_TRUE(SaveSystem::GetBool("MainQuestCompleted_Tide Pools Bottle"));

        player.Tap("Main Quests/Help");
        player.Advance(1);
        player.Screenshot("quest_guide");
        EXPECT_TRUE(player.Sees("Quest Guide/Rows/Bottles"));
        player.Tap("Quest Guide/Close");
        player.Advance(1);
        // Closing the guide must leave the quest list beneath it open, since its own close button
        // is tapped next.
        EXPECT_FALSE(player.Sees("Quest Guide/Rows"));
        player.Tap("Main Quests/Close");
        player.Advance(0.5);

        player.Tap("Bottles Screen/Close");
        player.Advance(0.5);
        // Closing the last screen must leave this key in the save and hand the controls back,
        // which the pause button shows.
        EXPECT_TRUE(SaveSystem::GetBool("FocusOnCageQuestKey"));
        EXPECT_TRUE(player.CanTap("Pause Button"));
    });
}
