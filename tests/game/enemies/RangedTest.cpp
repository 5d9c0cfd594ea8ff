/*
 * Plays two ranged enemies against the crab in an arena and checks the timing of what they do. The
 * gunner test records when damage reaches the crab and compares the gaps between hits. The
 * thornball test waits until the enemy is in the middle of its burst, reads the alpha of the
 * ring's rays, then kills it and reads them again. Both raise the crab's health first, so that it
 * outlives the wait.
 */
#include "engine/ui/CanvasGroup.h"
#include "game/characters/health/HealthComponent.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/states/ranged/SprayAttackStates.h"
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
        // Declared after hits, so it is destroyed before the vector that the handler writes to.
        const Lifetime listening;
        Crab().OnTakeDamageFromEnemy.Subscribe(&listening, [&] { hits.push_back(Time::Now()); });

        // Three hits give the two gaps compared below. The assertion stops the test when fewer
        // arrive, since hits[2] would then be out of range.
        ASSERT_TRUE(player.StepUntil([&] { return hits.size() >= 3; }, 20));
        player.Screenshot("enemies/pirate gunner volley");
        // The crab keeps still, so each ball flies as long as the one before it.
        EXPECT_NEAR(hits[1] - hits[0], 0.2, 0.03);
        EXPECT_NEAR(hits[2] - hits[1], 0.2, 0.03);
    });
}

TEST_F(EnemyTest, AThornballsRingOfRaysFadesInOverItsWarningAndIsGoneTheMomentItDies)
{
    StartInArena([](Player& player) {
        Crab().m_Health->SetHealth(100000);
        const auto thornball = Spawn(player, AddZone({0, 0, 0}), "Thornball");
        PutCrab(player, PositionOf(thornball) + Vec3{0, 0, -2.5f});
        const auto* burst = [&] {
            EXPECT_TRUE(player.StepUntil(
                [&] {
                    const auto* state = dynamic_cast<RadialSpikeBurstAttackState*>(StateOf(thornball));
                    return state && state->IsAttacking;
                },
                20));
            // The state is looked up again after the wait, so a timeout gives null here and fails
            // the assertion below. Inside the lambda an ASSERT would not compile, because it
            // returns a value.
            return dynamic_cast<RadialSpikeBurstAttackState*>(StateOf(thornball));
        }();
        ASSERT_TRUE(burst);
        const auto alpha = [&](int ray) {
            return thornball->GetTransform()
                ->Find("Ring/Ray " + std::to_string(ray))
                ->GetSceneObject()
                ->GetComponentInChildren<CanvasGroup>()
                ->Alpha();
        };
        // Eight rays of eight, each its own slice of the ring, all rising together.
        player.Advance(0.4);
        for (int ray = 0; ray < 8; ++ray) {
            EXPECT_GT(alpha(ray), 0.2f) << ray;
            EXPECT_LT(alpha(ray), 0.9f) << ray;
        }
        player.Screenshot("enemies/thornball ring warning");

        Hit(thornball, 1000000);
        ASSERT_TRUE(thornball->IsDead);
        // No time is advanced between the hit and this loop, so the rays have to be cleared by the
        // death itself and not by a later fade.
        for (int ray = 0; ray < 8; ++ray)
            EXPECT_EQ(alpha(ray), 0) << ray;
        player.Advance(0.5);
        EXPECT_EQ(alpha(0), 0) << "no fade left running";
    });
}

} // namespace
} // namespace Pelanor
