/*
 * Checks what the player sees and feels when a creature is struck: the bob of the mesh, the burst
 * of bubbles, the pulsing of the drops and how many hits a tough one takes. Movement is judged by
 * sampling it over many short steps and keeping the extremes, so no test depends on the exact
 * frame of a peak.
 */
#include "engine/render/ParticleSystem.h"
#include "game/characters/pickups/BaseCollectible.h"
#include "game/data/stats/StatsManager.h"
#include "tests/game/enemies/EnemyTest.h"

namespace Pelanor {
namespace {

TEST_F(EnemyTest, AStruckUrchinBobsUpAndSettlesBack)
{
    StartInArena([](Player& player) {
        const auto urchin = Spawn(player, AddZone({0, 0, 0}), "Urchin");
        // The bob moves the mesh inside the creature, so its local height is watched and not the
        // creature's position.
        const Ref<Transform> mesh = urchin->m_Mesh->GetTransform();
        const float rest = mesh->LocalPosition().y;
        ASSERT_TRUE(Hit(urchin, 1));
        float highest = rest;
        // Ten steps of 0.03 cover the first 0.3 seconds after the hit, in which the top of the bob
        // must fall.
        for (int frame = 0; frame < 10; ++frame) {
            player.Advance(0.03);
            highest = std::max(highest, mesh->LocalPosition().y);
        }
        EXPECT_GT(highest, rest + 0.2f);
        player.Advance(0.3);
        EXPECT_NEAR(mesh->LocalPosition().y, rest, 0.01f);
    });
}

TEST_F(EnemyTest, AJellyfishBurstsIntoBubblesAndItsDropsBreathe)
{
    StartInArena([](Player& player) {
        const auto jellyfish = Spawn(player, AddZone({0, 0, 0}), "Jellyfish");
        PutCrab(player, {0, 0, -3});
        const auto pop = jellyfish->GetTransform()->Find("Pop")->GetComponent<ParticleSystem>();
        EXPECT_FALSE(pop->IsPlaying());
        // Damage equal to the health left kills it in one blow, which sets off both the burst and
        // the drops.
        ASSERT_TRUE(Hit(jellyfish, jellyfish->m_Health->Health));
        player.Advance(0.15);
        EXPECT_TRUE(pop->IsPlaying());
        player.Screenshot("enemies/jellyfish-pop");

        player.Advance(1);
        const auto pickups = FindComponents<BaseCollectible>();
        ASSERT_FALSE(pickups.empty());
        const Ref<Transform> look = pickups.front()->GetTransform()->Find("Look");
        // Both start on the wrong side of what is expected, so that only real samples can satisfy
        // the checks. The 40 steps of 0.05 watch for 2 seconds.
        float smallest = 2;
        float largest = 0;
        for (int frame = 0; frame < 40; ++frame) {
            player.Advance(0.05);
            smallest = std::min(smallest, look->LocalScale().x);
            largest = std::max(largest, look->LocalScale().x);
        }
        EXPECT_LT(smallest, 0.95f);
        EXPECT_GT(largest, 1.05f);
    });
}

TEST_F(EnemyTest, AThornballTakesAboutADozenOfTheCrabsHits)
{
    StartInArena([](Player& player) {
        const auto thornball = Spawn(player, AddZone({0, 0, 0}), "Thornball");
        const float attack = StatsManager::Instance->GetStatValue(StatsType::BASE_ATTACK);
        // The lower bound wins for a weak crab: an attack of 50 gives 600, so 740 is expected,
        // while 100 gives 1200.
        const int expected = std::max(740, static_cast<int>(attack * 12));
        EXPECT_EQ(thornball->m_Health->MaxHealth, expected);
        EXPECT_EQ(thornball->m_Health->Health, expected);
    });
}

} // namespace
} // namespace Pelanor
