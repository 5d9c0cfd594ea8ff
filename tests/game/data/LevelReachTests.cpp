/*
 * Checks the shipped area gates and level objectives against the player level table, so that no
 * required level lies past its end.
 */
#include "game/data/areas/AreaManager.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/kinds/ReachXPLevelObjective.h"
#include "tests/game/data/DataTest.h"

namespace Pelanor {
namespace {

using LevelReach = DataTest;

/// A level that the table never reaches would leave an area shut and the chain stuck for good.
TEST_F(LevelReach, EveryAreaGateAndLevelObjectiveLiesWithinTheLevelTable)
{
    // The limit is one more than MaxLevel() returns, and a requirement equal to it still passes.
    const int top = PlayerLevelManager::Instance->PlayerLevelsData->MaxLevel() + 1;
    for (const char* chapter : {"Chapter1 Areas", "Chapter2 Areas"})
        for (const AreaManager::AreaData& area : Assets::Load<ChapterAreaData>(chapter)->Areas)
            EXPECT_LE(area.UnlockLevelNumber, top) << chapter << ", area " << area.AreaNumber;
    // Keeps the highest level asked for. Without it, a chain in which the cast matched nothing
    // would pass the loop unnoticed.
    int asked = 0;
    for (const auto& objective : Assets::Load<ObjectiveCollection>("Main Objectives")->Objectives)
        if (const auto* reach = dynamic_cast<const ReachXPLevelObjective*>(objective.get())) {
            EXPECT_LE(reach->RequiredLevel(), top);
            asked = std::max(asked, reach->RequiredLevel());
        }
    EXPECT_GT(asked, 40) << "the chain's level goals were not all found";
}

} // namespace
} // namespace Pelanor
