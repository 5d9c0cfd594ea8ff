/*
 * Checks level-ups at two depths: the choice of a stat reward group on bare data, and the whole
 * sequence in a running game. The game tests add experience, claim and collect on the screens that
 * open, and wait until LevelUpActionsController is no longer running. WaitingAction plays a
 * feature that takes its turn after the reward screen; its turn ends when the test raises its
 * completion event, so a test can put a second level-up in the middle of it.
 */
#include "engine/content/Register.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/stats/StatsManager.h"
#include "game/liveops/levelup/LevelUpRewardDataContainer.h"
#include "tests/support/GameTest.h"

using namespace Pelanor;

using LevelUpTest = GameTest;

namespace {

// StartAction counts and does nothing else, so the sequence stays at this action until
// OnLevelUpActionCompleted is raised from outside. The count tells how many turns the feature was
// given.
class WaitingAction : public Component, public ILevelUpAction {
    ENGINE_TYPE(WaitingAction, Component)

public:
    void StartAction() override { ++starts; }

    int starts = 0;
};
REGISTER(WaitingAction);

} // namespace

// Reaching level 2 grants the first group; past the list, the last one again.
TEST(LevelUpStatRewards, TheGroupFollowsTheLevelReached)
{
    LevelUpRewardData data;
    // With no groups the answer is null rather than an index into an empty list.
    EXPECT_EQ(data.GroupFor(2), nullptr);
    data.m_StatRewardGroups.resize(1);
    EXPECT_EQ(data.GroupFor(7), &data.m_StatRewardGroups[0]) << "one group serves every level";
    data.m_StatRewardGroups.resize(3);
    // The index is the level less 2, held between 0 and the last group: of three groups level 3
    // takes index 1, level 40 would take 38 and gets 2, and level 1 would take -1 and gets 0.
    // Addresses are compared, so a copy of the right group would fail.
    for (const auto [level, index] : {std::pair{1, 0}, {2, 0}, {3, 1}, {4, 2}, {5, 2}, {40, 2}})
        EXPECT_EQ(data.GroupFor(level), &data.m_StatRewardGroups[index]) << "level " << level;
}

// Without a seeded save, 25 experience is enough to reach level 2, which pays 5 gems.
TEST_F(LevelUpTest, RaisesTheStatsAndPaysItsRewards)
{
    Start([](Player& player) {
        const Ref<Currency> gems = CurrencyManager::Instance->GemCurrency;
        const int64_t gemsBefore = gems->CurrencyInAccount();
        const int scoreBefore = StatsManager::Instance->OverallStatScore;
        CurrencyManager::Instance->XpCurrency->AddToAccount(25);
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Level Up Reward/Gain"); }));
        player.Advance(0.3);
        player.Screenshot("level_up_count");
        // The gain is seen before the buttons can be tapped, hence a second wait.
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Claim 5x"); }));
        player.Advance(0.5);
        player.Screenshot("level_up");
        // The stats have risen before anything is claimed, whereas the gems are compared after the
        // claim.
        EXPECT_GT(StatsManager::Instance->OverallStatScore, scoreBefore);
        EXPECT_EQ(player.Reads("Level Up Reward/Score"), std::to_string(StatsManager::Instance->OverallStatScore));

        // The plain claim and not the 5x one, so 5 gems are due and not 25.
        player.Tap("Level Up Reward/Claim");
        player.Tap("Reward Panel/Collect");
        ASSERT_TRUE(player.StepUntil([] { return !LevelUpActionsController::Instance->IsRunning(); }));
        EXPECT_EQ(gems->CurrencyInAccount(), gemsBefore + 5);
        EXPECT_EQ(player.Reads("Level Star"), "2");
    });
}

// The reward screen opens over a popup that was already open; once claimed, the player is back at that popup.
TEST_F(LevelUpTest, OverAnOpenPopupLeavesItUsable)
{
    Start([](Player& player) {
        player.Tap("Upgrade Button");
        player.Advance(1.2);
        CurrencyManager::Instance->XpCurrency->AddToAccount(25);
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Claim 5x"); }));
        // The popup is still open underneath, but its close button must not take taps through the
        // reward screen.
        EXPECT_FALSE(player.CanTap("Upgrade Screen/Close"));
        player.Tap("Level Up Reward/Claim");
        player.Tap("Reward Panel/Collect");
        ASSERT_TRUE(player.StepUntil([] { return !LevelUpActionsController::Instance->IsRunning(); }));
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Upgrade Screen/Close"); }));
        player.Tap("Upgrade Screen/Close");
        // Back to the button that opened the popup: neither screen has left anything behind that
        // blocks taps.
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Upgrade Button"); }));
    });
}

// A level-up during a feature's turn starts the turns again from the reward screen. The feature, cancelled without
// being told, finishing late must not skip the screen; it is listed once, so it gets one more turn, and the end is
// announced once.
TEST_F(LevelUpTest, ALevelUpDuringTheTurnsStartsThemAgain)
{
    Start([](Player& player) {
        LevelUpActionsController& actions = *LevelUpActionsController::Instance;
        const auto feature = SceneObject::Create("Feature")->AddComponent<WaitingAction>();
        int ends = 0;
        actions.OnAllLevelUpActionsCompleted.Subscribe(Owner::Process(), [&] { ++ends; });
        actions.AddToILevelUpAction(feature);
        Currency& xp = *CurrencyManager::Instance->XpCurrency;
        // Claims the level and waits until the feature has been started this many times in all.
        const auto claimUntilTheFeatureStarts = [&](int starts) {
            ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Level Up Reward/Claim"); }));
            player.Tap("Level Up Reward/Claim");
            player.Tap("Reward Panel/Collect");
            ASSERT_TRUE(player.StepUntil([&] { return feature->starts == starts; }, 10));
        };

        xp.AddToAccount(actions.GetXpNeededToReachLevel(2) - xp.CurrencyInAccount());
        claimUntilTheFeatureStarts(1);
        // The feature's first turn is still open, since it has not reported its end, so this
        // level-up falls in the middle of it.
        xp.AddToAccount(actions.GetXpNeededToReachLevel(3) - xp.CurrencyInAccount());
        // Listed a second time on purpose; the final count of 2 starts shows that this gave it no
        // extra turn.
        actions.AddToILevelUpAction(feature);
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Level Up Reward/Claim"); }));
        // The late end of the cancelled turn. If it counted as the end of the present step, the
        // reward screen would be passed over and the feature started again.
        feature->OnLevelUpActionCompleted.Raise();
        player.Advance(0.5);
        EXPECT_TRUE(player.CanTap("Level Up Reward/Claim"));
        EXPECT_EQ(feature->starts, 1);

        claimUntilTheFeatureStarts(2);
        // This time it ends a turn that is really running, so the sequence can finish.
        feature->OnLevelUpActionCompleted.Raise();
        EXPECT_TRUE(player.StepUntil([&] { return !actions.IsRunning(); }, 20));
        // Two level-ups, one announcement: the run that was broken off announced nothing.
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(feature->starts, 2);
    });
}
