/*
 * Plays the level pass through its own screens and compares what the player sees with what is
 * saved. The tests wait for the starting popups to end, then tap by scene path, such as "Level
 * Pass/Tier 1/Free", and read badges, dots and save keys. ReachLevel carries two of them to the
 * pass's level by paying in experience and answering the screens that follow, so they go on with
 * no level-up sequence running. The last one skips that and asks LevelPassUI for its tutorial
 * directly.
 */
#include "engine/content/Content.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/chests/rewards/RewardClaimCardView.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/liveops/levelpass/LevelPassManager.h"
#include "game/liveops/levelpass/LevelPassUI.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

class LevelPass : public GameTest {
protected:
    // The constructor runs before the test body, so the flag is already false when the test calls
    // Start.
    LevelPass() { offersAway = false; }
};

// Pays in the difference between what the level needs and what the account holds: with 130 needed
// and 20 held, 110 are added. It is meant for a level above the present one, as the difference
// would otherwise be zero or less. An ASSERT in here leaves this function alone, and the calling
// test runs on after the failure.
void ReachLevel(Player& player, int level)
{
    Currency& xp = *CurrencyManager::Instance->XpCurrency;
    xp.AddToAccount(LevelUpActionsController::Instance->GetXpNeededToReachLevel(level) - xp.CurrencyInAccount());
    ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Level Up Reward/Claim"); }));
    player.Tap("Level Up Reward/Claim");
    player.Tap("Reward Panel/Collect", 5);
    // Other offers of that level are turned down.
    ASSERT_TRUE(player.StepUntil(
        [&] {
            // Tapped inside the condition, so the popup is closed on whichever step it turns up.
            // The wait itself ends when the controller has no sequence running.
            if (player.CanTap("Welcome Pack/Close"))
                player.Tap("Welcome Pack/Close");
            return !LevelUpActionsController::Instance->IsRunning();
        },
        30));
}

// Follows the badge through one pass at level 6: six free rewards, 5 after one claim, 5 + 6 = 11
// once premium is bought, and no badge after Claim All.
TEST_F(LevelPass, ClaimsATierBuysPremiumAndClaimsTheRest)
{
    Start([](Player& player) {
        ASSERT_TRUE(player.StepUntil([] { return !StartingPopupManager::Instance->IsCurrentlyRunning; }, 30));
        EXPECT_FALSE(player.Sees("Level Pass Button")) << "below its level";
        ReachLevel(player, 6);
        // Unlocked at its level, with a hand that points at it until it is tapped.
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Level Pass Button/Pass Hand"); }, 10));
        player.Advance(0.5);
        player.Screenshot("level_pass_button");
        EXPECT_TRUE(player.Sees("Level Pass Button/Notification/Dot"));
        player.Tap("Level Pass Button");
        // Read straight after the tap, with no Advance in between: the tap itself has to save the
        // key, not the end of the opening animation.
        EXPECT_TRUE(SaveSystem::GetBool("LevelPassTutorialKey"));
        EXPECT_TRUE(SaveSystem::GetBool("SSK_LevelPassUnlocked"));
        player.Advance(2.5);
        player.Screenshot("level_pass");
        EXPECT_EQ(player.Reads("Level Pass/Claim All/Count"), "6");

        player.ScrollTo("Level Pass/Tier 1/Free");
        player.Tap("Level Pass/Tier 1/Free");
        // Checked while the reward panel is still open, so the claim does not depend on Collect
        // being tapped.
        EXPECT_EQ(SaveSystem::GetString("LevelPass_Step1_Claims"), "LevelPass_Step_1_1_F") << "recorded at once";
        player.Tap("Reward Panel/Collect", 5);
        player.Advance(1);
        EXPECT_EQ(player.Reads("Level Pass/Claim All/Count"), "5");

        player.Tap("Level Pass/Buy Premium");
        player.Advance(1);
        player.Screenshot("level_pass_premium");
        player.Tap("Level Pass/Premium/Buy");
        player.Tap("Simulated Store/Accept");
        // The purchase may finish some steps after Accept, so the test waits for the saved flag
        // before it looks at the button and the badge.
        ASSERT_TRUE(player.StepUntil([] { return SaveSystem::GetBool("LevelPass_PremiumStep1Purchased"); }, 10));
        player.Advance(1);
        EXPECT_FALSE(player.Sees("Level Pass/Buy Premium"));
        // The 5 free rewards still open plus 6 premium ones, one for each of the tiers 1 to 6.
        EXPECT_EQ(player.Reads("Level Pass/Claim All/Count"), "11");

        player.Tap("Level Pass/Claim All");
        player.Advance(2);
        player.Screenshot("level_pass_claim_all");
        // More rewards than the panel had cards: it makes room for every one.
        const auto shownCards = std::ranges::count_if(FindComponents<RewardClaimCardView>(), [](const auto& card) {
            return card->GetSceneObject()->IsActiveInHierarchy();
        });
        // The same 11 that the badge promised: no reward dropped for want of a card, and no spare
        // card left showing.
        EXPECT_EQ(shownCards, 11);
        EXPECT_FALSE(player.Sees("Reward Panel/More")) << "three whole rows fit, with nothing below to scroll to";
        player.Tap("Reward Panel/Collect", 5);
        player.Advance(1);
        player.Screenshot("level_pass_claimed");
        EXPECT_EQ(LevelPassManager::Instance->GetClaimableRewardsCount(), 0);
        EXPECT_FALSE(player.CanTap("Level Pass/Claim All"));
        EXPECT_FALSE(player.Sees("Level Pass/Claim All/Count")) << "no badge that reads 0";
        EXPECT_FALSE(player.Sees("Level Pass Button/Notification/Dot"));
        // The claims are one comma-separated string, and its order is checked too: tier by tier, F
        // before P, twelve ids in all. The id claimed by hand at the beginning must not be added
        // again by Claim All.
        EXPECT_EQ(SaveSystem::GetString("LevelPass_Step1_Claims"),
                  "LevelPass_Step_1_1_F,LevelPass_Step_1_1_P,LevelPass_Step_1_2_F,LevelPass_Step_1_2_P,"
                  "LevelPass_Step_1_3_F,LevelPass_Step_1_3_P,LevelPass_Step_1_4_F,LevelPass_Step_1_4_P,"
                  "LevelPass_Step_1_5_F,LevelPass_Step_1_5_P,LevelPass_Step_1_6_F,LevelPass_Step_1_6_P");
    });
}

// The quest comes from a content file made in the test and is not run by a quest chain, so the
// test calls each stage of its life itself, from Initialize to OnDestroy.
TEST_F(GameTest, TheFirstPassRewardClaimedReadiesItsQuest)
{
    Start([](Player& player) {
        ASSERT_TRUE(player.StepUntil([] { return !StartingPopupManager::Instance->IsCurrentlyRunning; }, 30));
        ReachLevel(player, 6);
        // The file has to be added before the Load of the same path on the next statement.
        Content::AddFile("t/PassQuest.yaml",
                         "{asset: ObjectiveCollection, Objectives: [!CollectPlayerPassRewardObjective {}]}");
        const std::shared_ptr<Objective> quest = Assets::Load<ObjectiveCollection>("t/PassQuest")->Objectives.at(0);
        quest->Initialize("t/PassQuest_0");
        quest->Start();
        quest->CheckIfAlreadyMet();
        // Nothing has been claimed yet, so the look back at earlier claims must leave the quest
        // open. Otherwise the check after the tap would prove nothing.
        EXPECT_FALSE(quest->IsReadyToCollect);

        player.Tap("Level Pass Button", 5);
        player.Advance(2.5);
        player.ScrollTo("Level Pass/Tier 1/Free");
        player.Tap("Level Pass/Tier 1/Free");
        // Ready from the claim itself, before the reward panel is collected.
        EXPECT_TRUE(quest->IsReadyToCollect);
        player.Tap("Reward Panel/Collect", 5);
        quest->OnDestroy();
    });
}

} // namespace
} // namespace Pelanor

namespace Pelanor {
namespace {

// No ReachLevel here: the tutorial is asked for with true, and the pass button can be tapped
// afterwards.
TEST_F(GameTest, AQuestPointsAtThePassAgainAndTheSecondStepHasItsOwnTiers)
{
    Start([](Player& player) {
        ASSERT_TRUE(player.StepUntil([] { return !StartingPopupManager::Instance->IsCurrentlyRunning; }, 30));
        // The instance may appear some steps after the start, and it is called through just below.
        ASSERT_TRUE(player.StepUntil([] { return LevelPassUI::Instance != nullptr; }, 5));
        const Ref<WorldUITutorialHandler> overlay = WorldUITutorialHandler::Instance;
        LevelPassUI::Instance->TryShowTutorial(true);
        EXPECT_TRUE(overlay->IsUiBlocked());
        // The block must be there at once, as checked above, while the target may take up to 2
        // seconds to be found.
        ASSERT_TRUE(player.StepUntil([&] { return overlay->Target() != nullptr; }, 2));
        EXPECT_EQ(overlay->Target()->GetSceneObject()->Name(), "Level Pass Button");
        player.Advance(0.5);
        player.Screenshot("level_pass_spotlight");
        player.Tap("Level Pass Button");
        player.Advance(2.5);
        // The tap on the button that was pointed at is what has to lift the block.
        EXPECT_FALSE(overlay->IsUiBlocked());

        EXPECT_EQ(LevelPassUI::Instance->CurrentStep(), 1);
        player.Tap("Level Pass/Step 2");
        player.Advance(1);
        EXPECT_EQ(LevelPassUI::Instance->CurrentStep(), 2);
        // Tier 16 belongs to the second step and tier 1 to the first, so the tab must change the
        // tiers shown and not just the step number.
        EXPECT_TRUE(player.Sees("Level Pass/Tier 16"));
        EXPECT_FALSE(player.Sees("Level Pass/Tier 1"));
        player.Screenshot("level_pass_step2");
    });
}

} // namespace
} // namespace Pelanor
