#include "game/characters/health/HealthComponent.h"
#include "game/characters/player/PlayerEntity.h"
#include "tests/game/enemies/EnemyTest.h"

namespace Pelanor {
namespace {

TEST_F(EnemyTest, AGunnersVolleyLeavesAFifthOfASecondApart)
{
    StartInArena([](Player& player) {
        Crab().m_Health->SetHealth(100000);
        const auto gunner = Spawn(player, AddZone({0, 0, 0}), "Pirate Gunner");
        PutCrab(player, PositionOf(gunner) + Vec3{0, 0, -3});
        std::vector<double> hits;
        const Lifetime listening;
        Crab().OnTakeDamageFromEnemy.Subscribe(&listening, [&] { hits.push_back(Time::Now()); });

        ASSERT_TRUE(player.StepUntil([&] { return hits.size() >= 3; }, 20));
        player.Screenshot("enemies/pirate gunner volley");
        // The crab keeps still, so each ball flies as long as the one before it.
        EXPECT_NEAR(hits[1] - hits[0], 0.2, 0.03);
        EXPECT_NEAR(hits[2] - hits[1], 0.2, 0.03);
    });
}

} // namespace
} // namespace Pelanor
