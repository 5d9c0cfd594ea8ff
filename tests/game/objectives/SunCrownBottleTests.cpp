#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/areas/AreaId.h"
#include "tests/support/GameTest.h"

using namespace Pelanor;

namespace {

using SunCrownBottle = GameTest;

/// The saved states of a bottle: on the crab's back, and delivered.
constexpr int OnTheBack = 2, Delivered = 3;

int Status() { return SaveSystem::GetInt("MQ_Sun Crown Bottle"); }

} // namespace

TEST_F(SunCrownBottle, ComesBackOnTheCrabAndIsDeliveredToTheLandingsOwnMap)
{
    Seed(std::string(LevelManager::CurrentChapterKey), std::to_string(static_cast<int>(ChapterId::Chapter2)));
    Seed("SSK_CageUnlocked", "1");
    Seed("MQ_Sun Crown Bottle", std::to_string(OnTheBack));
    Start([](Player& player) {
        ASSERT_EQ(LevelManager::Instance->CurrentChapterId(), ChapterId::Chapter2);
        player.Advance(1);
        Teleport(player, SceneObject::Find("Crown Map Boat")->GetTransform()->Position());
        ASSERT_TRUE(player.StepUntil([] { return Status() == Delivered; }, 10)) << "carried again after the launch";
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Treasure Map/Piece 1"); }, 15));
        player.Advance(1);
        player.Screenshot("sun_crown_map");
        // One piece, for the one bottle across the sea; the coast's pieces stay on the coast's map.
        EXPECT_FALSE(player.Sees("Treasure Map/Piece 2"));
        EXPECT_FALSE(player.Sees("Treasure Map/Slot 2"));
        EXPECT_TRUE(player.Sees("Treasure Map/Slot 1"));
        EXPECT_FALSE(player.Sees("Treasure Map/Show Cage")) << "the caged crab is already free";
    });
}
