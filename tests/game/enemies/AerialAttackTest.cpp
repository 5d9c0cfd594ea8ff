/*
 * Runs flying enemies in the test arena and checks how they take off, circle, strike, flee and
 * come home. A test spawns a flyer in a zone, moves the crab to provoke or release it, and steps
 * the game until the wanted state is entered or a limit in game seconds runs out. It then reads
 * the flyer's position, its mover or the damage dealt. Checks written between two steps see the
 * same frame, so their order matters only where a call itself changes something.
 */
#include "engine/navigation/NavAgent.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/brains/EnemyBrain.h"
#include "game/enemies/movement/EnemyFlyIdleMovement.h"
#include "game/enemies/movement/FlightMovers.h"
#include "game/enemies/senses/EnemyTargetDetector.h"
#include "game/enemies/states/aerial/AerialOrbitAttack.h"
#include "game/enemies/states/aerial/AerialStrikes.h"
#include "game/enemies/states/aerial/ContinuousFlight.h"
#include "game/enemies/states/aerial/HoverStates.h"
#include "tests/game/enemies/EnemyTest.h"

namespace Pelanor {
namespace {

TEST_F(EnemyTest, AHoveringFlyerStaysUpUntilItLandsIgnoresOrdersOnTheWayAndLandsAtOnceAtRest)
{
    StartInArena([](Player& player) {
        const auto fly = Spawn(player, AddZone({0, 0, 0}), "Butterfly");
        // With the brain off, no state gives the mover orders, so the calls below are the only
        // ones it gets.
        fly->GetComponent<EnemyBrain>()->SetEnabled(false);
        const auto mover = fly->GetComponent<EnemyFlyIdleMovement>();
        mover->StopMovement();
        const Lifetime listening;
        int calls = 0;
        // Each callback adds its own weight, so the sum tells which of them ran: 1 and then 1
        // gives 2, while an accepted second flight would add 10.
        const auto count = [&](int by) { return Action{&listening, [&calls, by] { calls += by; }}; };

        // The last argument decides whether the flight ends on the ground. With false the callback
        // comes while the flyer still hangs at 1.5 m, and its agent stays off until it has landed.
        mover->FlyToPosition(fly->GetTransform()->Position() + Vec3{2, 0, 0}, 1.5f, count(1), false);
        ASSERT_TRUE(player.StepUntil([&] { return calls == 1; }, 5));
        EXPECT_TRUE(mover->IsFlying);
        EXPECT_FALSE(mover->ConsideredMoving);
        EXPECT_NEAR(PositionOf(fly).y, 1.5f, 0.05f);
        EXPECT_FALSE(fly->m_Agent->IsEnabled());
        // Below its height threshold it does not count as airborne.
        EXPECT_FALSE(fly->m_IsFlyingEntity);

        mover->Land(count(1));
        // Ordered while the landing is under way, this flight must be dropped together with its
        // callback.
        mover->FlyToPosition(fly->GetTransform()->Position() + Vec3{2, 0, 0}, 1, count(10), true);
        // Waits for 2 or more rather than exactly 2, so a callback worth 10 also ends the wait and
        // then fails the equality below.
        ASSERT_TRUE(player.StepUntil([&] { return calls >= 2; }, 5));
        EXPECT_EQ(calls, 2);
        EXPECT_FALSE(mover->IsFlying);
        EXPECT_TRUE(fly->m_Agent->IsEnabled());
        EXPECT_NEAR(PositionOf(fly).y, 0, 0.05f);

        // No step lies between this call and the check, so a flyer already at rest must run the
        // callback inside Land itself.
        mover->Land(count(1));
        EXPECT_EQ(calls, 3);
    });
}

TEST_F(EnemyTest, AFledHoveringFlyerFliesHomeAndSettlesOntoItsSpawnPose)
{
    StartInArena([](Player& player) {
        const auto fly = Spawn(player, AddZone({0, 0, 0}, 8), "Butterfly");
        const Vec3 home = fly->InitialPosition;
        const Quat facing = fly->InitialRotation;
        PutCrab(player, PositionOf(fly) + Vec3{0, 0, -1.5f});
        ASSERT_TRUE(Enters<EnemyFlyIdleFleeState>(player, fly, 3));
        // Far enough away that the flyer can stop fleeing and turn for home.
        PutCrab(player, {0, 0, -40});
        ASSERT_TRUE(Enters<EnemyFlyIdleGoBackState>(player, fly, 15));
        ASSERT_TRUE(Enters<EnemyBaseIdleState>(player, fly, 15));
        EXPECT_LT(Math::Distance(Math::Flat(fly->GetTransform()->Position()), Math::Flat(home)), 0.01f);
        // A quaternion and its negative are the same rotation, hence the absolute value. A dot
        // product of 0.9999 allows a turn of about 1.6 degrees.
        EXPECT_GT(std::abs(glm::dot(fly->GetTransform()->Rotation(), facing)), 0.9999f);
        // Home and landed, so the next idle flight can start.
        const auto mover = fly->GetComponent<EnemyFlyIdleMovement>();
        EXPECT_FALSE(mover->IsFlying);
        EXPECT_FALSE(mover->ConsideredMoving);
    });
}

TEST_F(EnemyTest, ASkuaRunsTakesOffCirclesHomeDivesAtTheCrabAndLandsWhenItLeaves)
{
    StartInArena(
        [](Player& player) {
            // Plenty of health, so the crab outlives several dives and the damage can be summed at
            // the end.
            Crab().m_Health->SetHealth(100000);
            const auto skua = Spawn(player, AddZone({0, 0, 0}), "Skua");
            const Vec3 home = skua->InitialPosition;
            const auto mover = skua->GetComponent<AerialOrbitMovement>();
            PutCrab(player, {0, 0, -1.6f});
            ASSERT_TRUE(Enters<EnemyAerialTakeOffState>(player, skua, 1));
            // It first runs away from the crab on foot.
            player.Advance(1.5);
            EXPECT_FALSE(mover->IsFlying());
            EXPECT_GT(PositionOf(skua).z, 1);
            ASSERT_TRUE(Enters<EnemyAerialOrbitAttackState>(player, skua, 5));
            // Taken as the state is entered, before the circle is reached, because the ten seconds
            // checked further down count from here.
            const float orbitSince = Time::Now();
            ASSERT_TRUE(player.StepUntil([&] { return mover->IsOrbiting(); }, 5));
            EXPECT_NEAR(PositionOf(skua).y, 4, 0.3f);

            // Each dive at a crab below hurts once.
            int hits = 0;
            const Lifetime listening;
            Crab().OnTakeDamageFromEnemy.Subscribe(&listening, [&] { ++hits; });
            const int before = Crab().m_Health->Health;
            // 24 steps of 0.25 s make 6 s of circling. The crab is put back under the moving skua
            // at each step, so it is within reach whenever a dive comes, yet only 2 to 4 hits may
            // result.
            for (int step = 0; step < 24; ++step) {
                PutCrab(player, Math::Flat(PositionOf(skua)));
                player.Advance(0.25);
            }
            EXPECT_GE(hits, 2);
            EXPECT_LE(hits, 4);
            // Ties the events to the health lost: three hits must have cost exactly three times
            // the skua's damage, so no hit is partial or goes unreported.
            EXPECT_EQ(before - Crab().m_Health->Health, hits * skua->Damage());
            player.Screenshot("enemies/skua orbit");
            EXPECT_LT(Math::Distance(Math::Flat(skua->GetTransform()->Position()), home), 6.5f);

            // Out of its retention radius it gives up at the latest ten seconds into the circling, flies home and
            // lands on its spot.
            PutCrab(player, {0, 0, -16});
            ASSERT_TRUE(Enters<EnemyAerialGoBackState>(player, skua, 3.5));
            EXPECT_NEAR(Time::Now() - orbitSince, 10, 0.2);
            ASSERT_TRUE(Enters<EnemyBaseIdleState>(player, skua, 10));
            EXPECT_LT(Math::Distance(skua->GetTransform()->Position(), home), 0.01f);
            EXPECT_FALSE(mover->IsFlying());
            // Two more seconds at rest show that it does not take off again by itself.
            player.Advance(2);
            EXPECT_TRUE(IsIn<EnemyBaseIdleState>(skua));
        },
        "Land", ChapterId::Chapter2);
}

TEST_F(EnemyTest, ASkuaHitOnItsWayHomeLandsInPeaceButTheNextHitSendsItUpAgain)
{
    StartInArena(
        [](Player& player) {
            Crab().m_Health->SetHealth(100000);
            const auto skua = Spawn(player, AddZone({0, 0, 0}), "Skua");
            // Hit from beyond its senses, it still goes after the crab.
            PutCrab(player, {0, 0, -9});
            ASSERT_TRUE(Hit(skua, 1));
            ASSERT_TRUE(Enters<EnemyAerialTakeOffState>(player, skua, 1));
            PutCrab(player, {0, 0, -20});
            ASSERT_TRUE(Enters<EnemyAerialGoBackState>(player, skua, 20));
            // This hit falls during the flight home. The skua must still settle, and the 2 s of
            // idling below show that the hit is not remembered and answered after landing.
            ASSERT_TRUE(Hit(skua, 1));
            ASSERT_TRUE(Enters<EnemyBaseIdleState>(player, skua, 10));
            player.Advance(2);
            EXPECT_TRUE(IsIn<EnemyBaseIdleState>(skua));

            // Same damage and the crab has not moved, so the only thing that differs from the hit
            // before is that the skua is now at rest.
            ASSERT_TRUE(Hit(skua, 1));
            EXPECT_TRUE(Enters<EnemyAerialTakeOffState>(player, skua, 1));
        },
        "Land", ChapterId::Chapter2);
}

// It can be struck only on the ground, a moment at a time, so what a crab took off it in one moment must still be
// missing when it lands for the next.
TEST_F(EnemyTest, ASkuaMendsNoHitWhileItCirclesSoTheNextLandingFindsItAsHurt)
{
    StartInArena(
        [](Player& player) {
            Crab().m_Health->SetHealth(100000);
            const auto skua = Spawn(player, AddZone({0, 0, 0}), "Skua");
            PutCrab(player, {0, 0, -1.6f});
            ASSERT_TRUE(Hit(skua, 2000));
            // The health left after the blow is the reference for the end of the test. It must lie
            // below the maximum, or there would be nothing to mend and the last check would prove
            // nothing.
            const int hurt = skua->Health()->Health;
            ASSERT_LT(hurt, skua->Health()->MaxHealth);
            ASSERT_TRUE(Enters<EnemyAerialOrbitAttackState>(player, skua, 5));
            PutCrab(player, {0, 0, -16});
            ASSERT_TRUE(Enters<EnemyAerialGoBackState>(player, skua, 12));
            ASSERT_TRUE(Enters<EnemyBaseIdleState>(player, skua, 10));
            // Covers the circling, the flight home and five seconds of idling: none of them may
            // have given health back.
            player.Advance(5);
            EXPECT_EQ(skua->Health()->Health, hurt);
        },
        "Land", ChapterId::Chapter2);
}

TEST_F(EnemyTest, ASlowedVultureStillHurtsTheCrabBelowItOncePerStrike)
{
    StartInArena([](Player& player) {
        Crab().m_Health->SetHealth(100000);
        const auto vulture = Spawn(player, AddZone({0, 0, 0}), "Vulture");
        int hits = 0;
        const Lifetime listening;
        Crab().OnTakeDamageFromEnemy.Subscribe(&listening, [&] { ++hits; });
        int strikes = 0;
        bool wasStriking = false;
        // A slowed clip sends its blow later than the strike's own time.
        for (int round = 0; round < 12 && hits == 0; ++round) {
            vulture->GetComponent<EnemyFlyMovement>()->Slowdown();
            PutCrab(player, Math::Flat(PositionOf(vulture)) + Math::Flat(vulture->GetTransform()->Forward()));
            for (int frame = 0; frame < 30; ++frame) {
                player.Advance(0.05);
                const bool striking = IsIn<VultureAerialAttackState>(vulture);
                // Counts only the change into the strike state. Samples of no, yes, yes, no add
                // one strike, however many frames it lasts.
                strikes += striking && !wasStriking;
                wasStriking = striking;
            }
        }
        EXPECT_GT(strikes, 0);
        EXPECT_GT(hits, 0);
        // Fewer hits than strikes is fine, since a strike may miss, but no strike may hurt twice.
        EXPECT_LE(hits, strikes);
    });
}

TEST_F(EnemyTest, AVultureGlidingNearTheEdgeOfTheGroundKeepsAboveIt)
{
    StartInArena([](Player& player) {
        // Its glides cross its spawn point and run on past it, here beyond the corner of the 60 by 160 floor. The
        // crab stays in sight but out of its senses.
        PutCrab(player, {20, 0, 66});
        const auto vulture = Spawn(player, AddZone({29, 0, 79}), "Vulture");
        float farthestX = 0;
        float farthestZ = 0;
        // 600 steps of 0.05 s are 30 s of gliding, time for several passes over the spawn point,
        // which lies 1 m inside both edges.
        for (int frame = 0; frame < 600; ++frame) {
            player.Advance(0.05);
            // The bounds below speak of the gliding state alone, so leaving it even once ends the
            // test.
            ASSERT_TRUE(IsIn<VultureContinuousFlyFleeState>(vulture));
            farthestX = std::max(farthestX, PositionOf(vulture).x);
            farthestZ = std::max(farthestZ, PositionOf(vulture).z);
        }
        // The edges lie at 30 and 80, which leaves the vulture 0.3 m of overshoot on either axis.
        EXPECT_LE(farthestX, 30.3f);
        EXPECT_LE(farthestZ, 80.3f);
    });
}

TEST_F(EnemyTest, AContinuousFlyerTurnsAwayFromACrabBehindItAndKeepsItsHeight)
{
    for (const char* species : {"Ash Glider", "Vulture"}) {
        SCOPED_TRACE(species);
        StartInArena([species](Player& player) {
            const auto flyer = Spawn(player, AddZone({0, 0, 0}), species);
            player.Advance(1);
            EXPECT_FALSE(StateOf(flyer)->IsAlertedState());
            const Vec3 behind = Math::Flat(PositionOf(flyer)) - Math::Flat(flyer->GetTransform()->Forward()) * 1.5f;
            PutCrab(player, behind);
            ASSERT_TRUE(player.StepUntil([&] { return StateOf(flyer)->IsAlertedState(); }, 2));
            // Measured once the flyer is alerted, since it may have flown on before noticing the
            // crab. The crab stays put, so the distance must grow by over 1 m in the next 1.5 s.
            const float start = Math::Distance(Math::Flat(PositionOf(flyer)), behind);
            player.Advance(1.5);
            EXPECT_GT(Math::Distance(Math::Flat(PositionOf(flyer)), behind), start + 1);
            // Both keep their authored height over the flat arena floor.
            EXPECT_NEAR(PositionOf(flyer).y, 1.1f, 0.05f);
        });
    }
}

} // namespace
} // namespace Pelanor
