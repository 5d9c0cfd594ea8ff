/*
 * Spawns boats in a test arena and plays them forward in simulated time, checking what they do
 * when hit, sunk, respawned or left to sail. The enemy tests run inside the lambda given to
 * StartInArena: the crab is placed first to decide whether the boat notices it, then damage or
 * waiting drives the boat, and its state is read from the live objects. Fixed waits check that
 * something has not happened too early, while StepUntil gives it a deadline. The last test leaves
 * boats aside and checks the arrival callback of a navigation helper.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/characters/pickups/CurrencyCollectible.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/bosses/Boats.h"
#include "game/enemies/states/EnemyState.h"
#include "game/world/props/CreatureAids.h"
#include "game/world/zones/EnemySpawnZone.h"
#include "tests/game/enemies/EnemyTest.h"

namespace Pelanor {
namespace {

// Counts pickups whose object name starts with "Fish " and whose transform has no parent, so a
// fish still attached to another object is left out.
int LooseFish()
{
    int loose = 0;
    for (const Ref<CurrencyCollectible>& pickup : FindComponents<CurrencyCollectible>())
        if (pickup->GetSceneObject()->Name().starts_with("Fish ") && !pickup->GetTransform()->Parent())
            ++loose;
    return loose;
}

TEST_F(EnemyTest, HitTheFishermanAndHeShakesAndSpillsFishThenSinksForSixSeconds)
{
    StartInArena(
        [](Player& player) {
            const auto boat = Spawn(player, AddZone({0, 0, 0}), "Fisherman");
            // Out of reach of the fish, which would fly to it.
            PutCrab(player, {0, 0, -14});
            player.Advance(0.5);
            // Read after the half second has passed, so movement before the hit does not count as
            // shaking.
            const Vec3 before = boat->GetTransform()->Position();
            ASSERT_TRUE(Hit(boat, 10));
            player.Advance(0.1);
            EXPECT_GT(Math::Distance(boat->GetTransform()->Position(), before), 0.01f);
            player.Advance(0.6);
            EXPECT_EQ(LooseFish(), 1);
            player.Screenshot("enemies/fisherman spilling");

            // The health is read at the moment of the call, so the blow equals what the first hit
            // of 10 left.
            ASSERT_TRUE(Hit(boat, boat->m_Health->Health));
            EXPECT_TRUE(boat->IsDead);
            // A total, not an increase: the one fish from the first hit still lies there and the
            // death adds five. No time is advanced in between, so they must appear with the
            // killing blow.
            EXPECT_EQ(LooseFish(), 6);
            player.Advance(3);
            EXPECT_TRUE(boat->GetSceneObject()->IsActiveSelf());
            EXPECT_LT(boat->GetTransform()->Position().y, -3);
            player.Screenshot("enemies/fisherman sinking");
            // Still active at 3 s and gone within 3.5 s more, so the sinking must end between 3
            // and about 6.5 s after the kill.
            ASSERT_TRUE(player.StepUntil([&] { return !boat->GetSceneObject()->IsActiveSelf(); }, 3.5));
        },
        "Water", ChapterId::Chapter2);
}

TEST_F(EnemyTest, TheGalleonsCrewGoesDownWithItAndIsBackAboardWhenItReturns)
{
    StartInArena(
        [](Player& player) {
            const auto galleon = Spawn(player, AddZone({0, 0, 0}), "Pirate Galleon");
            PutCrab(player, {0, 0, -20});
            // These references are kept through the sinking and the return. They stay meaningful
            // because the second spawn is asserted below to give back the same galleon.
            const auto crew = galleon->GetSceneObject()->Find("Crew")->GetTransform()->Children();
            // Has to stop the test on failure, since crew[0] is used further down.
            ASSERT_EQ(crew.size(), 2u);
            for (const Ref<Transform>& gunner : crew)
                EXPECT_TRUE(gunner->GetSceneObject()->IsActiveSelf());
            // One gunner is shot off the deck before the boat goes down.
            const auto port = crew[0]->GetSceneObject()->GetComponent<EnemyEntity>();
            ASSERT_TRUE(Hit(port, port->m_Health->Health));
            ASSERT_TRUE(port->IsDead);
            player.Advance(1.5);

            ASSERT_TRUE(Hit(galleon, galleon->m_Health->Health));
            // No Advance comes between the kill and this check, so the gunners must be switched
            // off at once and not when the hull has gone under.
            for (const Ref<Transform>& gunner : crew)
                EXPECT_FALSE(gunner->GetSceneObject()->IsActiveSelf());
            player.Advance(5.5);
            EXPECT_LT(galleon->GetTransform()->Position().y, -10);
            ASSERT_TRUE(player.StepUntil([&] { return !galleon->GetSceneObject()->IsActiveSelf(); }, 1));

            // The same object has to come back, so whatever sinking changed must be reset on
            // spawning: height, crew, health, mesh and colliders.
            ASSERT_EQ(Spawn(player, AddZone({3, 0, 1}), "Pirate Galleon"), galleon);
            EXPECT_NEAR(galleon->GetTransform()->Position().y, 0, 0.1f);
            player.Advance(0.5);
            // The loop covers two different cases: the gunner killed beforehand and the one that
            // was merely switched off with the boat.
            for (const Ref<Transform>& gunner : crew) {
                const auto member = gunner->GetSceneObject()->GetComponent<EnemyEntity>();
                EXPECT_TRUE(gunner->GetSceneObject()->IsActiveSelf());
                EXPECT_FALSE(member->IsDead);
                EXPECT_EQ(member->m_Health->Health, member->RuntimeData.MaxHealth);
                // Checked apart from the active flag, because an active gunner could still have
                // its mesh hidden or its collider off from its own death.
                EXPECT_TRUE(member->m_Mesh->IsActiveSelf());
                EXPECT_TRUE(member->m_Collider->IsEnabled());
            }
            // The revived gunner can be beaten again.
            EXPECT_TRUE(Hit(port, 1));
        },
        "Water", ChapterId::Chapter2);
}

TEST_F(EnemyTest, APirateBoatSailsItsLoopOfPointsInOrderUntilItSeesTheCrab)
{
    StartInArena(
        [](Player& player) {
            PutCrab(player, {0, 0, -40});
            const auto zone = AddZone({0, 0, 0});
            const auto boat = Spawn(player, zone, "Pirate Boat");
            // The points drawn on the boat are left in its zone, around where it came in.
            const auto point = [&](std::string_view name) { return zone->GetTransform()->Find(name)->Position(); };
            EXPECT_NEAR(Math::Distance(point("A"), point("B")), 12, 0.1f);
            // The four goals are read before the loop starts, and ending on A closes the circuit.
            // Height is ignored. With A and B 12 apart and a tolerance of 1 at both ends, that leg
            // is about 10 units, so 15 s asks for roughly 0.67 units a second.
            for (const Vec3 goal : {point("A"), point("B"), point("C"), point("A")})
                ASSERT_TRUE(player.StepUntil(
                    [&] { return Math::Distance(Math::Flat(boat->GetTransform()->Position()), Math::Flat(goal)) < 1; },
                    15));

            // PositionOf and PutCrab both work relative to the arena, so the offset puts the crab
            // 3 units from wherever the boat is now.
            PutCrab(player, PositionOf(boat) + Vec3{0, 0, -3});
            ASSERT_TRUE(Enters<EnemyBaseAttackState>(player, boat, 6));
            player.Screenshot("enemies/pirate boat firing");
        },
        "Water", ChapterId::Chapter2);
}

TEST_F(EnemyTest, AnAgentHelperCallsBackOnceForEachDestination)
{
    StartInArena([](Player& player) {
        const auto walker = InstantiateYaml("{position: [0, 0, 10], NavAgent: {speed: 4}, NavMeshUltra: {}}",
                                            SceneObject::Find("Arena")->GetTransform())
                                ->GetComponent<NavMeshUltra>();
        int calls = 0;
        // The callback is registered with this object's address and captures calls by reference,
        // so both must outlive the waits below.
        const Lifetime watching;
        const auto sendTo = [&](float z) {
            walker->SetDestinationWithCallback(Arena + Vec3{0, 0, z}, {&watching, [&] { ++calls; }});
        };
        sendTo(16);
        // From z 10 to z 16 at speed 4 takes about 1.5 s, well inside the limit.
        ASSERT_TRUE(player.StepUntil([&] { return calls == 1; }, 4));
        EXPECT_NEAR(walker->GetTransform()->Position().z, 16, 0.3f);
        // The extra second would expose a callback that fires again while the walker stands at its
        // goal.
        player.Advance(1);
        EXPECT_EQ(calls, 1);
        // Sent where it already stands, it still reports once.
        sendTo(16);
        ASSERT_TRUE(player.StepUntil([&] { return calls == 2; }, 1));
        player.Advance(1);
        EXPECT_EQ(calls, 2);
    });
}

} // namespace
} // namespace Pelanor
