/*
 * Plays the first stretch of the game through the player's own input, from an empty save through
 * the cove, the hunts and the first upgrade to the second area, then relaunches to see what was
 * kept. The helpers poll the managers' live state through small conditions, so they work only
 * while a level is running. An ASSERT inside a helper ends that helper alone, and its caller
 * carries on.
 */
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/world/cargo/CargoStorage.h"
#include "tests/support/GameTest.h"
#include "tests/support/Opening.h"

using namespace Pelanor;
using namespace Opening;

namespace {

const Vec3 Nest{0, 0, -11};

int Level() { return PlayerLevelManager::Instance->CurrentPlayerXPLevel(); }
int64_t Meat() { return CurrencyManager::Instance->MeatCurrency->CurrencyInAccount(); }
bool IsDead() { return LevelController::Instance->PlayerEntity->IsDead; }
bool IsObjectiveReady() { return ObjectiveManager::Instance->CurrentObjective->IsReadyToCollect; }

// Matches any part of the target's path, so "Screens" holds for whatever the hand points at inside
// an open screen. With no target it is false, which lets it serve as a waiting condition.
bool IsHandOn(std::string_view name)
{
    const Ref<Transform> target = WorldUITutorialHandler::Instance->Target();
    return target && target->Path().find(name) != std::string::npos;
}

void GoHome(Player& player)
{
    ASSERT_TRUE(player.TryWalkTo(Nest, 2.4f));
    player.Advance(1);
}

/// Hunts there, banking each full hold, until the condition holds.
void Hunt(Player& player, std::string_view zone, const std::function<bool()>& done)
{
    // The condition is asked before each trip, so one that already holds costs nothing. Twelve
    // trips are the limit, which turns a hunt that gets nowhere into a failure instead of an
    // endless loop.
    for (int trip = 0; trip < 12 && !done(); ++trip) {
        // A full hold or a death also ends the hunt, as neither would bring the condition closer;
        // the trip home follows and the next round starts over.
        const auto enough = [&] { return done() || CargoStorage::Instance->IsStorageFull() || IsDead(); };
        ASSERT_TRUE(player.HuntUntil(zone, enough)) << zone;
        Settle(player);
        if (done())
            break;
        GoHome(player);
        Settle(player);
    }
    ASSERT_TRUE(done()) << zone;
}

void BuyFirstUpgrade(Player& player)
{
    // This condition also acts: each time it is asked it calls TakeReward, so a reward that turns
    // up during the wait is dealt with before the hand is looked for.
    const auto pointed = [&] {
        TakeReward(player);
        return IsHandOn("Upgrade Button");
    };
    ASSERT_TRUE(player.StepUntil(pointed));
    player.Advance(1);
    // While the hand points at one button, the lesson must keep the others out of reach.
    EXPECT_FALSE(player.CanTap("Pause Button"));
    player.Tap("Upgrade Button");

    ASSERT_TRUE(player.StepUntil([] { return IsHandOn("Screens"); }));
    player.Advance(1);
    player.Screenshot("main_road_first_upgrade");
    const int64_t before = Meat();
    // Taps whatever the hand points at, so the test does not depend on which upgrade the lesson
    // picks. The balance has to be read before this tap.
    player.TapAt(RectOf(WorldUITutorialHandler::Instance->Target())->ScreenCenter());
    EXPECT_LT(Meat(), before);
    EXPECT_TRUE(SaveSystem::GetBool("UpgradedPlayerStatForFirstTime"));
    player.Tap("Upgrade Screen/Close");
    Settle(player);
}

} // namespace

TEST_F(GameTest, TheMainRoadLeadsFromAFreshSaveIntoTheSecondArea)
{
    Launch([&](Player& player) {
        WatchCutScene(player);
        PlayCove(player);
        EXPECT_TRUE(SaveSystem::GetBool("CutSceneShowedKey"));
        EXPECT_TRUE(SaveSystem::GetBool("DA_ZodeWakeUp"));
        ASSERT_TRUE(player.StepUntil([] { return IsHandOn("Objective"); }));
        EXPECT_FALSE(player.CanTap("Pause Button"));
        CollectObjective(player);
        Settle(player);

        player.HuntUntilCargoFull("Snail Zone");
        player.Screenshot("main_road_full_hold");
        Settle(player);
        const int64_t banked = Meat();
        GoHome(player);
        BuyFirstUpgrade(player);
        // Compared by the running total because the upgrade has just spent meat: with, say, 10
        // banked, 20 brought home and 25 spent, the balance of 5 would look like a loss.
        EXPECT_GT(CurrencyManager::Instance->MeatCurrency->TotalCumulativeAmount, banked);

        // The first objective was collected after the cove. Collecting the second and third here
        // is why the next launch expects number 4.
        for (int objective = 2; objective <= 3; ++objective) {
            Hunt(player, "Snail Zone", IsObjectiveReady);
            CollectObjective(player);
            Settle(player);
        }

        // The second launch relies on this level too, as its revive screen differs from level 3
        // on.
        Hunt(player, "Snail Zone", [] { return Level() >= 3; });
        player.WalkTo(Vec3(0, 0, 28));
        player.Screenshot("main_road_area_2");

        player.Tap("Pause Button");
        player.Advance(0.5);
        EXPECT_EQ(Time::Scale(), 0);
        player.Tap("Pause Menu/Resume");
        player.Advance(0.5);
        EXPECT_EQ(Time::Scale(), 1);
        // Noted right before the launch ends, so the next one must find the balance exact to the
        // unit.
        Remember("meat", std::to_string(Meat()));
        player.Kill();
    });

    Launch([&](Player& player) {
        WaitForControl(player);
        Settle(player);
        EXPECT_EQ(std::to_string(Meat()), Recall("meat"));
        EXPECT_GE(Level(), 3);
        EXPECT_EQ(ObjectiveManager::Instance->CurrentObjectiveNumber(), 4);

        // A crab with a full hold does not fight back.
        player.HuntUntilCargoFull("Small Crab Zone");
        player.WalkTo("Lobster Zone", 2);
        ASSERT_TRUE(player.StepUntil(IsDead, 180));
        // From level 3 the revive screen asks first: giving up shows its offer, whose button sends the crab home.
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Revive/Give Up"); }, 5));
        player.Tap("Revive/Give Up");
        // The offer's button has the same path as the first one. If it does not come up in time,
        // the first tap alone must have sent the crab home.
        if (player.StepUntil([&] { return player.CanTap("Revive/Give Up"); }, 2))
            player.Tap("Revive/Give Up");
        ASSERT_TRUE(player.StepUntil([] { return !IsDead(); }));
        Settle(player);
        EXPECT_LT(Math::Distance(player.Position(), Nest), 4);
        player.WalkTo(Vec3(0, 0, 28));
    });
}

TEST_F(GameTest, QuittingInTheCoveReplaysItsTutorial)
{
    Launch([](Player& player) {
        player.Tap("Skip", 60);
        Listen(player);
        player.Advance(1);
        // The walk has to fail: until the cove's tutorial is done, the nest must stay out of
        // reach.
        EXPECT_FALSE(player.TryWalkTo(Nest, 2.4f, 1.5));
        player.Kill();
    });
    Launch([](Player& player) {
        // PlayCove runs without WatchCutScene before it: the cove starts over, but the opening
        // scene does not.
        PlayCove(player);
        EXPECT_TRUE(SaveSystem::GetBool("ZodeWakeUpCutSceneShowedKey"));
    });
}

TEST_F(GameTest, AnObjectiveKeepsItsProgressAndPaysLate)
{
    Launch(Preset("after-tutorial"), [](Player& player) {
        WaitForControl(player);
        // The progress is a float, but whole numbers this small are exact in it, so == is
        // reliable. The hunt stops at 2 of 5, which the next launch must show again.
        ASSERT_TRUE(
            player.HuntUntil("Snail Zone", [] { return SaveSystem::GetFloat("ObjectiveCompleted_prog") == 2; }));
    });
    Launch([](Player& player) {
        WaitForControl(player);
        player.Advance(1);
        EXPECT_EQ(player.Reads("Quest List/Objective/Progress"), "2/5");
        EXPECT_TRUE(player.Sees("Objective Arrow/Distance"));

        // Stands in for the three catches still missing from 2/5.
        ObjectiveManager::Instance->ForceCompleteObjective();
        Currency& experience = *CurrencyManager::Instance->XpCurrency;
        const int64_t before = experience.CurrencyInAccount();
        player.Tap("Quest List/Objective/Card");
        // The tap moves the index on and drops the old progress at once, so the next objective
        // starts at 0/12. The experience comes later: unchanged right after the tap, 4 more a
        // second on.
        EXPECT_EQ(SaveSystem::GetInt("CurrentObjectiveIndex"), 2);
        EXPECT_FALSE(SaveSystem::HasKey("ObjectiveCompleted_prog"));
        EXPECT_EQ(experience.CurrencyInAccount(), before);
        player.Advance(1);
        EXPECT_EQ(experience.CurrencyInAccount(), before + 4);
        EXPECT_EQ(player.Reads("Quest List/Objective/Progress"), "0/12");

        // The gate of the cove stays down.
        player.WalkTo(Vec3(0, 0, -24));
    });
}
