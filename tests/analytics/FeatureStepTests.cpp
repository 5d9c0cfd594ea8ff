/*
 * Pins down how a feature step stores the player's total death count under a key made of its name
 * and number, from its first start until its end.
 */
#include "analytics/game/TelvoFeatureStep.h"
#include "framework/save/SaveSystem.h"
#include "game/data/time/GamePlayDataManager.h"
#include "tests/game/data/DataTest.h"

using namespace Pelanor;

namespace {

using FeatureSteps = DataTest;

} // namespace

TEST_F(FeatureSteps, AStepKeepsTheDeathCountOfItsFirstStartUntilItEnds)
{
    // A reference, so the assignments below change the manager's own count, which the next start
    // event reads.
    int& deaths = GamePlayDataManager::Instance->TotalPlayerDeathCount;
    deaths = 4;
    TelvoFeatureStep::SendStartEvent("objective", 3, {}, 1);
    EXPECT_EQ(OnDisk("telvo_objective_3"), "4") << "a start is saved at once";
    deaths = 6;
    TelvoFeatureStep::SendStartEvent("objective", 3, {}, 1);
    EXPECT_EQ(SaveSystem::GetInt("telvo_objective_3", -1), 4);
    TelvoFeatureStep::SendStartEvent("side_quest", 1, {}, 1);
    EXPECT_EQ(SaveSystem::GetInt("telvo_side_quest_1", -1), 6);

    // Ending a step that was not started must leave no key behind.
    TelvoFeatureStep::SendEndEvent("tutorial", 2, {}, 1);
    EXPECT_FALSE(SaveSystem::HasKey("telvo_tutorial_2"));
    TelvoFeatureStep::SendEndEvent("objective", 3, {}, 1);
    EXPECT_FALSE(SaveSystem::HasKey("telvo_objective_3"));
    EXPECT_EQ(OnDisk("telvo_objective_3"), "4") << "an end waits for the next save";
    EXPECT_EQ(SaveSystem::GetInt("telvo_side_quest_1", -1), 6);
}
