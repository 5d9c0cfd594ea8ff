/*
 * Checks the jumping creatures, first through their own states and then by driving the jump mover
 * directly. A log fed once in each frame of a wait turns the mover's flag into times of take-off
 * and landing, from which the tests read rhythm and height. The last test switches the brain off,
 * so that no state asks for jumps of its own while it measures one.
 */
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/brains/EnemyBrain.h"
#include "game/enemies/movement/JumpMovers.h"
#include "game/enemies/states/jump/JumpStates.h"
#include "tests/game/enemies/EnemyTest.h"

namespace Pelanor {
namespace {

/// Each take-off and landing of one jumper, by the clock.
struct JumpLog {
    // Entries alternate, so there are as many landings as take-offs, or one fewer while the
    // creature is in the air.
    std::vector<float> takeOffs, landings;
    float highest = 0;

    // Has to be called in every frame of a wait, because a jump or rest that begins and ends
    // between two calls is not seen. If the first call comes in mid-air, that moment is logged as
    // the take-off.
    void Watch(const EnemyJumpMovement& mover, Ref<EnemyEntity> enemy)
    {
        // Works out the last known state from the log itself: 2 take-offs and 1 landing mean it
        // was in the air, 2 and 2 that it was on the ground.
        const bool wasJumping = !takeOffs.empty() && takeOffs.size() > landings.size();
        if (mover.IsJumping && !wasJumping)
            takeOffs.push_back(Time::Now());
        if (!mover.IsJumping && wasJumping)
            landings.push_back(Time::Now());
        // This is the height in the world, which equals the height above the floor as the arena
        // lies at 0.
        highest = std::max(highest, enemy->GetTransform()->Position().y);
    }
};

TEST_F(EnemyTest, AFrogHopsAboutJumpsAwayFromTheCrabAndHopsHomeIntoItsSpawnPose)
{
    StartInArena([](Player& player) {
        const auto frog = Spawn(player, AddZone({0, 0, 0}), "Frog");
        const auto mover = frog->GetComponent<EnemyJumpMovement>();
        JumpLog idle;
        // The condition does the logging as well, since it is called while the wait steps through
        // the game.
        ASSERT_TRUE(player.StepUntil(
            [&] {
                idle.Watch(*mover, frog);
                return idle.landings.size() >= 2;
            },
            20));
        EXPECT_TRUE(IsIn<EnemyJumpIdleState>(frog));
        EXPECT_GT(idle.highest, 0.4f);

        PutCrab(player, PositionOf(frog) + Vec3{0, 0, -1.6f});
        ASSERT_TRUE(Enters<EnemyJumpFleeState>(player, frog, 4));
        // The crab's position is in the world, so the arena is taken off to compare it with
        // PositionOf.
        const float gap = Math::Distance(PositionOf(frog), Math::Flat(Crab().GetTransform()->Position()) - Arena);
        JumpLog fleeing;
        ASSERT_TRUE(player.StepUntil(
            [&] {
                fleeing.Watch(*mover, frog);
                return !fleeing.landings.empty();
            },
            6));
        player.Screenshot("enemies/frog leaping");
        EXPECT_GT(fleeing.highest, 1.2f);
        // One leap must add more than 1 to the gap, which also shows that it went away from the
        // crab and not just up.
        EXPECT_GT(Math::Distance(PositionOf(frog), Math::Flat(Crab().GetTransform()->Position()) - Arena), gap + 1);

        PutCrab(player, {0, 0, -20});
        ASSERT_TRUE(Enters<EnemyJumpGoBackState>(player, frog, 6));
        ASSERT_TRUE(Enters<EnemyJumpIdleState>(player, frog, 20));
        // Being idle again is not enough: it must stand where it was spawned and face the way it
        // did then, within small tolerances.
        EXPECT_LT(Math::Distance(frog->GetTransform()->Position(), frog->InitialPosition), 0.05f);
        EXPECT_LT(Math::Angle(frog->GetTransform()->Rotation(), frog->InitialRotation), 1);
    });
}

TEST_F(EnemyTest, ASnowHareBoltsInBurstsOfBoundsWithNoRestBetweenThem)
{
    StartInArena(
        [](Player& player) {
            const auto hare = Spawn(player, AddZone({0, 0, 0}), "Snow Hare");
            const auto mover = hare->GetComponent<EnemyJumpMovement>();
            PutCrab(player, PositionOf(hare) + Vec3{0, 0, -1.6f});
            ASSERT_TRUE(Enters<EnemyBurstJumpFleeState>(player, hare, 4));
            JumpLog log;
            ASSERT_TRUE(player.StepUntil(
                [&] {
                    log.Watch(*mover, hare);
                    // Two landings mean that a second take-off has been logged, so the entries
                    // read below exist.
                    return log.landings.size() >= 2;
                },
                6));
            // The next bound of a burst starts with the turn, at once: only the turn and the pause lie between.
            EXPECT_LT(log.takeOffs[1] - log.landings[0], 0.6f);
        },
        "Land", ChapterId::Chapter2);
}

TEST_F(EnemyTest, AJumpRisesForHalfItsTimeAndFallsForTheOtherHalfAndASecondRequestIsIgnored)
{
    StartInArena([](Player& player) {
        const auto frog = Spawn(player, AddZone({0, 0, -8}), "Frog");
        PutCrab(player, {0, 0, -20});
        player.Advance(0.5);
        frog->GetComponent<EnemyBrain>()->SetEnabled(false);
        const auto mover = frog->GetComponent<EnemyJumpMovement>();
        // Ends any hop the idle state had begun before the brain was switched off, since a request
        // made during one would be ignored.
        mover->StopJump(true);
        // With no rest and no turn to wait for, the jump starts soon after it is asked for.
        mover->SetRestDuration(0);
        mover->SetTurnDuration(0);
        const Vec3 from = frog->GetTransform()->Position();
        const Vec3 to = from + Vec3{0, 0, 3};
        int landed = 0;
        // The first request counts 1 and the second 10, so the total tells which of them landed: 1
        // is the first alone, 10 the second alone and 11 both.
        mover->LookAndJump(to, 2, 0.6f, Action(Owner::Process(), [&] { ++landed; }));
        mover->LookAndJump(from + Vec3{3, 0, 0}, 2, 0.6f, Action(Owner::Process(), [&] { landed += 10; }));
        ASSERT_TRUE(player.StepUntil([&] { return mover->IsJumping; }, 1));
        const float tookOff = Time::Now();
        float highest = 0, peakAt = 0;
        ASSERT_TRUE(player.StepUntil(
            [&] {
                // Only a strictly greater height moves the time, so the first frame at the top is
                // the one kept.
                if (frog->GetTransform()->Position().y > highest) {
                    highest = frog->GetTransform()->Position().y;
                    peakAt = Time::Now();
                }
                return !mover->IsJumping;
            },
            2));
        EXPECT_NEAR(Time::Now() - tookOff, 0.6f, 0.05f);
        EXPECT_NEAR(peakAt - tookOff, 0.3f, 0.05f);
        EXPECT_NEAR(highest, from.y + 2, 0.05f);
        EXPECT_EQ(landed, 1);
        // The ignored request pointed along x, so landing at this goal shows that it did not
        // change the course either.
        EXPECT_LT(Math::Distance(frog->GetTransform()->Position(), to), 0.1f);

        // Facing a point up a slope, the body tilts up toward it before it leaves the ground.
        mover->LookAndJump(to + Vec3{3, 1, 0}, 2, 0.6f, {});
        player.Step(3);
        EXPECT_FALSE(mover->IsJumping);
        const Vec3 forward = frog->GetTransform()->Forward();
        // The way to the goal is 3 across and 1 up, with a length of the root of 10, about 3.16.
        // The facing should then be near 0.95 along x and 0.32 upward.
        EXPECT_NEAR(forward.y, 1 / std::sqrt(10.0f), 0.02f);
        EXPECT_NEAR(forward.x, 3 / std::sqrt(10.0f), 0.02f);

        // A stun mid-air never lands the jump nor calls back; it drops the body to its take-off height,
        // unless it is still rising.
        struct Case {
            float airborne;
            bool dropsToTakeOffHeight;
        };
        // The top of a jump of 0.6 seconds comes at 0.3, so 0.45 is on the way down and 0.1 still
        // on the way up.
        for (const Case c : {Case{0.45f, true}, Case{0.1f, false}}) {
            SCOPED_TRACE(c.airborne);
            const Vec3 start = frog->GetTransform()->Position();
            int calledBack = 0;
            mover->LookAndJump(start + Vec3{0, 0, 3}, 2, 0.6f, Action(Owner::Process(), [&] { ++calledBack; }));
            ASSERT_TRUE(player.StepUntil([&] { return mover->IsJumping; }, 1));
            player.Advance(c.airborne);
            mover->StopJumpForStun();
            // Read before another frame runs, so it shows what the stop itself did to the body and
            // not a later fall.
            const float afterStop = frog->GetTransform()->Position().y;
            EXPECT_FALSE(mover->IsJumping || mover->ConsideredJumping);
            if (c.dropsToTakeOffHeight)
                EXPECT_NEAR(afterStop, start.y, 0.01f);
            else
                EXPECT_GT(afterStop, start.y + 0.5f);
            // Longer than the whole jump, so a landing that was still pending would have called
            // back by now.
            player.Advance(1);
            EXPECT_EQ(calledBack, 0);
            mover->StopJump(true);
        }
    });
}

} // namespace
} // namespace Pelanor
