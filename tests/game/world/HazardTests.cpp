#include "game/boot/levels/LevelManager.h"
#include "game/world/hazards/PlayerHazardController.h"
#include "tests/support/GameTest.h"

namespace Pelanor {

namespace {

using Hazards = GameTest;

TEST_F(Hazards, ColdBuildsUpAndHurtsABonfireLowersItAndLeavingEndsIt)
{
    Start([](Player& player) {
        LevelManager::Instance->LoadChapter(ChapterId::Chapter2);
        player.Advance(1);
        WaitForControl(player);
        const Ref<PlayerHazardController> hazards = FindComponent<PlayerHazardController>();
        const auto changeInASecond = [&] {
            const float before = hazards->Exposure();
            player.Advance(1);
            return hazards->Exposure() - before;
        };
        EXPECT_EQ(changeInASecond(), 0);

        player.WalkTo({-1, 0, 4});
        int ticks = 0;
        const Lifetime watching;
        hazards->GetComponent<HealthComponent>()->DamageEvent.Subscribe(&watching, [&](int, auto) { ++ticks; });
        EXPECT_NEAR(changeInASecond(), 4, 0.2);
        player.Advance(4);
        EXPECT_NEAR(ticks, 5, 1);

        player.WalkTo({2, 0, 8});
        EXPECT_NEAR(changeInASecond(), -6, 0.2);
        EXPECT_TRUE(player.Sees("Cold Meter/Bar"));
        EXPECT_FALSE(player.Sees("Heat Meter/Bar"));
        player.Screenshot("cold");

        player.WalkTo({0, 0, -2});
        player.Advance(1);
        EXPECT_FALSE(hazards->CurrentHazard());
        EXPECT_FALSE(player.Sees("Cold Meter/Bar"));
    });
}

} // namespace

} // namespace Pelanor
