/*
 * Plays one fight against a kraken whose three legs are entities of their own. The single test
 * checks that the legs sit on their tails, counts the hits of one slam, enters the attack state
 * again in the middle of a slam, then beats one leg and spawns the creature anew. The stages share
 * the kraken, its legs and its attack state, so their order matters: the sinking has to be over
 * before the respawn, which must hand back the same object.
 */
#include "game/enemies/bosses/Tentacle.h"
#include "engine/animation/TailAnimator.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/brains/EnemyBrain.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyMonitor.h"
#include "game/enemies/states/warned/SlamAttackStates.h"
#include "tests/game/enemies/EnemyTest.h"

namespace Pelanor {
namespace {

std::vector<Ref<TentacleLegEntity>> LegsOf(Ref<EnemyEntity> kraken)
{
    std::vector<Ref<TentacleLegEntity>> legs;
    // Inactive::Include lists switched-off legs too, so the count of three does not hang on what
    // is active at that moment.
    for (const Ref<TentacleLegEntity>& leg : kraken->GetComponentsInChildren<TentacleLegEntity>(Inactive::Include))
        legs.push_back(leg);
    return legs;
}

TEST_F(EnemyTest, TheKrakenSlamsItsTentacleAndSinksWholeWhenAnyPartIsBeatenAndComesBackWhole)
{
    StartInArena(
        [](Player& player) {
            Crab().m_Health->SetHealth(1000000);
            const auto kraken = Spawn(player, AddZone({0, 0, 0}), "Kraken");
            player.Advance(0.5);
            const auto legs = LegsOf(kraken);
            ASSERT_EQ(legs.size(), 3u);
            for (const Ref<TentacleLegEntity>& leg : legs) {
                ASSERT_TRUE(leg->CorrespondingTail) << leg->Path();
                EXPECT_EQ(leg->CorrespondingTail->GetSceneObject()->Name(), leg->GetSceneObject()->Name());
                EXPECT_LT(Math::Distance(leg->ProceduralPosition, leg->CorrespondingTail->Position()), 0.15f);
            }

            // Each slam hurts a crab in its way once.
            int hits = 0;
            const Lifetime listening;
            Crab().OnTakeDamageFromEnemy.Subscribe(&listening, [&] { ++hits; });
            PutCrab(player, PositionOf(kraken) + kraken->GetTransform()->Forward() * 3.0f);
            ASSERT_TRUE(Enters<TentacleAttackState>(player, kraken, 8));
            // The reference is kept past the end of the slam and read again later, so the test
            // relies on the kraken returning to this same state object.
            const auto& slam = dynamic_cast<TentacleAttackState&>(*StateOf(kraken));
            ASSERT_TRUE(player.StepUntil([&] { return slam.IsAttacking; }, 4));
            player.Advance(0.8);
            player.Screenshot("enemies/kraken slam");
            ASSERT_TRUE(player.StepUntil([&] { return !slam.IsAttacking; }, 3));
            // Counted after the flag has dropped, so a second hit late in the same slam would
            // show.
            EXPECT_EQ(hits, 1);

            // A slam cut short waits for a whole new warning when the state is entered again.
            ASSERT_TRUE(player.StepUntil([&] { return IsIn<TentacleAttackState>(kraken) && slam.IsAttacking; }, 6));
            // Sets the state that is already current, which has to enter it afresh; the cast is
            // needed because the test holds it const.
            kraken->GetComponent<EnemyBrain>()->SetCurrentState(const_cast<TentacleAttackState&>(slam));
            player.Advance(1.5);
            EXPECT_FALSE(slam.IsAttacking);
            ASSERT_TRUE(player.StepUntil([&] { return slam.IsAttacking; }, 3));

            // Beating one part sinks all of it, and counts as a kill of the kraken itself.
            PutCrab(player, {0, 0, -20});
            std::vector<std::string> deaths;
            EnemyMonitor::Instance->EnemyDeathEvent.Subscribe(
                &listening, [&](Ref<EnemyEntity> enemy) { deaths.push_back(enemy->m_EnemyData->Name()); });
            ASSERT_TRUE(Hit(legs[1], legs[1]->m_Health->Health));
            // The legs may report deaths of their own, so the kraken's name is searched for rather
            // than expected alone.
            EXPECT_TRUE(std::ranges::find(deaths, "Kraken Data") != deaths.end()) << deaths.size() << " deaths";
            for (const Ref<TentacleLegEntity>& leg : legs)
                EXPECT_TRUE(leg->IsDead);
            EXPECT_TRUE(kraken->IsDead);
            EXPECT_FALSE(Contains(EnemyMonitor::Instance->AliveEnemies, kraken));
            player.Advance(3.5);
            EXPECT_LT(kraken->GetTransform()->Position().y, -20);
            ASSERT_TRUE(player.StepUntil([&] { return !kraken->GetSceneObject()->IsActiveSelf(); }, 1));

            // The same object comes back, which is why the leg references taken at the start can
            // be checked again.
            ASSERT_EQ(Spawn(player, AddZone({3, 0, 1}), "Kraken"), kraken);
            EXPECT_FALSE(kraken->IsDead);
            for (const Ref<TentacleLegEntity>& leg : legs)
                EXPECT_TRUE(!leg->IsDead && leg->m_Health->Health == leg->m_Health->MaxHealth);
            EXPECT_TRUE(Hit(legs[0], 1));
        },
        "Water", ChapterId::Chapter2);
}

} // namespace
} // namespace Pelanor
