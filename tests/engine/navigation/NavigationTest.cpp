/*
 * Checks path finding and the agents that follow paths, on a square floor that the fixture builds
 * anew for each test. Obstacles, area markings and agents are made from short YAML texts, then
 * frames are stepped and positions compared with distances worked out from the layout. Queries
 * have to see a switched obstacle at once, while an agent picks up its path and reacts to changes
 * as frames pass.
 */
#include "engine/navigation/Navigation.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSource.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

/// A floor of 40 by 40 around the origin.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() { InstantiateYaml("NavFloor: {size: [40, 1, 40]}"); }

    static Ref<NavAgent> Agent(Vec3 position, std::string_view keys = "")
    {
        // The doubled braces are escapes for fmt. Position {1, 0, -6} with "speed: 5" gives
        // {position: [1, 0, -6], NavAgent: {speed: 5}}. The height passed in is ignored.
        return InstantiateYaml(fmt::format("{{position: [{}, 0, {}], NavAgent: {{{}}}}}", position.x, position.z, keys))
            ->GetComponent<NavAgent>();
    }

    /// Across the x axis, at z = 0.
    static Ref<NavObstacle> Wall(float length)
    {
        return InstantiateYaml(fmt::format("NavObstacle: {{size: [{}, 1, 1]}}", length))->GetComponent<NavObstacle>();
    }

    static Vec3 Where(Ref<NavAgent> agent) { return agent->GetTransform()->Position(); }

    // Without the check for a pending path this could hold right after SetDestination, before the
    // agent has set off, and without the velocity check while it is still braking.
    bool Settles(Ref<NavAgent> agent)
    {
        return StepUntil([&] {
            return !agent->IsPathPending() && agent->RemainingDistance() <= agent->StoppingDistance &&
                   agent->Velocity == Math::Zero;
        });
    }
};

} // namespace

TEST_F(NavigationTest, AnAgentWalksAroundAWallAndStandsAtItsGoal)
{
    Wall(10);
    const Ref<NavAgent> agent = Agent({1, 0, -6}, "speed: 5");
    const NavPath path = agent->FindPath({1, 0, 6});
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    // The straight way is 12. Around the nearer end at x = 5, with half a unit of clearance, it is
    // about 6.7 to the wall, 2 along its end and 6.7 on, a little less with a rounded corner.
    EXPECT_NEAR(path.Length(), 15.2f, 0.6f);

    ASSERT_TRUE(agent->SetDestination({1, 0, 6}));
    EXPECT_TRUE(agent->IsPathPending());
    Advance(1);
    EXPECT_NEAR(Math::Length(agent->Velocity), 5, 0.3f);
    // One second at speed 5 covers 5 units, less about 0.3 for getting under way.
    EXPECT_NEAR(agent->RemainingDistance(), path.Length() - 4.7f, 0.4f);
    EXPECT_LT(Math::Angle(agent->GetTransform()->Forward(), agent->Velocity), 5);

    ASSERT_TRUE(Settles(agent));
    EXPECT_LT(Math::Distance(Where(agent), {1, 0, 6}), 0.02f);
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(NavigationTest, StoppingKeepsThePathAndTheStoppingDistanceIsKept)
{
    const Ref<NavAgent> agent = Agent({0, 0, 0}, "stoppingDistance: 2, autoTurn: false");
    // A path handed over ready-made needs no search, and being stopped holds the agent without
    // discarding it.
    ASSERT_TRUE(agent->SetPath(agent->FindPath({10, 0, 0})));
    agent->IsStopped = true;
    Advance(1);
    EXPECT_EQ(Where(agent), Math::Zero);

    agent->IsStopped = false;
    ASSERT_TRUE(Settles(agent));
    // The goal is at 10 and the agent halts 2 before it.
    EXPECT_NEAR(Where(agent).x, 8, 0.05f);
    EXPECT_EQ(agent->GetTransform()->Rotation(), Math::Identity);
}

TEST_F(NavigationTest, ASwitchedObstacleReallyBlocksAndReallyOpens)
{
    // Longer than the floor is wide, so there is no way around its ends.
    const Ref<NavObstacle> gate = Wall(44);
    gate->SetEnabled(false);
    const Ref<NavAgent> agent = Agent({0, 0, -8});
    agent->SetDestination({0, 0, 8});
    Advance(0.5);

    gate->SetEnabled(true);
    // No frame has passed since the gate closed, so the query itself has to take in the change.
    EXPECT_EQ(Navigation::FindPath({0, 0, -8}, {0, 0, 8}).status, NavPathStatus::Partial);
    const std::optional<NavHit> hit = Navigation::Raycast({0, 0, -8}, {0, 0, 8});
    ASSERT_TRUE(hit);
    // The near face is at z = -0.5 and the clearance is another half, so the ray from -8 ends at
    // -1. The agent halts there as well.
    EXPECT_NEAR(hit->distance, 7, 0.2f);
    EXPECT_NEAR(hit->normal.z, -1, 0.01f);
    Advance(5);
    // The agent set off on a complete path, and its status shows that it planned again after the
    // gate closed.
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Partial);
    EXPECT_NEAR(Where(agent).z, -1, 0.2f);

    const float x = Where(agent).x;
    // The part of the move into the gate is lost and the part along it is kept.
    agent->Move({-3, 0, 9});
    EXPECT_NEAR(Where(agent).z, -1, 0.2f);
    EXPECT_NEAR(Where(agent).x, x - 3, 0.2f);

    gate->SetEnabled(false);
    EXPECT_FALSE(Navigation::Raycast({0, 0, -8}, {0, 0, 8}));
    // The destination was not set again: the agent remembers its goal and goes on once the way is
    // open.
    Advance(5);
    EXPECT_LT(Math::Distance(Where(agent), {0, 0, 8}), 0.02f);
}

TEST_F(NavigationTest, AnEnabledAgentFollowsItsTransformAndADisabledOneLeavesItAlone)
{
    const Ref<NavAgent> agent = Agent({0, 0, 0}, "baseOffset: 0.5");
    // Something other than the agent moves the transform. The agent takes over the new place, but
    // its height returns to the floor plus the offset of 0.5.
    Tween::Move(agent->GetTransform(), {12, 3, 4}, 0.5f);
    Advance(1);
    agent->Move({1, 0, 0});
    EXPECT_LT(Math::Distance(Where(agent), {13, 0.5f, 4}), 0.001f);

    agent->SetDestination({0, 0, 0});
    agent->SetEnabled(false);
    agent->GetTransform()->SetPosition({21, 7, 0});
    agent->Move({1, 0, 0});
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
    Step(5);
    EXPECT_EQ(Where(agent), Vec3(21, 7, 0));

    // The floor ends at 20, so there is nothing to stand on at 90. Warping works while the agent
    // is off.
    EXPECT_FALSE(agent->Warp({90, 0, 0}));
    EXPECT_TRUE(agent->Warp({-5, 0, 5}));
    agent->SetEnabled(true);
    Step(5);
    // Still here after five frames, so the destination from before the switch is not taken up
    // again.
    EXPECT_LT(Math::Distance(Where(agent), {-5, 0.5f, 5}), 0.001f);
}

TEST_F(NavigationTest, AreasLimitPathsSamplesAndAgents)
{
    InstantiateYaml("NavMarking: {radius: 5, area: Water}");
    const NavAreaMask dry = NavAreaMask::All().Without(NavArea::Water);
    EXPECT_EQ(Navigation::AreaAt({1, 0, 1}), NavArea::Water);
    // Two corners mean a straight line through the water. The dry way has to round a circle of
    // radius 5, which makes 18 units into nearly 21.
    EXPECT_EQ(Navigation::FindPath({-9, 0, 0}, {9, 0, 0}).corners.size(), 2u);
    EXPECT_GT(Navigation::FindPath({-9, 0, 0}, {9, 0, 0}, dry).Length(), 20);
    EXPECT_EQ(Navigation::FindPath({-90, 0, 0}, {9, 0, 0}).status, NavPathStatus::Invalid);

    // The nearest dry ground is 4 away, beyond the reach of 3; from x = 3 it is 2 away, at the
    // edge of the circle.
    EXPECT_FALSE(Navigation::Sample({1, 0, 0}, 3, dry));
    EXPECT_NEAR(Navigation::Sample({3, 0, 0}, 3, dry).value().x, 5, 0.3f);
    // Height counts towards the distance: the floor is 4 below.
    EXPECT_FALSE(Navigation::Sample({1, 4, 0}, 3));

    const Ref<NavAgent> fish = Agent({0, 0, 0}, "areas: Water");
    // The move would end at 12, but the agent is held at the edge of the only area it may enter.
    fish->Move({12, 0, 0});
    EXPECT_NEAR(Math::Length(Where(fish)), 5, 0.3f);
}

TEST_F(NavigationTest, AgentsStepAsideForEachOther)
{
    const Ref<NavAgent> east = Agent({-6, 0, 0});
    const Ref<NavAgent> west = Agent({6, 0, 0});
    east->SetDestination({6, 0, 0});
    west->SetDestination({-6, 0, 0});
    float closest = Math::Infinity;
    // The two meet head on, so without stepping aside they would pass through the same point.
    for (int frame = 0; frame < 360; ++frame) {
        Step();
        closest = std::min(closest, Math::Distance(Where(east), Where(west)));
    }
    EXPECT_GT(closest, 0.3f);
    EXPECT_LT(Math::Distance(Where(east), {6, 0, 0}), 0.02f);
}

TEST_F(NavigationTest, AFieldOfRocksIsCutOutAndEveryWalkThroughItArrives)
{
    RandomSource random(5);
    std::vector<Vec3> rocks;
    while (rocks.size() < 70) {
        const Vec3 rock{random.Range(-17.0f, 17.0f), 0, random.Range(-17.0f, 17.0f)};
        // Centres at least 3 apart leave gaps of 2 between rocks of radius 0.5, wide enough for an
        // agent, so no place is walled in.
        if (std::ranges::any_of(rocks, [&](Vec3 other) { return Math::Distance(rock, other) < 3; }))
            continue;
        rocks.push_back(rock);
        SceneObject::Create("Rock")->AddComponent<NavObstacle>()->SetCircle(rock, 0.5f);
    }
    for (const Vec3& rock : rocks)
        EXPECT_FALSE(Navigation::Sample(rock, 0.6f));

    const auto anywhere = [&] {
        return Navigation::Sample({random.Range(-20.0f, 20.0f), 0, random.Range(-20.0f, 20.0f)}, 2).value();
    };
    std::vector<std::pair<Ref<NavAgent>, Vec3>> walks;
    for (int i = 0; i < 150; ++i) {
        // The references are used only within this turn of the loop, as the next emplace_back may
        // move the elements. The two speeds make agents overtake one another.
        const auto& [agent, goal] = walks.emplace_back(Agent(anywhere(), i % 2 ? "speed: 5" : "speed: 14"), anywhere());
        EXPECT_LT(agent->FindPath(goal).Length(), Math::Distance(Where(agent), goal) * 1.25f + 2);
        agent->SetDestination(goal);
    }
    // The slower agents can cover 75 units in this time; the floor's diagonal of about 57 gives at
    // most 73 under the limit above.
    Advance(15);
    for (const auto& [agent, goal] : walks)
        EXPECT_LT(Math::Distance(Where(agent), goal), 0.05f);
}
