#include "engine/core/Strings.h"
#include "framework/save/SaveSystem.h"
#include "framework/ui/UIPanel.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/areas/AreaId.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

using namespace Pelanor;

namespace {

using SunCrownBottle = GameTest;

/// The saved states of a bottle: on the crab's back, and delivered.
constexpr int OnTheBack = 2, Delivered = 3;

int Status() { return SaveSystem::GetInt("MQ_Sun Crown Bottle"); }

/// The landing's screens that are open; whatever waits for no screen to be open asks this way.
std::vector<std::string> OpenAtTheLanding()
{
    std::vector<std::string> open;
    for (const Ref<UIPanel>& panel : FindComponents<UIPanel>())
        if (panel->IsVisible() && Strings::Contains(panel->GetSceneObject()->Path(), "Crown Map Boat/Screens/"))
            open.push_back(panel->GetSceneObject()->Name());
    return open;
}

} // namespace

TEST_F(SunCrownBottle, ComesBackOnTheCrabAndIsDeliveredToTheLandingsOwnMap)
{
    Seed(std::string(LevelManager::CurrentChapterKey), std::to_string(static_cast<int>(ChapterId::Chapter2)));
    Seed("SSK_CageUnlocked", "1");
    Seed("MQ_Sun Crown Bottle", std::to_string(OnTheBack));
    Start([](Player& player) {
        ASSERT_EQ(LevelManager::Instance->CurrentChapterId(), ChapterId::Chapter2);
        player.Advance(1);
        EXPECT_THAT(OpenAtTheLanding(), testing::IsEmpty()) << "before the bottle is brought";
        Teleport(player, SceneObject::Find("Crown Map Boat")->GetTransform()->Position());
        ASSERT_TRUE(player.StepUntil([] { return Status() == Delivered; }, 10)) << "carried again after the launch";
        ASSERT_TRUE(player.StepUntil([] { return Contains(OpenAtTheLanding(), std::string("Discovery")); }, 10));
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Treasure Map/Piece 1"); }, 15));
        player.Advance(1);
        player.Screenshot("sun_crown_map");
        // One piece, for the one bottle across the sea; the coast's pieces stay on the coast's map.
        EXPECT_FALSE(player.Sees("Treasure Map/Piece 2"));
        EXPECT_FALSE(player.Sees("Treasure Map/Slot 2"));
        EXPECT_TRUE(player.Sees("Treasure Map/Slot 1"));
        EXPECT_FALSE(player.Sees("Treasure Map/Show Cage")) << "the caged crab is already free";
        player.Tap("Treasure Map/Close");
        player.Advance(1);
        EXPECT_THAT(OpenAtTheLanding(), testing::IsEmpty()) << "after the map is closed";
    });
}
