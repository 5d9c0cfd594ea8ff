/*
 * Checks what is left behind when something ends early, or is given a zero to work with: spent
 * projectiles, old timers, drops on their way, routines of a state and the pose of a creature.
 * Several tests start work that would go on by itself, cut it short by reuse or by a change of
 * level, and then wait long enough for a leftover to show. Others switch the brain off and drive a
 * mover directly, so that only the values under test shape the movement.
 */
#include "engine/core/Routine.h"
#include "engine/navigation/NavAgent.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/currencies/Currency.h"
#include "game/data/pools/ObjectPoolKey.h"
#include "game/data/pools/ObjectPoolLibrary.h"
#include "game/enemies/brains/EnemyBrain.h"
#include "game/enemies/movement/FlightMovers.h"
#include "game/enemies/movement/JumpMovers.h"
#include "game/enemies/projectiles/EnemyProjectile.h"
#include "game/enemies/rewards/DroppableItemContainer.h"
#include "game/enemies/states/aerial/HoverStates.h"
#include "tests/game/enemies/EnemyTest.h"

#include <cmath>

namespace Pelanor {
namespace {

// Dividing by a zero time or a zero length gives NaN or infinity, and once in a position either
// would spread to whatever is computed from it.
bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST_F(EnemyTest, EverySpikeOfABurstGoesBackToItsPoolAndAReusedSpikeOutlivesItsOldTimer)
{
    StartInArena([](Player& player) {
        // Enough health to live through the burst, as the crab is needed for the rest of the test.
        Crab().m_Health->SetHealth(100000);
        const auto key = Assets::Load<ObjectPoolKey>("Flying Spike Pool");
        const auto pool = ObjectPoolLibrary::Instance->GetPool(key);
        ASSERT_TRUE(pool);
        const auto thornball = Spawn(player, AddZone({0, 0, 0}), "Thornball");
        PutCrab(player, PositionOf(thornball) + Vec3{0, 0, -2.5f});
        // All less idle is the number of spikes in flight. Eight at the same time show that a
        // burst is under way.
        ASSERT_TRUE(player.StepUntil([&] { return pool->CountAll() - pool->CountIdle() >= 8; }, 10));

        // Most spikes miss; hit or miss, each must be back in the pool once it is spent.
        PutCrab(player, {0, 0, -40});
        // Time for the spikes still in flight to run out. The crab is already far off, so that no
        // new burst is provoked.
        player.Advance(2);
        EXPECT_EQ(pool->CountIdle(), pool->CountAll());

        // A spike that strikes the crab early is released then, and its miss timer must not end its next flight.
        const auto spike = ObjectPoolLibrary::Instance->GetPooledItem<EnemyProjectile>(key);
        ASSERT_TRUE(spike);
        const Vec3 crab = Crab().GetTransform()->Position();
        // Two behind the crab and facing it, so that the throw strikes almost at once.
        spike->GetTransform()->SetPose(crab + Vec3{0, 0.5f, -2}, Math::LookRotation(Math::Forward));
        spike->ThrowProjectile(nullptr, 0, 10);
        spike->ReleaseAfter(0.6f);
        // The limit of 0.5 is below the 0.6 of the miss timer, so only the strike can have
        // released the spike by then.
        ASSERT_TRUE(player.StepUntil([&] { return !spike->GetSceneObject()->IsActiveSelf(); }, 0.5));
        const auto again = ObjectPoolLibrary::Instance->GetPooledItem<EnemyProjectile>(key);
        ASSERT_EQ(again, spike) << "the pool hands out its latest idle spike";
        // Far to the side of the crab, so nothing but a timer could end this second flight.
        again->GetTransform()->SetPose(crab + Vec3{20, 0.5f, 0}, Math::LookRotation(Math::Right));
        again->ThrowProjectile(nullptr, 0, 0);
        again->ReleaseAfter(5);
        // By now the old 0.6 has run out and the new 5 has not. If the old timer were still alive,
        // the spike would be gone.
        player.Advance(1);
        EXPECT_TRUE(again->GetSceneObject()->IsActiveSelf());
        // Gives the spike back, so that the pool can be checked as full once more.
        again->ReleaseAfter(0);
        player.Advance(0.1);
        EXPECT_EQ(pool->CountIdle(), pool->CountAll());
    });
}

// A goal straight below has no direction across the ground, so there is nothing to turn toward and
// the tilt must stay. The second half shows that this holds only for a true vertical, as an offset
// of 0.02 is already enough for a heading.
TEST_F(EnemyTest, AGlideStraightDownKeepsTheFacingAndAGlideAsideTurnsToIt)
{
    StartInArena([](Player& player) {
        const auto glider = Spawn(player, AddZone({-6, 0, 6}), "Glider");
        glider->GetComponent<EnemyBrain>()->SetEnabled(false);
        const auto flyer = glider->GetComponent<EnemyFlyMovement>();
        const Ref<Transform> body = glider->GetTransform();
        flyer->StopMovement();
        flyer->SetSpeed(4);
        flyer->SetRotationSpeed(360);
        // Nosing down, as after a dive: a drop straight below must not level it.
        const Quat diving = Math::LookRotation(Math::Normalize(Vec3{0, -1, 1}));
        // As far down as forward, which is a nose 45 degrees below level. Levelling out would
        // exceed the tolerance of 0.5 by far.
        body->SetRotation(diving);
        const Vec3 above = body->Position();
        flyer->MoveToPosition(above + Vec3{0, -2, 0});
        // At a speed of 4 this covers no more than 1.2 of the 2, so the facing is checked while
        // the drop is still going on.
        player.Advance(0.3);
        EXPECT_LT(Math::Angle(body->Rotation(), diving), 0.5f);
        EXPECT_LT(body->Position().y, above.y - 0.5f);

        // A goal only a little aside still gives a heading.
        flyer->MoveToPosition(body->Position() + Vec3{0.02f, 0, 0});
        // At 360 a second this is time for half a turn, more than the way from the dive to the
        // right takes.
        player.Advance(0.5);
        EXPECT_LT(Math::Angle(body->Rotation(), Math::LookRotation(Math::Right)), 1.0f);
    });
}

// Sets up a flyer and a jumper with zeros and lets both run at the same time, then a bat whose
// return from its swoop takes no time. Each must stay at finite positions, and each must still
// come to its proper end or keep moving.
TEST_F(EnemyTest, SpeedsAndDurationsOfZeroNeitherStallAMoveNorBreakThePose)
{
    StartInArena([](Player& player) {
        // A flyer with no speed creeps on at the least speed rather than hanging in the air for ever.
        const auto glider = Spawn(player, AddZone({-6, 0, 6}), "Glider");
        glider->GetComponent<EnemyBrain>()->SetEnabled(false);
        const auto flyer = glider->GetComponent<EnemyFlyMovement>();
        flyer->StopMovement();
        flyer->SetSpeed(0);
        flyer->SetRotationSpeed(0);
        const Vec3 hovering = glider->GetTransform()->Position();
        flyer->MoveToPosition(hovering + Vec3{2, 0, 0});

        // A jumper told to hop on the spot at no speed.
        const auto frog = Spawn(player, AddZone({6, 0, 6}), "Frog");
        frog->GetComponent<EnemyBrain>()->SetEnabled(false);
        const auto jumper = frog->GetComponent<EnemyJumpMovement>();
        jumper->StopJump(true);
        jumper->SetRestDuration(0);
        jumper->SetTurnDuration(0);
        jumper->SetSpeed(0);
        int landed = 0;
        // The goal is the place it stands on and the speed is zero, so a duration worked out from
        // the two would be nothing divided by nothing. The jump must still land and call back.
        jumper->LookAndJump(frog->GetTransform()->Position(), 1, Action(Owner::Process(), [&] { ++landed; }));

        player.Advance(1);
        EXPECT_TRUE(IsFinite(glider->GetTransform()->Position()));
        const float crept = Math::Distance(glider->GetTransform()->Position(), hovering);
        // The lower bound shows that it does move, the upper one that it merely creeps. It has
        // been on its way since before the frog was spawned, so for a little longer than the
        // second above.
        EXPECT_GT(crept, 0.005f);
        EXPECT_LT(crept, 0.05f);
        EXPECT_TRUE(IsFinite(frog->GetTransform()->Position()));
        EXPECT_EQ(landed, 1);
        EXPECT_FALSE(jumper->IsJumping);

        // A swoop that springs back at once still ends at rest.
        const Ref<SceneObject> bat =
            InstantiateYaml("{prefab: bat_enemy, EnemyAttackBrain: {m_AttackState: {m_ReturnDuration: 0}}}");
        const auto swooper = bat->GetComponent<EnemyEntity>();
        // This bat is made straight from its prefab and not by a zone, so the test does the
        // setting up itself. It is moved before its home is recorded, or home would be the place
        // where it was created.
        swooper->m_Agent->Warp(Arena + Vec3{0, 0, -4});
        swooper->m_Agent->SetEnabled(true);
        swooper->UpdateInitialPositionAndRotation();
        swooper->SetAsSpawned(nullptr);
        const Ref<Transform> model = swooper->GetTransform()->Find("Mesh");
        player.Advance(0.5);
        // Read after half a second of settling and before the crab comes near, as the pose the
        // model must return to.
        const Vec3 rest = model->LocalPosition();
        Crab().m_Health->SetHealth(100000);
        PutCrab(player, PositionOf(swooper) + Vec3{0, 0, -1.5f});
        ASSERT_TRUE(Enters<EnemySwoopAttackState>(player, swooper, 5));
        const double swoopBegan = Time::Now();
        bool finite = true;
        ASSERT_TRUE(player.StepUntil(
            [&] {
                // Gathered over all frames, so that one broken pose counts even if the next frame
                // repairs it.
                finite = finite && IsFinite(model->LocalPosition());
                // Leaving the state ends the watch, but so does a second of it, in case the bat
                // goes on attacking while the crab is near.
                return !IsIn<EnemySwoopAttackState>(swooper) || Time::Now() - swoopBegan > 1;
            },
            3));
        EXPECT_TRUE(finite);
        PutCrab(player, {0, 0, -40});
        player.Advance(1);
        EXPECT_LT(Math::Distance(model->LocalPosition(), rest), 0.05f);
    });
}

// The drop is spread over time so that part of it is still to come when the level goes. The count
// is taken as soon as the new level stands and must not grow afterwards.
TEST_F(EnemyTest, BundlesStillOnTheirWayWhenTheChapterChangesAreNeverThrown)
{
    StartInArena([](Player& player) {
        const auto lobster = Spawn(player, AddZone({0, 0, 0}), "Lobster");
        DroppableItemContainer entry(Assets::Load<Currency>("Meat Currency"), 1000);
        entry.SetCustomDropValues(2, 100, 0);
        int thrown = 0;
        // Owns the subscription. It is declared after the counter and so destroyed before it.
        const Lifetime listening;
        entry.OnDroppedEvent.Subscribe(&listening, [&] { ++thrown; });
        ASSERT_TRUE(
            entry.ProcessDroppableItem(lobster, "leftover", lobster->GetTransform()->Position(), 180, {2, 3}, 0));
        player.Advance(0.3);
        // More than the 2 singles have been thrown, so the bundles have begun and the change of
        // chapter falls in the middle of them.
        EXPECT_GE(thrown, 3) << "the singles and the first bundles land";

        // Kept to tell the levels apart: the wait below ends only when there is a controller and
        // it is not this one.
        const Ref<LevelController> before = LevelController::Instance;
        LevelManager::Instance->GoToAnotherChapter();
        ASSERT_TRUE(player.StepUntil([&] { return LevelController::Instance && LevelController::Instance != before; }));
        const int atUnload = thrown;
        // All of them would be 102, the 2 singles and 100 bundles. If they were out already, the
        // wait below would prove nothing.
        EXPECT_LT(atUnload, 102);
        WaitForControl(player);
        // Long enough for bundles that were still due to be thrown, had their timers lived on.
        player.Advance(8);
        EXPECT_EQ(thrown, atUnload) << "nothing of the old level is thrown into the new one";
    });
}

TEST_F(EnemyTest, WhatAStateTimedEndsWithItsCreatureWhenTheLevelIsUnloaded)
{
    StartInArena([](Player& player) {
        const auto lobster = Spawn(player, AddZone({0, 0, 0}), "Lobster");
        EnemyState* state = StateOf(lobster);
        ASSERT_NE(state, nullptr);
        // Due in every frame, as a burst's next shot or a swoop's next pose is; it reads the creature's place.
        int calls = 0;
        // The state is the owner of the routine, and its end is what must stop the calls. The
        // creature is captured by value and the counter by reference, so the counter has to
        // outlive the routine.
        Routines::CallEvery(0, 1.0f / 60, {state, [lobster, &calls] {
                                               (void)lobster->GetTransform();
                                               ++calls;
                                           }});
        player.Advance(0.2);
        // Shows that the routine did run, without which a count that stands still later would mean
        // nothing.
        ASSERT_GT(calls, 0);

        const Ref<LevelController> before = LevelController::Instance;
        LevelManager::Instance->GoToAnotherChapter();
        ASSERT_TRUE(player.StepUntil([&] { return LevelController::Instance && LevelController::Instance != before; }));
        const int atUnload = calls;
        WaitForControl(player);
        // About 60 calls would be due in this second, so a routine that survived could not go
        // unnoticed.
        player.Advance(1);
        EXPECT_EQ(calls, atUnload);
    });
}

// The shadow starts 0.2 below a body at height 2. Resetting must keep that gap and not pull the
// shadow up to the body.
TEST_F(EnemyTest, AShadowAuthoredBelowTheBodyStaysThatFarBelowAtRestAndOnTheGroundInFlight)
{
    StartInArena([](Player&) {
        const Ref<Transform> body = SceneObject::Create("Body")->GetTransform();
        body->SetPosition({0, 2, 0});
        const Ref<SceneObject> shadow = SceneObject::Create("Shadow");
        shadow->GetTransform()->SetPosition({0, 1.8f, 0});
        EnemyAirborneShadow airborne(shadow);
        airborne.Initialize(body);

        airborne.Reset(body);
        EXPECT_NEAR(shadow->GetTransform()->Position().y, 1.8f, 0.001f);

        // Taking off from there: the shadow keeps to the ground where the flight began.
        airborne.Prepare(body->Position().y, 4);
        // The body is now at height 5. Keeping the gap would put the shadow at 4.8, but in flight
        // it stays at 1.8 and follows only across the ground.
        airborne.Project({3, 5, 1});
        EXPECT_NEAR(shadow->GetTransform()->Position().y, 1.8f, 0.001f);
        EXPECT_NEAR(shadow->GetTransform()->Position().x, 3, 0.001f);
        // It was created at full size, so anything below 1 shows that it shrinks while the body is
        // up in the air.
        EXPECT_LT(shadow->GetTransform()->LocalScale().x, 1);
    });
}

} // namespace
} // namespace Pelanor
