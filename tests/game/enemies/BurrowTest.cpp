/*
 * Checks the two enemies that move through sand: one dives after being hit and comes up elsewhere,
 * the other sinks at home, rises to chase and lunges. Being under the sand is read from the
 * model's local height, compared with a height taken just after spawning. The tests place the crab
 * relative to the enemy's current position to provoke a state, wait for that state with a
 * deadline, then inspect position, colliders and agent. Positions from PositionOf are relative to
 * the arena, so checks against a zone use the transform's world position instead.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/states/burrow/SandSnake.h"
#include "game/enemies/states/burrow/Sandfish.h"
#include "game/world/zones/EnemySpawnZone.h"
#include "tests/game/enemies/EnemyTest.h"

namespace Pelanor {
namespace {

// The mesh's local height shows the model sinking even if the entity's own position stays level.
float ModelHeight(Ref<EnemyEntity> enemy) { return enemy->m_Mesh->GetTransform()->LocalPosition().y; }

// Records the enabled flags in component order, so two calls can be compared as a whole. Comparing
// with an earlier snapshot also allows for a collider that was off from the start.
std::vector<bool> CollidersEnabled(Ref<EnemyEntity> enemy)
{
    std::vector<bool> enabled;
    for (const Ref<Collider>& collider : enemy->GetComponents<Collider>())
        enabled.push_back(collider->IsEnabled());
    return enabled;
}

TEST_F(EnemyTest, AHitSandfishDivesTravelsUnderTheSandAndBurstsOutElsewhereInItsZone)
{
    StartInArena([](Player& player) {
        Crab().m_Health->SetHealth(1000000);
        const auto zone = AddZone({0, 0, 0}, 10);
        const auto sandfish = Spawn(player, zone, "Sandfish");
        const float surface = ModelHeight(sandfish);
        const std::vector<bool> colliders = CollidersEnabled(sandfish);
        // With no colliders the comparisons below would match empty lists and prove nothing.
        ASSERT_FALSE(colliders.empty());
        PutCrab(player, PositionOf(sandfish) + Vec3{0, 0, -1.8f});
        player.Advance(0.5);
        ASSERT_TRUE(Hit(sandfish, 1));
        // The dive waits for its delay after the hit.
        player.Advance(1.5);
        EXPECT_FALSE(IsIn<SandfishUndergroundFleeState>(sandfish));
        // Not yet under at 1.5 s and required within 2 s more, so the dive has to begin between
        // 1.5 and 3.5 s after the hit.
        ASSERT_TRUE(Enters<SandfishUndergroundFleeState>(player, sandfish, 2));
        const Vec3 dive = PositionOf(sandfish);

        ASSERT_TRUE(player.StepUntil([&] { return ModelHeight(sandfish) < surface - 1; }, 1));
        EXPECT_FALSE(sandfish->CanBeAttacked);
        // Hit must report failure here, which shows that the attack was refused while the sandfish
        // is below.
        EXPECT_FALSE(Hit(sandfish, 1));
        // Builds a list of the same length filled with false, so a single collider left on fails
        // the check.
        EXPECT_EQ(CollidersEnabled(sandfish), std::vector<bool>(colliders.size(), false));
        player.Screenshot("enemies/sandfish underground");

        ASSERT_TRUE(player.StepUntil([&] { return !IsIn<SandfishUndergroundFleeState>(sandfish); }, 10));
        EXPECT_TRUE(sandfish->CanBeAttacked);
        EXPECT_EQ(CollidersEnabled(sandfish), colliders);
        EXPECT_NEAR(ModelHeight(sandfish), surface, 0.01f);
        // Measured on the ground plane, so rising out of the sand cannot count as distance
        // travelled.
        EXPECT_GE(Math::Distance(Math::Flat(PositionOf(sandfish)), Math::Flat(dive)), 2);
        EXPECT_TRUE(zone->CheckIfIsInsideZone(sandfish->GetTransform()->Position()));
    });
}

TEST_F(EnemyTest, ASandfishTunnelsWithinItsZoneAsTheZoneIsTurned)
{
    StartInArena([](Player& player) {
        Crab().m_Health->SetHealth(1000000);
        // A strip along the world's z: straight away from the crab along x leaves it.
        const auto zone = InstantiateYaml(R"(
name: Zone
rotation: [0, 90, 0]
PreyZone: {m_SkipAutoSpawn: true, m_CanRespawn: false, m_EntityUsesZonePositionAndRotation: true,
           m_XRange: 14, m_ZRange: 2}
)",
                                          SceneObject::Find("Arena")->GetTransform())
                              ->GetComponent<EnemySpawnZone>();
        const auto sandfish = Spawn(player, zone, "Sandfish");
        // The crab stands on the negative x side, so fleeing straight away leads along positive x.
        // The strip is 2 wide that way, 1 to either side of its centre, so a tunnel of 2 units has
        // to turn along its length.
        PutCrab(player, PositionOf(sandfish) + Vec3{-1.8f, 0, 0});
        player.Advance(0.5);
        ASSERT_TRUE(Hit(sandfish, 1));
        ASSERT_TRUE(Enters<SandfishUndergroundFleeState>(player, sandfish, 4));
        const Vec3 dive = PositionOf(sandfish);
        ASSERT_TRUE(player.StepUntil([&] { return !IsIn<SandfishUndergroundFleeState>(sandfish); }, 10));

        // Converting to the zone's own axes undoes the 90 degree turn. The ranges are full widths:
        // 14 gives 7 to either side in x, and 2 gives 1 in z.
        const Vec3 local = zone->GetTransform()->InverseTransformPoint(sandfish->GetTransform()->Position());
        EXPECT_LT(std::abs(local.x), 7);
        EXPECT_LT(std::abs(local.z), 1);
        EXPECT_GE(Math::Distance(Math::Flat(PositionOf(sandfish)), Math::Flat(dive)), 2);
    });
}

TEST_F(EnemyTest, ASandSnakeSinksWhenBackHomeAndRisesAgainToChaseTheCrab)
{
    StartInArena([](Player& player) {
        Crab().m_Health->SetHealth(1000000);
        const auto snake = Spawn(player, AddZone({0, 0, 0}), "Sand Snake");
        const float surface = ModelHeight(snake);
        // Puts the crab 2.6 units from wherever the snake is now and reports whether it left its
        // idle state in time. The position is read anew on each call because the snake moves
        // between the two uses.
        const auto chase = [&] {
            PutCrab(player, PositionOf(snake) + Vec3{0, 0, -2.6f});
            return player.StepUntil([&] { return !IsIn<EnemyBaseIdleState>(snake); }, 3);
        };
        ASSERT_TRUE(chase());
        // Far enough away to make the snake give up and head home.
        PutCrab(player, {0, 0, -30});
        ASSERT_TRUE(Enters<SandSnakeGoBackState>(player, snake, 6));
        ASSERT_TRUE(Enters<EnemyBaseIdleState>(player, snake, 15));
        // Compared with the height at spawning, so it must have sunk on its return and not merely
        // stopped.
        EXPECT_LT(ModelHeight(snake), surface - 0.3f);

        ASSERT_TRUE(chase());
        ASSERT_TRUE(player.StepUntil([&] { return ModelHeight(snake) > surface - 0.05f; }, 1));
        player.Screenshot("enemies/sand snake risen");
    });
}

TEST_F(EnemyTest, ASandSnakeLungesToItsBiteRangeAndGetsItsAgentBack)
{
    StartInArena([](Player& player) {
        Crab().m_Health->SetHealth(1000000);
        const auto snake = Spawn(player, AddZone({0, 0, 0}), "Sand Snake");
        // Distance between the two bodies' edges: centre to centre on the ground, less both radii.
        // Arena is subtracted from the crab's world position to match PositionOf. With radii of
        // 0.5 and 0.4, centres 2.5 apart give a gap of 1.6.
        const auto gap = [&] {
            return Math::Length(Math::Flat(PositionOf(snake) - (Crab().GetTransform()->Position() - Arena))) -
                   snake->EntityRadius - Crab().EntityRadius;
        };
        PutCrab(player, PositionOf(snake) + Vec3{0, 0, -(snake->EntityRadius + Crab().EntityRadius + 1.6f)});
        ASSERT_TRUE(Enters<EnemyLungeAttackState>(player, snake, 3));
        // A cast to a reference throws if the state is of another type, so no null check is
        // needed. The reference is to the state object itself, so IsAttacking is read live in the
        // wait below.
        const auto& attack = dynamic_cast<EnemySimpleAttackState&>(*StateOf(snake));
        ASSERT_TRUE(player.StepUntil([&] { return attack.IsAttacking; }, 3));
        const float before = gap();
        const float height = PositionOf(snake).y;
        // The lunge should end at a gap of 0.5, so it must start wider than that for the closing
        // to be seen.
        ASSERT_GT(before, 0.6f);
        player.Advance(0.2);
        EXPECT_NEAR(gap(), 0.5f, 0.05f) << "from " << before;
        EXPECT_NEAR(PositionOf(snake).y, height, 0.01f);
        EXPECT_TRUE(snake->m_Agent->IsEnabled());
    });
}

} // namespace
} // namespace Pelanor
