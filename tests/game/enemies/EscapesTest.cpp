/*
 * Plays out how chased creatures get away: by sinking, shelling up, sliding, diving or flying off.
 * Most tests put the crab 1.6 behind a creature, wait for its flee state and then check moments
 * just before and just after a change, so that the timing is pinned from both sides. Where healing
 * matters, the creature is hurt first, since full health afterwards would prove nothing on an
 * unhurt one. Moving the crab far off is what lets a creature return to its idle life.
 */
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/senses/EnemyTargetDetector.h"
#include "game/enemies/states/aerial/BirdEscapes.h"
#include "game/enemies/states/flee/SpeciesEscapes.h"
#include "tests/game/enemies/EnemyTest.h"

namespace Pelanor {
namespace {

class EscapesTest : public EnemyTest {
protected:
    /// Keeps the crab at its heels for that long.
    static void Chase(Player& player, Ref<EnemyEntity> enemy, double seconds)
    {
        // Putting the crab down takes time of its own.
        const double until = Time::Now() + seconds;
        // The creature runs on while time passes, so the crab is set down behind its new place on
        // each turn, with at most 0.1 seconds between. The last step is cut to what is left of the
        // time: with 0.04 to go it advances 0.04, not 0.1.
        while (Time::Now() < until) {
            PutCrab(player, PositionOf(enemy) + Vec3{0, 0, -1.6f});
            player.Advance(std::min(0.1, until - Time::Now()));
        }
    }
    // Asks for the mesh and not the whole creature, because a hidden one stays active and goes on
    // running its states.
    static bool Visible(Ref<EnemyEntity> enemy) { return enemy->m_Mesh->IsActiveInHierarchy(); }
    // A quarter of full health is a wound that IsWhole can later see healed, yet far from deadly.
    // The ASSERT needs a function that returns void.
    static void Hurt(Ref<EnemyEntity> enemy) { ASSERT_TRUE(Hit(enemy, enemy->m_Health->MaxHealth / 4)); }
    static bool IsWhole(Ref<EnemyEntity> enemy) { return enemy->m_Health->Health == enemy->m_Health->MaxHealth; }
};

// The creature can still be hit 1.6 seconds after its flight is noticed and no longer at 2.1, so
// the change must fall between the two. The mesh goes out of sight only later, which is why the
// two are checked apart.
TEST_F(EscapesTest, ATortoiseSinksSoonAfterSeeingTheCrabAndComesUpHealedElsewhere)
{
    StartInArena(
        [](Player& player) {
            const auto tortoise = Spawn(player, AddZone({0, 0, 0}, 6), "Tortoise");
            PutCrab(player, PositionOf(tortoise) + Vec3{0, 0, -1.6f});
            ASSERT_TRUE(Enters<EnemyBaseFleeState>(player, tortoise, 1));
            Hurt(tortoise);
            player.Advance(1.6);
            EXPECT_TRUE(tortoise->CanBeAttacked);
            player.Advance(0.5);
            EXPECT_FALSE(tortoise->CanBeAttacked);
            EXPECT_FALSE(Hit(tortoise, 1));
            ASSERT_TRUE(player.StepUntil([&] { return !Visible(tortoise); }, 1.5));
            player.Screenshot("enemies/tortoise sinking");
            // Taken while it is hidden and the crab is still near, to be compared with the place
            // where it comes up.
            const Vec3 sankAt = PositionOf(tortoise);

            PutCrab(player, {0, 0, -14});
            // Together with the wait of up to a second below, this puts the return between 6.5 and
            // 7.5 seconds after the crab is set down far away.
            player.Advance(6.5);
            EXPECT_FALSE(Visible(tortoise));
            ASSERT_TRUE(player.StepUntil([&] { return Visible(tortoise); }, 1));
            EXPECT_TRUE(tortoise->CanBeAttacked && IsWhole(tortoise));
            // The zone of size 6 leaves room for another place. With the default size there would
            // hardly be one to choose.
            EXPECT_GT(Math::Distance(PositionOf(tortoise), sankAt), 0.2f);
            EXPECT_TRUE(Enters<EnemyBaseIdleState>(player, tortoise, 10));
        },
        "Land", ChapterId::Chapter2);
}

// The first two chases add up to 3.6 and then 4.1 seconds, one on each side of the four after
// which the shell closes. The creature is hurt before them, as it takes no damage once inside.
TEST_F(EscapesTest, ATurtleShellsAfterFourSecondsOfRunningAndLeavesHealedThreeSecondsAfterTheCrab)
{
    StartInArena(
        [](Player& player) {
            const auto turtle = Spawn(player, AddZone({0, 0, 0}), "Turtle");
            PutCrab(player, PositionOf(turtle) + Vec3{0, 0, -1.6f});
            ASSERT_TRUE(Enters<EnemyBaseFleeState>(player, turtle, 1));
            Hurt(turtle);
            Chase(player, turtle, 3.6);
            EXPECT_TRUE(turtle->CanBeAttacked);
            Chase(player, turtle, 0.5);
            EXPECT_FALSE(turtle->CanBeAttacked);
            // Stays in while the crab waits beside it.
            Chase(player, turtle, 6);
            EXPECT_FALSE(turtle->CanBeAttacked || Hit(turtle, 1));
            player.Screenshot("enemies/turtle in its shell");

            PutCrab(player, {0, 0, -20});
            // The three seconds run from the moment the detector loses the crab, not from the
            // moment the crab is moved, so the clock is read only after this wait.
            ASSERT_TRUE(
                player.StepUntil([&] { return !turtle->GetComponent<EnemyTargetDetector>()->HasDetectedEnemy(); }, 2));
            const float lostAt = Time::Now();
            // The limit of 4 leaves room for a late exit to be reported by the check on the time
            // below, rather than by a wait that gave up.
            ASSERT_TRUE(player.StepUntil([&] { return turtle->CanBeAttacked; }, 4));
            EXPECT_NEAR(Time::Now() - lostAt, 3, 0.2);
            EXPECT_TRUE(IsWhole(turtle));
        },
        "Land", ChapterId::Chapter2);
}

TEST_F(EscapesTest, APenguinOnItsBellySlidesAwayFromEachHit)
{
    StartInArena(
        [](Player& player) {
            const auto penguin = Spawn(player, AddZone({0, 0, 0}), "Penguin");
            PutCrab(player, PositionOf(penguin) + Vec3{0, 0, -1.6f});
            ASSERT_TRUE(Enters<EnemyBaseFleeState>(player, penguin, 1));
            // Longer than the run that comes before it lies down. The chase keeps the crab close,
            // so that it does not calm down meanwhile.
            Chase(player, penguin, 3.3);
            // Lying down, with its nose along the ground.
            EXPECT_GT(std::abs(penguin->m_Mesh->GetTransform()->LocalEuler().x), 45);
            player.Screenshot("enemies/penguin on its belly");

            const Vec3 before = PositionOf(penguin);
            // The crab stands on the -z side, so a slide away from the hit must go toward +z.
            PutCrab(player, before + Vec3{0, 0, -1.6f});
            ASSERT_TRUE(Hit(penguin, 1));
            player.Advance(0.6);
            const Vec3 slid = PositionOf(penguin) - before;
            EXPECT_NEAR(Math::Length(Math::Flat(slid)), 4, 0.3f);
            // The length alone would accept a slide in any direction. With 4 covered in all, more
            // than 3.5 along z keeps it within about 29 degrees of straight away from the crab.
            EXPECT_GT(slid.z, 3.5f);

            PutCrab(player, {0, 0, -20});
            // The crab has to be far off before it calms down. Only then is the mesh expected to
            // be level again.
            ASSERT_TRUE(Enters<EnemyBaseIdleState>(player, penguin, 20));
            EXPECT_NEAR(std::abs(penguin->m_Mesh->GetTransform()->LocalEuler().x), 0, 1);
        },
        "Land", ChapterId::Chapter2);
}

// Follows the stages in order: half a second without moving, a dash of more than 1, out of reach,
// out of sight, then up again healed. Each wait starts where the last one ended, so a stage that
// comes too early or too late fails at its own line.
TEST_F(EscapesTest, ADiverFreezesSkimsAwayDivesAndSurfacesHealedWhereItIsNowAtHome)
{
    StartInArena(
        [](Player& player) {
            const auto diver = Spawn(player, AddZone({0, 0, 0}, 6), "Diver");
            PutCrab(player, PositionOf(diver) + Vec3{0, 0, -1.6f});
            ASSERT_TRUE(Enters<EnemyBaseFleeState>(player, diver, 1));
            const Vec3 start = PositionOf(diver);
            player.Advance(0.5);
            // A small tolerance instead of zero, as this is about standing still and not about an
            // exact position.
            EXPECT_LT(Math::Distance(PositionOf(diver), start), 0.1f);
            Hurt(diver);
            player.Advance(1.5);
            EXPECT_GT(Math::Distance(PositionOf(diver), start), 1);
            ASSERT_TRUE(player.StepUntil([&] { return !diver->CanBeAttacked; }, 2));
            ASSERT_TRUE(player.StepUntil([&] { return !Visible(diver); }, 1.5));

            PutCrab(player, {0, 0, -20});
            player.Advance(4.5);
            EXPECT_FALSE(Visible(diver));
            // Both are asked for in one condition, because it may show a little before it can be
            // hit again.
            ASSERT_TRUE(player.StepUntil([&] { return Visible(diver) && diver->CanBeAttacked; }, 2));
            EXPECT_TRUE(IsWhole(diver));
            // Home has moved to the place where it surfaced. Otherwise it would walk back to the
            // old one as soon as it was calm. Both are world positions, so the arena is not taken
            // off.
            EXPECT_LT(Math::Distance(diver->InitialPosition, diver->GetTransform()->Position()), 0.01f);
        },
        "Land", ChapterId::Chapter2);
}

// Dying while hidden skips the coming up that would put the mesh back. The next spawn out of the
// pool must therefore find the height, the tilt, the visibility and the vulnerability restored.
TEST_F(EscapesTest, ATortoiseThatDiesUnderTheSandComesBackFromThePoolWhole)
{
    StartInArena(
        [](Player& player) {
            const auto tortoise = Spawn(player, AddZone({0, 0, 0}), "Tortoise");
            // Read before it begins to sink, while the mesh is still at its authored height.
            const float restY = tortoise->m_Mesh->GetTransform()->LocalPosition().y;
            PutCrab(player, PositionOf(tortoise) + Vec3{0, 0, -1.6f});
            ASSERT_TRUE(player.StepUntil([&] { return !Visible(tortoise); }, 5));
            // Poison still reaches it down there.
            tortoise->TakeDamage(tortoise->m_Health->Health, HealthComponent::DamageType::Poison);
            ASSERT_TRUE(tortoise->IsDead);
            PutCrab(player, {0, 0, -20});
            // The object switching off is the sign that it went back to its pool. Spawning sooner
            // could bring out another tortoise.
            ASSERT_TRUE(player.StepUntil([&] { return !tortoise->GetSceneObject()->IsActiveSelf(); }, 2));

            // The same object must come back, or the checks below would look at a fresh one and
            // say nothing about reuse.
            ASSERT_EQ(Spawn(player, AddZone({3, 0, 1}), "Tortoise"), tortoise);
            EXPECT_TRUE(tortoise->CanBeAttacked && Visible(tortoise));
            EXPECT_NEAR(tortoise->m_Mesh->GetTransform()->LocalPosition().y, restY, 0.01f);
            EXPECT_NEAR(tortoise->m_Mesh->GetTransform()->LocalEuler().x, 0, 1);
        },
        "Land", ChapterId::Chapter2);
}

TEST_F(EscapesTest, ACrowRunsOnlyOnceItsFrightIsOverAndAGullIsOutOfReachFromItsFirstSecondOfRunning)
{
    StartInArena([](Player& player) {
        const auto crow = Spawn(player, AddZone({0, 0, 0}), "Crow");
        PutCrab(player, PositionOf(crow) + Vec3{0, 0, -1.6f});
        ASSERT_TRUE(Enters<EnemyBaseFleeState>(player, crow, 1));
        const Vec3 frozeAt = PositionOf(crow);
        EXPECT_TRUE(crow->m_Animator->GetBool("Scared"));
        // The flag going off marks the end of the fright, and 3.2 seconds is the longest it may
        // take from here.
        ASSERT_TRUE(player.StepUntil([&] { return !crow->m_Animator->GetBool("Scared"); }, 3.2));
        EXPECT_LT(Math::Distance(PositionOf(crow), frozeAt), 0.05f) << "it stands still while frightened";
        EXPECT_FALSE(crow->m_Agent->HasPath()) << "the run starts on the frame after the fright";
        // One frame lets the run begin, and the half second after it gives the crow time to cover
        // ground.
        player.Step();
        player.Advance(0.5);
        EXPECT_GT(Math::Distance(PositionOf(crow), frozeAt), 0.3f);

        const auto gull = Spawn(player, AddZone({8, 0, 0}), "Seagull");
        PutCrab(player, PositionOf(gull) + Vec3{0, 0, -1.6f});
        ASSERT_TRUE(Enters<EnemyBaseFleeState>(player, gull, 1));
        // The first 0.5 passes before the run starts, so this looks 0.6 seconds into it. The
        // further 0.5 below makes it 1.1, just past the first second.
        player.Advance(0.5 + 0.6);
        EXPECT_TRUE(gull->CanBeAttacked) << "in its first second of running";
        EXPECT_TRUE(Hit(gull, 1));
        player.Advance(0.5);
        EXPECT_FALSE(gull->CanBeAttacked);
        ASSERT_TRUE(Enters<EnemyFlyBackState>(player, gull, 10));
        EXPECT_TRUE(gull->CanBeAttacked && gull->m_Health->Health == gull->m_Health->MaxHealth);
        // The flight ends 15 ahead of its home and 7 up, wherever the run took it.
        const Vec3 home = gull->InitialPosition - Arena, landing = PositionOf(gull);
        // Flat distance and height are checked apart, since a straight distance would mix the 15
        // with the 7. Home had the arena taken off above to match PositionOf, which is relative to
        // it.
        EXPECT_NEAR(Math::Distance(Math::Flat(landing), Math::Flat(home)), 15, 0.3f);
        EXPECT_NEAR(landing.y - home.y, 7, 0.3f);
    });
}

} // namespace
} // namespace Pelanor
